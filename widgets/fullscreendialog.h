#pragma once

#include <QPushButton>

#include "app/core/singleton.h"

class QDialog;

// The shared half-transparent veil behind every open dialog: a push button over the whole
// pendant window that swallows every touch. It is shown with the first dialog and hidden when
// as many hides as shows have reached it; the Controller takes it out of a window before that
// window is deleted.
class FullscreenDialog : public QPushButton, public Singleton<FullscreenDialog> {
    Q_OBJECT
public:
    FullscreenDialog();

    // Fits the veil over the main window, or the login page before there is one.
    void setFixedSize();
    // Puts the veil behind the dialog about to be shown (the dialog becomes a top-most splash).
    void showBehind(QDialog* dialog);
    void hideBackdrop();
    // Takes the veil out of the window it sits in; the dialogs still open no longer count.
    void release();

    int openCount() const { return openCount_; }

private:
    int openCount_ = 0;
};

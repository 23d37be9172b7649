#pragma once

#include <QPushButton>

#include "app/core/singleton.h"

class QDialog;

// The shared half-transparent veil behind every open dialog: a push button over the pendant's
// screen that swallows every touch. It covers the screen only: the drawn pendant keys beside it
// (stop, servo, the jog keys) act under every box. It is shown with the first dialog and hidden
// when as many hides as shows have reached it; the Controller takes it out of a window before
// that window is deleted.
class FullscreenDialog : public QPushButton, public Singleton<FullscreenDialog> {
    Q_OBJECT
public:
    FullscreenDialog();

    // Fits the veil over the main window's screen, or the login page before there is one.
    void setFixedSize();
    // The pendant's screen in global coordinates: the operator's window but the drawn keys, or
    // the primary screen while there is no window.
    static QRect screenGeometry();
    // Centres a box or dialog on the pendant's screen, so that it never covers the drawn keys.
    static void placeOnScreen(QWidget* dialog);
    // Puts the veil behind the dialog about to be shown (the dialog becomes a top-most splash).
    void showBehind(QDialog* dialog);
    void hideBackdrop();
    // Takes the veil out of the window it sits in; the dialogs still open no longer count.
    void release();

    int openCount() const { return openCount_; }

private:
    int openCount_ = 0;
};

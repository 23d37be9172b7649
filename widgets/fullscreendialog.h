#pragma once

#include <QWidget>

#include "app/core/singleton.h"

// The shared full-screen backdrop shown behind every open dialog. It is lent to the window it
// covers and taken back (parent cleared) before that window is deleted.
class FullscreenDialog : public QWidget, public Singleton<FullscreenDialog> {
    Q_OBJECT
public:
    FullscreenDialog();

    // Covers the given window (or the whole screen with none).
    void cover(QWidget* window);
    // Takes the backdrop out of the window it sits in.
    void release();
};

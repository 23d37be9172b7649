#include "widgets/fullscreendialog.h"

#include <QDialog>

#include "app/core/log.h"
#include "app/main/controller.h"
#include "shell/loginwidget.h"
#include "shell/mainwindow.h"

FullscreenDialog::FullscreenDialog() : QPushButton(nullptr) {
    setObjectName("FullscreenDialogButton");
    hide();
}

void FullscreenDialog::setFixedSize() {
    Controller* controller = Controller::getInstance();
    QWidget* window = controller->getMainWindow();
    QWidget* login = controller->getLoginWidget();
    // The login frame opened again over the hidden main window is the window the operator sees.
    if (window == nullptr || (login != nullptr && !login->isHidden() && window->isHidden())) {
        window = login;
    }
    if (window == nullptr) {
        LOG_ERROR("[FullscreenDialog::setFixedSize] Failed to set the transparency control parent object;");
        return;
    }
    // A new parent hides the veil, so only a real change of window re-parents it.
    if (parentWidget() != window) {
        setParent(window);
        if (openCount_ > 0) {
            // Still behind an open dialog: it follows into the new window.
            move(0, 0);
            show();
            raise();
        }
    }
    QWidget::setFixedSize(window->width(), window->height());
}

void FullscreenDialog::showBehind(QDialog* dialog) {
    setFixedSize();
    dialog->setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    setFixedSize();
    if (openCount_++ == 0) {
        move(0, 0);
        show();
        if (parentWidget() != nullptr) {
            // Above every page the window built after the veil joined it.
            raise();
        }
        repaint();
    }
}

void FullscreenDialog::hideBackdrop() {
    if (isHidden()) {
        return;
    }
    if (--openCount_ <= 0) {
        openCount_ = 0;
        hide();
    }
}

void FullscreenDialog::release() {
    hide();
    setParent(nullptr);
    // A hidden veil ignores hides; a count left behind would keep it from ever showing again.
    openCount_ = 0;
}

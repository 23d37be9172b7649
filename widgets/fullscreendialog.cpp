#include "widgets/fullscreendialog.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "app/core/log.h"
#include "app/main/controller.h"
#include "shell/mainwindow.h"

FullscreenDialog::FullscreenDialog() : QPushButton(nullptr) {
    setObjectName("FullscreenDialogButton");
    hide();
}

namespace {
// The part of the window the veil covers, in the window's coordinates.
QRect screenAreaOf(QWidget* window) {
    if (auto* main = qobject_cast<MainWindow*>(window)) {
        return main->screenArea();
    }
    return window->rect();
}
}  // namespace

QRect FullscreenDialog::screenGeometry() {
    QWidget* window = Controller::getInstance()->operatorWindow();
    if (window == nullptr) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen != nullptr ? screen->geometry() : QRect();
    }
    const QRect area = screenAreaOf(window);
    return QRect(window->mapToGlobal(area.topLeft()), area.size());
}

void FullscreenDialog::placeOnScreen(QWidget* dialog) {
    const QRect screen = screenGeometry();
    if (screen.isEmpty()) {
        return;
    }
    QRect place(QPoint(0, 0), dialog->size());
    place.moveCenter(screen.center());
    // A dialog larger than the screen starts at its left and top edge.
    place.moveLeft(std::max(place.left(), screen.left()));
    place.moveTop(std::max(place.top(), screen.top()));
    dialog->move(place.topLeft());
}

void FullscreenDialog::setFixedSize() {
    QWidget* window = Controller::getInstance()->operatorWindow();
    if (window == nullptr) {
        LOG_ERROR("[FullscreenDialog::setFixedSize] Failed to set the transparency control parent object;");
        return;
    }
    const QRect area = screenAreaOf(window);
    // A new parent hides the veil, so only a real change of window re-parents it.
    if (parentWidget() != window) {
        setParent(window);
        if (openCount_ > 0) {
            // Still behind an open dialog: it follows into the new window.
            move(area.topLeft());
            show();
            raise();
        }
    }
    QWidget::setFixedSize(area.size());
}

void FullscreenDialog::showBehind(QDialog* dialog) {
    setFixedSize();
    dialog->setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    setFixedSize();
    if (openCount_++ == 0) {
        QWidget* window = parentWidget();
        move(window != nullptr ? screenAreaOf(window).topLeft() : QPoint(0, 0));
        show();
        if (window != nullptr) {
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

#pragma once

// The operator's tap: a finger reaches only a widget that is shown, enabled and on top. A tap on
// one that is hidden, disabled, under a dialog's veil or under a modal window fails the test
// instead of reaching it, as Qt's QTest::mouseClick would. With TOLVANE_TAPS_SEE_COVERS set it
// also fails under another widget of its window, outside its window, or under a window that stands
// over it (a pop-up, a top-most dialog).
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <string>

#include <gtest/gtest.h>

#include "app/main/keyboardmodel.h"
#include "widgets/fullscreendialog.h"
#include "widgets/tipwindow.h"

namespace testsupport {

namespace detail {

// The shown windows other than the widget's own, with their shown texts, for a failure message.
inline std::string openWindows(const QWidget* widget) {
    std::string open;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top != widget->window()) {
            open += std::string(" ") + top->metaObject()->className();
            for (QLabel* label : top->findChildren<QLabel*>()) {
                if (label->isVisible() && !label->text().isEmpty()) {
                    open += " \"" + label->text().toStdString() + "\"";
                }
            }
        }
    }
    return open;
}

// Whether the window stands over others: a pop-up, a modal window, a top-most or splash window.
inline bool standsOver(const QWidget* top) {
    const Qt::WindowFlags flags = top->windowFlags();
    return top->isModal() || (flags & Qt::WindowStaysOnTopHint) != 0 || top->windowType() == Qt::Popup ||
           top->windowType() == Qt::SplashScreen;
}

// Whether `owner` is `widget` or holds it at any depth, across windows (a dialog made with a
// parent is held by the parent's window).
inline bool holds(const QWidget* owner, const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == owner) {
            return true;
        }
    }
    return false;
}

}  // namespace detail

// Why a finger could not tap the widget at the point (its own coordinates; its middle by default);
// empty when it can. `enabled` false asks only whether the finger reaches it.
inline std::string whyUntappable(QWidget* widget, QPoint at = QPoint(-1, -1), bool enabled = true) {
    if (widget == nullptr) {
        return "no widget";
    }
    const std::string name =
        std::string(widget->metaObject()->className()) + " \"" + widget->objectName().toStdString() + "\"";
    if (!widget->isVisible()) {
        return name + " is not shown";
    }
    if (enabled && !widget->isEnabled()) {
        return name + " is disabled";
    }
    if (at == QPoint(-1, -1)) {
        at = widget->rect().center();
    }
    if (!widget->rect().contains(at)) {
        return name + " has no point (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
    }
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    // A finger reaches only what is on top: an open dialog's veil covers the screen of the window
    // under it (the drawn pendant keys beside the screen stay free).
    const QWidget* veil = FullscreenDialog::hasInstance() ? FullscreenDialog::getInstance() : nullptr;
    if (veil != nullptr && veil->isVisible() && veil->window() == window && veil != widget &&
        veil->geometry().contains(veil->parentWidget() != nullptr ? widget->mapTo(veil->parentWidget(), at)
                                                                  : inWindow)) {
        return name + " lies under the veil of an open dialog:" + detail::openWindows(widget);
    }
    // A modal window takes every tap outside itself and the windows opened from it.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && !detail::holds(modal, window)) {
        return name + " lies under the modal window " + modal->metaObject()->className() + ":" +
               detail::openWindows(widget);
    }
    // What else covers a finger's point, checked when TOLVANE_TAPS_SEE_COVERS is set: the tests
    // do not all pass it yet (see the note of the change that brought it).
    if (!qEnvironmentVariableIsSet("TOLVANE_TAPS_SEE_COVERS")) {
        return std::string();
    }
    if (widget != window) {
        QWidget* hit = window->childAt(inWindow);
        if (hit != widget && (hit == nullptr || !widget->isAncestorOf(hit))) {
            return name + " lies under " +
                   (hit != nullptr ? std::string(hit->metaObject()->className()) + " \"" +
                                         hit->objectName().toStdString() + "\""
                                   : std::string("nothing of its window (outside it)"));
        }
    }
    // A window that stands over others covers an ordinary one beneath it, and a pop-up covers
    // anything. Between two windows that both stand over others the order is not known here (the
    // newest dialog is on top, and its veil tells): neither counts as covering the other.
    const QPoint onScreen = widget->mapToGlobal(at);
    const bool ownStandsOver = detail::standsOver(window);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const bool popup = top->windowType() == Qt::Popup;
        if (top != window && top->isVisible() && detail::standsOver(top) && (!ownStandsOver || popup) &&
            !detail::holds(top, window) && top->frameGeometry().contains(onScreen)) {
            return name + " lies under the window " + top->metaObject()->className() + ":" +
                   detail::openWindows(widget);
        }
    }
    return std::string();
}

// A tap as a finger makes it at the point of the widget (its middle by default): pending layouts
// settle, the on-screen keyboard goes (a tap outside it only closes it), then press and release,
// and the event loop takes the tap. Fails the test, and taps nothing, when the operator could not
// reach the widget there.
inline bool tapAt(QWidget* widget, QPoint at) {
    if (widget == nullptr) {
        ADD_FAILURE() << "no widget to tap";
        return false;
    }
    // A keyboard that is up takes the first tap outside it to close: that tap is the operator's
    // too. (Touches on a text field, which open a keyboard, are not made through here.)
    if (KeyboardModel::hasInstance()) {
        KeyboardModel::getInstance()->hideKeyboard();
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const std::string why = whyUntappable(widget, at);
    if (!why.empty()) {
        ADD_FAILURE() << "an operator cannot tap this: " << why;
        return false;
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    return true;
}

inline bool tap(QWidget* widget) {
    return tapAt(widget, widget != nullptr ? widget->rect().center() : QPoint());
}

// A finger on a control shown disabled, to see that it takes nothing: fails the test when the
// control is enabled, or hidden or covered where the finger would meet it.
inline bool tapDisabled(QWidget* widget) {
    if (widget == nullptr || widget->isEnabled()) {
        ADD_FAILURE() << "no disabled control to press";
        return false;
    }
    QCoreApplication::processEvents();
    const std::string why = whyUntappable(widget, widget->rect().center(), false);
    if (!why.empty()) {
        ADD_FAILURE() << "an operator cannot reach this: " << why;
        return false;
    }
    QTest::mouseClick(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
    return true;
}

// Taps affirm or cancel of the newest message box; false when none is open or its button is
// not shown.
inline bool answerTip(bool affirm) {
    TipWindow* tips = TipWindow::getInstance();
    if (tips->dialogCount() == 0) {
        return false;
    }
    auto* button = tips->findChild<QPushButton*>(affirm ? "AffirmButton" : "AffirmButtonOFF");
    if (button == nullptr || !button->isVisible()) {
        return false;
    }
    return tap(button);
}

}  // namespace testsupport

#pragma once

// A finger on plain Qt widgets: it reaches only a widget that is shown, enabled and on top. A tap
// on one that is hidden, disabled, outside its window, under another widget of its window, under a
// modal window or under a window that stands over its own fails the test and reaches nothing, where
// Qt's QTest::mouseClick would reach it. Needs QtWidgets and QtTest only; the pendant's tap
// (taps.h) builds on it and adds the open dialog's veil and the on-screen keyboard.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <string>

#include <gtest/gtest.h>

namespace testsupport {
namespace finger {

// The widget's class and object name, for a failure message.
inline std::string nameOf(const QWidget* widget) {
    return std::string(widget->metaObject()->className()) + " \"" + widget->objectName().toStdString() + "\"";
}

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

// Why the widget itself cannot take a finger at the point (its own coordinates): missing, not
// shown, disabled (when `enabled`), or without that point. Empty when it can.
inline std::string whyNotThere(const QWidget* widget, QPoint at, bool enabled = true) {
    if (widget == nullptr) {
        return "no widget";
    }
    if (!widget->isVisible()) {
        return nameOf(widget) + " is not shown";
    }
    if (enabled && !widget->isEnabled()) {
        return nameOf(widget) + " is disabled";
    }
    if (!widget->rect().contains(at)) {
        return nameOf(widget) + " has no point (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) +
               ")";
    }
    return std::string();
}

// Why a modal window takes the finger first: it takes every tap outside itself and the windows
// opened from it. Empty when none does.
inline std::string whyUnderModal(const QWidget* widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && !holds(modal, widget->window())) {
        return nameOf(widget) + " lies under the modal window " + modal->metaObject()->className() + ":" +
               openWindows(widget);
    }
    return std::string();
}

// Why a finger at the point of the widget would meet something else first: a modal window it is
// not part of, another widget of its window, nothing of its window (the point lies outside it), or
// a window that stands over its own. Empty when the widget is on top there.
inline std::string whyCovered(const QWidget* widget, QPoint at) {
    const std::string modal = whyUnderModal(widget);
    if (!modal.empty()) {
        return modal;
    }
    const QWidget* window = widget->window();
    if (widget != window) {
        const QWidget* hit = window->childAt(widget->mapTo(window, at));
        if (hit != widget && (hit == nullptr || !widget->isAncestorOf(hit))) {
            return nameOf(widget) + " lies under " +
                   (hit != nullptr ? nameOf(hit) : std::string("nothing of its window (outside it)"));
        }
    }
    // A window that stands over others covers an ordinary one beneath it, and a pop-up covers
    // anything. Between two windows that both stand over others the order is not known here (the
    // newest is on top): neither counts as covering the other.
    const QPoint onScreen = widget->mapToGlobal(at);
    const bool ownStandsOver = standsOver(window);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const bool popup = top->windowType() == Qt::Popup;
        if (top != window && top->isVisible() && standsOver(top) && (!ownStandsOver || popup) &&
            !holds(top, window) && top->frameGeometry().contains(onScreen)) {
            return nameOf(widget) + " lies under the window " + top->metaObject()->className() + ":" +
                   openWindows(widget);
        }
    }
    return std::string();
}

// Why a finger could not tap the widget at the point (its own coordinates; its middle by default);
// empty when it can. `enabled` false asks only whether the finger reaches it.
inline std::string whyUntappable(const QWidget* widget, QPoint at = QPoint(-1, -1), bool enabled = true) {
    if (widget != nullptr && at == QPoint(-1, -1)) {
        at = widget->rect().center();
    }
    std::string why = whyNotThere(widget, at, enabled);
    if (why.empty()) {
        why = whyCovered(widget, at);
    }
    return why;
}

// Lets pending layouts and shows settle before a finger looks at the screen.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The test screen (Qt's offscreen platform) makes every window it shows the active one, even a
// window made never to take the focus (Qt::WindowDoesNotAcceptFocus, as the on-screen keyboards
// are): the focused field would lose its focus to the keyboard it has just opened, and close it.
// A window system leaves the focus where it was. While this lives, a focus lost so stays where it
// was (the loss is not delivered) and `giveBack` makes the field's window the active one again.
class FocusStaysPut : public QObject {
public:
    FocusStaysPut() { QCoreApplication::instance()->installEventFilter(this); }
    ~FocusStaysPut() override { QCoreApplication::instance()->removeEventFilter(this); }
    FocusStaysPut(const FocusStaysPut&) = delete;
    FocusStaysPut& operator=(const FocusStaysPut&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && watched->isWidgetType() &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) {
            const QWidget* active = QApplication::activeWindow();
            if (active != nullptr && active->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) {
                left_ = static_cast<QWidget*>(watched)->window();
                return true;
            }
        }
        return false;
    }

    // Gives the activation back to the window a focus-refusing window took it from.
    void giveBack() {
        if (!left_.isNull()) {
            QApplication::setActiveWindow(left_);
            left_.clear();
            QCoreApplication::processEvents();
        }
    }

private:
    QPointer<QWidget> left_;
};

// The screen as a finger meets it: pending layouts and shows settle, a focus-refusing window
// shown meanwhile leaving the focus where it was.
inline void settleAsOnScreen() {
    FocusStaysPut focus;
    settle();
    focus.giveBack();
}

// Press and release at the point, the event loop taking them as on the pendant's screen.
inline void clickAt(QWidget* widget, QPoint at) {
    FocusStaysPut focus;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    focus.giveBack();
}

// A tap at the point of the widget: press and release, and the event loop takes it. Fails the
// test, and taps nothing, when a finger could not reach the widget there.
inline bool tapAt(QWidget* widget, QPoint at) {
    settleAsOnScreen();
    const std::string why = whyUntappable(widget, at);
    if (!why.empty()) {
        ADD_FAILURE() << "an operator cannot tap this: " << why;
        return false;
    }
    clickAt(widget, at);
    return true;
}

inline bool tap(QWidget* widget) {
    return tapAt(widget, widget != nullptr ? widget->rect().center() : QPoint());
}

// A finger put down at the point of the widget (its own coordinates) and held there (no
// release): fails the test, and presses nothing, when a finger could not reach it there.
// `liftAt` ends the hold at a point, `lift` at the widget's middle. `enabled` false asks only
// whether the finger reaches it (a hold reads a cut text also on a disabled control).
inline bool pressAt(QWidget* widget, QPoint at, bool enabled = true) {
    settleAsOnScreen();
    const std::string why = whyUntappable(widget, at, enabled);
    if (!why.empty()) {
        ADD_FAILURE() << "an operator cannot press this: " << why;
        return false;
    }
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

inline bool press(QWidget* widget) {
    return pressAt(widget, widget != nullptr ? widget->rect().center() : QPoint());
}

inline void liftAt(QWidget* widget, QPoint at) {
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

inline void lift(QWidget* widget) {
    QTest::mouseRelease(widget, Qt::LeftButton);
}

}  // namespace finger
}  // namespace testsupport

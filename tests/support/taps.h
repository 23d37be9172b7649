#pragma once

// The operator's tap on the pendant: the finger of fingertaps.h (a widget that is hidden, disabled,
// outside its window, under another widget, a modal window or a window standing over its own is
// not reached), and besides it an open dialog's veil covers what lies under it, and an on-screen
// keyboard that is up closes first unless the tap is on a text field or on the keyboard.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QWidget>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/main/keyboardmodel.h"
#include "tests/support/fingertaps.h"
#include "tests/support/qtwait.h"
#include "widgets/fullscreendialog.h"
#include "widgets/tipwindow.h"

namespace testsupport {

// Why a finger could not tap the widget at the point (its own coordinates; its middle by default);
// empty when it can. `enabled` false asks only whether the finger reaches it.
inline std::string whyUntappable(QWidget* widget, QPoint at = QPoint(-1, -1), bool enabled = true) {
    if (widget != nullptr && at == QPoint(-1, -1)) {
        at = widget->rect().center();
    }
    const std::string there = finger::whyNotThere(widget, at, enabled);
    if (!there.empty()) {
        return there;
    }
    // An open dialog's veil covers the screen of the window under it (the drawn pendant keys
    // beside the screen stay free).
    QWidget* window = widget->window();
    const QWidget* veil = FullscreenDialog::hasInstance() ? FullscreenDialog::getInstance() : nullptr;
    if (veil != nullptr && veil->isVisible() && veil->window() == window && veil != widget &&
        veil->geometry().contains(veil->parentWidget() != nullptr ? widget->mapTo(veil->parentWidget(), at)
                                                                  : widget->mapTo(window, at))) {
        return finger::nameOf(widget) +
               " lies under the veil of an open dialog:" + finger::openWindows(widget);
    }
    return finger::whyCovered(widget, at);
}

// Whether the widget is a text field or lies on an on-screen keyboard: a tap there leaves a
// keyboard that is up as it is (the program closes it only for a tap elsewhere).
inline bool keepsTheKeyboard(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QTextEdit*>(w) != nullptr ||
            qobject_cast<const QPlainTextEdit*>(w) != nullptr ||
            qobject_cast<const Murak::IKeyboardFactory*>(w) != nullptr) {
            return true;
        }
    }
    return false;
}

// A tap as a finger makes it at the point of the widget (its middle by default): pending layouts
// settle, an on-screen keyboard that is up goes unless the tap is on a text field or on the
// keyboard itself (a tap elsewhere closes it), then press and release, and the event loop takes
// the tap; a field tapped opens its keyboard as on the pendant's screen. Fails the test, and taps
// nothing, when the operator could not reach the widget there.
inline bool tapAt(QWidget* widget, QPoint at) {
    if (widget == nullptr) {
        ADD_FAILURE() << "no widget to tap";
        return false;
    }
    if (KeyboardModel::hasInstance() && !keepsTheKeyboard(widget)) {
        KeyboardModel::getInstance()->hideKeyboard();
    }
    finger::settleAsOnScreen();
    const std::string why = whyUntappable(widget, at);
    if (!why.empty()) {
        ADD_FAILURE() << "an operator cannot tap this: " << why;
        return false;
    }
    finger::clickAt(widget, at);
    return true;
}

inline bool tap(QWidget* widget) {
    // Aimed at the middle the screen shows, once pending layouts have placed the widget.
    finger::settle();
    return tapAt(widget, widget != nullptr ? widget->rect().center() : QPoint());
}

// A finger's swipe on every list (scroll area) that holds the widget, until the widget is in view.
inline void swipeIntoView(QWidget* widget) {
    finger::settle();  // the lists' layouts first, so that they know where the widget lies
    for (QWidget* up = widget != nullptr ? widget->parentWidget() : nullptr; up != nullptr;
         up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->ensureWidgetVisible(widget, 0, 0);
        }
    }
    QCoreApplication::processEvents();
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

// How long a person reads a box before answering it: longer than any timer window of the
// program (the scheduled compile's 500 ms, a download's or load's 100 ms).
constexpr int kReadingMs = 1000;

// What the message box shows: the newest message's title and text, "title|text"; empty while no
// message is on screen.
inline QString boxMessage() {
    TipWindow* box = TipWindow::getInstance();
    if (box->dialogCount() == 0 || !box->isVisible()) {
        return QString();
    }
    return box->findChild<QLabel*>("MyCommonLabelF18Bold")->text() + "|" +
           box->findChild<QTextEdit*>("MyCommonLabelF16")->toPlainText();
}

// Whether the message box's own work is over: no notice without buttons is pending in it.
inline bool boxWorkDone() {
    for (const TipDialogItem& item : TipWindow::getInstance()->pendingItems()) {
        if (item.cancelText.isEmpty() && item.affirmText.isEmpty()) {
            return false;
        }
    }
    return true;
}

// Whether the message box shows a message a finger can answer.
inline bool boxAsks() {
    TipWindow* box = TipWindow::getInstance();
    return box->isVisible() && !box->pendingItems().empty() &&
           (!box->pendingItems().back().cancelText.isEmpty() ||
            !box->pendingItems().back().affirmText.isEmpty());
}

// Reads as a person does before answering: waits until the message box's own work has ended
// (no notice of work under way is pending) and `shown` holds, then one second more; work that
// starts again meanwhile is waited for again. True when `shown` still holds at the end.
inline bool readBeforeAnswering(const std::function<bool()>& shown, int timeoutMs = kDeadlineMs) {
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer reading;
    reading.start();
    while (clock.elapsed() < timeoutMs) {
        if (!boxWorkDone() || !shown()) {
            reading.restart();
        } else if (reading.elapsed() >= kReadingMs) {
            return true;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return false;
}

// The message box's newest message, read at a person's speed, then answered with a tap on its
// affirm (or cancel) button; false (a failed test) when no answerable message stayed on screen.
inline bool answerBox(bool affirm) {
    if (!readBeforeAnswering(boxAsks)) {
        ADD_FAILURE() << "no message to answer";
        return false;
    }
    return tap(
        TipWindow::getInstance()->findChild<QPushButton*>(affirm ? "AffirmButton" : "AffirmButtonOFF"));
}

// Taps affirm or cancel of the newest message box once it stands with its buttons and its own
// work has ended; false when none is open or its button is not shown. (answerBox reads it for a
// second first, for a box that answers inside a program's timer window.)
inline bool answerTip(bool affirm) {
    TipWindow* tips = TipWindow::getInstance();
    if (tips->dialogCount() == 0) {
        return false;
    }
    // A box asked for is answered once it stands with its buttons, as an operator sees it: on a
    // busy machine it can be counted before it shows.
    waitFor([tips] {
        auto* shown = tips->findChild<QPushButton*>("AffirmButton");
        return tips->isVisible() && shown != nullptr && shown->isVisible() && boxWorkDone();
    });
    auto* button = tips->findChild<QPushButton*>(affirm ? "AffirmButton" : "AffirmButtonOFF");
    if (button == nullptr || !button->isVisible()) {
        return false;
    }
    return tap(button);
}

}  // namespace testsupport

#pragma once

// What the scenario's operator does with the screen: find what is shown, by its class, object
// name or text, tap it as a finger does, type on it, and wait for the screen or the stand-in to
// follow. Nothing here reaches past a widget into the models.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>

#include "app/main/keyboardmodel.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/fullscreendialog.h"

namespace hands {

// A generous deadline: the stand-in, the link thread and the screen share two busy cores.
constexpr int kDeadlineMs = 20000;

// Runs the event loop until the condition holds or the deadline passes; true when it held.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = kDeadlineMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Every shown widget of the class, under root or on any window, in creation order.
template <class T = QWidget>
QList<T*> shown(QWidget* root = nullptr) {
    QList<T*> found;
    const QList<QWidget*> all = root != nullptr ? root->findChildren<QWidget*>() : QApplication::allWidgets();
    for (QWidget* widget : all) {
        if (auto* typed = qobject_cast<T*>(widget); typed != nullptr && widget->isVisible()) {
            found << typed;
        }
    }
    return found;
}

// The newest shown widget of the class; null when none is shown.
template <class T>
T* newest(QWidget* root = nullptr) {
    const QList<T*> all = shown<T>(root);
    return all.isEmpty() ? nullptr : all.last();
}

// The shown widget of that object name (the last one made); null when none.
template <class T = QWidget>
T* named(const QString& objectName, QWidget* root = nullptr) {
    T* found = nullptr;
    for (T* widget : shown<T>(root)) {
        if (widget->objectName() == objectName) {
            found = widget;
        }
    }
    return found;
}

// The shown button whose text or tool tip is the (translated) text; null when none.
inline QAbstractButton* button(const QString& text, QWidget* root = nullptr) {
    QAbstractButton* found = nullptr;
    for (QAbstractButton* b : shown<QAbstractButton>(root)) {
        auto* base = qobject_cast<BaseButton*>(b);
        if (b->text() == text || b->toolTip() == text || (base != nullptr && base->getText() == text)) {
            found = b;
        }
    }
    return found;
}

// A tap as a finger makes it: press and release in the middle, after pending layouts settled.
// A tap outside the on-screen keyboard only closes it, so the keyboard goes first.
inline bool tap(QWidget* widget) {
    EXPECT_NE(widget, nullptr);
    if (widget == nullptr) {
        return false;
    }
    EXPECT_TRUE(widget->isVisible()) << widget->metaObject()->className();
    EXPECT_TRUE(widget->isEnabled()) << widget->metaObject()->className();
    if (KeyboardModel::hasInstance()) {
        KeyboardModel::getInstance()->hideKeyboard();
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // A finger reaches only what is on top: an open dialog's veil covers the window under it.
    const QWidget* veil = FullscreenDialog::hasInstance() ? FullscreenDialog::getInstance() : nullptr;
    if (veil != nullptr && veil->isVisible() && veil->window() == widget->window()) {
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
        ADD_FAILURE() << widget->metaObject()->className()
                      << " lies under the veil of an open dialog:" << open;
    }
    QTest::mouseClick(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
    return true;
}

// Replaces a line edit's text by typing, then Enter.
inline void type(QLineEdit* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// For a window that runs its own event loop (a question the program asks and waits on): tries
// `answer` every 50 ms from the loop it runs until it returns true once, or the deadline passes.
inline void whenAsked(const std::function<bool()>& answer, int timeoutMs = kDeadlineMs) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, answer, timeoutMs] {
        if (answer() || clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
        }
    });
    timer->start(50);
}

}  // namespace hands

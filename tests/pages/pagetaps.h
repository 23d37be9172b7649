#pragma once

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/main/keyboardmodel.h"
#include "widgets/tipwindow.h"

// How the page tests touch the pendant: a tap as a finger makes it, and an answer to the newest
// message box.
namespace pagetaps {

// Lets pending layouts settle, then taps the widget; false for none. A tap outside the on-screen
// keyboard only closes it, so the keyboard is closed first.
inline bool tap(QWidget* widget) {
    EXPECT_NE(widget, nullptr);
    if (widget == nullptr) {
        return false;
    }
    if (KeyboardModel::hasInstance()) {
        KeyboardModel::getInstance()->hideKeyboard();
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
}

// Taps affirm or cancel of the newest message box; false when none is open or its button is hidden.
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

}  // namespace pagetaps

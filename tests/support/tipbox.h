#pragma once

// The program's message box as a test reads and answers it: its newest message's title and text,
// and its buttons tapped as a finger taps them.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTextEdit>

#include "tests/support/taps.h"
#include "widgets/tipwindow.h"

namespace testsupport {

inline TipWindow* tips() {
    return TipWindow::getInstance();
}

// The title and the text the box shows.
inline QString shownTitle() {
    return tips()->findChild<QLabel*>("MyCommonLabelF18Bold")->text();
}
inline QString shownText() {
    return tips()->findChild<QTextEdit*>("MyCommonLabelF16")->toPlainText();
}

// One of the box's buttons by object name: "AffirmButton", "AffirmButtonOFF" (cancel).
inline QPushButton* tipButton(const char* name) {
    return tips()->findChild<QPushButton*>(name);
}

// Taps the box's button of that name; fails the test when a finger could not.
inline void pressTipButton(const char* name) {
    EXPECT_TRUE(tap(tipButton(name))) << name;
}

}  // namespace testsupport

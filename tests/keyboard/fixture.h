#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "tests/support/fingertaps.h"

class QLineEdit;
class QPlainTextEdit;

namespace Murak {
class IKeyboardFactory;
class KeyButton;
}  // namespace Murak

namespace kbtest {

// A key of a keyboard by the text it shows, or by the key code of its current mode.
Murak::KeyButton* keyByText(QWidget* keyboard, const QString& shown);
Murak::KeyButton* keyByCode(QWidget* keyboard, int code);
// A finger's press and release on the key; fails the test when an operator could not reach it.
using testsupport::finger::tap;
// Taps the keys showing these texts, one per character.
void tapLetters(QWidget* keyboard, const QString& letters);

// Shows the window and makes it the active one, so that its focus widget is the application's.
void activate(QWidget* window);

// An active 800 x 600 window with a line edit over a plain-text editor, the keyboard's bound widget.
class EditWindow : public ::testing::Test {
protected:
    void SetUp() override;
    // Makes the widget the keyboard's target and shows the keyboard, the window staying active.
    void showFor(Murak::IKeyboardFactory* keyboard, QWidget* widget);
    // Where the keyboard places itself for a line edit at this place in the window, counted from the
    // window's top-left corner on the screen.
    QPoint placedFor(Murak::IKeyboardFactory* keyboard, const QRect& field);

    QWidget window_;
    QLineEdit* edit_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
};

// The six signals of a keyboard in the order they come, as "apply", "minus:1", "period:0", ...
class SignalLog : public QObject {
    Q_OBJECT
public:
    explicit SignalLog(Murak::IKeyboardFactory* keyboard);
    QStringList entries;
};

// Counts the key events a widget receives, and their texts.
class KeyEventCounter : public QObject {
    Q_OBJECT
public:
    explicit KeyEventCounter(QWidget* watched);
    bool eventFilter(QObject* watched, QEvent* event) override;
    int presses = 0;
    int releases = 0;
    QStringList texts;
};

// Writes lines in the word list's own format (UTF-16LE with a byte order mark, LF after every
// line) and returns the file's path.
QString writeDictionary(const QString& dir, const QStringList& lines);

}  // namespace kbtest

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace Murak {
class IKeyboardFactory;
class KeyButton;
}  // namespace Murak

namespace kbtest {

// A key of a keyboard by the text it shows, or by the key code of its current mode.
Murak::KeyButton* keyByText(QWidget* keyboard, const QString& shown);
Murak::KeyButton* keyByCode(QWidget* keyboard, int code);
// A real press and release on the key.
void tap(QWidget* key);
// Taps the keys showing these texts, one per character.
void tapLetters(QWidget* keyboard, const QString& letters);

// Shows the window and makes it the active one, so that its focus widget is the application's.
void activate(QWidget* window);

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

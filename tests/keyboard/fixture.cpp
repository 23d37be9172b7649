/*
 * Implements the helpers the keyboard tests share: finding and tapping keys, a window with two
 * fields to type into, recorders for signals and key events, and a dictionary writer. A test
 * normally calls showFor first, which binds the keyboard, gives it a target and puts the focus
 * there; it then attaches a SignalLog or KeyEventCounter before sending keys, since both record
 * only what happens after their construction.
 */
#include "fixture.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include "keyboard/ikeyboardfactory.h"
#include "keyboard/keybutton.h"

namespace kbtest {

// Compares the label as the button stores it, so the ampersand key is found as "&&". The first
// match wins; null means that no key shows the text at present.
Murak::KeyButton* keyByText(QWidget* keyboard, const QString& shown) {
    for (Murak::KeyButton* key : keyboard->findChildren<Murak::KeyButton*>()) {
        if (key->text() == shown) {
            return key;
        }
    }
    return nullptr;
}

// The code depends on the page: the "q" key answers to Qt::Key_Q among the letters and to
// Qt::Key_1 among the symbols. Where two keys share a code, as "(" and ")" do, the first child
// found is returned.
Murak::KeyButton* keyByCode(QWidget* keyboard, int code) {
    for (Murak::KeyButton* key : keyboard->findChildren<Murak::KeyButton*>()) {
        if (key->current().key == code) {
            return key;
        }
    }
    return nullptr;
}

// Looks each key up just before its tap, so the letters must be in the case the keyboard shows at
// that moment.
void tapLetters(QWidget* keyboard, const QString& letters) {
    for (QChar c : letters) {
        Murak::KeyButton* key = keyByText(keyboard, QString(c));
        EXPECT_NE(key, nullptr) << "no key shows " << QString(c).toStdString();
        tap(key);
    }
}

void activate(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowActive(window);
}

// The window owns the layout and both fields through Qt's parent links, so the raw pointers stay
// valid as long as window_ does.
void EditWindow::SetUp() {
    window_.setGeometry(0, 0, 800, 600);
    auto* layout = new QVBoxLayout(&window_);
    edit_ = new QLineEdit(&window_);
    plain_ = new QPlainTextEdit(&window_);
    layout->addWidget(edit_);
    layout->addWidget(plain_);
    activate(&window_);
}

// The bound and target widgets are set before show() so that the keyboard knows both when it
// appears. The focus comes last, because focusWidget() reports the focus of the active window
// only.
void EditWindow::showFor(Murak::IKeyboardFactory* keyboard, QWidget* widget) {
    keyboard->setBoundWidget(&window_);
    keyboard->setTargetWidget(widget);
    keyboard->show();
    // The offscreen platform activates the keyboard's window when it is shown.
    activate(&window_);
    widget->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), widget);
}

// The field is outside the window's layout, so the geometry given here stays. With a keyboard 600
// wide, a field at (400, 100) and 30 high gives (100, 136): 400 - 300 across and 100 + 30 + 6
// down.
QPoint EditWindow::placedFor(Murak::IKeyboardFactory* keyboard, const QRect& field) {
    QLineEdit line(&window_);
    line.setGeometry(field);
    line.show();
    showFor(keyboard, &line);
    const QPoint placed = keyboard->pos() - window_.mapToGlobal(QPoint(0, 0));
    keyboard->hide();
    return placed;
}

// The log is the context object of these connections, so they end with it and a test can attach a
// new log to the same keyboard for each case.
SignalLog::SignalLog(Murak::IKeyboardFactory* keyboard) {
    using K = Murak::IKeyboardFactory;
    connect(keyboard, &K::clickedClear, this, [this] { entries << "clear"; });
    connect(keyboard, &K::clickedCancel, this, [this] { entries << "cancel"; });
    connect(keyboard, &K::clickedApply, this, [this] { entries << "apply"; });
    connect(keyboard, &K::clickedDelete, this, [this] { entries << "delete"; });
    connect(keyboard, &K::clickedMinus, this, [this](bool tag) { entries << QString("minus:%1").arg(tag); });
    connect(keyboard, &K::clickedPeriod, this,
            [this](bool tag) { entries << QString("period:%1").arg(tag); });
}

// The counter becomes a child of the watched widget, so one on the stack has to be destroyed
// before that widget.
KeyEventCounter::KeyEventCounter(QWidget* watched) : QObject(watched) {
    watched->installEventFilter(this);
}

// Sees the event before the widget does and passes on the base class's answer, so counting does
// not stop the typing.
bool KeyEventCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        ++presses;
        texts << static_cast<QKeyEvent*>(event)->text();
    } else if (event->type() == QEvent::KeyRelease) {
        ++releases;
    }
    return QObject::eventFilter(watched, event);
}

// Returns an empty string when the file cannot be opened. The file is closed on return, so the
// caller can read it at once.
QString writeDictionary(const QString& dir, const QStringList& lines) {
    const QString path = dir + "/dict.txt";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QString();
    }
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& line : lines) {
        const QString withEnd = line + '\n';
        // Two bytes per UTF-16 unit, without the terminating null: "你 100.0 0 ni" and its line end
        // are 13 units, so 26 bytes.
        bytes.append(reinterpret_cast<const char*>(withEnd.utf16()), withEnd.size() * 2);
    }
    file.write(bytes);
    return path;
}

}  // namespace kbtest

#pragma once

// What the scenario's operator does with the screen: find what is shown, by its class, object
// name or text, tap it as a finger does, type on it, and wait for the screen or the stand-in to
// follow. Nothing here reaches past a widget into the models.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>

#include "app/main/keyboardmodel.h"
#include "tests/support/qtwait.h"
#include "tests/support/taps.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/fullscreendialog.h"
#include "widgets/tipwindow.h"

namespace hands {

// The tests' one deadline, and waiting for a condition with the event loop running.
constexpr int kDeadlineMs = testsupport::kDeadlineMs;
using testsupport::waitFor;

// A tap as a finger makes it: refused (a failed test) on what is hidden, disabled or covered.
using testsupport::tap;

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

// One of the pendant keys drawn beside the screen, touched through its window as a finger touches
// it (a modal box, a veil or an open pop-up over the key would take it): the key must lie under no
// other window and no veil.
// Where a finger meets the drawn key on its window; checks that nothing covers it.
inline QPoint drawnKeySpot(QPushButton* key) {
    QWidget* window = key->window();
    const QRect onScreen(key->mapToGlobal(QPoint(0, 0)), key->size());
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != window && top->isVisible() && top->frameGeometry().intersects(onScreen)) {
            ADD_FAILURE() << top->metaObject()->className() << " covers the drawn key "
                          << key->objectName().toStdString();
        }
    }
    const QPoint at = key->mapTo(window, key->rect().center());
    QWidget* hit = window->childAt(at);
    EXPECT_EQ(hit, key) << "the key lies under " << (hit != nullptr ? hit->metaObject()->className() : "-");
    return at;
}

// A finger goes down on a drawn key and stays there (holdDrawnKey), or lifts (letGoDrawnKey).
inline void holdDrawnKey(QPushButton* key) {
    ASSERT_NE(key, nullptr);
    const QPoint at = drawnKeySpot(key);
    QTest::mousePress(key->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}
inline void letGoDrawnKey(QPushButton* key) {
    ASSERT_NE(key, nullptr);
    const QPoint at = key->mapTo(key->window(), key->rect().center());
    QTest::mouseRelease(key->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}
inline void pressDrawnKey(QPushButton* key) {
    ASSERT_NE(key, nullptr);
    holdDrawnKey(key);
    letGoDrawnKey(key);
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

// Types the path into a file dialog's name field and takes it with a tap on the dialog's choose
// (or open) button, as a person does; false when the dialog has no such field or button.
inline bool chooseInFileDialog(QFileDialog* dialog, const QString& path) {
    if (dialog == nullptr) {
        ADD_FAILURE() << "no file dialog";
        return false;
    }
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QPushButton* choose = buttons != nullptr ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (name == nullptr || choose == nullptr) {
        ADD_FAILURE() << "the file dialog has no name field or no choose button";
        return false;
    }
    // Typed on the keys of a keyboard while the field has the focus (the dialog puts the files
    // chosen in its list into a field that has not).
    QApplication::setActiveWindow(dialog);
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, path);
    QCoreApplication::processEvents();
    EXPECT_EQ(name->text(), path);
    return tap(choose);
}

// The message box as a person reads and answers it (tests/support/taps.h).
using testsupport::answerBox;
using testsupport::boxAsks;
using testsupport::boxMessage;
using testsupport::boxWorkDone;
using testsupport::kReadingMs;
using testsupport::readBeforeAnswering;

// Picks an entry of a drop-down as a finger does: a tap opens its list, the list is read, a tap
// on the entry takes it (a list takes no tap in the moment after it opened).
inline bool pick(QComboBox* box, int index) {
    if (!tap(box)) {
        return false;
    }
    QAbstractItemView* list = box->view();
    if (!readBeforeAnswering([list] { return list->isVisible(); })) {
        ADD_FAILURE() << "the drop-down's list did not open";
        return false;
    }
    const QPoint at = list->visualRect(box->model()->index(index, box->modelColumn())).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    return true;
}

// Opens a button's pop-up menu with a tap where the finger is and, once the menu stands, taps its
// entry with the text; false when the menu holds no such entry or never opened. The menu runs a
// loop of its own until an entry is chosen, so the entry's tap goes in from a timer in that loop.
inline bool chooseFromMenu(QPushButton* button, QMenu* menu, const QString& text) {
    if (button == nullptr || menu == nullptr) {
        ADD_FAILURE() << "no menu button";
        return false;
    }
    QAction* entry = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && action->text() == text) {
            entry = action;
        }
    }
    if (entry == nullptr) {
        ADD_FAILURE() << "the menu holds no entry " << text.toStdString();
        return false;
    }
    bool tapped = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, menu, [&] {
        if (!menu->isVisible() || menu->actionGeometry(entry).isEmpty()) {
            return;
        }
        poll.stop();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        tapped = true;
    });
    poll.start();
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    tap(button);
    poll.stop();
    if (menu->isVisible()) {
        menu->close();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(tapped) << "the menu of " << text.toStdString() << " never opened";
    return tapped;
}

// For a window that runs its own event loop (a question the program asks and waits on): from the
// loop it runs, waits every 50 ms until `present` finds it, reads it for a second as a person does
// (and until the box's own work is over), then runs `answer` once; gives up after the deadline.
inline void whenAsked(const std::function<bool()>& present, const std::function<void()>& answer,
                      int timeoutMs = kDeadlineMs) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    auto* reading = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, reading, present, answer, timeoutMs] {
        bool done = clock->elapsed() > timeoutMs;
        if (!done && (!present() || !boxWorkDone())) {
            reading->invalidate();
        } else if (!done && !reading->isValid()) {
            reading->start();
        } else if (!done && reading->elapsed() >= kReadingMs) {
            answer();
            done = true;
        }
        if (done) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            delete reading;
        }
    });
    timer->start(50);
}

// The earlier form, for steps not moved yet: tries `answer` (which finds the window and answers
// it, true once it did) every 50 ms, from a second after the call on and while the box's own work
// is over. Prefer the form above, which reads the window itself for a second.
inline void whenAsked(const std::function<bool()>& answer, int timeoutMs = kDeadlineMs) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, answer, timeoutMs] {
        const bool ready = clock->elapsed() >= kReadingMs && boxWorkDone();
        if ((ready && answer()) || clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
        }
    });
    timer->start(50);
}

}  // namespace hands

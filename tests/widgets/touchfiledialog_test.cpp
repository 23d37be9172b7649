// The file dialog of backups and the event log on the touch screen: Qt's own Chinese texts, the
// pendant screen's size, finger-sized rows, the on-screen keyboard on its text fields, the start
// folder, and a program that still runs when Qt's translation is missing.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/main/globalmgr.h"
#include "app/main/keyboardmodel.h"
#include "fixture.h"
#include "keyboard/keybutton.h"
#include "pages/editor/robotrasklistwidget.h"
#include "tests/support/taps.h"
#include "widgets/dialogs/touchfiledialog.h"
#include "widgets/fullscreendialog.h"

namespace {

bool holdsChinese(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff) {
            return true;
        }
    }
    return false;
}

QStringList captions(QWidget* dialog) {
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const QPushButton* button :
         dialog->findChildren<QDialogButtonBox*>().value(0)->findChildren<QPushButton*>()) {
        texts << button->text();
    }
    return texts;
}

class TouchFileDialogTest : public WidgetTest {
protected:
    void TearDown() override {
        GlobalMgr::getInstance()->setQtTranslationFolder(QString());
        GlobalMgr::getInstance()->loadQtTranslation(2, qApp);
        KeyboardModel::getInstance()->hideKeyboard();
        qApp->setStyleSheet(QString());
        WidgetTest::TearDown();
    }
};

TEST_F(TouchFileDialogTest, QtsOwnTextsComeInChineseAndAMissingTranslationOnlyCostsALogLine) {
    QTemporaryDir empty;
    struct Case {
        const char* name;
        bool present;
    };
    const Case cases[] = {{"installed", true}, {"package missing", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalMgr* mgr = GlobalMgr::getInstance();
        mgr->setQtTranslationFolder(c.present ? QString() : empty.path());
        EXPECT_EQ(mgr->loadQtTranslation(1, qApp), c.present);
        EXPECT_EQ(
            countLines("[GlobalMgr::loadQtTranslation] Qt's Chinese translation qtbase_zh_CN.qm is not in " +
                       empty.path().toStdString()),
            c.present ? 0 : 1);
        TouchFileDialog dialog(nullptr, QStringLiteral("Select Folder"), QDir::tempPath(), true);
        dialog.show();
        const QStringList texts = captions(&dialog);
        bool chinese = false;
        for (const QString& text : texts) {
            chinese = chinese || holdsChinese(text);
        }
        EXPECT_EQ(chinese, c.present) << texts.join(" | ").toStdString();
        EXPECT_EQ(texts.contains(QStringLiteral("Look in:")), !c.present);
        dialog.reject();
    }
    // English takes Qt's translation away again.
    EXPECT_TRUE(GlobalMgr::getInstance()->loadQtTranslation(2, qApp));
    TouchFileDialog dialog(nullptr, QStringLiteral("Select Folder"), QDir::tempPath(), true);
    EXPECT_TRUE(captions(&dialog).contains(QStringLiteral("Look in:")));
}

TEST_F(TouchFileDialogTest, CoversThePendantScreenWithFingerSizedRowsAndTypesThroughTheKeyboard) {
    ASSERT_TRUE(applyProgramStyleSheet());
    QTemporaryDir folder;
    for (const char* name : {"a", "b", "c"}) {
        ASSERT_TRUE(QDir(folder.path()).mkdir(name));
    }
    TouchFileDialog dialog(nullptr, QStringLiteral("Select Folder"), folder.path(), true);
    dialog.show();
    ASSERT_TRUE(waitFor([&] { return dialog.isVisible(); }));
    EXPECT_EQ(dialog.size(), QSize(1053, 600)) << "the pendant's screen without a pendant window";
    EXPECT_EQ(QDir(dialog.directory()).absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);

    QAbstractItemView* list = nullptr;
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        if (view->isVisible() && qobject_cast<QFileSystemModel*>(view->model()) != nullptr) {
            list = view;
        }
    }
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitFor([&] { return list->model()->rowCount(list->rootIndex()) == 3; }));
    EXPECT_GE(list->visualRect(list->model()->index(0, 0, list->rootIndex())).height(), 40);
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            EXPECT_GE(button->height(), 40) << button->text().toStdString();
        }
    }

    QLineEdit* name = nullptr;
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        if (edit->isVisible() && edit->isEnabled()) {
            name = edit;
        }
    }
    ASSERT_NE(name, nullptr);
    EXPECT_GE(name->height(), 40);
    name->clear();
    testsupport::tap(name);
    ASSERT_TRUE(waitFor([] { return keyboardShown(false); })) << "the full keyboard comes up";
    Murak::IKeyboardFactory* keyboard = KeyboardModel::getInstance()->getKeyboard(1);
    EXPECT_EQ(keyboard->targetWidget(), name);
    dialog.activateWindow();
    name->setFocus();
    keyboard->onKeyPressed(Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(name->text(), "b");
    dialog.reject();
    EXPECT_TRUE(waitFor([] { return !keyboardShown(false); })) << "and goes with the dialog";
}

// A key of the on-screen keyboard pressed, held and let go through its window, as a finger gives
// it: an open pop-up would take the press or the release.
void pressKey(Murak::KeyButton* key, bool press) {
    QWidget* window = key->window();
    const QPoint at = key->mapTo(window, key->rect().center());
    if (press) {
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }
    QCoreApplication::processEvents();
}

// Typing into the name field brings up its completer's list of the folders that match; the list
// floats beside the field and takes no key's tap nor release: the keyboard stays up, each key types
// once, and a key held while the list comes up stops with its release. With the keyboard just above
// the field, the list keeps to the room between them and covers no key.
TEST_F(TouchFileDialogTest, TheKeyboardTypesOnWhileTheFieldsCompleterShows) {
    QTemporaryDir folder;
    for (const char* name : {"alpha", "alpine", "alps", "altai", "alto", "alum", "beta"}) {
        ASSERT_TRUE(QDir(folder.path()).mkdir(name));
    }
    TouchFileDialog dialog(nullptr, QStringLiteral("Select Folder"), folder.path(), true);
    dialog.show();
    ASSERT_TRUE(waitFor([&] { return dialog.isVisible(); }));
    QAbstractItemView* list = nullptr;
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        if (view->isVisible() && qobject_cast<QFileSystemModel*>(view->model()) != nullptr) {
            list = view;
        }
    }
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitFor([&] { return list->model()->rowCount(list->rootIndex()) == 7; }));
    QLineEdit* name = nullptr;
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        if (edit->isVisible() && edit->isEnabled()) {
            name = edit;
        }
    }
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->completer(), nullptr);
    name->clear();
    testsupport::tap(name);
    ASSERT_TRUE(waitFor([] { return keyboardShown(false); }));
    dialog.activateWindow();
    name->setFocus();
    QWidget* keyboard = KeyboardModel::getInstance()->getKeyboard(1);
    // The keyboard just above the field, as it comes up beside a field low on the pendant's screen:
    // a list of completions opening above the field would cover its keys.
    keyboard->move(keyboard->x(),
                   name->mapToGlobal(QPoint(0, 0)).y() - keyboard->frameGeometry().height() - 70);
    QCoreApplication::processEvents();
    auto key = [keyboard](const char* text) {
        for (Murak::KeyButton* k : keyboard->findChildren<Murak::KeyButton*>()) {
            if (k->text() == QLatin1String(text)) {
                return k;
            }
        }
        ADD_FAILURE() << "no key " << text;
        return static_cast<Murak::KeyButton*>(nullptr);
    };
    QAbstractItemView* completions = name->completer()->popup();
    // The list leaves every key free to tap, and shows a row at least.
    auto expectKeysFree = [&](const char* when) {
        const QRect list = completions->frameGeometry();
        const QRect keys = keyboard->frameGeometry();
        EXPECT_FALSE(list.intersects(keys))
            << when << ": the list " << list.x() << "," << list.y() << " " << list.width() << "x"
            << list.height() << ", the keyboard " << keys.x() << "," << keys.y() << " " << keys.width() << "x"
            << keys.height();
        EXPECT_GE(completions->viewport()->height(), completions->sizeHintForRow(0)) << when;
    };

    // "a" held while the list comes up, then let go.
    Murak::KeyButton* a = key("a");
    ASSERT_NE(a, nullptr);
    pressKey(a, true);
    EXPECT_TRUE(waitFor([&] { return completions->isVisible(); })) << "the completer shows";
    expectKeysFree("a held");
    pressKey(a, false);
    int ticks = 0;
    QTimer counter;
    QObject::connect(&counter, &QTimer::timeout, [&ticks] { ++ticks; });
    counter.start(a->autoRepeatInterval());
    ASSERT_TRUE(waitFor([&ticks] { return ticks >= 10; }));
    EXPECT_EQ(name->text(), "a");
    EXPECT_TRUE(keyboardShown(false)) << "the keyboard stays up";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the list takes no tap";

    // More keys while the list shows: each types once, the list follows.
    for (const char* letter : {"l", "p"}) {
        Murak::KeyButton* k = key(letter);
        ASSERT_NE(k, nullptr);
        pressKey(k, true);
        pressKey(k, false);
    }
    EXPECT_EQ(name->text(), "alp");
    EXPECT_TRUE(keyboardShown(false));
    EXPECT_TRUE(waitFor([&] { return completions->isVisible() && completions->model()->rowCount() == 3; }))
        << "alpha, alpine and alps";
    expectKeysFree("alp typed");
    dialog.reject();
    EXPECT_TRUE(waitFor([] { return !keyboardShown(false); }));
    EXPECT_FALSE(completions->isVisible());
}

TEST_F(TouchFileDialogTest, TheProjectFolderChoiceOpensAtTheHomeFolderAndReturnsTheChosenFolder) {
    QTemporaryDir folder;
    QString seenAt;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<TouchFileDialog*>(top);
            if (dialog == nullptr || !dialog->isVisible()) {
                continue;
            }
            answer.stop();
            seenAt = QDir(dialog->directory()).absolutePath();
            // The operator walks into the folder and takes it, the name field left empty.
            dialog->setDirectory(folder.path());
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
                edit->clear();
            }
            static_cast<QDialog*>(dialog)->accept();  // the dialog's choose button
            return;
        }
    });
    answer.start();
    const QString chosen = RobotRaskListWidget::chooseFolder();
    EXPECT_EQ(seenAt, QDir::home().absolutePath());
    EXPECT_EQ(QDir(chosen).absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_EQ(FullscreenDialog::getInstance()->openCount(), 0) << "the veil went with the dialog";
}

}  // namespace

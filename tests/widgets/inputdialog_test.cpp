// The text-input dialog, answered from inside its own wait.
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/main/controller.h"
#include "fixture.h"
#include "params/rbparamodel.h"
#include "tests/support/taps.h"
#include "widgets/dialogs/inputdialog.h"
#include "widgets/fullscreendialog.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/inputs/mylineedit.h"

namespace {
// Drives the text-input dialog while its own getText call is still waiting. A zero-delay timer is
// queued first, the event loop of the wait runs it, and the queued action types into the inner
// field, presses a button found by its text or emits a signal. The outcome comes back as an
// Answer. FullscreenDialog is shared by all tests, so the fixture releases it before and after
// each one. Dialogs die by deferred deletion, which the tests flush by hand.
QPushButton* buttonWithText(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

struct Answer {
    QString text;
    // Starts as true, so a false can only have been written by getText.
    bool accepted = true;
};

// Opens a titled dialog over "proj1" and, once it waits, lets act answer it.
Answer ask(const std::function<void(InputDialog*)>& act, QPointer<InputDialog>* kept = nullptr) {
    QPointer<InputDialog> dialog = new InputDialog(nullptr, true);
    // Handed out before the wait, so the caller can still see after the return whether the dialog
    // was deleted.
    if (kept != nullptr) {
        *kept = dialog;
    }
    // Must be queued before getText, which does not return until the dialog is answered;
    // afterwards nobody would be left to press a button.
    QTimer::singleShot(0, [dialog, act] {
        if (dialog) {
            act(dialog);
        }
    });
    Answer answer;
    answer.text = dialog->getText("Name:", &answer.accepted, "proj1", "cancel", "affirm");
    return answer;
}

void press(InputDialog* dialog, const QString& text) {
    QPushButton* button = buttonWithText(dialog, text);
    // ASSERT_NE returns from the enclosing function, which therefore has to be void.
    ASSERT_NE(button, nullptr) << text.toStdString();
    testsupport::tap(button);
}

MyLineEdit* fieldOf(InputDialog* dialog) {
    return dialog->findChild<GeneralLineEdit*>()->lineEdit();
}
}  // namespace

class InputDialogTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        FullscreenDialog::getInstance()->release();
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FullscreenDialog::getInstance()->release();
        WidgetTest::TearDown();
    }
};

TEST_F(InputDialogTest, TheAnswerFollowsTheButtonAndTheField) {
    struct Case {
        const char* name;
        std::function<void(InputDialog*)> act;
        bool accepted;
        QString text;
    };
    const Case cases[] = {
        {"default kept", [](InputDialog* d) { press(d, "affirm"); }, true, "proj1"},
        {"field cleared",
         [](InputDialog* d) {
             // An emptied field is a valid answer: it is accepted as "" and not replaced by the
             // default "proj1".
             fieldOf(d)->clear();
             press(d, "affirm");
         },
         true, ""},
        {"first button",
         [](InputDialog* d) {
             fieldOf(d)->setText("abc");
             press(d, "cancel");
         },
         false, "abc"},
        {"link drop",
         [](InputDialog* d) {
             fieldOf(d)->setText("typed");
             // A lost link closes the dialog as a refusal, yet the text typed so far is still
             // returned.
             emit Controller::getInstance()->update_network_status(TCPState_NotConnect);
         },
         false, "typed"},
    };
    for (const Case& c : cases) {
        QPointer<InputDialog> dialog;
        const Answer answer = ask(c.act, &dialog);
        EXPECT_EQ(answer.accepted, c.accepted) << c.name;
        EXPECT_EQ(answer.text, c.text) << c.name;
        EXPECT_EQ(FullscreenDialog::getInstance()->openCount(), 0) << c.name;
        // deleteLater only posts an event, and no event loop runs here, so the deletion has to be
        // flushed before the pointer can turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull()) << c.name << ": a titled dialog deletes itself";
    }
}

TEST_F(InputDialogTest, ASecondDialogClosedByAModeChangeIsRefused) {
    // Accepting a first dialog shows that its result does not carry over into the second.
    EXPECT_TRUE(ask([](InputDialog* d) { press(d, "affirm"); }).accepted);
    const Answer second =
        ask([](InputDialog*) { emit RbParaModel::getInstance()->changeRobotMode(RobotModeAuto); });
    EXPECT_FALSE(second.accepted);
    EXPECT_EQ(second.text, "proj1");
}

TEST_F(InputDialogTest, AnotherDialogDestroyedMeanwhileLeavesTheAnswerAlone) {
    const Answer answer = ask([](InputDialog* d) {
        // Creating and destroying another dialog must neither end the wait nor change its answer.
        delete new BaseDialog(nullptr, true);
        fieldOf(d)->setText("kept");
        press(d, "affirm");
    });
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.text, "kept");
}

TEST_F(InputDialogTest, TheTitledDialogNamesTheRobotAndTellsItsOwnerWhenItGoes) {
    int gone = 0;
    QString title;
    ask([&](InputDialog* d) {
        title = d->windowTitle();
        QObject::connect(d, &BaseDialog::baseDialogDel, [&] { ++gone; });
        press(d, "cancel");
    });
    EXPECT_EQ(title, "MURAK ROBOT");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gone, 1);
}

// The form dialog: one field per row, use collects the texts, every other way out collects none.
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/main/controller.h"
#include "fixture.h"
#include "params/rbparamodel.h"
#include "shell/loginwidget.h"
#include "tests/support/taps.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/fullscreendialog.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/labels/closelabel.h"
#include "widgets/tipwindow.h"

namespace {
// The fourth argument is the default text. The second row has an empty one, which shows that an
// untouched, empty field still keeps its place in the result: "1", "", "abc".
std::vector<RobotPara> threeNameRows() {
    return {RobotPara("first", 0, "name", "1", {}, ""), RobotPara("second", 0, "name", "", {}, ""),
            RobotPara("third", 10, "name", "abc", {}, "")};
}

QPushButton* dialogButton(CreateDialogs* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(name);
}

// Deletes what asked for deletion; true when the dialog is gone.
bool deleted(const QPointer<CreateDialogs>& dialog) {
    // Deletions asked for with deleteLater() wait for an event loop, which the test does not run
    // at this point, so they are carried out by hand. The QPointer turns null when the dialog is
    // really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog.isNull();
}
}  // namespace

class CreateDialogsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The backdrop is shared by the whole process; releasing it first lets openCount() start
        // from nothing in each test.
        FullscreenDialog::getInstance()->release();
    }
    void TearDown() override {
        // Most ways of closing delete the dialog, and the QPointer is null by then. What is left
        // is a dialog the test kept open.
        if (dialog_) {
            delete dialog_.data();
        }
        // Takes back the login page that the size test installs in the shared controller.
        Controller::getInstance()->closeLoginWidget();
        FullscreenDialog::getInstance()->release();
        WidgetTest::TearDown();
    }

    CreateDialogs* openRows(std::function<void()> closeFunc = {}) {
        dialog_ = new CreateDialogs("Rows", nullptr, std::move(closeFunc));
        // The texts are read inside the signal, while the dialog is still alive. The counter and
        // the texts live in the fixture, so they outlast it.
        QObject::connect(dialog_, &CreateDialogs::affirm, window(), [this] {
            ++affirms_;
            values_ = dialog_->getValues();
        });
        dialog_->setParaRows(threeNameRows());
        return dialog_;
    }

    QPointer<CreateDialogs> dialog_;
    int affirms_ = 0;
    QStringList values_;
};

TEST_F(CreateDialogsTest, UseWithoutEditsHandsBackTheDefaults) {
    CreateDialogs* dialog = openRows();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->objectName(), "backgroundFFF");
    ASSERT_EQ(dialog->managedCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dialog->managedAt(i)->index(), i);
        EXPECT_NE(dynamic_cast<GeneralLineEdit*>(dialog->managedAt(i)->control()), nullptr) << i;
    }
    EXPECT_EQ(FullscreenDialog::getInstance()->openCount(), 1);
    testsupport::tap(dialogButton(dialog, "dynamicAffirm"));
    EXPECT_EQ(affirms_, 1);
    EXPECT_EQ(values_, (QStringList{"1", "", "abc"}));
    EXPECT_EQ(FullscreenDialog::getInstance()->openCount(), 0);
    EXPECT_TRUE(deleted(dialog_));
}

TEST_F(CreateDialogsTest, AnEditedFieldLandsInItsOwnEntry) {
    CreateDialogs* dialog = openRows();
    auto* field = dynamic_cast<GeneralLineEdit*>(dialog->managedAt(2)->control());
    ASSERT_NE(field, nullptr);
    // The field starts with "abc"; without clearing it the typed "x" would be added to the old
    // text.
    field->lineEdit()->clear();
    QTest::keyClicks(field->lineEdit(), "x");
    // Return ends the editing, which makes the line edit emit editingFinished and passes the text
    // on to the dialog.
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    testsupport::tap(dialogButton(dialog, "dynamicAffirm"));
    EXPECT_EQ(values_, (QStringList{"1", "", "x"}));
}

TEST_F(CreateDialogsTest, CancelTheCloseButtonAndARobotStateChangeEmitNothing) {
    struct Case {
        const char* name;
        std::function<void(CreateDialogs*)> close;
    };
    // The last two cases emit the signals themselves in place of a robot that changes its mode or
    // a link that drops.
    const Case cases[] = {
        {"cancel", [](CreateDialogs* d) { testsupport::tap(dialogButton(d, "dynamicCancel")); }},
        {"close button",
         [](CreateDialogs* d) {
             testsupport::tap(d->findChild<CloseLabel*>("CloseLabel")->findChild<QToolButton*>());
         }},
        {"mode change",
         [](CreateDialogs*) { emit RbParaModel::getInstance()->changeRobotMode(RobotModeAuto); }},
        {"link drop",
         [](CreateDialogs*) { emit Controller::getInstance()->update_network_status(TCPState_NotConnect); }},
    };
    for (const Case& c : cases) {
        int closeFuncRuns = 0;
        CreateDialogs* dialog = openRows([&] { ++closeFuncRuns; });
        auto* field = dynamic_cast<GeneralLineEdit*>(dialog->managedAt(0)->control());
        field->lineEdit()->setText("edited");
        // setText() does not emit editingFinished, so it is emitted here. The dialog then holds an
        // edit that closing has to throw away.
        emit field->lineEdit()->editingFinished();
        c.close(dialog);
        EXPECT_EQ(affirms_, 0) << c.name;
        // The close function belongs to the close button alone; cancel, a mode change and a link
        // drop leave it at 0 runs.
        EXPECT_EQ(closeFuncRuns, std::string(c.name) == "close button" ? 1 : 0) << c.name;
        EXPECT_TRUE(deleted(dialog_)) << c.name;
        EXPECT_EQ(FullscreenDialog::getInstance()->openCount(), 0) << c.name;
    }
}

TEST_F(CreateDialogsTest, TheDialogCoversSevenTenthsOfTheWindowOrAFixedSize) {
    CreateDialogs* alone = openRows();
    // No login page is set, so there is no window to measure and the fixed size applies.
    EXPECT_EQ(alone->size(), QSize(705, 500));
    delete alone;
    auto* page = new LoginWidget;
    // Odd sizes show that the result is cut and not rounded: 0.7 x 1001 is 700.7 and gives 700,
    // 0.7 x 701 is 490.7 and gives 490.
    page->resize(1001, 701);
    Controller::getInstance()->setLoginWidget(page);
    EXPECT_EQ(openRows()->size(), QSize(700, 490));
}

TEST_F(CreateDialogsTest, AnEditOutsideTheRowsChangesNothing) {
    CreateDialogs* dialog = openRows();
    // Three rows make 0 to 2 the valid indexes: -1 lies just below, 3 just above and 10 well
    // outside.
    for (int index : {-1, 3, 10}) {
        EXPECT_FALSE(dialog->updateValue(index, "x")) << index;
    }
    EXPECT_TRUE(dialog->updateValue(1, "y"));
    // Takes the same way out as the use button: it emits affirm, and that fills values_.
    dialog->save();
    EXPECT_EQ(values_, (QStringList{"1", "y", "abc"}));
}

TEST_F(CreateDialogsTest, AnOwnWidgetGetsBothButtonsRunningOnlyTheGivenActions) {
    dialog_ = new CreateDialogs("Own", nullptr, {});
    auto* own = new QWidget;
    int cancels = 0;
    // The first function is the cancel action and the second, empty here, the use action. The
    // closing false keeps the caption "use"; true, as further down, makes it "Confirm".
    dialog_->addWidget(
        own, [&] { ++cancels; }, {}, false);
    EXPECT_TRUE(dialog_->isAncestorOf(own));
    QPushButton* use = dialogButton(dialog_, "dynamicAffirm");
    QPushButton* cancel = dialogButton(dialog_, "dynamicCancel");
    ASSERT_NE(use, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(use->text(), "use");
    testsupport::tap(use);
    EXPECT_TRUE(dialog_->isVisible()) << "use without an action does nothing";
    // The cancel tap is counted once, by the function passed in.
    testsupport::tap(cancel);
    EXPECT_EQ(cancels, 1);

    auto* confirmed = new CreateDialogs("Confirm", nullptr, {});
    confirmed->addWidget(
        new QWidget, {}, [] {}, true);
    EXPECT_EQ(dialogButton(confirmed, "dynamicAffirm")->text(), "Confirm");
    // This dialog is not held in dialog_, so TearDown() would not delete it.
    delete confirmed;
}

// The variable entry of the statement panel over a project of its own: its value from the
// program-data model, and the copy and removal it makes there, refused while a running thread
// uses the variable.
#include <QLabel>
#include <QSignalSpy>
#include <memory>

#include "catalog/datatypecatalog.h"
#include "fixture.h"
#include "pages/editor/codevariablebutton.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/tipwindow.h"

namespace {

class VariableButtonTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        folder_ = std::make_unique<ProjectFolder>();
        folder_->addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
        buildDataTypeTable();
        ASSERT_TRUE(folder_->open());
        model_ = ProgramDataModel::getInstance();
        ASSERT_TRUE(model_->insertVariable("Float", "f1", 1, {"0", "0", "0"},
                                           QVariantList{QVariantList{"1.5"}}, true));
        // Items left in the shared tip window go before the connection is made, so tips_ starts
        // with this test's own. With window() as context, the connection ends when the window is
        // destroyed.
        TipWindow::getInstance()->clearDialogItems();
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { tips_.push_back(item); });
        group_ = new ButtonGroup_V(window());
        group_->setGeometry(0, 0, 500, 400);
        button_ = qobject_cast<CodeVariableButton*>(
            group_->addCodeVariableButton("general", "Float", "f1", "stale", -1));
        ASSERT_NE(button_, nullptr);
        window()->show();
    }
    void TearDown() override {
        setRunning(false);
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        folder_.reset();
        LinkedTest::TearDown();
    }
    // Thread T1 of the project runs in the stand-in, using f1.
    void setRunning(bool on) {
        // Ties f1 to the thread: module M1 belongs to T1, and f1 is used in M1. A removal can then
        // be traced from the variable to the thread that may be running.
        model_->addModuleRowRange(0, "T1", "M1", 0, 10);
        model_->addVarUse("f1", "M1", "T1");
        ASSERT_TRUE(sim_->setNumber("threadRunning", on ? 1 : 0));
        // The model reads the state from the link's status image: cycle until the image shows it.
        RbParaModel* params = RbParaModel::getInstance();
        ASSERT_TRUE(cycleUntil([params, on] {
            // The model takes over the state when asked to, so the update is repeated in each
            // round of the wait. A missing entry for thread 0 counts as not there yet.
            params->updateThreadRunState();
            const ThreadRunStates states = params->threadRunStates();
            const auto first = states.find(0);
            return first != states.end() && first->second == (on ? 1 : 0);
        })) << "the thread's run state reaches the model";
    }
    bool exists(const QString& name) {
        int attribute = 0;
        QStringList dims;
        QVariant value;
        return model_->varExists(name, attribute, dims, value);
    }
    QPushButton* small(const char* caption) const {
        // The small buttons share one object name, so the translated caption tells them apart.
        // Null comes back when no caption fits.
        for (QPushButton* button : button_->findChildren<QPushButton*>("rebooting")) {
            if (button->text() == qobjectTr(caption)) {
                return button;
            }
        }
        return nullptr;
    }
    QString lastTip() const {
        // Title and text are joined with a bar so that one comparison covers both; with no tip the
        // result is empty.
        return tips_.empty() ? QString() : tips_.back().title + "|" + tips_.back().text;
    }

    std::unique_ptr<ProjectFolder> folder_;
    ProgramDataModel* model_ = nullptr;
    ButtonGroup_V* group_ = nullptr;
    CodeVariableButton* button_ = nullptr;
    std::vector<TipDialogItem> tips_;
};

TEST_F(VariableButtonTest, TheEntryShowsTheModelsValueAndFollowsNewOnes) {
    const QVariant initial = model_->getVarInitValue("f1", "Float");
    EXPECT_EQ(button_->value(), initial);
    const QStringList texts = button_->getTextList();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], "Float");
    EXPECT_EQ(texts[1], "f1");
    EXPECT_EQ(texts[2], model_->getValueTextFromQVariant("Float", initial));
    EXPECT_NE(texts[2], "stale");
    EXPECT_EQ(button_->findChild<QLabel*>("GrayF16")->text(), texts[2]);

    const QVariant next = QVariantList{QVariantList{"7.25"}};
    // Sent from outside as an editor of the value would do; the entry must take over the value and
    // format its text anew.
    emit button_->changeValue(next);
    EXPECT_EQ(button_->value(), next);
    EXPECT_EQ(button_->getTextList()[2], model_->getValueTextFromQVariant("Float", next));

    // Two texts replace the type and the name and leave the third alone. The value text is still
    // the one formatted as Float, although the type now reads Int.
    button_->setTextList({"Int", "n2"});
    EXPECT_EQ(button_->getTextList(),
              QStringList({"Int", "n2", model_->getValueTextFromQVariant("Float", next)}));
    EXPECT_EQ(button_->varTypeText(), "Int");
    EXPECT_EQ(button_->getText(), "n2");
}

TEST_F(VariableButtonTest, RemovalAsksAndACancelRemovesNothing) {
    QSignalSpy sub(group_, &ButtonGroup::buttonSubGroup);
    ASSERT_TRUE(testsupport::tap(small("Remove")));
    // The group reports the tap before the question is answered, so this signal does not mean that
    // anything was removed. Its second number is 2 for Remove and 1 for Copy.
    ASSERT_EQ(sub.count(), 1);
    EXPECT_EQ(sub.at(0), QList<QVariant>({0, 2}));
    ASSERT_EQ(tips_.size(), 1u);
    EXPECT_EQ(tips_[0].type, 4);
    EXPECT_EQ(lastTip(), qobjectTr("Remove Var") + "|" +
                             qobjectTr("Do you want to remove the variable named:") + "f1 ?");
    EXPECT_EQ(tips_[0].cancelText, qobjectTr("cancel"));
    ASSERT_TRUE(testsupport::answerTip(false));
    EXPECT_TRUE(exists("f1"));
    // The click is logged as soon as the button is tapped, while the removal line appears after a
    // yes. The counts of 0 here and 1 below keep the two apart.
    EXPECT_EQ(countLines("[CodeVariableButton::clickedVarRemove] Clicked Remove Button, Var=f1"), 1);
    EXPECT_EQ(countLines("[CodeVariableButton::clickedVarRemove] Clicked remove var, type=Float, name=f1."),
              0);

    ASSERT_TRUE(testsupport::tap(small("Remove")));
    ASSERT_TRUE(testsupport::answerTip(true));
    EXPECT_FALSE(exists("f1"));
    EXPECT_EQ(countLines("[CodeVariableButton::clickedVarRemove] Clicked remove var, type=Float, name=f1."),
              1);
}

TEST_F(VariableButtonTest, AVariableOfARunningThreadIsNotRemoved) {
    setRunning(true);
    ASSERT_TRUE(testsupport::tap(small("Remove")));
    ASSERT_EQ(tips_.size(), 1u);
    EXPECT_EQ(lastTip(),
              qobjectTr("Remove Var") + "|" + qobjectTr("The thread=%1 using variable is running").arg("T1"));
    EXPECT_TRUE(tips_[0].cancelText.isEmpty()) << "nothing to answer but affirm";
    EXPECT_EQ(
        countLines("[CodeVariableButton::clickedVarRemove] The thread using variable is running, varName=f1, "
                   "threadName=T1, moduleName=M1"),
        1);
    // Affirming the refusal must not be taken as a yes to the removal.
    ASSERT_TRUE(testsupport::answerTip(true));
    EXPECT_TRUE(exists("f1"));

    // A thread that starts while the question is open still keeps the variable.
    setRunning(false);
    tips_.clear();
    ASSERT_TRUE(testsupport::tap(small("Remove")));
    EXPECT_EQ(lastTip(), qobjectTr("Remove Var") + "|" +
                             qobjectTr("Do you want to remove the variable named:") + "f1 ?");
    // The thread was idle when the question was raised and runs when it is answered. The run state
    // therefore has to be checked again at the answer, and the refusal becomes the last tip.
    setRunning(true);
    ASSERT_TRUE(testsupport::answerTip(true));
    EXPECT_TRUE(exists("f1"));
    EXPECT_EQ(lastTip(),
              qobjectTr("Remove Var") + "|" + qobjectTr("The thread=%1 using variable is running").arg("T1"));
}

TEST_F(VariableButtonTest, ACopyTakesAFreeNameAndAFailureIsShown) {
    // Asked for before the tap, while the name is still free; the entry has to arrive at the same
    // name by itself.
    const QString copyName = model_->getAutoName("f1");
    ASSERT_NE(copyName, "f1");
    ASSERT_FALSE(exists(copyName));
    QSignalSpy sub(group_, &ButtonGroup::buttonSubGroup);
    ASSERT_TRUE(testsupport::tap(small("Copy")));
    EXPECT_TRUE(exists(copyName));
    EXPECT_EQ(model_->getVarInitValue(copyName, "Float"), model_->getVarInitValue("f1", "Float"));
    // A copy that works stays silent, which also leaves the list empty for the failure checked
    // below.
    EXPECT_TRUE(tips_.empty());
    ASSERT_EQ(sub.count(), 1);
    EXPECT_EQ(sub.at(0), QList<QVariant>({0, 1}));

    // A variable the project does not hold cannot be copied.
    auto* ghost =
        qobject_cast<CodeVariableButton*>(group_->addCodeVariableButton("general", "Float", "ghost", "", -1));
    // A child added after its window was shown stays hidden until it is shown itself.
    ghost->show();
    // small() searches the fixture's own entry, so the Copy button of this one is looked up here.
    for (QPushButton* button : ghost->findChildren<QPushButton*>("rebooting")) {
        if (button->text() == qobjectTr("Copy")) {
            ASSERT_TRUE(testsupport::tap(button));
        }
    }
    ASSERT_EQ(tips_.size(), 1u);
    EXPECT_EQ(tips_[0].type, 5);
    EXPECT_EQ(lastTip(), qobjectTr("Copy Var") + "|" + qobjectTr("Create new variable fail"));
}

}  // namespace

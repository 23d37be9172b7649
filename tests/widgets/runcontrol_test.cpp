// The run control's questions through the pendant's message box, and the reset that moves the
// shown editor page's run pointer.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/main/controller.h"
#include "fixture.h"
#include "pages/editor/codeeditergroup.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "tests/support/tipbox.h"
#include "widgets/fullscreendialog.h"
#include "widgets/tipwindow.h"

namespace {

using testsupport::pressTipButton;
using testsupport::shownTitle;
using testsupport::tips;

class RunControlViews : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Controller::getInstance();  // installs the pendant's message box for the run control
        reset();
        project_ = std::make_unique<ProjectFolder>();
        project_->addThread("T1", false, {{"M1", QString("<SMT>\n").repeated(12)}});
    }
    void TearDown() override {
        reset();
        ProgramDataModel::getInstance()->setCodeSynch(true);
        project_.reset();
        WidgetTest::TearDown();
    }
    static void reset() {
        tips()->clearDialogItems();
        tips()->hide();
        FullscreenDialog::getInstance()->release();
    }

    // This project has no run thread: moving the pointer to main reports that in a message of
    // its own, which a pending message would make the next reset drop.
    static void dismissNoRunThread() {
        ASSERT_EQ(tips()->dialogCount(), 1);
        EXPECT_EQ(tips()->findChild<QLabel*>("MyCommonLabelF18Bold")->text(),
                  QCoreApplication::translate("QObject", "Set run pointer"));
        tips()->clearDialogItems();
    }

    // An editor page of the given kind showing module M1 (12 rows) of thread T1.
    CodeEditerGroup* editorPage(int kind) {
        auto* page = new CodeEditerGroup(window(), kind);
        page->setFilePath("project1", "T1", "M1");
        return page;
    }

    std::unique_ptr<ProjectFolder> project_;
};

TEST_F(RunControlViews, AStartOutOfSyncWarnsOnceInTheMessageBox) {
    ProgramDataModel::getInstance()->setCodeSynch(false);
    RbParaModel::getInstance()->programRunControl(0, nullptr);
    ASSERT_EQ(tips()->dialogCount(), 1);
    EXPECT_TRUE(tips()->isVisible());
    EXPECT_EQ(shownTitle(), RbParaModel::tr("start") + RbParaModel::tr("Run"));
    RbParaModel::getInstance()->startStop("1");
    EXPECT_EQ(tips()->dialogCount(), 1) << "a start while a message waits is dropped";
    pressTipButton("AffirmButtonOFF");
    EXPECT_EQ(tips()->dialogCount(), 0);
    EXPECT_FALSE(tips()->isVisible());
}

TEST_F(RunControlViews, AResetMovesTheShownEditorPagesRunPointerAfterTheAffirm) {
    window()->show();
    CodeEditerGroup* first = editorPage(0);
    CodeEditerGroup* second = editorPage(2);
    first->show();
    second->show();
    ASSERT_TRUE(waitFor([&] { return !first->isPageHidden() && !second->isPageHidden(); }));
    ProgramDataModel::getInstance()->setRunPointer("T1", "M1", 7);

    EXPECT_EQ(Controller::getInstance()->movePointerToMain(), 50001);
    EXPECT_EQ(shownTitle(), RbParaModel::tr("reset procedure"));
    EXPECT_EQ(first->runRow(), 0) << "nothing moves before the answer";
    pressTipButton("AffirmButton");
    EXPECT_EQ(first->runRow(), 7);
    EXPECT_EQ(second->runRow(), 0) << "the kind-0 page is the one shown first";
    dismissNoRunThread();

    // With the first page hidden the second follows; another module shows no pointer.
    first->hide();
    ProgramDataModel::getInstance()->setRunPointer("T1", "M1", 9);
    Controller::getInstance()->movePointerToMain();
    pressTipButton("AffirmButton");
    EXPECT_EQ(second->runRow(), 9);
    EXPECT_EQ(first->runRow(), 7);
    dismissNoRunThread();
    ProgramDataModel::getInstance()->setRunPointer("T1", "M2", 4);
    second->updateRunPointer();
    EXPECT_EQ(second->runRow(), 0);

    // A page closed while the question waits is not touched.
    Controller::getInstance()->movePointerToMain();
    delete second;
    pressTipButton("AffirmButton");
    dismissNoRunThread();
    EXPECT_EQ(tips()->dialogCount(), 0);
}

}  // namespace

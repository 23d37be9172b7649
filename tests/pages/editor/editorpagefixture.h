#pragma once

// The program editor page's tests: a project of their own with the motion thread T1 and its main
// module M1, controller-sim behind the pendant's link, pages made on the test's window.
#include <QLabel>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>
#include <vector>

#include "app/core/globaltimermodel.h"
#include "catalog/alarmcatalog.h"
#include "catalog/datatypecatalog.h"
#include "catalog/orders/ordermodel.h"
#include "fixture.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "tests/support/statusrows.h"
#include "threadrows.h"
#include "widgets/fullscreendialog.h"
#include "widgets/tipwindow.h"

namespace editorpage {

// Rows: 0 main's head, 1 a linear move to P1, 2..4 an If block, 5 a circular move, 6 the end, 7 empty.
const QString kMovesAndIfModule = QStringLiteral(
    "Func main()\n"
    "    MoveL P1, V200, Zone0, Tool0;\n"
    "    If n == 1 Then\n"
    "        n = 2;\n"
    "    Endif\n"
    "    MoveC P1, P2, V200, Zone0, Tool0;\n"
    "Endfunc\n");

}  // namespace editorpage

class EditorPageTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        clearTips();
        setLinkState(2);
        setRights(~0ULL);
        RbParaModel* params = RbParaModel::getInstance();
        params->updateRobotStatus(statusrows::kMoveThreadRow, "0");
        params->updateRobotStatus(statusrows::kModeRow, "0");
        params->setPointerFollow(false);
        // The catalogues the checker and the cursor words read.
        buildDataTypeTable();
        buildAlarmTable();
        OrderModel::getInstance()->buildOrders();
        project_ = std::make_unique<ProjectFolder>();
        project_->addThread("T1", true, {{"M1", editorpage::kMovesAndIfModule}});
        project_->open();
        // The module's variables, so that it compiles.
        QStringList zeros;
        for (int i = 0; i < 18; ++i) {
            zeros << QStringLiteral("0");
        }
        ProgramDataModel* model = ProgramDataModel::getInstance();
        for (const char* point : {"P1", "P2"}) {
            ASSERT_TRUE(
                model->insertVariable("Points", point, 1, {"0", "0", "0"}, QVariantList{zeros}, true));
        }
        ASSERT_TRUE(
            model->insertVariable("Int", "n", 1, {"0", "0", "0"}, QVariantList{QStringList{"1"}}, true));
        ASSERT_TRUE(project_->open());
        OrderModel::getInstance()->setOperandTyping(model);
        window()->resize(800, 480);
        window()->show();
    }
    void TearDown() override {
        for (const QPointer<CodeEditerGroup>& page : pages_) {
            delete page.data();
        }
        RbParaModel* params = RbParaModel::getInstance();
        params->updateRobotStatus(statusrows::kMoveThreadRow, "0");
        params->updateRobotStatus(statusrows::kModeRow, "0");
        params->setPointerFollow(false);
        clearTips();
        project_.reset();
        LinkedTest::TearDown();
    }
    static TipWindow* tips() { return TipWindow::getInstance(); }
    static void clearTips() {
        tips()->clearDialogItems();
        tips()->hide();
        FullscreenDialog::getInstance()->release();
    }
    static QString shownTitle() { return tips()->findChild<QLabel*>("MyCommonLabelF18Bold")->text(); }
    static QString shownText() { return tips()->findChild<QTextEdit*>("MyCommonLabelF16")->toPlainText(); }
    // A shown page of the kind filling the window, with M1 of T1 open.
    CodeEditerGroup* openPage(int kind) {
        auto* page = new CodeEditerGroup(window(), kind);
        pages_.emplace_back(page);
        page->setGeometry(0, 0, 800, 480);
        page->show();
        page->setFilePath(QStringLiteral("project1"), QStringLiteral("T1"), QStringLiteral("M1"));
        QCoreApplication::processEvents();
        return page;
    }
    // Puts the text cursor into the row at the column, as a tap there does.
    static void touch(CodeEditerGroup* page, int row, int column) {
        CodeEditer* editor = page->editor();
        QTextCursor cursor(editor->document()->findBlockByNumber(row));
        cursor.setPosition(cursor.position() + column);
        editor->setTextCursor(cursor);
    }

    static int threadIndex() { return threadrows::indexOfT1(); }
    // The first row of a module of T1 in the thread's text as the controller gets it.
    static int firstRowOf(const QString& module) { return threadrows::firstRowOf(module); }
    // The controller's run row of T1 and its motion row, as rows of the thread's text, taken into
    // the link's status image as one cycle of the link thread takes them.
    void setControllerRows(int run, int motion) {
        const int thread = threadIndex();
        ASSERT_GE(thread, 0);
        QStringList rows{"0", "0", "0", "0", "0"};
        rows[thread] = QString::number(run);
        ASSERT_TRUE(sim_->setVariable("prgRow", ("[" + rows.join(",") + "]").toStdString()));
        ASSERT_TRUE(sim_->setNumber("sportRow", motion));
        ASSERT_EQ(robot_->cmdMgr()->pump(), 50001);
    }
    // One tick of the 100 ms timer, emitted by hand.
    static void tick() { emit GlobalTimerModel::getInstance()->timer100_signals(); }

    std::unique_ptr<ProjectFolder> project_;
    std::vector<QPointer<CodeEditerGroup>> pages_;
};

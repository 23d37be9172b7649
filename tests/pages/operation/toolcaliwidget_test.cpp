// The tool calibration wizard through the calibration menu: the tool choice kept equal on every
// page, method and posture written at once, a whole calibration at the stand-in from recording
// to applying the result, and the gallery of its steps in both languages.
#include <QFileInfo>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <cmath>

#include "app/core/globaltimermodel.h"
#include "calibrationfixture.h"
#include "pages/operation/demarcatemain.h"
#include "pages/operation/toolcalibrationinterface.h"
#include "pages/operation/toolcaliwidget.h"
#include "pages/operation/toolusertableview.h"
#include "params/rbparamodel.h"
#include "shell/interfacefactory.h"
#include "sim/calibrationsolver.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/annotationlabel.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/tipwindow.h"

namespace {

class ToolCaliTest : public CalibrationTest {
protected:
    void SetUp() override {
        CalibrationTest::SetUp();
        ASSERT_NE(buildMenu(), nullptr);
        wizard_ = toolWizard();
        ASSERT_NE(wizard_, nullptr);
        drainCommands();
    }

    BaseButton* viewButton(int index) const {
        return wizard_->pointView()->operatingButtons()->managedAt(index);
    }
    // One cycle of the link, then the view's ticks.
    void tick() {
        cycle();
        emit GlobalTimerModel::getInstance()->timer100_signals();
        emit GlobalTimerModel::getInstance()->timer1000_signals();
    }
    // Puts the stand-in's flange at the pose that holds tool point t on q.
    void holdPose(const sim::FlangePose& orientation, const sim::Vector3& t, const sim::Vector3& q) {
        const auto r = sim::poseRotation(orientation);
        const double pose[6] = {q[0] - (r[0][0] * t[0] + r[0][1] * t[1] + r[0][2] * t[2]),
                                q[1] - (r[1][0] * t[0] + r[1][1] * t[1] + r[1][2] * t[2]),
                                q[2] - (r[2][0] * t[0] + r[2][1] * t[1] + r[2][2] * t[2]),
                                orientation.rz,
                                orientation.ry,
                                orientation.rx};
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(sim_->setNumber("robCurrentPos", pose[i], i));
        }
    }

    ToolCaliWidget* wizard_ = nullptr;
};

// The text of the message the box shows now.
QString shownTipText() {
    TipWindow* tips = TipWindow::getInstance();
    auto* text = tips->dialogCount() == 0 ? nullptr : tips->findChild<QTextEdit*>("MyCommonLabelF16");
    return text != nullptr ? text->toPlainText() : QString();
}

TEST_F(ToolCaliTest, ApplyingAToolSaysWhatCameOfItInBothLanguages) {
    click(menu_->demarcateButton());
    wizard_->selectStepButton(3);
    struct Case {
        bool chinese;
        int tool;
    };
    for (const Case& c : {Case{false, 3}, Case{true, 5}}) {
        SCOPED_TRACE(c.chinese ? "Chinese" : "English");
        ASSERT_TRUE(loadChinese(c.chinese));
        TipWindow::getInstance()->clearDialogItems();
        wizard_->useToolBox()->setCurrentIndex(c.tool - 1);
        click(wizard_->useButton());
        EXPECT_EQ(members(drainCommands())["tcpAppToolNum"], std::to_string(c.tool));
        ASSERT_EQ(pendingTips(), 1);
        EXPECT_EQ(shownTipText(),
                  qobjectTr("%1 has been sent to the controller for use.")
                      .arg(qobjectTr(QStringLiteral("tool%1").arg(c.tool).toLatin1().constData())));
        // A refused request names its code.
        showApplyResult(qobjectTr("tool%1").arg(c.tool), 50106);
        ASSERT_EQ(pendingTips(), 2);
        EXPECT_EQ(shownTipText(),
                  qobjectTr("%1 was not applied: the controller link refused the request (code %2).")
                      .arg(qobjectTr("tool%1").arg(c.tool))
                      .arg(50106));
        EXPECT_NE(shownTipText().contains(QStringLiteral("未启用")), !c.chinese);
    }
    TipWindow::getInstance()->clearDialogItems();
    ASSERT_TRUE(loadChinese(false));
}

TEST_F(ToolCaliTest, ToolChoiceIsTheSameOnEveryPageWithoutEcho) {
    click(menu_->demarcateButton());
    ASSERT_NE(wizard_->pointView(), nullptr);
    EXPECT_EQ(wizard_->curToolBox()->currentIndex(), 0);
    int echoes = 0;
    QObject::connect(wizard_, &ToolCaliWidget::changeCurToolNumber, wizard_, [&](int) { ++echoes; });
    wizard_->paraTable()->selectCell(6, 0);
    EXPECT_GE(echoes, 1);
    EXPECT_EQ(wizard_->curToolBox()->currentText(), qobjectTr("tool%1").arg(7));
    EXPECT_EQ(wizard_->useToolBox()->currentIndex(), 6);
    EXPECT_EQ(wizard_->pointView()->numberBox()->currentIndex(), 6);
    wizard_->selectStepButton(3);
    click(wizard_->useButton());
    EXPECT_EQ(members(drainCommands())["tcpAppToolNum"], "7");

    // A box change moves the others silently: one announcement, no echo from them.
    echoes = 0;
    wizard_->useToolBox()->setCurrentIndex(2);
    EXPECT_EQ(echoes, 1);
    EXPECT_EQ(wizard_->paraTable()->currentRow(), 2);
    EXPECT_EQ(wizard_->curToolBox()->currentIndex(), 2);
    wizard_->pointView()->numberBox()->setCurrentIndex(4);
    EXPECT_EQ(wizard_->paraTable()->currentRow(), 4);
    EXPECT_EQ(wizard_->useToolBox()->currentIndex(), 4);
    wizard_->setCurToolNumber(-1);
    EXPECT_EQ(wizard_->paraTable()->currentRow(), 4);
}

TEST_F(ToolCaliTest, MethodAndPostureAreWrittenAtOnceAndShapeTheView) {
    click(menu_->demarcateButton());
    ASSERT_EQ(wizard_->curStep(), 1);
    wizard_->methodBox()->setCurrentIndex(1);
    EXPECT_EQ(members(drainCommands())["caliMethod"], "2");
    wizard_->selectStepButton(2);
    EXPECT_EQ(wizard_->pointView()->pointTable()->rowCount(), 5);
    EXPECT_FALSE(wizard_->nextStepButton()->isEnabled()) << "no result while the points are shown";
    wizard_->selectStepButton(1);
    EXPECT_TRUE(wizard_->nextStepButton()->isEnabled());
    wizard_->postureBox()->setCurrentIndex(3);
    EXPECT_EQ(members(drainCommands())["poseCalitrigger"], "3");
    wizard_->selectStepButton(2);
    EXPECT_EQ(wizard_->pointView()->pointTable()->rowCount(), 7);
    // Teach again from the result keeps the points.
    wizard_->selectStepButton(3);
    click(wizard_->againTeachButton());
    EXPECT_EQ(wizard_->curStep(), 2);
    EXPECT_EQ(wizard_->pointView()->pointTable()->rowCount(), 7);
    const QList<AnnotationLabel*> notes = wizard_->findChildren<AnnotationLabel*>("MyCommonLabelF16");
    EXPECT_EQ(notes.size(), 5);
}

// Four poses of a known tool recorded row by row at the stand-in, the calibration, the errors on
// the result step, and the result applied to tool 3.
TEST_F(ToolCaliTest, AWholeCalibrationAtTheStandIn) {
    ASSERT_TRUE(sim_->setNumber("enableStatus", 1));
    click(menu_->demarcateButton());
    wizard_->selectStepButton(2);
    ToolCalibrationInterface* view = wizard_->pointView();
    ASSERT_EQ(view->pointTable()->rowCount(), 4);
    ASSERT_EQ(view->pointTable()->currentRow(), 0);
    const sim::Vector3 t{0, 0, 100};
    const sim::Vector3 q{500, 0, 300};
    const sim::FlangePose orientations[4] = {
        {0, 0, 0, 0, 0, 180}, {0, 0, 0, 0, 35, 180}, {0, 0, 0, 90, 35, 180}, {0, 0, 0, 0, -20, 145}};
    for (int row = 0; row < 4; ++row) {
        holdPose(orientations[row], t, q);
        EXPECT_EQ(view->pointTable()->currentRow(), row);
        click(viewButton(BaseCalibrationInterface::RecordButton));
        const std::vector<sim::AppliedCommand> sent = drainCommands();
        ASSERT_EQ(sent.size(), 1u) << row;
        EXPECT_EQ(sent[0].members.size(), 4u);
        EXPECT_EQ(*commandMember(sent[0], "tcpPointNum"), std::to_string(row + 1));
        EXPECT_EQ(*commandMember(sent[0], "caliMethod"), "1");
        EXPECT_EQ(*commandMember(sent[0], "poseCalitrigger"), "0");
        EXPECT_EQ(*commandMember(sent[0], "tcpRePotFlag"), "1");
        EXPECT_EQ(*sim_->number("tcpPotStatus"), (1 << (row + 1)) - 1);
        tick();
        EXPECT_EQ(view->pointTable()->itemText(row, 1), qobjectTr("recorded"));
        EXPECT_FALSE(viewButton(BaseCalibrationInterface::AccomplishButton)->isEnabled()) << row;
    }
    setMotors(true);
    tick();
    ASSERT_TRUE(viewButton(BaseCalibrationInterface::AccomplishButton)->isEnabled());

    // Back to a recorded point while "press target" is held.
    view->pointTable()->selectCell(1, 0);
    testsupport::finger::press(viewButton(BaseCalibrationInterface::TargetButton));
    drainCommands();
    EXPECT_NEAR(*sim_->number("robCurrentPos", 4), 35, 1e-4);
    testsupport::finger::lift(viewButton(BaseCalibrationInterface::TargetButton));
    EXPECT_EQ(members(drainCommands())["tcpGoTarFlag"], "0");

    click(viewButton(BaseCalibrationInterface::AccomplishButton));
    EXPECT_EQ(wizard_->curStep(), 3);
    EXPECT_TRUE(wizard_->stepButtons()->managedAt(3)->isEnabled());
    EXPECT_EQ(members(drainCommands())["tcpCaliEnable"], "1");
    EXPECT_EQ(*sim_->number("tcpCaliEnable"), 0);
    const double maxError = *sim_->number("tcpError", 0);
    EXPECT_LT(maxError, 0.01);
    ASSERT_TRUE(sim_->setNumber("tcpError", 0.123456, 0));
    tick();
    DynamicWidget* shown = wizard_->errorGrid()->dynamicWidgetAt(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(waitFor([&] {
        tick();
        return shown->displayValue() == QStringLiteral("0.12346");
    })) << shown->displayValue().toStdString();

    wizard_->useToolBox()->setCurrentIndex(2);
    click(wizard_->useButton());
    EXPECT_EQ(members(drainCommands())["tcpAppToolNum"], "3");
    EXPECT_NEAR(*sim_->number("tcpCaliPara1st", 12), 0, 1e-3);
    EXPECT_NEAR(*sim_->number("tcpCaliPara1st", 14), 100, 1e-3);

    // Leaving clears the stand-in's points; the table shows the tool's new point.
    click(wizard_->nextStepButton());
    ASSERT_TRUE(answerTip(true));
    EXPECT_EQ(members(drainCommands())["tcpExit"], "1");
    EXPECT_EQ(*sim_->number("tcpPotStatus"), 0);
    ASSERT_EQ(wizard_->curStep(), 0);
    EXPECT_TRUE(waitFor([&] {
        tick();
        return wizard_->paraTable()->itemText(2, 2) == QStringLiteral("100");
    })) << wizard_->paraTable()->itemText(2, 2).toStdString();
}

TEST_F(ToolCaliTest, GalleryOfTheSteps) {
    delete menu_;
    menu_ = nullptr;
    renderInBothLanguages([this](QWidget* host, const QString& suffix) {
        MiddleWidgetBase::clearMenuCache();
        RbParaModel::getInstance()->changeRobotType(6, true);
        GallerySheet sheet(QStringLiteral("Tool calibration") + (suffix.isEmpty() ? QString() : " (zh_CN)"));
        auto* menu =
            qobject_cast<DemarcateMain*>(InterfaceFactory::getInstance()->createInterface(4, -1, host));
        ASSERT_NE(menu, nullptr);
        menu->resize(realPageSize());
        menu->show();
        auto* wizard = qobject_cast<ToolCaliWidget*>(menu->pageStack()->widget(0));
        ASSERT_NE(wizard, nullptr);
        QCoreApplication::processEvents();
        sheet.add(QStringLiteral("DemarcateMain, toolPara"), menu);
        menu->reviseClicked();
        sheet.add(QStringLiteral("open revise"), menu);
        menu->reviseClicked();
        menu->demarcate();
        sheet.add(QStringLiteral("caliMethod"), menu);
        wizard->postureBox()->setCurrentIndex(3);
        wizard->selectStepButton(2);
        ASSERT_TRUE(sim_->setNumber("tcpPotStatus", 0b0111));
        ASSERT_EQ(cycle(), 50001);
        setMotors(true);
        emit GlobalTimerModel::getInstance()->timer100_signals();
        wizard->pointView()->pointTable()->selectCell(3, 0);
        sheet.add(QStringLiteral("toolCaliView, three points recorded"), menu);
        wizard->selectStepButton(3);
        ASSERT_TRUE(sim_->setNumber("tcpError", 0.04213, 0));
        ASSERT_TRUE(sim_->setNumber("tcpError", 0.00871, 1));
        ASSERT_TRUE(sim_->setNumber("tcpError", 0.02154, 2));
        ASSERT_EQ(cycle(), 50001);
        wizard->errorGrid()->periodicUpdate();
        sheet.add(QStringLiteral("caliResult"), menu);
        const QString file = QStringLiteral("calibration-tool") + suffix;
        ASSERT_TRUE(sheet.save(file));
        EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size(), 0);
        TipWindow::getInstance()->clearDialogItems();
        delete menu;
        setMotors(false);
        ASSERT_TRUE(sim_->setNumber("tcpPotStatus", 0));
        MiddleWidgetBase::clearMenuCache();
    });
    RbParaModel::getInstance()->changeRobotType(6, true);
}

}  // namespace

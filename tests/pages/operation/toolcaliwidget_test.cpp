// The tool calibration wizard through the calibration menu: the tool choice kept equal on every
// page, method and posture written at once, a whole calibration at the stand-in from recording
// to applying the result (also one taught by joint jogs), a refused one that shows no result and
// applies nothing, and the gallery of its steps in both languages.
#include <QFileInfo>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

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

// A known tool: its point in the flange's frame, the spot it is held on, and four orientations of
// the flange that a calibration solves.
const sim::Vector3 kToolPoint{0, 0, 100};
const sim::Vector3 kSpot{500, 0, 300};
const sim::FlangePose kFourOrientations[4] = {
    {0, 0, 0, 0, 0, 180}, {0, 0, 0, 0, 35, 180}, {0, 0, 0, 90, 35, 180}, {0, 0, 0, 0, -20, 145}};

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
    // Holds the stand-in's joint jog key of the axis (negative: the minus key) until the joint
    // turned by at least `degrees`, then lets go and waits for the arm to stand.
    void jogJoint(int axis, double degrees) {
        const std::size_t joint = static_cast<std::size_t>(std::abs(axis) - 1);
        const double from = sim_->jointAngles()[joint];
        ASSERT_EQ(robot_->setValues({{"coord", MurakRobot::Value(std::uint16_t{5})},
                                     {"axisNum", MurakRobot::Value(static_cast<std::int16_t>(axis))},
                                     {"pressFlag", MurakRobot::Value(std::uint16_t{1})}}),
                  50001);
        drainCommands();
        ASSERT_TRUE(sim_->waitUntil([&] { return std::fabs(sim_->jointAngles()[joint] - from) >= degrees; }));
        ASSERT_EQ(robot_->setValues({{"pressFlag", MurakRobot::Value(std::uint16_t{0})}}), 50001);
        drainCommands();
        ASSERT_TRUE(sim_->waitUntil([&] { return !sim_->jogging(); }));
    }
    // The flange's pose at the stand-in.
    sim::FlangePose standInPose() const {
        const std::array<double, 6> p = sim_->cartesianPose();
        return {p[0], p[1], p[2], p[3], p[4], p[5]};
    }
    // From the point view: "record Point" on the selected row, taken by the stand-in and shown.
    void recordPoint(int row) {
        ASSERT_EQ(wizard_->pointView()->pointTable()->currentRow(), row);
        ASSERT_TRUE(click(viewButton(BaseCalibrationInterface::RecordButton)));
        EXPECT_EQ(members(drainCommands())["tcpPointNum"], std::to_string(row + 1));
        tick();
        EXPECT_EQ(wizard_->pointView()->pointTable()->itemText(row, 1), qobjectTr("recorded")) << row;
    }
    // "accomplish" with every point recorded and the motors on; the result page waits for the
    // controller until the request was taken and the next cycle read what it did.
    void accomplish() {
        setMotors(true);
        tick();
        ASSERT_TRUE(click(viewButton(BaseCalibrationInterface::AccomplishButton)));
        ASSERT_EQ(wizard_->curStep(), 3);
        EXPECT_EQ(wizard_->resultState(), ToolCaliWidget::ResultState::Waiting);
        EXPECT_EQ(wizard_->resultNote()->text(),
                  qobjectTr("Waiting for the controller's calibration result..."));
        EXPECT_FALSE(wizard_->useButton()->isEnabled()) << "nothing to use before the result";
        EXPECT_FALSE(wizard_->errorGrid()->isVisible());
        EXPECT_EQ(members(drainCommands())["tcpCaliEnable"], "1");
        EXPECT_TRUE(waitFor([&] {
            tick();
            return wizard_->resultState() != ToolCaliWidget::ResultState::Waiting;
        }));
    }
    // A result received from the stand-in: four poses of a known tool recorded and calibrated.
    void receiveAResult() {
        ASSERT_TRUE(sim_->setNumber("enableStatus", 1));
        click(menu_->demarcateButton());
        ASSERT_TRUE(click(wizard_->stepButtons()->managedAt(2)));
        for (int row = 0; row < 4; ++row) {
            holdPose(kFourOrientations[row], kToolPoint, kSpot);
            recordPoint(row);
        }
        accomplish();
        ASSERT_EQ(wizard_->resultState(), ToolCaliWidget::ResultState::Received);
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
    receiveAResult();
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
    receiveAResult();
    ASSERT_TRUE(click(wizard_->stepButtons()->managedAt(1)));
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
    EXPECT_EQ(notes.size(), 6) << "five notes, and the result step's note in place of the errors";
}

// Four poses of a known tool recorded row by row at the stand-in, the calibration, the errors on
// the result step, and the result applied to tool 3.
TEST_F(ToolCaliTest, AWholeCalibrationAtTheStandIn) {
    ASSERT_TRUE(sim_->setNumber("enableStatus", 1));
    click(menu_->demarcateButton());
    ASSERT_TRUE(click(wizard_->stepButtons()->managedAt(2)));
    ToolCalibrationInterface* view = wizard_->pointView();
    ASSERT_EQ(view->pointTable()->rowCount(), 4);
    ASSERT_EQ(view->pointTable()->currentRow(), 0);
    for (int row = 0; row < 4; ++row) {
        holdPose(kFourOrientations[row], kToolPoint, kSpot);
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

// As on an arm: four points with joint jogs between them (the wrist tilted and turned), the
// controller's computed errors on the result step, and "use" makes them the stand-in's tool.
TEST_F(ToolCaliTest, AToolTaughtByJointJogsIsComputedAndUsed) {
    ASSERT_TRUE(sim_->setNumber("enableStatus", 1));
    ASSERT_TRUE(click(menu_->demarcateButton()));
    ASSERT_TRUE(click(wizard_->nextStepButton()));
    ASSERT_EQ(wizard_->curStep(), 2);
    ASSERT_EQ(wizard_->pointView()->pointTable()->rowCount(), 4);
    std::vector<sim::FlangePose> poses;
    const int jogs[4] = {0, 5, 4, -6};
    for (int row = 0; row < 4; ++row) {
        if (jogs[row] != 0) {
            jogJoint(jogs[row], 4);
        }
        poses.push_back(standInPose());
        recordPoint(row);
    }
    EXPECT_GT(std::fabs(poses[1].ry - poses[0].ry), 1) << "the J5 jog tilted the flange";
    accomplish();
    ASSERT_EQ(wizard_->resultState(), ToolCaliWidget::ResultState::Received);
    EXPECT_TRUE(sim_->waitForLogLine("tool calibrated: "));

    const sim::ToolCentreResult expected = sim::solveToolCentrePoint(poses);
    ASSERT_TRUE(expected.point.has_value()) << expected.refusal;
    const double errors[3] = {expected.point->maxError, expected.point->minError, expected.point->meanError};
    EXPECT_TRUE(wizard_->errorGrid()->isVisible());
    EXPECT_FALSE(wizard_->resultNote()->isVisible());
    for (int i = 0; i < 3; ++i) {
        DynamicWidget* shown = wizard_->errorGrid()->dynamicWidgetAt(i);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(waitFor([&] {
            tick();
            return std::fabs(shown->displayValue().toDouble() - errors[i]) < 1e-3;
        })) << i
            << ": " << shown->displayValue().toStdString() << " for " << errors[i];
    }

    ASSERT_TRUE(wizard_->useButton()->isEnabled());
    wizard_->useToolBox()->setCurrentIndex(3);
    ASSERT_TRUE(click(wizard_->useButton()));
    EXPECT_EQ(members(drainCommands())["tcpAppToolNum"], "4");
    EXPECT_TRUE(sim_->waitForLogLine("tool 4 takes the calibrated point"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(*sim_->number("tcpCaliPara1st", 18 + i),
                    expected.point->tool[static_cast<std::size_t>(i)], 1e-2)
            << i;
    }
    EXPECT_EQ(*sim_->number("tcpCaliPara1st", 24), 0) << "tool 5 untouched";
}

// The same pose four times: the stand-in refuses, the result step says that no result came, in
// either language, and "use" cannot send anything; the stand-in's tools stay as they were.
TEST_F(ToolCaliTest, ARefusedCalibrationShowsNoResultAndUseSendsNothing) {
    ASSERT_TRUE(sim_->setNumber("enableStatus", 1));
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        ASSERT_TRUE(loadChinese(chinese));
        if (chinese) {
            // The pages take their texts when they are built.
            delete menu_;
            ASSERT_NE(buildMenu(), nullptr);
            wizard_ = toolWizard();
        }
        ASSERT_TRUE(click(menu_->demarcateButton()));
        ASSERT_TRUE(click(wizard_->nextStepButton()));
        ASSERT_EQ(wizard_->curStep(), 2);
        for (int row = 0; row < 4; ++row) {
            recordPoint(row);
        }
        accomplish();
        EXPECT_TRUE(sim_->waitForLogLine("tool calibration refused: the orientations are all the same"));
        ASSERT_EQ(wizard_->resultState(), ToolCaliWidget::ResultState::Missing);
        const QString missing = qobjectTr(
            "No calibration result was received from the controller: nothing can be used. Teach the points "
            "again, each in another orientation.");
        EXPECT_EQ(wizard_->resultNote()->text(), missing);
        EXPECT_NE(missing.contains(QStringLiteral("未收到")), !chinese);
        EXPECT_TRUE(wizard_->resultNote()->isVisible());
        EXPECT_FALSE(wizard_->errorGrid()->isVisible()) << "no errors the controller did not compute";
        EXPECT_FALSE(wizard_->useButton()->isEnabled());
        EXPECT_FALSE(testsupport::whyUntappable(wizard_->useButton()).empty()) << "an operator cannot tap it";
        tick();
        EXPECT_EQ(countMember(drainCommands(), "tcpAppToolNum"), 0);
        EXPECT_EQ(pendingTips(), 0) << "nothing said to be sent";
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(*sim_->number("tcpCaliPara1st", i), 0) << i;
        }
        // Out through the exit question, which clears the stand-in's points.
        ASSERT_TRUE(click(wizard_->nextStepButton()));
        ASSERT_TRUE(answerTip(true));
        EXPECT_EQ(members(drainCommands())["tcpExit"], "1");
        ASSERT_EQ(wizard_->curStep(), 0);
        EXPECT_EQ(wizard_->resultState(), ToolCaliWidget::ResultState::None);
        setMotors(false);
    }
    ASSERT_TRUE(loadChinese(false));
}

// "againTeach" and "accomplish" again without a new point: the controller holds the same result,
// and the result step shows it again; it lasts until the exit is affirmed.
TEST_F(ToolCaliTest, AResultStandsWhileItsPointsDo) {
    receiveAResult();
    const double maxError = *sim_->number("tcpError", 0);
    ASSERT_TRUE(click(wizard_->againTeachButton()));
    ASSERT_EQ(wizard_->curStep(), 2);
    accomplish();
    EXPECT_EQ(wizard_->resultState(), ToolCaliWidget::ResultState::Received);
    EXPECT_EQ(*sim_->number("tcpError", 0), maxError);
    EXPECT_TRUE(wizard_->useButton()->isEnabled());

    // The exit question cancelled leaves the result as it is; affirmed, it is gone with the points.
    ASSERT_TRUE(click(wizard_->nextStepButton()));
    ASSERT_TRUE(answerTip(false));
    EXPECT_EQ(wizard_->curStep(), 3);
    EXPECT_EQ(wizard_->resultState(), ToolCaliWidget::ResultState::Received);
    EXPECT_TRUE(wizard_->errorGrid()->isVisible());
    EXPECT_TRUE(wizard_->useButton()->isEnabled());
    ASSERT_TRUE(click(wizard_->nextStepButton()));
    ASSERT_TRUE(answerTip(true));
    EXPECT_EQ(wizard_->curStep(), 0);
    EXPECT_EQ(wizard_->resultState(), ToolCaliWidget::ResultState::None);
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
        sheet.add(QStringLiteral("caliResult, no result received"), menu);
        // Four poses that hold the tool's tip within a millimetre of one spot, calibrated.
        wizard->selectStepButton(2);
        for (int row = 0; row < 4; ++row) {
            holdPose(kFourOrientations[row], kToolPoint, {500.0 + 0.6 * row, 0.4 * (row % 2), 300});
            wizard->pointView()->recordPoint(row);
            drainCommands();  // recorded where it stands
        }
        wizard->pointView()->accomplishCalibration();
        ASSERT_TRUE(waitFor([&] {
            cycle();
            emit GlobalTimerModel::getInstance()->timer100_signals();
            return wizard->resultState() != ToolCaliWidget::ResultState::Waiting;
        }));
        ASSERT_EQ(wizard->resultState(), ToolCaliWidget::ResultState::Received);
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
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(sim_->setNumber("tcpError", 0, i));  // the next language's result is a new one
        }
        MiddleWidgetBase::clearMenuCache();
    });
    RbParaModel::getInstance()->changeRobotType(6, true);
}

}  // namespace

/*
 * Leads through a tool calibration in four pages: tool table, method and posture, point view,
 * result. One tool number is shared by the table, two boxes and the point view, with
 * setCurToolNumber keeping them equal. The calibrate request drives a small state machine:
 * calibrationAsked notes the old errors, calibrationTaken notes the mailbox cycle, and checkResult
 * polls until the controller's errors can be judged. Applying the tool is possible only in the
 * Received state, and a new method, a new posture or a return to step 0 drops the result.
 */
#include "pages/operation/toolcaliwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "pages/operation/calibrationparts.h"
#include "pages/operation/toolcalibrationinterface.h"
#include "pages/operation/toolusertableview.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/buttongroup.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/annotationlabel.h"

namespace {
using calibrationparts::kErrorScale;
using calibrationparts::note;

constexpr int kErrorCount = 3;  // maximum, minimum, average
// The mailbox cycles after the one that took the request: the next one reads what the controller
// did about it.
constexpr std::uint64_t kCyclesToResult = 2;

// Can be null, so callers check it before use.
MurakRobot::Robot* linkRobot() {
    return MurakRobot::RobotLinkHolder::getInstance().getRobot();
}
}  // namespace

ToolCaliWidget::ToolCaliWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseDemarcate(firstID, secondID, parent) {
    setExitRegister(QStringLiteral("tcpExit"));
}

// Creates all four boxes now, although three of the pages that show them come later, and builds
// just the page of step 0. The connections to the table follow buildParameterPage, because that is
// where the table is made.
void ToolCaliWidget::initLayout() {
    BaseDemarcate::initLayout();
    methodBox_ = new DynamicComboBox({qtr(QT_TRANSLATE_NOOP("QObject", "4-point calibration")),
                                      qtr(QT_TRANSLATE_NOOP("QObject", "5-point calibration"))},
                                     this);
    postureBox_ = new DynamicComboBox(
        {qtr(QT_TRANSLATE_NOOP("QObject", "TCP default value")),
         qtr(QT_TRANSLATE_NOOP("QObject", "TCP and X")), qtr(QT_TRANSLATE_NOOP("QObject", "TCP and Z")),
         qtr(QT_TRANSLATE_NOOP("QObject", "TCP and X, Z"))},
        this);
    curToolBox_ = new DynamicComboBox(numberedTexts("tool%1", kToolCount), this);
    useToolBox_ = new DynamicComboBox(numberedTexts("tool%1", kToolCount), this);
    stepStack()->addWidget(buildParameterPage());
    // The first tool was selected before this connection existed, so the boxes take over that row
    // only through buildStepPages or a later choice.
    connect(paraTable(), &BaseTableView::selectionChanged, this,
            [this](int row, int) { setCurToolNumber(row); });
    connect(curToolBox_, &QComboBox::currentTextChanged, this,
            [this](const QString&) { setCurToolNumber(curToolBox_->currentIndex()); });
    connect(useToolBox_, &QComboBox::currentTextChanged, this,
            [this](const QString&) { setCurToolNumber(useToolBox_->currentIndex()); });
    // A new method or posture clears the controller's points, and with them any result.
    // Step 0 is shown only once the exit was written, which clears the controller's points and result.
    connect(this, &BaseDemarcate::changeCurWidbet, this, [this](int index) {
        if (index == 0) {
            forgetResult();
        }
    });
    // The method register counts from 1: index 0, four points, is sent as 1 and index 1, five
    // points, as 2. recordPoint uses the same numbering.
    connect(methodBox_, &QComboBox::currentTextChanged, this, [this](const QString&) {
        forgetResult();
        writeCalibrationValues({{"caliMethod", static_cast<std::uint16_t>(methodBox_->currentIndex() + 1)}});
    });
    // Unlike the method, the posture is sent as its plain index, 0 to 3.
    connect(postureBox_, &QComboBox::currentTextChanged, this, [this](const QString&) {
        forgetResult();
        writeCalibrationValues(
            {{"poseCalitrigger", static_cast<std::uint16_t>(postureBox_->currentIndex())}});
    });
}

QWidget* ToolCaliWidget::createBottomBar() {
    QWidget* bar = BaseDemarcate::createBottomBar();
    const QString style = QStringLiteral("calistep");
    addStepButton(style, qtr(QT_TRANSLATE_NOOP("QObject", "toolPara")), false);
    addStepButton(style, qtr(QT_TRANSLATE_NOOP("QObject", "caliMethod")), false);
    addStepButton(style, qtr(QT_TRANSLATE_NOOP("QObject", "toolCaliView")), false);
    addStepButton(style, qtr(QT_TRANSLATE_NOOP("QObject", "caliResult")), true);
    return bar;
}

QWidget* ToolCaliWidget::buildParameterPage() {
    // This call also creates the table, so paraTable() can be used only after it.
    QVBoxLayout* layout = createParaTablePage(QStringLiteral("tool"), kToolCount);
    QWidget* page = layout->parentWidget();
    ToolUserTableView* table = paraTable();
    // The tool boxes follow the table: with nothing chosen yet, the first tool is.
    if (table->currentRow() < 0) {
        table->selectCell(0, 0);
    }
    layout->addWidget(note(QT_TRANSLATE_NOOP("QObject",
                                             "Tool number :\n Tool number of the application for which the "
                                             "selected tool is calibrated."),
                           page));
    layout->addWidget(
        note(QT_TRANSLATE_NOOP("QObject",
                               "Parameter :\n Tool parameter, expressed as the relative position of "
                               "the tool end at the end of the robot flange."),
             page));
    return page;
}

QWidget* ToolCaliWidget::buildMethodPage() {
    auto* page = new QWidget(stepStack());
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "tool calibration")), page));
    layout->addWidget(createLabeledWidget(page, methodBox_, qtr(QT_TRANSLATE_NOOP("QObject", "method"))));
    layout->addWidget(createLabeledWidget(page, postureBox_, qtr(QT_TRANSLATE_NOOP("QObject", "posture"))));
    layout->addWidget(createLabeledWidget(page, curToolBox_, qtr("curToolNumber")));
    layout->addStretch();
    layout->addWidget(
        note(QT_TRANSLATE_NOOP("QObject",
                               "Methods :\n 4-point calibration:Using the least square method, the "
                               "base calibration point was 4 points; \n 5-point calibration:Using the "
                               "error method, the base calibration point is 5 points."),
             page));
    layout->addWidget(
        note(QT_TRANSLATE_NOOP("QObject",
                               "Gesture :\n TCP default value:gesture write default value; \n TCP and "
                               "X:Only the X-axis attitude is calibrated; \n TCP and Z:calibration of "
                               "Z-axis attitude only; \n TCP and X, Z:X, Z axis attitude are "
                               "calibrated."),
             page));
    layout->addWidget(
        note(QT_TRANSLATE_NOOP(
                 "QObject", "Note: \nswitching calibration method, attitude will clear the recorded point."),
             page));
    return page;
}

QWidget* ToolCaliWidget::buildResultPage() {
    auto* page = new QWidget(stepStack());
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* errors = new QVBoxLayout;
    errors->setContentsMargins(0, 0, 0, 0);
    // In the grid's place until the controller's result is there.
    resultNote_ = new AnnotationLabel(QString(), page, QStringLiteral("MyCommonLabelF16"));
    resultNote_->setWordWrap(true);
    resultNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    errors->addWidget(resultNote_);
    errorGrid_ = new GridWidget_H(qtr("toolCalibError"), page);
    errorGrid_->valueScale().set(kErrorScale);
    errorGrid_->build(false);
    errorGrid_->setEnableState(false);
    errors->addWidget(errorGrid_, 1);
    layout->addLayout(errors, 1);
    layout->addWidget(
        createLabeledWidget(this, useToolBox_, qtr(QT_TRANSLATE_NOOP("QObject", "useToolNumber"))), 0,
        Qt::AlignHCenter | Qt::AlignTop);
    auto* column = new QVBoxLayout;
    useButton_ = createIconButton(page, QStringLiteral(":/image/svg/demarcate/accomplish.svg"), qtr("use"),
                                  QStringLiteral("dynamicAffirm"));
    againTeachButton_ =
        createIconButton(page, QStringLiteral(":/image/svg/demarcate/againTeach.svg"),
                         qtr(QT_TRANSLATE_NOOP("QObject", "againTeach")), QStringLiteral("dynamicAffirm"));
    column->addSpacing(40);
    column->addWidget(useButton_);
    column->addSpacing(40);
    column->addWidget(againTeachButton_);
    column->addStretch();
    layout->addLayout(column);
    connect(useButton_, &QPushButton::clicked, this, [this] {
        // Only a result the controller computed is applied.
        if (resultState_ != ResultState::Received) {
            return;
        }
        // Index 4 in the box stands for tool 5: the message uses "tool5" and the register receives
        // 5.
        const int tool = useToolBox_->currentIndex() + 1;
        showApplyResult(qtr(QStringLiteral("tool%1").arg(tool).toLatin1().constData()),
                        writeCalibrationValues({{"tcpAppToolNum", static_cast<std::uint16_t>(tool)}}));
    });
    // Step 2 is the point view; method and posture stay as they were chosen.
    connect(againTeachButton_, &QPushButton::clicked, this, [this] { selectStepButton(2); });
    // State changes made before this page existed could not reach its widgets, so the current
    // state is applied to them now.
    setResultState(resultState_);
    return page;
}

void ToolCaliWidget::connectPointView() {
    // This connection and the one from the view's changeCurToolNumber carry the tool number both
    // ways. The circle ends in selectNumber, which sets the box with its signals blocked.
    connect(this, &ToolCaliWidget::changeCurToolNumber, pointView_, &ToolCalibrationInterface::selectNumber);
    connect(this, &ToolCaliWidget::upadtePaint, pointView_, &ToolCalibrationInterface::updatePointPictures);
    connect(pointView_, &ToolCalibrationInterface::changeCurToolNumber, this,
            &ToolCaliWidget::setCurToolNumber);
    // Errors seen before a new point no longer speak for the recorded points, so equal numbers
    // after the next calibration must not pass as still valid.
    connect(pointView_, &ToolCalibrationInterface::pointRecorded, this, [this] { heldErrors_.reset(); });
    connect(pointView_, &ToolCalibrationInterface::calibrationAsked, this, &ToolCaliWidget::calibrationAsked);
    connect(pointView_, &ToolCalibrationInterface::calibrationTaken, this, &ToolCaliWidget::calibrationTaken);
    followPointView(pointView_, true);
}

// Adds steps 1 to 3 behind the table page, once. The order of the addWidget calls fixes the step
// indices that changeCurWidget and the teach-again button rely on.
int ToolCaliWidget::buildStepPages() {
    QStackedWidget* stack = stepStack();
    if (stack->count() > 1) {
        return stack->count();
    }
    stack->addWidget(buildMethodPage());
    pointView_ = new ToolCalibrationInterface(stack);
    connectPointView();
    stack->addWidget(pointView_);
    stack->addWidget(buildResultPage());
    // Comes after the point view is connected, so that it receives the tool chosen on step 0 as
    // well.
    setCurToolNumber(paraTable()->currentRow());
    return stack->count();
}

// Before step 2 is shown, the point view is given the current method and posture. It needs them
// for its pictures and point count, and also for the values it sends with each point.
void ToolCaliWidget::changeCurWidget(int index, bool clear) {
    if (index == 2 && methodBox_ != nullptr) {
        emit upadtePaint(methodBox_->currentIndex(), postureBox_->currentIndex());
    }
    BaseDemarcate::changeCurWidget(index, clear);
}

// Returns either all three errors or an empty list. Without a robot, or if one read fails, nothing
// partial comes back, so callers can test the size alone.
QStringList ToolCaliWidget::readErrors() {
    MurakRobot::Robot* robot = linkRobot();
    QStringList out;
    for (int i = 0; robot != nullptr && i < kErrorCount; ++i) {
        std::string text;
        if (robot->imageValue("tcpError", static_cast<std::uint16_t>(i), text) != ResultCode::Success) {
            return {};
        }
        out << QString::fromStdString(text);
    }
    return out;
}

// Runs before the calibrate value is written, since the point view emits its signal first. That
// makes errorsBefore_ the state that the controller's answer is later compared with.
void ToolCaliWidget::calibrationAsked() {
    errorsBefore_ = readErrors();
    // Until calibrationTaken sets this flag, the timer's calls to checkResult return without
    // judging anything.
    taken_ = false;
    setResultState(ResultState::Waiting);
    // A second request while one is still waiting would otherwise leave the earlier timer
    // connection in place, with no handle left to end it.
    disconnect(resultTick_);
    resultTick_ = connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer100_signals, this,
                          &ToolCaliWidget::checkResult);
}

void ToolCaliWidget::calibrationTaken(bool taken) {
    // An answer can arrive after forgetResult has dropped the request; it must not bring the
    // result back.
    if (resultState_ != ResultState::Waiting) {
        return;
    }
    if (!taken) {
        LOG_WARN("[ToolCaliWidget::calibrationTaken] the calibrate request did not reach the controller");
        setResultState(ResultState::Missing);
        return;
    }
    MurakRobot::Robot* robot = linkRobot();
    taken_ = true;
    // Remembers how many cycles had ended when the request was taken. If that was 41, checkResult
    // judges the errors once 43 have ended.
    cyclesAtTaking_ = robot != nullptr && robot->cmdMgr() != nullptr ? robot->cmdMgr()->cyclesEnded() : 0;
    checkResult();
}

// Decides between Received and Missing, and returns without a decision while the request is not
// taken, the robot is absent, too few cycles have passed or the errors cannot be read. In those
// cases the state stays Waiting and the next timer signal tries again.
void ToolCaliWidget::checkResult() {
    MurakRobot::Robot* robot = linkRobot();
    if (resultState_ != ResultState::Waiting || !taken_ || robot == nullptr || robot->cmdMgr() == nullptr ||
        robot->cmdMgr()->cyclesEnded() < cyclesAtTaking_ + kCyclesToResult) {
        return;
    }
    const QStringList now = readErrors();
    if (now.size() != kErrorCount) {
        return;  // the image cannot vouch for them yet
    }
    bool refused = false;
    for (const QString& text : now) {
        // One negative error is enough to count as a refusal, even if the values have changed.
        refused = refused || text.toDouble() < 0;
    }
    // Errors of 0.12, 0.04 and 0.08 that differ from the earlier ones are accepted and held.
    // Calibrating again with the same points gives the same texts, so changed is false, but
    // stillHeld accepts them. Once another point has been recorded nothing is held, and unchanged
    // errors then mean that no new result came.
    const bool changed = now != errorsBefore_;
    const bool stillHeld = heldErrors_ && *heldErrors_ == now;
    if (!refused && (changed || stillHeld)) {
        heldErrors_ = now;
        setResultState(ResultState::Received);
        return;
    }
    LOG_INFO("[ToolCaliWidget::checkResult] no result from the controller; errors = {}; refused = {}",
             now.join(QStringLiteral(", ")).toStdString(), refused);
    // A failed attempt also ends the trust in earlier errors, so the same texts cannot be accepted
    // next time through stillHeld.
    heldErrors_.reset();
    setResultState(ResultState::Missing);
}

// Drops the result and any request still under way. Leaving the Waiting state is what makes
// calibrationTaken ignore an answer that comes later.
void ToolCaliWidget::forgetResult() {
    heldErrors_.reset();
    taken_ = false;
    disconnect(resultTick_);
    resultTick_ = QMetaObject::Connection();
    setResultState(ResultState::None);
}

// The one place that changes the state, so that timer and widgets follow it. The polling
// connection survives only in Waiting; any other state ends it.
void ToolCaliWidget::setResultState(ResultState state) {
    resultState_ = state;
    if (state != ResultState::Waiting) {
        disconnect(resultTick_);
        resultTick_ = QMetaObject::Connection();
    }
    // The state may change while the result page is not yet built; buildResultPage catches up at
    // its end.
    if (resultNote_ == nullptr) {
        return;
    }
    // Either the grid or the note is visible, never both, and the use button goes with the grid.
    // The states None and Missing share the same note text.
    const bool received = state == ResultState::Received;
    errorGrid_->setVisible(received);
    resultNote_->setVisible(!received);
    useButton_->setEnabled(received);
    resultNote_->setText(
        state == ResultState::Waiting
            ? qtr(QT_TRANSLATE_NOOP("QObject", "Waiting for the controller's calibration result..."))
            : qtr(QT_TRANSLATE_NOOP("QObject",
                                    "No calibration result was received from the controller: "
                                    "nothing can be used. Teach the points again, each in "
                                    "another orientation.")));
}

// Brings the table, both boxes and the point view to tool index n, whichever of them reported it.
// Index 0 is tool 1, and a negative index, meaning no selection, changes nothing.
void ToolCaliWidget::setCurToolNumber(int n) {
    if (n < 0) {
        return;
    }
    ToolUserTableView* table = paraTable();
    if (n != table->currentRow()) {
        // The blocked signals would call this method again for each control that is moved.
        const QSignalBlocker quiet(table);
        table->selectCell(n, 0);
    }
    for (DynamicComboBox* box : {curToolBox_, useToolBox_}) {
        if (box != nullptr && box->currentIndex() != n) {
            const QSignalBlocker quiet(box);
            box->setCurrentIndex(n);
        }
    }
    // Emitted even when all controls already agree, so that a newly built point view gets its
    // number from the call in buildStepPages.
    emit changeCurToolNumber(n);
}

/*
 * Runs a three-step wizard whose pages lie in one stack: body parameters or a refusal text, the
 * point view, and the result page. Two facts decide whether the user may leave the first step:
 * openModify_, set by edits in the parameter grids, and the validity check on the robot model and
 * tool. Both reach the step buttons through the changeOpenModify signal, while changeCurWidget
 * checks them again before it switches. Commands go to the controller as named values through
 * writeCalibrationValues. Button states are recomputed in updateEnabled, driven by motor changes
 * and a timer that are connected just while the widget is shown. initLayout has to run before the
 * pages can be used.
 */
#include "pages/operation/autocaliwidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "pages/operation/autocalibrationinterface.h"
#include "pages/operation/calibrationparts.h"
#include "pages/operation/heldbuttonrequest.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "robotlink/axis.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/basesecond.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/labels/annotationlabel.h"
#include "widgets/scrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {
constexpr int kSixAxes = 6;
// Joint angles in degrees, in axis order, compared one by one in isAtZeroPosture. The second joint
// rests at -90, so a reading of all zeros does not count as the zero posture.
constexpr double kZeroPosture[kSixAxes] = {0, -90, 0, 0, 0, 0};
constexpr double kZeroTolerance = 0.1;
using calibrationparts::kErrorScale;
// Indices into paraStack_. They hold because createParaPage adds the parameter page first and the
// refusal page second, so a change of that order has to be made here too.
constexpr int kParaPage = 0;
constexpr int kRefusalPage = 1;
}  // namespace

AutoCaliWidget::AutoCaliWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseDemarcate(WithoutTable{}, firstID, secondID, parent) {
    setExitRegister(QStringLiteral("selfExit"));
    // The widget listens to its own signal, so every place that emits changeOpenModify also locks
    // or unlocks the step buttons without touching them itself.
    connect(this, &AutoCaliWidget::changeOpenModify, this, &AutoCaliWidget::updateOpenModifyWidget);
}

// The base layout comes first because it is what the pages are added to. The order of the three
// addWidget calls gives the page indices 0, 1 and 2, which updateEnabled and the step buttons rely
// on.
void AutoCaliWidget::initLayout() {
    BaseDemarcate::initLayout();
    stepStack()->addWidget(createParaPage());
    pointView_ = new AutoCalibrationInterface(stepStack());
    followPointView(pointView_, false);
    stepStack()->addWidget(pointView_);
    stepStack()->addWidget(createResultPage());
    emit isShowbottomControlWidget(true);
    stepButtons()->clickButton(0);
    // The last step button starts disabled, so the result page cannot be opened directly from the
    // bar when the wizard has just been laid out.
    if (BaseButton* result = stepButtons()->managedAt(stepButtons()->managedCount() - 1)) {
        result->setEnabled(false);
    }
}

// Builds step 0 as a stack of its own, so that toolNumberChanged and changeCurWidget can swap the
// parameters for the refusal text without changing the step. The edit and cancel signals are wired
// here as well.
QWidget* AutoCaliWidget::createParaPage() {
    paraStack_ = new QStackedWidget(stepStack());
    auto* page = new QWidget(paraStack_);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setVerticalSpacing(40);
    grid->setHorizontalSpacing(0);
    connectRodGrid_ = new GridWidget_H(qtr("autoConnectRod"), page);
    connectRodGrid_->build(false);
    ratioGrid_ = new GridWidget_H(qtr("autoRatio"), page);
    ratioGrid_->build(false);
    // The rows keep their names whole beside the help text: the two columns are as wide as their
    // rows need, and only their height scrolls.
    for (GridWidget_H* body : {connectRodGrid_, ratioGrid_}) {
        body->scrollArea()->setFitContentWidth(true);
    }
    // Column 2 takes the spare width. The two grids keep the width of their content in columns 0
    // and 1, the buttons sit in column 3, and the help text spans columns 2 and 3 below them.
    grid->setColumnStretch(2, 1);
    grid->addWidget(connectRodGrid_, 0, 0, 4, 1);
    grid->addWidget(ratioGrid_, 0, 1, 4, 1);
    writeButton_ = createIconButton(page, QString(), qtr(QT_TRANSLATE_NOOP("QObject", "write realityPara")),
                                    QStringLiteral("dynamicAffirm"));
    grid->addWidget(writeButton_, 0, 3);
    cancelButton_ =
        createCancelButton(page, QStringLiteral(":/image/svg/dynamicCancel.svg"), qtr("cancel change"));
    grid->addWidget(cancelButton_, 1, 3);
    auto* help = new AnnotationLabel(
        qtr(QT_TRANSLATE_NOOP("QObject",
                              "Body parameter writing:\n input the theoretical rod length and deceleration "
                              "ratio of the current robot and write it to the controller, after writing it "
                              "needs to power off to take effect.")) +
            QStringLiteral("\n") +
            qtr(QT_TRANSLATE_NOOP(
                "QObject",
                "After writing the ontology parameters, the current robot position will be set to zero.")),
        page, QStringLiteral("MyCommonLabelF16"));
    help->setWordWrap(true);
    grid->addWidget(help, 2, 2, 2, 2);
    paraStack_->addWidget(page);

    auto* refusal = new QWidget(paraStack_);
    auto* column = new QVBoxLayout(refusal);
    column->setContentsMargins(20, 20, 20, 20);
    auto* text = new AnnotationLabel(
        qtr(QT_TRANSLATE_NOOP("QObject", "AutoCalibration requires a valid tool number to be calibrated!")) +
            QStringLiteral("\n") +
            qtr(QT_TRANSLATE_NOOP("QObject", "Only 6-axis models are open for self calibration!")),
        refusal, QStringLiteral("MyCommonLabelF18"));
    text->setWordWrap(true);
    column->addWidget(text);
    column->addStretch();
    paraStack_->addWidget(refusal);

    // The search covers the line edits that exist at this moment, which is why it comes after both
    // grids are built. An edit added to the page later would not raise openModify_ unless it were
    // connected separately.
    for (DynamicLineEdit* edit : page->findChildren<DynamicLineEdit*>()) {
        connect(edit, &DynamicLineEdit::changeEditingDynamic, this,
                [this](const QString&) { setOpenModify(); });
    }
    // The edited state ends when a grid reports a value update, not when a button is pressed. The
    // write and cancel handlers therefore do not clear openModify_ themselves.
    for (GridWidget_H* body : {connectRodGrid_, ratioGrid_}) {
        connect(body, &GridWidget::changeValueUpdate, this, [this](int) { clearOpenModify(); });
    }
    connect(writeButton_, &QPushButton::clicked, this, &AutoCaliWidget::writeRealityPara);
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        connectRodGrid_->cancel();
        ratioGrid_->cancel();
    });
    return paraStack_;
}

QWidget* AutoCaliWidget::createResultPage() {
    auto* page = new QWidget(stepStack());
    auto* grid = new QGridLayout(page);
    grid->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "pointAuto calibration")), page), 0, 0);
    errorGrid_ = new GridWidget_H(qtr("autoError"), page);
    errorGrid_->valueScale().set(kErrorScale);
    errorGrid_->build(false);
    // The first row is made read-only, since it shows a result and is not an input; the pointer is
    // checked because the grid may have no such row.
    if (DynamicWidget* fixed = errorGrid_->dynamicWidgetAt(0)) {
        fixed->setDynamicEnabled(false, QString());
    }
    grid->addWidget(errorGrid_, 1, 0);
    grid->addWidget(createResultButtons(page), 1, 1, 2, 1);
    auto* help = new AnnotationLabel(
        qtr(QT_TRANSLATE_NOOP(
            "QObject",
            "Convergence error Settings :\n1:Convergence error is an integer, greater than 0, less "
            "than 100. \n2:If the fixed error is greater than 5, the convergence error can be "
            "properly improved and then calculated. \n3:The convergence error setting should not be "
            "greater than 10, otherwise it is recommended to re-calibrate. \n4:The meaning of "
            "convergence error is: the sum of squares of the errors of all points in the x, y, and "
            "z directions, without units.")),
        page, QStringLiteral("MyCommonLabelF16"));
    help->setWordWrap(true);
    grid->addWidget(help, 2, 0);
    return page;
}

ButtonGroup_V* AutoCaliWidget::createResultButtons(QWidget* page) {
    resultButtons_ = new ButtonGroup_V(page);
    resultButtons_->getLayout()->setSpacing(40);
    resultButtons_->setRepetition(true);
    // The buttons are added in the order of the ResultButton values. updateEnabled and the click
    // handler address them by that index, so a button inserted in between would shift the meaning
    // of the later ones.
    resultButtons_->addButton(QStringLiteral("ForwardButton"),
                              QStringLiteral(":/image/svg/demarcate/accomplish.svg"), qtr("use"));
    resultButtons_->addButton(QStringLiteral("ForwardButton"),
                              QStringLiteral(":/image/svg/demarcate/calculate.svg"),
                              qtr(QT_TRANSLATE_NOOP("QObject", "calculate")));
    BaseButton* toZero = resultButtons_->addButton(
        QStringLiteral("LoseButton"), QStringLiteral(":/image/svg/demarcate/demarcateTozero.svg"),
        qtr(QT_TRANSLATE_NOOP("QObject", "toZero")));
    resultButtons_->addStretch();
    // This signal serves "use" and "calculate". A click on "toZero" arrives here too but matches
    // no branch in resultButtonGroupClick, because its work is done on press and release.
    connect(resultButtons_, &ButtonGroup::buttonGroup, this, &AutoCaliWidget::resultButtonGroupClick);
    // "toZero" is held: released also when it is hidden or disabled while held.
    new HeldButtonRequest(
        toZero, [this] { resultButtonGroupPress(ToZeroButton); },
        [this] { resultButtonGroupRelease(ToZeroButton); });
    return resultButtons_;
}

bool AutoCaliWidget::isOperable() {
    return BaseDemarcate::isOperable();
}

int AutoCaliWidget::buildStepPages() {
    // The pages are already in the stack, put there by initLayout, so this just reports how many
    // there are, which is 3.
    return stepStack()->count();
}

QWidget* AutoCaliWidget::createBottomBar() {
    QWidget* bar = BaseDemarcate::createBottomBar();
    const QString style = QStringLiteral("calistep");
    // One step button for each page, in the same order as the stack. Index 1 is the point view,
    // the button that updateOpenModifyWidget locks.
    addStepButton(style, qtr(QT_TRANSLATE_NOOP("QObject", "autoCaliPara")), false);
    addStepButton(style, qtr(QT_TRANSLATE_NOOP("QObject", "autoCaliView")), false);
    addStepButton(style, qtr("caliResult"), true);
    return bar;
}

// Refines what the base class has set for the page now shown. Writing parameters and "use" need
// the motors off, while "calculate" needs them on and the arm at its zero posture, so "use" and
// "calculate" are not enabled together.
void AutoCaliWidget::updateEnabled() {
    BaseDemarcate::updateEnabled();
    // The result buttons are created with the last page, so once they exist writeButton_ exists as
    // well. Before that, a call from the base class or a signal ends here.
    if (resultButtons_ == nullptr) {
        return;
    }
    const bool operable = isOperable();
    const bool servo = RbParaModel::getInstance()->robotMotorState();
    if (curStep() == 0) {
        writeButton_->setEnabled(operable && !servo);
    } else if (curStep() == 2) {
        resultButtons_->setButtonEnabled(UseButton, operable && !servo);
        resultButtons_->setButtonEnabled(CalculateButton, operable && servo && isAtZeroPosture());
    }
}

// Runs from the cheapest test to the dearest: axis count, tool number, then the tool's stored
// values. Any failure on the way, including a failed read, counts as not valid.
bool AutoCaliWidget::checkValidToolNumber(int toolNumber) {
    if (RbParaModel::getInstance()->robotModel().axisCount != kSixAxes) {
        return false;
    }
    int tool = toolNumber;
    if (tool < 0) {
        MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
        // A negative argument means the tool now active on the robot. With no robot linked the
        // number becomes 0, which the next test refuses.
        tool = robot == nullptr ? 0 : robot->axis()->getToolNum();
    }
    if (tool <= 0) {
        return false;
    }
    // The tool's group under its own name, as the tool table shows it.
    const QString group = qtr(QStringLiteral("tool%1").arg(tool).toLatin1().constData());
    QVector<RobotPara*> rows;
    RbParaModel* model = RbParaModel::getInstance();
    if (model->getDataSub(group, rows, 2) != ResultCode::Success || rows.isEmpty() ||
        model->getDataSub(group, rows, 2) != ResultCode::Success) {
        return false;
    }
    for (const RobotPara* row : rows) {
        // One non-zero value is enough: rows of 0, 0 and 120 pass, while a tool whose values are
        // all 0 is taken as not calibrated. Text that is not a number converts to 0 and so does
        // not help a tool pass.
        if (row->value.toDouble() != 0) {
            return true;
        }
    }
    return false;
}

bool AutoCaliWidget::isAtZeroPosture() {
    if (RbParaModel::getInstance()->robotModel().axisCount != kSixAxes) {
        return false;
    }
    QStringList angles;
    // A failed read or a list of another length gives false, so "calculate" stays disabled when
    // the posture is not known.
    if (ProgramDataModel::getInstance()->updateJointPos(angles) != ResultCode::Success ||
        angles.size() != kSixAxes) {
        return false;
    }
    for (int i = 0; i < kSixAxes; ++i) {
        bool ok = false;
        const double angle = angles.at(i).toDouble(&ok);
        // The limit applies to each joint separately. For the second joint -89.95 is off by 0.05
        // and passes, while -89.8 is off by 0.2 and fails; an unreadable angle fails as well.
        if (!ok || std::fabs(angle - kZeroPosture[i]) > kZeroTolerance) {
            return false;
        }
    }
    return true;
}

// Brings step 0 and the lock in line with a tool; showEvent passes -1 for the current one. A valid
// tool leaves the user on the step shown, while one that is not valid sends the wizard back to
// step 0.
void AutoCaliWidget::toolNumberChanged(int toolNumber) {
    // Without the parameter stack there is no page to switch, so a call made before initLayout has
    // no effect.
    if (paraStack_ == nullptr) {
        return;
    }
    if (checkValidToolNumber(toolNumber)) {
        paraStack_->setCurrentIndex(kParaPage);
        // A valid tool does not lift the lock by itself: if edits are still pending, openModify_
        // is true and the step buttons stay locked.
        emit changeOpenModify(openModify_);
        return;
    }
    if (curStep() != 0) {
        changeCurWidget(0, true);
    }
    // Set after the step change on purpose. changeCurWidget checks the current tool rather than
    // the number given here and may have chosen the parameter page, so the refusal has to be
    // selected last.
    paraStack_->setCurrentIndex(kRefusalPage);
    emit changeOpenModify(true);
}

// Applies the lock to the two ways forward from step 0, the second step button and the next
// button. With lock true both are disabled, with false both are enabled.
void AutoCaliWidget::updateOpenModifyWidget(bool lock) {
    if (BaseButton* view = stepButtons()->managedAt(1)) {
        view->setEnabled(!lock);
    }
    nextStepButton()->setEnabled(!lock);
    LOG_DEBUG("[AutoCaliWidget::updateOpenModifyWidget] openModify = {};state = {}", lock, !lock);
}

// The signal goes out on the first edit alone. Typing 12.5 changes the text several times, but the
// later changes find the flag already set.
void AutoCaliWidget::setOpenModify() {
    if (!openModify_) {
        openModify_ = true;
        emit changeOpenModify(true);
    }
}

void AutoCaliWidget::clearOpenModify() {
    if (openModify_) {
        openModify_ = false;
        // With the edits gone the tool alone decides: the lock is lifted if it is valid and kept
        // if it is not, so clearing the flag cannot open the next step for a refused tool.
        emit changeOpenModify(!checkValidToolNumber(-1));
    }
}

void AutoCaliWidget::writeRealityPara() {
    // Both grids handle their pending edits before selfPreTreatment is set to 1, so the request
    // comes after the values it concerns. The message then tells the user that a restart is
    // needed.
    connectRodGrid_->valueDynamicChange();
    ratioGrid_->valueDynamicChange();
    writeCalibrationValues({{"selfPreTreatment", 1}});
    TipWindow::getInstance()->addDialogItem(TipWindow::Warning,
                                            qtr(QT_TRANSLATE_NOOP("QObject", "Body parameter modification")),
                                            qtr(QT_TRANSLATE_NOOP("QObject", "Para restart takes effect!")),
                                            std::function<void()>(), QString(), qtr("affirm"));
}

// Gate in front of the base class's page switch. Step 0 can be reached in any state, with its
// inner page and lock refreshed on the way; the other steps need a valid tool and no pending
// edits.
void AutoCaliWidget::changeCurWidget(int index, bool clear) {
    const bool valid = checkValidToolNumber(-1);
    if (index == 0) {
        if (paraStack_ != nullptr) {
            paraStack_->setCurrentIndex(valid ? kParaPage : kRefusalPage);
        }
        emit changeOpenModify(valid ? openModify_ : true);
    } else if (!valid || openModify_) {
        LOG_WARN("[AutoCaliWidget::changeCurWidget]Parameter modification cannot switch the interface;");
        emit isShowbottomControlWidget(true);
        // The step shown stays the current one.
        if (stepButtons()->currentIndex() != curStep()) {
            selectStepButton(curStep());
        }
        return;
    }
    BaseDemarcate::changeCurWidget(index, clear);
    emit isShowbottomControlWidget(true);
    // Read after the base class has switched, so it is the page really shown. The button for going
    // back is hidden on page 0 and visible on pages 1 and 2.
    const int shown = stepStack()->currentIndex();
    lastStepButton()->setVisible(shown > 0 && shown < stepStack()->count());
}

void AutoCaliWidget::resultButtonGroupClick(int index) {
    if (index == UseButton) {
        showApplyResult(qtr("pointAuto calibration"), writeCalibrationValues({{"seltApp", 1}}));
    } else if (index == CalculateButton) {
        // The convergence setting has to be handled before the calculation is requested, or a
        // value still being edited would not be part of it.
        errorGrid_->valueDynamicChange();
        writeCalibrationValues({{"selfCaliEnable", 1}});
    }
}

void AutoCaliWidget::resultButtonGroupPress(int index) {
    LOG_DEBUG(
        "[AutoCaliWidget::resultButtonGroupPress] Calibration results interface operation button group:index "
        "= {}",
        index);
    if (index == ToZeroButton) {
        // Start of the held request. The value stays in force until resultButtonGroupRelease
        // writes 0, so the two handlers have to remain a pair.
        writeCalibrationValues({{"rbgoZeroBtn", 2}});
    }
}

void AutoCaliWidget::resultButtonGroupRelease(int index) {
    LOG_DEBUG(
        "[AutoCaliWidget::resultButtonGroupRelease] Calibration results interface operation button "
        "group:index = {}",
        index);
    if (index == ToZeroButton) {
        writeCalibrationValues({{"rbgoZeroBtn", 0}});
    }
}

void AutoCaliWidget::showEvent(QShowEvent* event) {
    BaseDemarcate::showEvent(event);
    // While hidden the widget does not hear tool changes, so the page and the lock are brought up
    // to date on each show before the signals are connected.
    toolNumberChanged(-1);
    // Dropping the old connections first keeps a second show without a hide from doubling them.
    // Disconnecting an empty handle does nothing, which covers the first show.
    disconnect(motorConnection_);
    disconnect(tickConnection_);
    disconnect(toolConnection_);
    motorConnection_ = connect(RbParaModel::getInstance(), &RbParaModel::changeRobotMotorSate, this,
                               [this](bool) { updateEnabled(); });
    // The zero posture is read on request and no signal here reports it, so the tick is what
    // enables or disables "calculate" as the arm moves.
    tickConnection_ = connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer1000_signals, this,
                              [this] { updateEnabled(); });
    toolConnection_ = connect(RbParaModel::getInstance(), &RbParaModel::changeToolNumer, this,
                              &AutoCaliWidget::toolNumberChanged);
}

void AutoCaliWidget::hideEvent(QHideEvent* event) {
    // Stops the periodic joint reads and the tool checks while the page is out of sight; showEvent
    // connects them again.
    disconnect(motorConnection_);
    disconnect(tickConnection_);
    disconnect(toolConnection_);
    motorConnection_ = tickConnection_ = toolConnection_ = QMetaObject::Connection();
    BaseDemarcate::hideEvent(event);
}

/*
 * Shows the jog page that fits the mechanical unit and the coordinate system, and locks the jog
 * keys while jogging is not possible. The model's signals drive it, but only while the widget is
 * visible: showEvent connects them and then reads the current state once, and hideEvent
 * disconnects them. Two locks work side by side: a running program disables the whole widget,
 * while updateJogKeys disables just the jog grids and gives the reason.
 */
#include "pages/operation/inchingwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QStackedWidget>

#include "app/main/controller.h"
#include "params/rbparamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/dynamicwidget.h"
#include "widgets/gridwidget_axis.h"
#include "widgets/reasonline.h"

namespace {
constexpr int kPositionWidth = 240;
constexpr int kExternalJogWidth = 210;
constexpr int kPositionRate = 1;
constexpr int kControllerRunning = 2;
constexpr int kAutomaticMode = 2;

// Looks the group name up in the "QObject" translation context, unlike the lock reasons below,
// which use this class's own context through tr().
QString groupName(const char* group) {
    return QCoreApplication::translate("QObject", group);
}
}  // namespace

InchingWidget::InchingWidget(QWidget* parent)
    : QFrame(parent), layout_(new QHBoxLayout(this)), stack_(new QStackedWidget(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    settings_ = new GridWidget_H(groupName("Clicksetting"), this);
    settings_->build(false);
    widgets_.push_back(settings_);
    layout_->addWidget(settings_);
    // The pages go in by the order of the Page enum. createPage appends to positions_ and jogs_ in
    // the same order, so a Page value is a valid index into the stack and both lists.
    stack_->addWidget(createJointPage());
    stack_->addWidget(createPosePage());
    stack_->addWidget(createExternalPage());
    layout_->addWidget(stack_, 1);
}

// Disconnects while the grid lists and the reason line still exist; QObject's own destructor would
// do it only after those members are gone.
InchingWidget::~InchingWidget() {
    dropConnections();
}

QWidget* InchingWidget::createJointPage() {
    return createPage("JointPosition", "NodeMovement", 0);
}

QWidget* InchingWidget::createPosePage() {
    return createPage("SpacePosition", "PoseMotion", 0);
}

QWidget* InchingWidget::createExternalPage() {
    return createPage("EJointPosition", "ExternalMotion", kExternalJogWidth);
}

// Builds one position grid with its jog grid and enters both in widgets_, where changeMechanical
// looks for the coordinate control. A jogWidth of 0 leaves the jog grid's width to the layout.
QWidget* InchingWidget::createPage(const char* positionGroup, const char* jogGroup, int jogWidth) {
    auto* page = new QWidget(stack_);
    auto* position = new GridWidget_H(groupName(positionGroup), page);
    position->updateRate().set(kPositionRate);
    widgets_.push_back(position);
    position->build(false);
    // Shown, never edited here; greyed while the link cannot vouch for the position.
    position->setEnableState(false);
    position->setMarksStale(true);
    position->setFixedWidth(kPositionWidth);
    positions_.append(position);

    auto* jog = new GridWidget_Axis(groupName(jogGroup), page);
    widgets_.push_back(jog);
    jog->build(false);
    if (jogWidth > 0) {
        jog->setFixedWidth(jogWidth);
    }
    jogs_.append(jog);

    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(position);
    layout->addWidget(jog);
    return page;
}

// A mechanical unit other than 0 takes precedence over the coordinate system. With unit 0,
// coordinate 5 shows the joint page and any other value the pose page.
void InchingWidget::changeCoordinate(int coordinate) {
    if (RbParaModel::getInstance()->robotMechanical() != 0) {
        stack_->setCurrentIndex(ExternalPage);
        return;
    }
    stack_->setCurrentIndex(coordinate == kJointCoordinate ? JointPage : PosePage);
}

// Unit 0 returns to the robot's own pages and frees the coordinate choice; unit 1 shows the
// external axes and locks that choice with a reason. Other units change nothing here.
void InchingWidget::changeMechanical(int unit) {
    if (unit == 0) {
        const int coordinate = RbParaModel::getInstance()->robotCoordinate();
        stack_->setCurrentIndex(coordinate == kJointCoordinate ? JointPage : PosePage);
        for (GridWidget* grid : widgets_) {
            // The lookup gives null for a grid without the coordinate row, so the loop can run
            // over all grids without knowing which one holds it.
            if (DynamicWidget* control = grid->dynamicWidgetById(kCoordinateRow)) {
                control->setDynamicEnabled(true, QString());
            }
        }
    } else if (unit == 1) {
        if (stack_->currentIndex() != ExternalPage) {
            stack_->setCurrentIndex(ExternalPage);
        }
        for (GridWidget* grid : widgets_) {
            if (DynamicWidget* control = grid->dynamicWidgetById(kCoordinateRow)) {
                control->setDynamicEnabled(false, groupName("extAxis"));
            }
        }
    }
}

// In Qt, enabling a parent does not enable a child that was disabled by its own call, so jog grids
// locked by updateJogKeys stay locked when the program ends.
void InchingWidget::changeMoveThread(bool running) {
    setEnabled(!running);
}

// Checks in the order link, power, mode, servo and returns the first obstacle. In automatic mode
// with the servo off, the text therefore names the automatic mode, and the servo text follows once
// the mode has changed.
QString InchingWidget::jogLockReason() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr || !robot->cmdMgr()->linkUp()) {
        return tr("Jogging is locked: not connected to the controller.");
    }
    // The run state the link thread last read; the servo word alone may still read on.
    if (MurakRobot::RobotLinkHolder::getInstance().linkState() != kControllerRunning) {
        return tr("Jogging is locked: the controller is not powered on.");
    }
    const RbParaModel* model = RbParaModel::getInstance();
    if (model->robotMode() == kAutomaticMode) {
        return tr("Jogging is locked: the robot is in automatic mode.");
    }
    if (!model->robotMotorState()) {
        return tr("Jogging is locked: the servo is off.");
    }
    return QString();
}

// Works the lock out afresh on each call, so it can be called at any time and as often as needed.
void InchingWidget::updateJogKeys() {
    const QString reason = jogLockReason();
    for (GridWidget_Axis* grid : jogs_) {
        grid->setEnabled(reason.isEmpty());
    }
    if (reason.isEmpty()) {
        if (reasonLine_ != nullptr) {
            reasonLine_->dismiss();
        }
        return;
    }
    // Created at the first lock and then kept: it is dismissed when the keys come free and used
    // again for the next reason.
    if (reasonLine_ == nullptr) {
        reasonLine_ = new ReasonLine(this);
    }
    reasonLine_->say(reason);
}

void InchingWidget::dropConnections() {
    for (const QMetaObject::Connection& c : connections_) {
        disconnect(c);
    }
    connections_.clear();
}

void InchingWidget::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    RbParaModel* model = RbParaModel::getInstance();
    // Qt can deliver a show event without a hide event before it; dropping the old connections
    // first keeps each handler from running twice per signal.
    dropConnections();
    // The handlers for servo, mode and network ignore the value they receive, because
    // jogLockReason reads all conditions again and one change alone does not decide the lock.
    connections_ = {
        connect(model, &RbParaModel::changeRobotMechanical, this, &InchingWidget::changeMechanical),
        connect(model, &RbParaModel::changeRobotCoordinate, this, &InchingWidget::changeCoordinate),
        connect(model, &RbParaModel::changeRobotMoveThread, this, &InchingWidget::changeMoveThread),
        connect(model, &RbParaModel::changeRobotMotorSate, this, [this](bool) { updateJogKeys(); }),
        connect(model, &RbParaModel::changeRobotMode, this, [this](RobotMode) { updateJogKeys(); }),
        connect(Controller::getInstance(), &Controller::update_network_status, this,
                [this](TCPState) { updateJogKeys(); }),
    };
    // Changes made while the page was hidden were not received, so the state is read from the
    // model here. The connections already stand at this point, which leaves no gap between reading
    // and listening.
    updateJogKeys();
    setEnabled(!model->robotMoveThread());
    changeMechanical(model->robotMechanical());
    changeCoordinate(model->robotCoordinate());
}

void InchingWidget::hideEvent(QHideEvent* event) {
    dropConnections();
    QFrame::hideEvent(event);
}

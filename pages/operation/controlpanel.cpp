/*
 * Builds a panel of five tabs the first time it is made visible or an accessor asks for one of its
 * parts, and keeps the run page in line with the program state. Clicks on the run buttons go to
 * RbParaModel by index; its changeRobotMoveThread signal comes back to enable or disable the
 * buttons and the run mode row. These connections last only while the panel is shown, so showEvent
 * reads the current state itself before following changes. Code that uses a built part directly
 * must allow for it being null until then.
 */
#include "pages/operation/controlpanel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/main/controller.h"
#include "app/main/syssettingmodel.h"
#include "pages/operation/customizekeyconfiguration.h"
#include "pages/operation/inchingwidget.h"
#include "params/rbparamodel.h"
#include "robotlink/axis.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/statemgr.h"
#include "widgets/basesecond.h"
#include "widgets/buttongroup.h"
#include "widgets/gridwidget.h"
#include "widgets/labels/versionlabel.h"
#include "widgets/tipwindow.h"

namespace {
// Row ids within the "ControlPanel" grid, used by createRunPage to find the controls; they must
// match the ids in that grid's definition.
constexpr int kModeRow = 1;
constexpr int kMotorRow = 2;
constexpr int kRunModeRow = 4;
const char* const kRestartText = QT_TRANSLATE_NOOP(
    "ControlPanel",
    "The controller will be restarted and the status is saved. Any modified system parameter Settings will "
    "take effect after the restart.");

// Looks texts up in the "ControlPanel" context, which must be the one kRestartText is marked with,
// or its translation would not be found.
QString panelTr(const char* text) {
    return QCoreApplication::translate("ControlPanel", text);
}

// The row has no parent yet; the caller must add it to a layout, which then owns it.
QHBoxLayout* rowWithStretch(QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(widget);
    row->addStretch();
    return row;
}
}  // namespace

// The tab to open at the next show, shared by all panels because it is static. The first show
// opens tab 0; after use it becomes -1, which leaves the current tab alone. Set it before the
// panel is shown.
int ControlPanel::pendingTab = 0;

ControlPanel::ControlPanel(QWidget* parent) : BaseControlPanel(parent) {
    Controller::getInstance()->setControlPanel(this);
}

// The build comes before the base call, so the tabs exist by the time showEvent clicks one. Hiding
// a panel that was never shown builds nothing.
void ControlPanel::setVisible(bool visible) {
    if (visible) {
        buildContents();
    }
    BaseControlPanel::setVisible(visible);
}

// Answers true only for the call that did the building; later calls return at once.
bool ControlPanel::buildContents() {
    if (built_) {
        return false;
    }
    // Set before the pages are made, so an accessor called during the build does not start a
    // second one.
    built_ = true;
    // The pages are built inside the page stack: a page moved there after it was built would be
    // styled once more, every widget of it.
    inching_ = new InchingWidget(stack_);
    customKeys_ = new CustomizeKeyConfiguration(stack_);
    // The order here fixes the tab numbers, Run 0 to Logout/Res 4. A page inserted in between
    // shifts the later ones, and with them the meaning of pendingTab. The titles are only marked
    // here and translated in the loop.
    const std::pair<const char*, QWidget*> pages[] = {
        {QT_TR_NOOP("Run"), createRunPage()},           {QT_TR_NOOP("Inching"), inching_},
        {QT_TR_NOOP("CustomKey"), customKeys_},         {QT_TR_NOOP("info"), createVersionPage()},
        {QT_TR_NOOP("Logout/Res"), createLogoutPage()},
    };
    for (const auto& page : pages) {
        page.second->setObjectName(QStringLiteral("SecondWidgetMain"));
        addPage(QStringLiteral("Panel"), tr(page.first), page.second);
    }
    tabRow_->addStretch();
    tabRow_->clickButton(RunTab);
    return true;
}

// This and the accessors below build the panel first, so a caller gets the finished part even
// before the first show.
ButtonGroup_H* ControlPanel::tabRow() {
    buildContents();
    return tabRow_;
}

QStackedWidget* ControlPanel::pageStack() {
    buildContents();
    return stack_;
}

ButtonGroup_H* ControlPanel::operationButtons() {
    buildContents();
    return operations_;
}

GridWidget_H* ControlPanel::runGrid() {
    buildContents();
    return runGrid_;
}

DynamicWidget* ControlPanel::runModeControl() {
    buildContents();
    return runMode_;
}

InchingWidget* ControlPanel::inchingPage() {
    buildContents();
    return inching_;
}

CustomizeKeyConfiguration* ControlPanel::customKeyPage() {
    buildContents();
    return customKeys_;
}

QLabel* ControlPanel::userLabel() {
    buildContents();
    return userLabel_;
}

QPushButton* ControlPanel::loginButton() {
    buildContents();
    return loginButton_;
}

QPushButton* ControlPanel::restartButton() {
    buildContents();
    return restartButton_;
}

QPushButton* ControlPanel::restartProgramButton() {
    buildContents();
    return restartProgram_;
}

ControlPanel::~ControlPanel() {
    // The model can outlive the panel. Cutting the connections here stops its signal from reaching
    // the handlers while the panel is being torn down; Qt ignores a connection that is empty or
    // already cut.
    disconnect(runModeConnection_);
    disconnect(buttonsConnection_);
}

QWidget* ControlPanel::createRunPage() {
    auto* page = new QWidget(stack_);
    auto* layout = new QVBoxLayout(page);
    runGrid_ = new GridWidget_H(QCoreApplication::translate("QObject", "ControlPanel"), page);
    runGrid_->build(false);
    // The controls are fetched after the grid is built and kept as pointers, so
    // updateRunModeEnabled needs no lookup at each change.
    mode_ = runGrid_->dynamicWidgetById(kModeRow);
    motor_ = runGrid_->dynamicWidgetById(kMotorRow);
    runMode_ = runGrid_->dynamicWidgetById(kRunModeRow);

    operations_ = new ButtonGroup_H(page);
    operations_->setRepetition(true);
    operations_->getLayout()->setContentsMargins(80, 9, 9, 9);
    operations_->getLayout()->setSpacing(20);
    operations_->setButtonSize(120, -1);
    connect(operations_, &ButtonGroup::buttonGroup, this, [this](int index) { operationClick(index); });
    // The order gives the indices 0 start, 1 reset and 2 stop. operationClick passes them on
    // unchanged and updateOperationButtons addresses the first two, so a reordering must be
    // carried through both.
    operations_->addButton(QStringLiteral("ForwardButton"),
                           QStringLiteral(":/image/svg/controlpanel/operation_start.svg"), tr("start"));
    operations_->addButton(QStringLiteral("ForwardButton"),
                           QStringLiteral(":/image/svg/controlpanel/operation_reset.svg"), tr("reset"));
    operations_->addButton(QStringLiteral("LoseButton"),
                           QStringLiteral(":/image/svg/controlpanel/operation_stop.svg"), tr("stop"));
    operations_->addStretch();

    layout->addWidget(runGrid_);
    layout->addStretch();
    layout->addWidget(operations_);
    return page;
}

QWidget* ControlPanel::createVersionPage() {
    auto* page = new QFrame(stack_);
    auto* layout = new QHBoxLayout(page);
    layout->setSpacing(20);
    // Both version groups fit the panel's page in the pendant's font, without a cut line.
    layout->setContentsMargins(80, 8, 80, 8);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    right->addStretch();
    SyssettingModel* settings = SyssettingModel::getInstance();
    left->addWidget(createTitleLabel(tr("SystemScreen") + tr("Version"), page));
    left->addSpacing(4);
    left->addWidget(new VersionLabel(tr("Hardware") + tr("Version"),
                                     settings->getVersion(QStringLiteral("hardware_version")), page));
    left->addWidget(new VersionLabel(tr("Software") + tr("Version"),
                                     settings->getVersion(QStringLiteral("software_version")), page));
    left->addWidget(
        new VersionLabel(tr("CompileTime"), settings->getBuildDate(QStringLiteral("yyyy/MM/dd")), page));
    left->addSpacing(8);
    left->addWidget(createTitleLabel(tr("Controller") + tr("Version"), page));
    left->addSpacing(4);
    left->addWidget(new VersionLabel(tr("Hardware") + tr("Version"), QStringLiteral("KB5G-21C"), page));
    auto* firmware = new VersionLabel(tr("Firmware") + tr("Version"), QString(), page);
    firmware->setObjectName(QStringLiteral("controllerFirmware"));
    // A function rather than a text, so the label can ask for the controller's value after the
    // page is built; the screen's own versions above are read once, at the build.
    firmware->setValueProvider([] { return SyssettingModel::getInstance()->getControllerVersion(); });
    left->addWidget(firmware);
    auto* date = new VersionLabel(tr("CompileTime"), QString(), page);
    date->setObjectName(QStringLiteral("controllerDate"));
    date->setValueProvider([] { return SyssettingModel::getInstance()->getControllerDate(); });
    left->addWidget(date);
    left->addStretch();
    layout->addLayout(left);
    layout->addLayout(right);
    return page;
}

QWidget* ControlPanel::createLogoutPage() {
    auto* page = new QWidget(stack_);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(20);
    layout->setContentsMargins(80, 9, 80, 9);

    userLabel_ = createTitleLabel(tr("CurUser-%1").arg(currentUserText()), page);
    // A login changes the label at once, shown or not.
    connect(Controller::getInstance(), &Controller::update_user_login, userLabel_,
            [this](const QString&) { userLabel_->setText(tr("CurUser-%1").arg(currentUserText())); });
    layout->addWidget(userLabel_);

    loginButton_ = createIconButton(page, QStringLiteral(":/image/svg/controlpanel/sys_loginout.svg"),
                                    tr("PermissionLogin"), QStringLiteral("rebooting"));
    connect(loginButton_, &QPushButton::clicked, SyssettingModel::getInstance(),
            &SyssettingModel::reloadLanguage);
    layout->addLayout(rowWithStretch(loginButton_));

    layout->addWidget(createTitleLabel(tr("controller"), page));
    restartButton_ = createIconButton(page, QStringLiteral(":/image/svg/controlpanel/sys_reset.svg"),
                                      tr("rebooting"), QStringLiteral("rebooting"));
    connect(restartButton_, &QPushButton::clicked, this, &ControlPanel::restartController);
    layout->addLayout(rowWithStretch(restartButton_));

    auto* note = new QLabel(panelTr(kRestartText), page);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addSpacing(40);
    // Left without an action: what a restart of the pendant program should do is not settled.
    restartProgram_ = createIconButton(page, QStringLiteral(":/image/svg/controlpanel/operation_reset.svg"),
                                       tr("RestartProgram"), QStringLiteral("dynamicAffirm"));
    layout->addWidget(restartProgram_, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}

// The index goes to the model as it is and the model's answer is returned; the button handler in
// createRunPage does not look at it.
int ControlPanel::operationClick(int index) {
    LOG_DEBUG("[ControlPanel::operationClick] index = {}", index);
    return RbParaModel::getInstance()->programRunControl(index, nullptr);
}

// While a program runs, start and reset are off. Stop is left untouched here, so a running program
// does not lock it.
void ControlPanel::updateOperationButtons(bool running) {
    if (operations_ == nullptr) {
        return;  // not built yet: the first show reads the state
    }
    operations_->setButtonEnabled(0, !running);
    operations_->setButtonEnabled(1, !running);
}

void ControlPanel::updateRunModeEnabled() {
    // The row is null until the run page is built. The state is read from the model, so showEvent
    // can use this as well as the signal handler.
    if (runMode_ != nullptr) {
        runMode_->setDynamicEnabled(!RbParaModel::getInstance()->robotMoveThread(), QString());
    }
}

// The user name itself serves as the translation key. Qt answers the key unchanged when there is
// no entry, so other names appear as they are.
QString ControlPanel::currentUserText() const {
    const QString name = Controller::getInstance()->curUserName().value();
    return QCoreApplication::translate("QObject", name.toUtf8().constData());
}

// Does nothing, and shows no message, without a robot or with the motors on; otherwise it asks
// before the restart is sent.
void ControlPanel::restartController() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr || robot->axis()->getEnableStatus() != 0) {
        return;  // never while the motors are on
    }
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Question, tr("rebooting"), panelTr(kRestartText),
        [] {
            // The robot is fetched again, because the link may have gone while the question was
            // open. The callback captures nothing, so it does not depend on the panel either.
            if (MurakRobot::Robot* r = MurakRobot::RobotLinkHolder::getInstance().getRobot()) {
                r->stateMgr()->setSoftStart(1);
            }
        },
        tr("cancel"), tr("affirm"));
}

void ControlPanel::showEvent(QShowEvent* event) {
    BaseControlPanel::showEvent(event);
    // The request is used up here, so later shows keep the tab the operator last chose.
    if (pendingTab >= 0) {
        tabRow_->clickButton(pendingTab);
        pendingTab = -1;
    }
    RbParaModel* model = RbParaModel::getInstance();
    // Changes made while the panel was hidden were not followed, so the state is read once at each
    // show.
    updateOperationButtons(model->robotMoveThread());
    updateRunModeEnabled();
    // Qt can send a second show event without a hide event that reached this handler. Cutting the
    // old connections first prevents doubled handlers, of which only the newest could be
    // disconnected later.
    disconnect(runModeConnection_);
    disconnect(buttonsConnection_);
    runModeConnection_ =
        connect(model, &RbParaModel::changeRobotMoveThread, this, [this](bool) { updateRunModeEnabled(); });
    buttonsConnection_ = connect(model, &RbParaModel::changeRobotMoveThread, this,
                                 [this](bool running) { updateOperationButtons(running); });
}

void ControlPanel::hideEvent(QHideEvent* event) {
    // A hidden panel follows no program changes; the next show catches up.
    disconnect(runModeConnection_);
    disconnect(buttonsConnection_);
    BaseControlPanel::hideEvent(event);
}

#include "shell/mainwindow.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMoveEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "app/main/linuxmatrixkey.h"
#include "app/main/myapplication.h"
#include "app/main/splashscreen.h"
#include "catalog/alarmcatalog.h"
#include "shell/errorcodewidget.h"
#include "shell/keypanel.h"
#include "shell/sysmenu.h"
#include "shell/topbar.h"
#include "widgets/gridwidget_tool.h"
#include "widgets/tipwindow.h"

namespace {
// The rows of the status strip, in order: run mode, operating mode, speed, motor, mechanical
// unit, jog axis.
const std::pair<const char*, const char*> kStatusStripRows[] = {
    {"ControlPanel", "operation"},   {"ControlPanel", "pattern"},         {"ControlPanel", "speed"},
    {"ControlPanel", "motor"},       {"Clicksetting", "Mechanical"},      {"CoordinateAxis", "CoordinateAxis"},
};
}  // namespace

MainWindow::MainWindow(MyApplication* application, QWidget* parent)
    : QMainWindow(parent),
      topBar_(nullptr),
      middle_(nullptr),
      sysMenu_(nullptr),
      keyPanel_(nullptr),
      statusStrip_(nullptr),
      buttonGroup_(new QButtonGroup(this)),
      errorCode_(nullptr) {
    setObjectName("MainWindow");
    setWindowTitle(QStringLiteral("Tolvane"));
    auto* central = new QWidget(this);
    central->setObjectName("MainWindowCentral");
    auto* screen = new QWidget(central);
    screen->setFixedSize(kScreenWidth, kScreenHeight);
    auto* screenLayout = new QVBoxLayout(screen);
    screenLayout->setContentsMargins(0, 0, 0, 0);
    screenLayout->setSpacing(0);
    middle_ = new QStackedWidget(screen);
    sysMenu_ = new SysMenu(middle_);
    middle_->addWidget(sysMenu_);
    errorCode_ = new ErrorCodeWidget(middle_);
    middle_->addWidget(errorCode_);

    topBar_ = new TopBar(screen);
    screenLayout->addWidget(topBar_);
    screenLayout->addWidget(middle_, 1);

    keyPanel_ = new KeyPanel(central);
    // The status strip: while shown it fills the parameter model's status block.
    statusStrip_ = new GridWidget_Tool(QString(), screen);
    statusStrip_->build(false);
    for (const auto& [group, name] : kStatusStripRows) {
        statusStrip_->addDynamicWidget(QCoreApplication::translate("QObject", group),
                                       QCoreApplication::translate("QObject", name));
    }
    screenLayout->insertWidget(1, statusStrip_);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(screen);
    row->addWidget(keyPanel_);
    setCentralWidget(central);

    if (application != nullptr) {
        connect(keyPanel_, &KeyPanel::virtualKey, application->matrixKey(),
                &LinuxMatrixKey::VirtualKeyPressed);
    }
    Controller* controller = Controller::getInstance();
    connect(controller, &Controller::update_network_status, topBar_,
            [this](TCPState state) { topBar_->setLinkState(state); });
    connect(controller, &Controller::update_user_login, topBar_, &TopBar::setUserName);
    topBar_->setUserName(controller->curUserName().value());
    if (controller->tcpState() >= 0) {
        topBar_->setLinkState(controller->tcpState());
    }
    controller->setMainWindow(this);
    sysMenu_->reload();

    // The top bar is built: start-up is over as far as the splash screen is concerned.
    if (SplashScreen::hasInstance()) {
        SplashScreen* splash = SplashScreen::getInstance();
        splash->showProgressMessage(100, tr("Start..."));
        splash->closeSplash();
        delete splash;
        SplashScreen::resetInstance();
    }
}

MainWindow::~MainWindow() = default;

RobMeunInfo MainWindow::currentPageTitle() const {
    if (middle_->currentWidget() == sysMenu_) {
        return RobMeunInfo{tr("home"), QString(), QString()};
    }
    const QWidget* page = middle_->currentWidget();
    return RobMeunInfo{page != nullptr ? page->windowTitle() : QString(), QString(), QString()};
}

void MainWindow::addMiddleWidgets(const QList<QWidget*>& pages) {
    for (QWidget* page : pages) {
        middle_->addWidget(page);
        page->hide();
    }
    middle_->setCurrentWidget(sysMenu_);
}

void MainWindow::showAlarmPage() {
    if (middle_->currentWidget() != errorCode_) {
        lastWidget_ = middle_->currentWidget();
    }
    middle_->setCurrentWidget(errorCode_);
}

void MainWindow::showErrorInfo(const AlarmText& entry) {
    errorCode_->showErrorInfo(entry);
    showAlarmPage();
}

void MainWindow::showErrorInfo(int code, const QString& info, const QString& cause, const QString& remedy) {
    showErrorInfo(AlarmText{code, info, cause, remedy});
}

void MainWindow::showErrorCode(int code) {
    LOG_INFO("[MainWindow::showErrorCode] code = {}", code);
    if (code == 0) {
        middle_->setCurrentWidget(lastWidget_ != nullptr ? lastWidget_ : sysMenu_);
        return;
    }
    errorCode_->updateErrorCodeWidget(code);
    showAlarmPage();
}

void MainWindow::showCompileError(const QString& text) {
    errorCode_->showCompileError(text);
    showAlarmPage();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    MyApplication::loadMainWidget = true;
    connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer200_signals, topBar_,
            &TopBar::updateClock, Qt::UniqueConnection);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (KeyboardModel::hasInstance()) {
        const QPoint delta = event->pos() - event->oldPos();
        KeyboardModel::getInstance()->moveKeyboard(delta.x(), delta.y());
    }
}

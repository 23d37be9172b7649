/*
 * Builds the pendant's window and switches the page shown in its page area. Switches go through
 * setMiddleWidget(), which hides the page in currentWidget_, keeps it in lastWidget_ if it is a
 * menu page, and shows the new one; tool bar callbacks, home button, tabs and alarms end there.
 * The constructor makes the pages, lets the Controller add the first-level ones, and then runs
 * initFrame(), which shows the menu. While the window is shown, a 200 ms timer drives the clock
 * and opens or closes the message page for the controller's question.
 */
#include "shell/mainwindow.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QIcon>
#include <QMoveEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "app/main/linuxmatrixkey.h"
#include "app/main/myapplication.h"
#include "app/main/splashscreen.h"
#include "pages/operation/controlpanel.h"
#include "pages/operation/eventlogmian.h"
#include "pages/settings/importexportmain.h"
#include "params/linkoutcomes.h"
#include "params/rbparamodel.h"
#include "params/servointent.h"
#include "robotlink/robotlinkholder.h"
#include "shell/errorcodewidget.h"
#include "shell/mainwindowalarmview.h"
#include "shell/simulationwidget.h"
#include "shell/sysmenu.h"
#include "shell/toolsbar.h"
#include "widgets/buttongroup.h"
#include "widgets/embeddedicon.h"
#include "widgets/iconwidget.h"
#include "widgets/messagewidget.h"
#include "widgets/scrollareawidget.h"
#include "widgets/tipwindow.h"
#include "widgets/touchtip.h"

MainWindow::MainWindow(MyApplication* application, QWidget* parent) : QWidget(parent) {
    setObjectName("MainWindow");
    // The screen is touched, never hovered: tips are read by a press held still.
    TouchTip::install();
    mainLayout_ = new QHBoxLayout(this);
    leftColumn_ = new QVBoxLayout;
    rightColumn_ = new QVBoxLayout;
    pageArea_ = new QHBoxLayout;
    bottomLayout_ = new QHBoxLayout;
    simulation_ = new SimulationWidget(this);
    tabButtonGroup_ = new ButtonGroup_H(this);
    controlPanel_ = new ControlPanel(this);
    eventLog_ = new EventLogMian(this);
    message_ = new MessageWidget(this);
    menu_ = new MenuWidget(this);
    // An explicitly hidden child stays hidden when the window itself is shown; setMiddleWidget()
    // later brings the pages up one at a time.
    for (QWidget* page : std::initializer_list<QWidget*>{controlPanel_, eventLog_, message_, menu_}) {
        page->hide();
    }
    // currentPageTitle() starts from the stored value, so an empty one is put there before a page
    // has been named.
    menuInfo_.set(RobMeunInfo{});

    if (application != nullptr) {
        connect(simulation_, &SimulationWidget::VirtulKeyPressed, application->matrixKey(),
                &LinuxMatrixKey::VirtualKeyPressed);
    }
    // Builds every first-level page through the factories and hands them to addMiddleWidgets.
    Controller::getInstance()->setMainWindow(this);
    // Must follow setMainWindow(): addMiddleWidgets() hides menu_ with the other pages, so a menu
    // shown earlier would vanish while currentWidget_ still named it.
    initFrame();

    // The start-up's last step; a window built without the start-up (none is up) has no picture.
    if (SplashScreen::hasInstance()) {
        SplashScreen* splash = SplashScreen::getInstance();
        splash->showProgressMessage(100, QCoreApplication::translate("QObject", "Start..."));
        splash->closeSplash();
        delete splash;
        SplashScreen::resetInstance();
    }
}

// The pages are children of the window, and a child deleted here leaves its parent's list, so Qt
// does not delete it again. A late page that was never made is null, and deleting null does
// nothing.
MainWindow::~MainWindow() {
    // The fixed pages go first: their handlers may still reach the tool bars and the tab group.
    delete importExport_;
    delete controlPanel_;
    delete eventLog_;
    delete message_;
    delete menu_;
    delete errorCode_;
}

void MainWindow::initFrame() {
    setWindowTitle(QStringLiteral("MURAK ROBOT"));
    setWindowIcon(embeddedIcon(QStringLiteral(":/image/svg/main/MRlogo.svg")));
    mainLayout_->setSpacing(2);
    mainLayout_->setContentsMargins(0, 0, 0, 0);
    leftColumn_->setSpacing(0);
    leftColumn_->setContentsMargins(0, 0, 0, 0);
    // The stretch factors are pixels: 800 + 251 and the spacing of 2 add up to the fixed width of
    // 1053.
    mainLayout_->addLayout(leftColumn_, 800);
    mainLayout_->addLayout(rightColumn_, 251);
    rightColumn_->addWidget(simulation_);
    // The pendant's screen: a page that needs more room scrolls or elides inside its area.
    setFixedSize(1053, 600);
    // The first switch: currentWidget_ is still null, so nothing is hidden and lastWidget_ stays
    // null.
    setMiddleWidget(menu_);
    tabButtonGroup_->setRepetition(true);

    auto* toolRow = new QHBoxLayout;
    toolRow->setSpacing(0);
    toolRow->setContentsMargins(0, 0, 0, 0);
    auto* bannerHolder = new QWidget(this);
    auto* bannerLayout = new QHBoxLayout(bannerHolder);
    bannerLayout->setSpacing(0);
    bannerLayout->setContentsMargins(0, 0, 0, 0);
    banner_ = new IconWidget(":/image/svg/Warn.svg", QString(), bannerHolder);
    banner_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    bannerLayout->addWidget(banner_);
    // The Controller's state of the link (a slow controller that answers is connecting, not down).
    Controller::getInstance()->watchNetwork();
    // The signal connected further down reports later updates, so the present state has to be read
    // once here.
    banner_->setLinkState(Controller::getInstance()->tcpState());
    pageArea_->setSpacing(0);
    pageArea_->setContentsMargins(0, 0, 0, 0);
    auto* bottomBar = new QWidget(this);
    bottomBar->setObjectName("widgetTopBG");
    bottomBar->setAttribute(Qt::WA_StyledBackground);
    bottomBar->setFixedHeight(40);
    bottomBar->setLayout(bottomLayout_);
    bottomLayout_->setSpacing(0);
    bottomLayout_->setContentsMargins(0, 0, 1, 0);
    leftColumn_->addLayout(toolRow);
    leftColumn_->addWidget(bannerHolder);
    leftColumn_->addLayout(pageArea_, 1);
    leftColumn_->addWidget(bottomBar);

    leftToolsBar_ = new LeftToolsBar(this);
    leftToolsBar_->buildToolBar();
    rightToolsBar_ = new RightToolsBar(this);
    rightToolsBar_->buildToolBar();
    // A negative state is not passed on at start-up; the bar then keeps its own initial look until
    // update_network_status arrives.
    if (Controller::getInstance()->tcpState() >= 0) {
        rightToolsBar_->setLinkState(Controller::getInstance()->tcpState());
    }
    toolRow->addWidget(leftToolsBar_);
    toolRow->addWidget(rightToolsBar_, 1);
    // Switching off returns to the last menu page. Switching on resets the other bar before
    // showing the page: should that reset run the panel callback with false, lastWidget_ comes up
    // first and the message page still ends on top.
    leftToolsBar_->setMessageCallback([this](bool on) {
        if (!on) {
            setMiddleWidget(lastWidget_);
            return;
        }
        message_->initWidget();
        rightToolsBar_->onButtonGroupClicked(RightToolsBar::kReset);
        setMiddleWidget(message_);
    });
    leftToolsBar_->setLogCallback([this](bool on) {
        if (!on) {
            setMiddleWidget(lastWidget_);
            return;
        }
        eventLog_->loadEventLogWidget();
        rightToolsBar_->onButtonGroupClicked(RightToolsBar::kReset);
        setMiddleWidget(eventLog_);
    });
    // The mirror of the two callbacks above: the left bar is reset first, then the panel is shown.
    rightToolsBar_->setPanelCallback([this](bool on) {
        if (!on) {
            setMiddleWidget(lastWidget_);
            return;
        }
        leftToolsBar_->onButtonGroupClicked(LeftToolsBar::kReset);
        setMiddleWidget(controlPanel_);
    });

    homeButton_ = new QPushButton(embeddedIcon(QStringLiteral(":/image/svg/tool/home.svg")),
                                  QCoreApplication::translate("QObject", "Home"), bottomBar);
    homeButton_->setObjectName("homeButton");
    connect(homeButton_, &QPushButton::clicked, this, &MainWindow::openMenuWidget);
    clockButton_ = new QPushButton(bottomBar);
    clockButton_->setObjectName("ToolWidgetline");
    clockButton_->setFlat(true);
    // As high as the bottom bar (the strip's buttons of the same name are higher).
    clockButton_->setProperty("clock", true);
    clockButton_->setText(QTime::currentTime().toString("hh:mm:ss"));
    // 80 wide, or wider when the pendant's font needs it for the widest time.
    clockButton_->ensurePolished();
    // The width is measured after polishing, when the style sheet's font is in effect. A text 60
    // wide gives max(80, 72) = 80, one 75 wide gives 87.
    clockButton_->setFixedWidth(
        std::max(80, clockButton_->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 12));
    tabButtonGroup_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    tabButtonGroup_->setButtonSize(120, 40);
    tabButtonGroup_->setMinimumWidth(0);
    tabButtonGroup_->getLayout()->setSpacing(2);
    tabScrollArea_ = createHScrollArea(tabButtonGroup_, bottomBar, false);
    bottomLayout_->addWidget(homeButton_);
    bottomLayout_->addWidget(tabScrollArea_, 1);
    bottomLayout_->addWidget(clockButton_);

    // The banner is the context object, so Qt drops the connection when the banner is destroyed.
    connect(Controller::getInstance(), &Controller::update_network_status, banner_,
            [this](TCPState state) { banner_->setLinkState(state); });
    connect(Controller::getInstance(), &Controller::update_network_status, rightToolsBar_,
            [this](TCPState state) { rightToolsBar_->setLinkState(state); });
    connect(LinkOutcomes::getInstance(), &LinkOutcomes::commandNotSent, this,
            [this](int, const QString& names, int result) { showCommandNotSent(names, result); });
    connect(ServoIntent::getInstance(), &ServoIntent::refused, this, &MainWindow::showServoRefused);
    // A page that closes itself goes through its button in the tool bar instead of calling
    // setMiddleWidget(), which leaves the change of button and page to the bar.
    connect(eventLog_, &EventLogMian::widgetcolse, leftToolsBar_,
            [this] { leftToolsBar_->onButtonGroupClicked(LeftToolsBar::kLogId); });
    // The signal is overloaded, so qOverload picks the form with a bool; the handler ignores its
    // value.
    connect(message_, qOverload<bool>(&MessageWidget::messWidgetclose), leftToolsBar_,
            [this] { leftToolsBar_->onButtonGroupClicked(LeftToolsBar::kMessageId); });
}

void MainWindow::showCommandNotSent(const QString& names, int result) {
    const QString text = LinkOutcomes::notSentText(names, result);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A dropped repeat does not renew the time, so a held key still gets a message every two
    // seconds: shown at 0 ms, dropped at 500 and 1900, shown again at 2000. Only the latest text
    // is compared, so a different message in between lets the first one through again.
    if (text == lastNotSent_ && now - lastNotSentAt_ < 2000) {
        return;
    }
    lastNotSent_ = text;
    lastNotSentAt_ = now;
    LOG_WARN("[MainWindow::showCommandNotSent] {}", text.toStdString());
    TipWindow::getInstance()->addDialogItem(TipWindow::Error, tr("Not sent to the controller"), text, {},
                                            QString(), QCoreApplication::translate("QObject", "affirm"));
}

// Unlike showCommandNotSent(), this does not filter repeats: each refusal adds a dialog item.
void MainWindow::showServoRefused(const QString& text) {
    LOG_WARN("[MainWindow::showServoRefused] {}", text.toStdString());
    TipWindow::getInstance()->addDialogItem(TipWindow::Error, tr("Servo"), text, {}, QString(),
                                            QCoreApplication::translate("QObject", "affirm"));
}

ErrorCodeWidget* MainWindow::errorCodePage() {
    if (errorCode_ == nullptr) {
        errorCode_ = new ErrorCodeWidget(this);
        addLateFixedPage(errorCode_);
    }
    return errorCode_;
}

ImportExportMain* MainWindow::importExportPage() {
    if (importExport_ == nullptr) {
        importExport_ = new ImportExportMain(this);
        addLateFixedPage(importExport_);
    }
    return importExport_;
}

// Before addMiddleWidgets() has run, hiding is enough, because that method picks up the late pages
// that exist by then. Afterwards the page must be put into the layout here.
void MainWindow::addLateFixedPage(QWidget* page) {
    page->hide();
    if (pagesAdded_) {
        pageArea_->addWidget(page);
    }
}

// menu_ is left out on purpose of this list: the home menu counts as a menu page, so closing the
// log or the panel can return to it.
bool MainWindow::isFixedPage(const QWidget* page) const {
    // The alarm and import pages may not be made yet: a null page is none of them.
    return page != nullptr && (page == eventLog_ || page == controlPanel_ || page == errorCode_ ||
                               page == importExport_ || page == message_);
}

void MainWindow::setMiddleWidget(QWidget* page) {
    if (page == nullptr) {
        LOG_ERROR("[MainInterface::setMiddleWidget] widget is nullptr;");
        return;
    }
    if (page == currentWidget_) {
        LOG_WARN("[MainInterface::setMiddleWidget] The middle screen does not need to be switched;");
        return;
    }
    if (currentWidget_ != nullptr) {
        currentWidget_->hide();
        // Fixed pages are not remembered, so the way back survives a chain of them: from menu page
        // A to the event log to the messages, lastWidget_ stays A.
        if (!isFixedPage(currentWidget_)) {
            lastWidget_ = currentWidget_;
        }
    }
    page->show();
    currentWidget_ = page;
}

QRect MainWindow::pageAreaRect() const {
    return pageArea_->geometry();
}

QRect MainWindow::screenArea() const {
    const QRect column = leftColumn_->geometry();
    if (column.isValid() && column.width() > 0) {
        // QRect::right() is the last column inside the rectangle, hence the + 1: a column 800 wide
        // starting at 0 has right() 799 and gives a width of 800.
        return QRect(0, 0, column.right() + 1, height());
    }
    // Not laid out yet: the pendant's screen is the window's first 800 pixels.
    constexpr int kScreenWidth = 800;
    return QRect(0, 0, std::min(kScreenWidth, width()), height());
}

void MainWindow::backToLastPage() {
    setMiddleWidget(lastWidget_);
}

// Resets a bar only while one of its pages is open. isHidden() stays false for an open page even
// when the whole window is hidden, which isVisible() would not tell apart. The null checks cover
// calls made before initFrame() has built the bars.
void MainWindow::resetToolBars() {
    if (leftToolsBar_ != nullptr && (!eventLog_->isHidden() || !message_->isHidden())) {
        leftToolsBar_->onButtonGroupClicked(LeftToolsBar::kReset);
    }
    if (rightToolsBar_ != nullptr && !controlPanel_->isHidden()) {
        rightToolsBar_->onButtonGroupClicked(RightToolsBar::kReset);
    }
}

void MainWindow::openMenuWidget() {
    tabButtonGroup_->clickButton(-1);
    QScrollBar* bar = tabScrollArea_->horizontalScrollBar();
    bar->setValue(bar->minimum());
    // Cleared before the bars are reset: a callback reporting "off" then hands null to
    // setMiddleWidget(), which refuses it, so the old page does not flash up before the menu.
    lastWidget_ = nullptr;
    resetToolBars();
    setMiddleWidget(menu_);
}

// Here the bars are reset while lastWidget_ is still set, so an "off" callback can go back to that
// page; only then is it forgotten. With reset false it is kept.
void MainWindow::msglogHidden(bool reset) {
    resetToolBars();
    if (reset) {
        lastWidget_ = nullptr;
    }
}

void MainWindow::msglogHidden() {
    msglogHidden(true);
}

void MainWindow::showMenuPage(MiddleWidgetBase* page) {
    setMiddleWidget(page);
    const int count = tabButtonGroup_->managedCount();
    // The scroll area is resized only when the number of tabs has changed, and before the bar's
    // maximum is read below, since that range depends on the sizes.
    if (count != lastTabCount_) {
        tabScrollArea_->adjustSize();
        tabScrollArea_->updateGeometry();
    }
    QScrollBar* bar = tabScrollArea_->horizontalScrollBar();
    const int selected = tabButtonGroup_->currentIndex();
    if (selected > 0 && count > 0) {
        // Scrolls in proportion to the tab's position: with a maximum of 300 and 6 tabs, index 2
        // gives 300 / 6 * 3 = 150 and the last tab gives 300. The first tab, or no selection, goes
        // to the start.
        bar->setValue(bar->maximum() / count * (selected + 1));
    } else {
        bar->setValue(bar->minimum());
    }
    lastTabCount_ = count;
}

void MainWindow::showErrorCode(int code) {
    LOG_INFO("[MainWindow::showErrorCode] code = {}", code);
    if (code == 0) {
        setMiddleWidget(lastWidget_);
        return;
    }
    // The call also makes the page on first use, so errorCode_ is set below. The bars are reset
    // before the switch because their callbacks may bring up the last page, which would otherwise
    // cover the alarm. If the alarm page is already up, its content is updated and the switch does
    // nothing.
    errorCodePage()->updateErrorCodeWidget(code);
    resetToolBars();
    setMiddleWidget(errorCode_);
}

void MainWindow::showErrorInfo(const AlarmText& entry) {
    errorCodePage()->showErrorInfo(entry);
    resetToolBars();
    setMiddleWidget(errorCode_);
}

// Packs the separate texts into an AlarmText for the overload above; the controller-version check
// arrives here through MainWindowAlarmView.
void MainWindow::showErrorInfo(int code, const QString& info, const QString& cause, const QString& remedy) {
    showErrorInfo(AlarmText{code, info, cause, remedy});
}

void MainWindow::showCompileError(const QString& text) {
    errorCodePage()->showCompileError(text);
    resetToolBars();
    setMiddleWidget(errorCode_);
}

// Works out the names at the moment of the call and stores them. A page that matches no branch,
// such as the alarm page, leaves the names stored by the previous call in place.
RobMeunInfo MainWindow::currentPageTitle() {
    RobMeunInfo info = menuInfo_.value();
    auto fixed = [&info](const QString& first) { info = RobMeunInfo{first, QString(), QString()}; };
    if (currentWidget_ == nullptr) {
        return info;
    }
    if (currentWidget_ == menu_) {
        fixed(QCoreApplication::translate("QObject", "Home"));
    } else if (currentWidget_ == eventLog_) {
        fixed(QCoreApplication::translate("QObject", "EventLog"));
    } else if (currentWidget_ == controlPanel_) {
        fixed(QCoreApplication::translate("QObject", "QuickSystem"));
    } else if (currentWidget_ == importExport_) {
        fixed(QCoreApplication::translate("QObject", "Import") +
              QCoreApplication::translate("QObject", "Export"));
    } else if (currentWidget_ == message_) {
        fixed(QCoreApplication::translate("QObject", "Message"));
    } else if (auto* page = qobject_cast<MiddleWidgetBase*>(currentWidget_);
               page != nullptr && isManaged(page)) {
        BaseSecond* second = page->currentWidget();
        // The three levels are the menu entry, the chosen second-level entry and that page's own
        // title, which stays empty when no second-level page is current.
        info = RobMeunInfo{page->menuName(), page->currentSecondName(),
                           second != nullptr ? second->currentTitle() : QString()};
    }
    menuInfo_.set(info);
    return menuInfo_.value();
}

// All pages share one horizontal layout, which gives no room to hidden widgets; that is why each
// is hidden here and setMiddleWidget() keeps one visible.
void MainWindow::addMiddleWidgets(const std::vector<MiddleWidgetBase*>& pages) {
    for (MiddleWidgetBase* page : pages) {
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        pageArea_->addWidget(page);
        // A page handed over twice enters the managed list once.
        if (!isManaged(page)) {
            widgets_.push_back(page);
        }
        page->hide();
    }
    // The alarm and import pages are null here unless something has already asked for them;
    // addLateFixedPage() adds them later.
    for (QWidget* page : std::initializer_list<QWidget*>{controlPanel_, eventLog_, menu_, errorCode_,
                                                         importExport_, message_}) {
        if (page != nullptr) {
            pageArea_->addWidget(page);
            page->hide();
        }
    }
    pagesAdded_ = true;
}

// The message button both opens and closes the page, so it is clicked only after checking what is
// shown. askAutoOpened_ records that the timer opened the page: word 1 with the page hidden sets
// it and opens; a later 0 or 2 clears it and closes. Other words change nothing.
void MainWindow::onTimer200() {
    clockButton_->setText(QTime::currentTime().toString("hh:mm:ss"));
    const int word = RbParaModel::getInstance()->readOpenAskQuestion();
    const bool panelShown = !message_->isHidden();
    if (word == 1) {
        // Checked on each tick, so a page closed while the word is still 1 is opened again on the
        // next one. A page that was already open does not set the flag.
        if (!panelShown) {
            askAutoOpened_ = true;
            leftToolsBar_->onButtonGroupClicked(LeftToolsBar::kMessageId);
        }
    } else if (word == 0 || word == 2) {
        // If the page has been closed meanwhile, the flag is cleared without a click, which would
        // open it again.
        if (askAutoOpened_) {
            askAutoOpened_ = false;
            if (panelShown) {
                leftToolsBar_->onButtonGroupClicked(LeftToolsBar::kMessageId);
                message_->hideAllButtons();
            }
        } else if (panelShown) {
            // The page was not opened by the timer, so it stays open and loses just its answer
            // buttons.
            message_->hideAllButtons();
        }
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events can come more than once without a hide between them; UniqueConnection keeps the
    // tick from running twice. It works with a member function but not with a lambda. The cast is
    // needed because combining the two enumerators gives an int.
    connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer200_signals, this,
            &MainWindow::onTimer200,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    // In a show event the window no longer counts as hidden, so alarmViewHidden() answers false
    // and a mismatch can go to the alarm page.
    MainWindowAlarmView versionAlarm(this);
    RbParaModel::getInstance()->checkVersion(&versionAlarm);
    MyApplication::loadMainWidget = true;
}

// Stops the clock and the question polling while the window is hidden; the next showEvent()
// connects them again.
void MainWindow::hideEvent(QHideEvent* event) {
    disconnect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer200_signals, this,
               &MainWindow::onTimer200);
    QWidget::hideEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    // The keyboard is shifted by the same distance as the window, so it keeps its place relative
    // to it. Asking hasInstance() first avoids creating a keyboard just to move it.
    if (KeyboardModel::hasInstance()) {
        const QPoint delta = event->pos() - event->oldPos();
        KeyboardModel::getInstance()->moveKeyboard(delta.x(), delta.y());
    }
    QWidget::moveEvent(event);
}

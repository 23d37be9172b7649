/*
 * Wires the pendant's views to the models and turns the raw link state into the one state the
 * program announces. The constructor makes the models and installs the message and editor hooks;
 * views then register through the set functions, and those that are kept are held by QPointer, so
 * a destroyed view reads as null. A poll runs from watchNetwork through shownLinkState, which
 * remembers how the present connection has gone, to applyNetworkState, which acts on a change and
 * emits update_network_status. Operation texts get the shown page's path on the calling thread
 * before they are queued for the update thread.
 */
#include "app/main/controller.h"
#include "app/main/startupprobe.h"

#include <QCoreApplication>
#include <QEvent>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/main/codedataupdatethread.h"
#include "app/main/syssettingmodel.h"
#include "catalog/orders/ordermodel.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"
#include "pages/editor/ordernamebutton.h"
#include "pages/editor/robotrasklistwidget.h"
#include "pages/operation/eventlogwidget.h"
#include "params/rbparamodel.h"
#include "program/image/program.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/linkclock.h"
#include "robotlink/networkwapper.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "shell/loginwidget.h"
#include "shell/mainwindow.h"
#include "shell/mainwindowalarmview.h"
#include "store/eventlogmodel.h"
#include "widgets/fullscreendialog.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/tipwindow.h"

namespace {

// The run control's questions go to the pop-up message box.
class PendantRunPeers : public RunControlPeers {
public:
    int dialogCount() override { return TipWindow::getInstance()->dialogCount(); }
    int addDialogItem(int type, const QString& title, const QString& text, std::function<void()> cancelFunc,
                      std::function<void()> affirmFunc, const QString& cancelText,
                      const QString& affirmText) override {
        return TipWindow::getInstance()->addDialogItem(type, title, text, std::move(cancelFunc),
                                                       std::move(affirmFunc), cancelText, affirmText);
    }
    // The page may be destroyed between this call and the moment the returned function runs. The
    // function therefore holds a QPointer, not the raw pointer, and does nothing once the page is
    // gone or if the editor was null from the start.
    std::function<void()> editorRunPointerUpdate(CodeEditerGroup* editor) override {
        QPointer<CodeEditerGroup> page(editor);
        return [page] {
            if (page) {
                page->updateRunPointer();
            }
        };
    }
};

}  // namespace

// The order in the body matters: the singletons and message hooks come first, then the login
// wiring, and the link watch last, so the first poll finds the models and hooks in place.
Controller::Controller()
    : QObject(nullptr),
      updateThread_(ThreadWrapper::create<CodeDataUpdateThread>()),
      menuModel_(std::make_unique<MenuModel>()),
      tabBarModel_(std::make_unique<TabBarModel>()),
      loginModel_(std::make_unique<LoginModel>()),
      powerModel_(std::make_unique<PowerModel>()),
      commuModel_(std::make_unique<CommuModel>()),
      curUserName_(QStringLiteral("Controller::curUserName_"), QString(), nullptr) {
    // The update thread uses these two; they are made here, on the GUI thread.
    MurakRobot::Program::getInstance();
    EventLogModel* eventLog = EventLogModel::getInstance();
    eventLog->setPageShownCheck([this] { return eventLogShown_.load(); });
    // The project store reports a failed start-up before any view exists.
    RobotRaskModel::setTipSink([](int kind, const QString& title, const QString& text,
                                  const QString& cancelText, const QString& affirmText) {
        return TipWindow::getInstance()->showMessage(kind, title, text, {}, cancelText, affirmText);
    });
    // The project copy asks before it overwrites a folder and waits for the answer; the wait
    // blocks no window, so the drawn pendant keys stay live.
    RobotRaskModel::setQuestionSink([](int kind, const QString& title, const QString& text,
                                       const QString& cancelText, const QString& affirmText) {
        return TipWindow::getInstance()->ask(kind, title, text, cancelText, affirmText);
    });
    // Ownership of the peers passes to the parameter model. They hold no state of their own and
    // look up the message box at each call.
    RbParaModel::getInstance()->setRunControlPeers(std::make_unique<PendantRunPeers>());
    RobotRaskModel::setDialogSink([](int kind, const QString& title, const QString& text,
                                     std::function<void()> cancelFunc, std::function<void()> affirmFunc,
                                     const QString& cancelText, const QString& affirmText) {
        return TipWindow::getInstance()->showMessage(kind, title, text, std::move(cancelFunc),
                                                     std::move(affirmFunc), cancelText, affirmText);
    });
    // A failed compile's error text goes to the error page of the registered main window.
    ProgramDataModel::setCompileErrorSink([this](const QString& text) {
        // The window is looked up when a compile fails, not when the hook is set, so a window
        // registered later is found. With no window registered the text is dropped here.
        if (MainWindow* window = getMainWindow()) {
            window->showCompileError(text);
        }
    });
    // A compile reformats module files; the one open in the editor is reloaded with its new text.
    ProgramDataModel::setCodeEditorHook({[this] {
                                             // Both functions look the editor up at each call, so
                                             // they follow whichever editor is registered at that
                                             // time. Without one the path is empty and new text
                                             // goes nowhere.
                                             CodeEditer* editor = getCodeEditer();
                                             return editor != nullptr ? editor->filePath() : QString();
                                         },
                                         [this](const QString& text) {
                                             if (CodeEditer* editor = getCodeEditer()) {
                                                 editor->loadCodeText(text);
                                             }
                                         }});
    connect(eventLog, &EventLogModel::tipMessage, this,
            [](int kind, const QString& title, const QString& text, const QString& cancelText,
               const QString& affirmText) {
                TipWindow::getInstance()->addDialogItem(kind, title, text, {}, cancelText, affirmText);
            });

    // Connected before the direct login below, so that a user name announced by that login already
    // reaches curUserName_.
    connect(loginModel_.get(), &LoginModel::setCurUserName, this,
            [this](const QString& name) { curUserName_.set(name); });
    loginModel_->userLoginDirect(QObject::tr("operator"));
    connect(SyssettingModel::getInstance(), &SyssettingModel::updateMenu, menuModel_.get(),
            &MenuModel::updateMenu);
    // Connected after the direct login above: a name set during construction is not sent out as
    // update_user_login, only later changes are. Code that needs the first name reads
    // curUserName().
    connect(&curUserName_, &ObserverString::changeData, this, &Controller::update_user_login);
    // Queued, so the poll runs from this object's event loop and not inside the timer's own
    // emission; slow work in it does not delay the timer's other receivers within that emission.
    connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer200_signals, this,
            &Controller::watchNetwork, Qt::QueuedConnection);
    connect(this, &Controller::update_network_status, this, &Controller::onUpdateNetworkStatus);
}

// Both hooks capture this and stay with ProgramDataModel. Emptying them keeps a later compile from
// calling into a destroyed Controller.
Controller::~Controller() {
    ProgramDataModel::setCodeEditorHook({});
    ProgramDataModel::setCompileErrorSink({});
}

MainWindow* Controller::getMainWindow() const {
    return mainWindow_.data();
}

LoginWidget* Controller::getLoginWidget() const {
    return loginWidget_.data();
}

// Picks the main window unless there is none, or it is hidden while a top-level login frame is
// not. A login frame placed inside the main window is a child widget, so isWindow() is false and
// the main window stays the answer. Callers must be ready for null, which comes back when neither
// view exists.
QWidget* Controller::operatorWindow() const {
    QWidget* window = getMainWindow();
    QWidget* login = getLoginWidget();
    // The login frame opened again over the hidden main window is the window the operator sees;
    // one inside the main window's screen leaves that window the operator's.
    if (window == nullptr ||
        (login != nullptr && login->isWindow() && !login->isHidden() && window->isHidden())) {
        window = login;
    }
    return window;
}

EventLogWidget* Controller::getEventLogWidget() const {
    return eventLogWidget_.data();
}

CodeEditer* Controller::getCodeEditer() const {
    return codeEditer_.data();
}

// The editor is not owned. Null takes it out, after which the compile hooks find no editor and
// leave the text alone.
void Controller::setCodeEditer(CodeEditer* editor) {
    codeEditer_ = editor;
}

CodeEditer* Controller::getSecondCodeEditer() const {
    return secondCodeEditer_.data();
}

void Controller::setSecondCodeEditer(CodeEditer* editor) {
    secondCodeEditer_ = editor;
}

// Must run while the window is still alive, since it compares parents and disconnects a signal.
// Both setMainWindow and closeMainWindow call it just before their delete.
void Controller::unwireMainWindow(MainWindow* window) {
    MiddleWidgetBase::clearMenuCache();
    // A full-screen dialog that is a child of this window would be destroyed with it by Qt's
    // parent ownership, so it is released first. One that belongs to another parent is left alone.
    if (FullscreenDialog::hasInstance() && FullscreenDialog::getInstance()->parent() == window) {
        FullscreenDialog::getInstance()->release();
    }
    tabBarModel_->clearButtons(true);
    disconnect(window, &MainWindow::userExist, loginModel_.get(), &LoginModel::userExist);
}

// Replaces the main window and deletes the old one at once, so the old window's wiring is gone
// before the new one is connected. Null only takes the current window and the login frame out. The
// caller must not be running inside the old window, as it does not outlive this call.
void Controller::setMainWindow(MainWindow* window) {
    closeLoginWidget();
    if (MainWindow* old = mainWindow_.data()) {
        unwireMainWindow(old);
        // Cleared before the delete, so that code run by the window's destructor gets null from
        // getMainWindow instead of a half-destroyed window.
        mainWindow_ = nullptr;
        delete old;
    }
    mainWindow_ = window;
    if (window == nullptr) {
        return;
    }
    tabBarModel_->setButtonGroup(window->buttonGroup());
    connect(window, &MainWindow::userExist, loginModel_.get(), &LoginModel::userExist);
    StartupProbe::mark("main window's fixed pages");
    // By now mainWindow_ is set and the tab bar has its button group, so a page that asks for the
    // main window while it is built finds the new one. The pages are handed to the window only
    // after all of them have been made.
    tabBarModel_->createPages(window);
    window->addMiddleWidgets(tabBarModel_->pages());
    StartupProbe::mark("first-level pages");
}

// Serves two situations: before any main window exists the frame stands alone, and later it is
// laid over the main window as its child. The step for the situation at hand runs even when page
// is null; only the placing and connecting are skipped then.
void Controller::setLoginWidget(LoginWidget* page) {
    closeLoginWidget();
    MainWindow* window = mainWindow_.data();
    if (window != nullptr) {
        tabBarModel_->clearButtons(false);
    } else {
        RbParaModel::getInstance()->changeRobotType(0, true);
    }
    loginWidget_ = page;
    if (page == nullptr) {
        return;
    }
    if (window != nullptr) {
        // The frame takes the main window's screen and leaves the drawn pendant keys beside it
        // shown: stop and servo act while it is up, as under any box.
        page->setParent(window);
        // A child's position counts from its parent's corner, and setParent puts the widget at 0,0
        // and hides it. The move therefore has to follow setParent, and the frame still has to be
        // shown afterwards.
        page->move(window->screenArea().topLeft());
    }
    connect(page, &LoginWidget::userLogin, loginModel_.get(), &LoginModel::userLogin);
    connect(page, &LoginWidget::updatePassword, loginModel_.get(), &LoginModel::updatePassword);
    // Logging out is handled as a direct login under the name the signal carries, so there is a
    // current user afterwards as well.
    connect(page, &LoginWidget::usrLogout, loginModel_.get(), &LoginModel::userLoginDirect);
    connect(page, &LoginWidget::loginWaitSeconds, loginModel_.get(), &LoginModel::loginWaitSeconds);
}

void Controller::setEventLogWidget(EventLogWidget* page) {
    if (EventLogWidget* old = eventLogWidget_.data()) {
        old->removeEventFilter(this);
    }
    eventLogWidget_ = page;
    // The filter only reports later changes, so the flag is first taken from the page's present
    // state. With no page registered it is false.
    eventLogShown_ = page != nullptr && !page->isPageHidden();
    if (page == nullptr) {
        return;
    }
    page->installEventFilter(this);
    EventLogModel* log = EventLogModel::getInstance();
    connect(page, &EventLogWidget::getLogItem, log, &EventLogModel::getLogItem);
    connect(page, &EventLogWidget::getLogModule, log, &EventLogModel::getLogModule);
    connect(page, &EventLogWidget::deleteAllEventLog, log, &EventLogModel::deleteLogAll);
    connect(page, &EventLogWidget::deleteEventLog, log, &EventLogModel::deleteEventLog);
    // Queued, so the row is inserted from the page's event loop and never on the thread that
    // emits. The signal's argument types must be known to Qt's meta-type system for this.
    connect(log, &EventLogModel::addLogItem, page, &EventLogWidget::insertLogWidget, Qt::QueuedConnection);
    connect(log, &EventLogModel::changeImportLog, page, &EventLogWidget::changeImportLog);
}

// Only observes: the base class returns false, so the page still receives every event. Comparing
// with the registered page ignores events of any other object.
bool Controller::eventFilter(QObject* watched, QEvent* event) {
    if (watched != nullptr && watched == eventLogWidget_.data()) {
        // Seen before the page's own handler marks itself, so the event type is what counts.
        if (event->type() == QEvent::Show) {
            eventLogShown_ = true;
        } else if (event->type() == QEvent::Hide) {
            eventLogShown_ = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Controller::setMiddleWidget(MiddleWidgetBase* page) {
    connect(page, &MiddleWidgetBase::getMenuModel, menuModel_.get(), &MenuModel::getMenuModel);
}

void Controller::setOrderCollectionView(OrderNameButton* button) {
    if (button != nullptr) {
        connect(OrderModel::getInstance(), &OrderModel::senderCollectionOrder, button,
                &OrderNameButton::updateCollection);
    }
}

// The page is deleted later, not here, so a handler of the page that led to this call can still
// return into it. The pointer is cleared at once, so the rest of the program sees no login frame
// from now on. Calling it with no frame open is harmless.
void Controller::closeLoginWidget() {
    if (LoginWidget* page = loginWidget_.data()) {
        if (FullscreenDialog::hasInstance() && FullscreenDialog::getInstance()->parent() == page) {
            FullscreenDialog::getInstance()->release();
        }
        page->deleteLater();
    }
    loginWidget_ = nullptr;
}

void Controller::stopUpdateThread() {
    updateThread_->stop();
}

// The login frame goes first because it can be a child of the main window. If the window's delete
// then takes the frame with it, Qt discards the frame's pending deferred delete, so it is not
// destroyed twice.
void Controller::closeMainWindow() {
    closeLoginWidget();
    if (MainWindow* window = mainWindow_.data()) {
        unwireMainWindow(window);
        mainWindow_ = nullptr;
        delete window;
    }
}

// Names the place where the operator acts. Names "A" and "B" with an empty third one give "A->B:
// ", and a page without any names gives just ": ". A login frame that is a window of its own
// counts only while the main window is missing or hidden.
QString Controller::operationLogPrefix() const {
    MainWindow* window = mainWindow_.data();
    LoginWidget* login = loginWidget_.data();
    // The frame shown over the main window's screen is where the operator acts.
    const bool loginInside = login != nullptr && !login->isWindow() && !login->isHidden();
    if (window != nullptr && !window->isHidden() && !loginInside) {
        const RobMeunInfo title = window->currentPageTitle();
        QString prefix;
        if (!title.firstName.isEmpty()) {
            prefix += title.firstName;
        }
        if (!title.secondName.isEmpty()) {
            prefix += QStringLiteral("->") + title.secondName;
        }
        if (!title.thirdName.isEmpty()) {
            prefix += QStringLiteral("->") + title.thirdName;
        }
        return prefix + QStringLiteral(": ");
    }
    if (login != nullptr && !login->isHidden()) {
        return QStringLiteral("登录模块: ");
    }
    return QStringLiteral("模块: ");
}

// The prefix is built here, before queuing, so it names the page shown when the operator acted and
// not the one shown when the update thread gets to the entry. It reads widgets, so this belongs on
// the GUI thread. The result true means queued, not written.
bool Controller::addOperationLog(const QString& text) {
    updateThread_->enqueue(operationLogPrefix() + text);
    return true;
}

void Controller::moveCodeRow(bool up) {
    // Each shown editor page collects the moves and applies them when it hides.
    for (CodeEditerGroup* page : {codeEditerGroup_.data(), secondCodeEditerGroup_.data()}) {
        if (page != nullptr && !page->isPageHidden()) {
            // Rows count downwards, so up is -1 and down is +1. If both editor pages are shown,
            // both get the move, unlike movePointerToMain, which settles on one.
            page->addOffsetNum(up ? -1 : 1);
        }
    }
}

int Controller::movePointerToMain() {
    CodeEditerGroup* shown = nullptr;
    if (codeEditerGroup_ && !codeEditerGroup_->isPageHidden()) {
        shown = codeEditerGroup_;
    } else if (secondCodeEditerGroup_ && !secondCodeEditerGroup_->isPageHidden()) {
        shown = secondCodeEditerGroup_;
    }
    // The page is null when no editor page is shown; the request to the run control is made all
    // the same.
    RbParaModel::getInstance()->programRunControl(1, shown);
    // Says only that the request was handed over. Whether the operator agreed or the pointer moved
    // is not reported here.
    return ResultCode::Success;
}

void Controller::setCodeEditerGroup(CodeEditerGroup* group) {
    codeEditerGroup_ = group;
    connectCodeEditerGroup(group);
}

void Controller::setSecondCodeEditerGroup(CodeEditerGroup* group) {
    secondCodeEditerGroup_ = group;
    connectCodeEditerGroup(group);
}

void Controller::setRobotRaskListWidget(RobotRaskListWidget* page) {
    // Only the pointer moves to the newest page; a page registered earlier keeps its own
    // connections until it is destroyed.
    robotRaskListWidget_ = page;
    if (page == nullptr) {
        return;
    }
    // Direct: the page gets each operation's result as the signal's return value.
    RobotRaskModel* store = RobotRaskModel::getInstance();
    connect(page, &RobotRaskListWidget::createThread, store, &RobotRaskModel::createThread,
            Qt::DirectConnection);
    connect(page, &RobotRaskListWidget::createProject, store, &RobotRaskModel::createProject,
            Qt::DirectConnection);
    connect(page, &RobotRaskListWidget::createModule, store, &RobotRaskModel::createModule,
            Qt::DirectConnection);
    connect(page, &RobotRaskListWidget::getPathNumber, store, &RobotRaskModel::listSubDirs,
            Qt::DirectConnection);
    connect(page, &RobotRaskListWidget::getFileNumber, store, &RobotRaskModel::listFiles,
            Qt::DirectConnection);
    connect(page, &RobotRaskListWidget::delModuleFile, store, &RobotRaskModel::delModuleFile,
            Qt::DirectConnection);
    connect(page, &RobotRaskListWidget::delPathThread, store, &RobotRaskModel::delPathThread,
            Qt::DirectConnection);
    connect(page, &RobotRaskListWidget::changePath, store, &RobotRaskModel::changePath, Qt::DirectConnection);
    connect(page, &RobotRaskListWidget::changeFile, store, &RobotRaskModel::changeFile, Qt::DirectConnection);
    connect(page, &RobotRaskListWidget::getThreadsInfo, store, &RobotRaskModel::getThreadInfoList,
            Qt::DirectConnection);
    connect(page, &RobotRaskListWidget::is_MianModule, store, &RobotRaskModel::is_MianModule,
            Qt::DirectConnection);
}

RobotRaskListWidget* Controller::getRobotRaskListWidget() const {
    return robotRaskListWidget_.data();
}

// Shared by both editor pages. The connections are direct because the signals bring the store's
// answer back to the page, which a queued call cannot do. Qt hands back the value of the last slot
// called, so another value-returning slot on one of these signals would replace the store's
// answer. Connecting does not filter duplicates: a page handed in twice would have each request
// carried out twice.
void Controller::connectCodeEditerGroup(CodeEditerGroup* group) {
    if (group == nullptr) {
        return;
    }
    RobotRaskModel* store = RobotRaskModel::getInstance();
    connect(group, &CodeEditerGroup::saveModuleFile, store, &RobotRaskModel::saveModuleFile,
            Qt::DirectConnection);
    connect(group, &CodeEditerGroup::laodModuleFile, store, &RobotRaskModel::readModuleFile,
            Qt::DirectConnection);
    connect(group, &CodeEditerGroup::getPathNumber, store, &RobotRaskModel::listSubDirs,
            Qt::DirectConnection);
    connect(group, &CodeEditerGroup::getFileNumber, store, &RobotRaskModel::listFiles, Qt::DirectConnection);
}

std::vector<std::int64_t> Controller::getPower() {
    return loginModel_->getPower();
}

int Controller::setPower(const std::vector<std::int64_t>& power) {
    return loginModel_->setPower(power);
}

void Controller::update_network() {
    MurakRobot::RobotLinkHolder& holder = MurakRobot::RobotLinkHolder::getInstance();
    // The link thread keeps the state once it runs: no exchange here. Only a link no thread
    // tends (connected by hand, with no daemon) is asked.
    applyNetworkState(
        shownLinkState(holder.tended() ? holder.linkState() : holder.getTcpState(), holder.health()));
}

void Controller::watchNetwork() {
    MurakRobot::RobotLinkHolder& holder = MurakRobot::RobotLinkHolder::getInstance();
    // State and health are two separate reads and may fall on either side of a change made by the
    // link thread. The next poll, 200 ms later, reads both again.
    applyNetworkState(shownLinkState(holder.linkState(), holder.health()));
}

// The result depends on earlier calls as well as on the arguments: connectedSince_ and
// runStateSeen_ describe the present connection. If the bound were 3000 ms and the link was first
// seen up at 10000, a silent controller shows as connecting up to 12999 and as down from 13000.
// One that answers stays connecting past that, until its run state is read.
int Controller::shownLinkState(int runState, const MurakRobot::LinkHealth& health) {
    if (!health.connected) {
        // Both marks are reset together, so the next connection gets its full waiting time again
        // and is not judged by what the last one had reached.
        connectedSince_ = 0;
        runStateSeen_ = false;
        return TCPState_NotConnect;
    }
    const std::uint64_t now = MurakRobot::steadyMs();
    // Zero stands for "not up yet", so the time is taken once, at the first call that sees the
    // connection, and later calls do not push the bound further out.
    if (connectedSince_ == 0) {
        connectedSince_ = now;
    }
    // Only these two values count as a successful read of the run state. Anything else falls
    // through to the judgement by answer and waiting time below.
    if (runState == TCPState_Stop || runState == TCPState_Run) {
        runStateSeen_ = true;
        return runState;
    }
    // Before the link's first read of the run state a controller that answers, however slowly,
    // is connecting, not down; down is a connection unanswered past the link's response timeout.
    // Once read, a failed read of it says the controller no longer answers it.
    if (!runStateSeen_ && (health.answering || now < connectedSince_ + kNoAnswerBoundMs)) {
        return TCPState_Connecting;
    }
    return TCPState_NotConnect;
}

// Both polls end here. An unchanged state returns at once, so the log entry, the thread switch and
// the signal come once per change and not every 200 ms.
void Controller::applyNetworkState(int newState) {
    if (newState == tcpState_) {
        return;
    }
    LOG_DEBUG("[Controller::update_network] change network state;tcpState_ = {}; new_state = {}", tcpState_,
              newState);
    // Stored before anything else is done: receivers of the signal read the new value from
    // tcpState(), and should a call below run the event loop, a poll inside it already compares
    // with the new state.
    tcpState_ = newState;
    MainWindow* window = mainWindow_.data();
    if (newState == TCPState_Run && window != nullptr) {
        updateThread_->resume();
        // Lives on the stack for this block only, so the version check must be done with it when
        // it returns.
        MainWindowAlarmView versionAlarm(window);
        RbParaModel::getInstance()->checkVersion(&versionAlarm);
        RbParaModel::getInstance()->checkRobotType();
    } else {
        // Reached by every state but Run, and by Run while no main window is registered.
        updateThread_->pause();
    }
    // The cast is sound because shownLinkState returns only TCPState values: it passes on Stop and
    // Run and replaces everything else. The update thread has been switched by now, so receivers
    // find it in the matching condition.
    emit update_network_status(static_cast<TCPState>(newState));
}

// Logs a change and passes it on to the program model. Connecting has no case of its own: it
// writes no log entry but still reaches the program model after the switch.
void Controller::onUpdateNetworkStatus(TCPState new_status) {
    const QString info = tr("The communication status changes. Procedure");
    EventLogModel* log = EventLogModel::getInstance();
    switch (new_status) {
        case TCPState_NotConnect:
            LOG_DEBUG("[Controller::update_network_status] TCPState_NotConnect");
            clearMsgqueue();
            log->addOperationLog(LOGLEVEL_ERROR, 100002, info, tr("disconnected controller"),
                                 tr("Checks the connection to the controller."));
            break;
        case TCPState_Stop:
            LOG_DEBUG("[Controller::update_network_status] TCPState_Stop");
            log->addOperationLog(LOGLEVEL_WARN, 100002, info, tr("the controller is not powered on"),
                                 tr("Operation The controller is powered on"));
            break;
        case TCPState_Run:
            // Emitted from inside the handling of the general signal, so directly connected
            // receivers of this one run before the program model below learns of the change and
            // before later receivers of update_network_status.
            emit update_network_statusRun();
            LOG_DEBUG("[Controller::update_network_status] TCPState_Run");
            log->addOperationLog(LOGLEVEL_INFO, 100002, info, tr("successfully connect the controller"),
                                 QString());
            RbParaModel::getInstance()->updateExtendedIO(0);
            break;
        default:
            break;
    }
    ProgramDataModel::getInstance()->update_network_status(new_status);
}

void Controller::checkRobotStat() {
    RbParaModel::getInstance()->updateExtendedIO(0);
}

// Does nothing while there is no robot object. Running it after the link thread has already
// emptied the queue does no harm, so both may react to the same loss.
void Controller::clearMsgqueue() {
    // The link thread drops them the moment it loses the link; this catches a loss it reported
    // to the watch only.
    if (MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot()) {
        robot->cmdMgr()->dropStateCommands();
    }
}

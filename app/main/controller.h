#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/core/observerstring.h"
#include "app/core/singleton.h"
#include "program/model/tcpstate.h"
#include "robotlink/linkhealth.h"
#include "robotlink/networkwapper.h"

class CodeDataUpdateThread;
class CodeEditer;
class CodeEditerGroup;
class CommuModel;
class EventLogWidget;
class LoginModel;
class LoginWidget;
class MainWindow;
class MenuModel;
class MiddleWidgetBase;
class OrderNameButton;
class PowerModel;
class RobotRaskListWidget;
class TabBarModel;

// The one object through which the views reach the models. Views hand themselves to it when they
// are built and it connects their signals to the models. It also watches the controller link,
// owns the update thread and queues the operation log.
class Controller : public QObject, public Singleton<Controller> {
    Q_OBJECT
public:
    Controller();
    ~Controller() override;

    MainWindow* getMainWindow() const;
    LoginWidget* getLoginWidget() const;
    // The window the operator sees: the main window, or the login frame over it or before it;
    // null while there is neither. Dialogs, the veil and the file picker size themselves by it.
    QWidget* operatorWindow() const;
    EventLogWidget* getEventLogWidget() const;
    // The registered program editor, or null; a compile reloads the module it shows.
    CodeEditer* getCodeEditer() const;
    void setCodeEditer(CodeEditer* editor);
    // The second program editor (the user page's viewer), or null.
    CodeEditer* getSecondCodeEditer() const;
    void setSecondCodeEditer(CodeEditer* editor);

    // Registrations that keep the view.
    void setMainWindow(MainWindow* window);
    void setLoginWidget(LoginWidget* page);
    void setEventLogWidget(EventLogWidget* page);
    // The program editor pages of kind 0 and 2; their file signals go to the project store.
    void setCodeEditerGroup(CodeEditerGroup* group);
    void setSecondCodeEditerGroup(CodeEditerGroup* group);

    // Registrations that only connect. Each view type brings the signals named here; the
    // connections are direct, so signals that return a value or fill a reference get the
    // model's answer at once.
    template <typename View>
    void setCommuWidget(View* view);
    template <typename View>
    void setControlPanel(View* view);
    template <typename View>
    void setPowerWidget(View* view);
    template <typename View>
    void setLoginComboBox(View* view);
    template <typename View>
    void setMenuWidget(View* view);
    template <typename View>
    void setSysMenu(View* view);
    template <typename View>
    void setProgramDataWidget(View* view);
    void setMiddleWidget(MiddleWidgetBase* page);
    // The order button's star follows the catalogue's favourites.
    void setOrderCollectionView(OrderNameButton* button);
    // The project manager page (the last registered); its file signals go to the project store.
    void setRobotRaskListWidget(RobotRaskListWidget* page);
    RobotRaskListWidget* getRobotRaskListWidget() const;

    void closeLoginWidget();
    void closeMainWindow();
    // Ends the update thread for good (shut-down: its passes use the link).
    void stopUpdateThread();

    bool addOperationLog(const QString& text);
    // The prefix of an operation-log text: the shown page's menu path, else the login page.
    QString operationLogPrefix() const;

    void moveCodeRow(bool up);
    // The run pointer to main after a question; the shown editor page (kind 0 before kind 2)
    // follows it.
    int movePointerToMain();

    std::vector<std::int64_t> getPower();
    // The store's result code (refused unless the current user may change rights).
    int setPower(const std::vector<std::int64_t>& power);

    MenuModel* menuModel() const { return menuModel_.get(); }
    TabBarModel* tabBarModel() const { return tabBarModel_.get(); }
    LoginModel* loginModel() const { return loginModel_.get(); }
    PowerModel* powerModel() const { return powerModel_.get(); }
    CommuModel* commuModel() const { return commuModel_.get(); }
    CodeDataUpdateThread* updateThread() const { return updateThread_.get(); }
    const ObserverString& curUserName() const { return curUserName_; }
    int tcpState() const { return tcpState_; }

public slots:
    // Takes the link state now and announces a change: the state the link thread keeps (no
    // exchange on this thread); only a link no thread tends is asked.
    void update_network();
    // The 200 ms poll: the state the link thread keeps, so a slow or silent controller never
    // holds up the GUI thread.
    void watchNetwork();
    // The handler of a change of the link state; connected first to update_network_status, so
    // it runs before every receiver connected later.
    void onUpdateNetworkStatus(TCPState new_status);
    void checkRobotStat();
    void clearMsgqueue();

signals:
    void update_network_status(TCPState new_status);
    void update_network_statusRun();
    void update_user_login(QString userName);

protected:
    // Follows the registered event-log page's show and hide.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How long a connection may go unanswered before it shows as down: the link's own wait.
    static constexpr std::uint64_t kNoAnswerBoundMs = MurakRobot::NetWorkWapper::kResponseTimeoutMs;
    // The state the screen shows: the run state once it was read, "connecting" while the link is
    // up and its controller answers (or the connection is younger than the bound), else down.
    int shownLinkState(int runState, const MurakRobot::LinkHealth& health);
    void applyNetworkState(int newState);
    void connectCodeEditerGroup(CodeEditerGroup* group);
    // Takes the main window out of the Controller: backdrop, tab bar and login check undone.
    void unwireMainWindow(MainWindow* window);

    std::unique_ptr<CodeDataUpdateThread> updateThread_;
    std::unique_ptr<MenuModel> menuModel_;
    std::unique_ptr<TabBarModel> tabBarModel_;
    std::unique_ptr<LoginModel> loginModel_;
    std::unique_ptr<PowerModel> powerModel_;
    std::unique_ptr<CommuModel> commuModel_;
    ObserverString curUserName_;
    QPointer<MainWindow> mainWindow_;
    QPointer<LoginWidget> loginWidget_;
    QPointer<EventLogWidget> eventLogWidget_;
    QPointer<CodeEditer> codeEditer_;
    QPointer<CodeEditer> secondCodeEditer_;
    QPointer<CodeEditerGroup> codeEditerGroup_;
    QPointer<CodeEditerGroup> secondCodeEditerGroup_;
    QPointer<RobotRaskListWidget> robotRaskListWidget_;
    // Whether the registered event-log page is on screen; the event log asks from both threads.
    std::atomic<bool> eventLogShown_{false};
    // Outside 0 to 2 so that the first poll announces the state it finds.
    int tcpState_ = -1;
    // Steady-clock ms at which the link was first seen connected since it was last down; 0 while down.
    std::uint64_t connectedSince_ = 0;
    // Whether the run state was read since then.
    bool runStateSeen_ = false;
};

// The connect-only registrations need the models complete.
#include "app/main/commumodel.h"
#include "app/main/menumodel.h"
#include "app/main/powermodel.h"
#include "program/model/programdatamodel.h"
#include "shell/tabbarmodel.h"
#include "store/loginmodel.h"

template <typename View>
void Controller::setCommuWidget(View* view) {
    connect(view, &View::connectcontroller, commuModel_.get(), &CommuModel::connectcontroller);
    connect(view, &View::discontroller, commuModel_.get(), &CommuModel::disconnectcontroller);
}

template <typename View>
void Controller::setControlPanel(View* view) {
    connect(view, &View::rerevelationTeacher, powerModel_.get(), &PowerModel::sysreboot);
}

template <typename View>
void Controller::setPowerWidget(View* view) {
    PowerModel* power = powerModel_.get();
    connect(view, &View::sysreboot, power, &PowerModel::sysreboot);
    connect(view, &View::screensleep, power, &PowerModel::screensleep);
    connect(view, &View::screenCalibration, power, &PowerModel::screenCalibration);
    connect(view, &View::brighttime, power, &PowerModel::brighttime);
    connect(view, &View::screenLuminance, power, &PowerModel::screenLuminance);
}

template <typename View>
void Controller::setLoginComboBox(View* view) {
    connect(view, &View::getUserName, loginModel_.get(), &LoginModel::getUserName);
}

template <typename View>
void Controller::setMenuWidget(View* view) {
    connect(view, &View::getMenuIcons, menuModel_.get(), &MenuModel::getMenuIcons);
}

template <typename View>
void Controller::setSysMenu(View* view) {
    connect(view, &View::getMenuListModel, menuModel_.get(), &MenuModel::getMenuListModel);
    connect(view, &View::menucMainMenuButtonlicked, tabBarModel_.get(), &TabBarModel::tabbarWidget);
}

template <typename View>
void Controller::setProgramDataWidget(View* view) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    connect(model, &ProgramDataModel::updateProjectFile, view, &View::updateProjectFile);
    connect(model, &ProgramDataModel::usedVarTypeChanged, view, &View::updateUsedVarType);
}

#pragma once

#include <QFrame>
#include <functional>

class AlarmSinkButton;
class GridWidget_Tool;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QPushButton;
class SinkButton;

// A toggle's callback gets the toggle's new state.
using ToolCallback = std::function<void(bool)>;

// The left tool bar: the message and event-log toggles. Turning one on turns the other off
// without its callback; the main window shows the page of the one turned on.
class LeftToolsBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kMessageId = 1;
    static constexpr int kLogId = 2;
    // The id that turns every toggle off without a callback.
    static constexpr int kReset = -2;

    explicit LeftToolsBar(QWidget* parent = nullptr);

    bool buildToolBar();
    void setMessageCallback(ToolCallback callback) { messageCallback_ = std::move(callback); }
    void setLogCallback(ToolCallback callback) { logCallback_ = std::move(callback); }

    SinkButton* messageButton() const { return messageButton_; }
    AlarmSinkButton* logButton() const { return logButton_; }
    QButtonGroup* group() const { return group_; }

public slots:
    void onButtonGroupClicked(int id);

private:
    QHBoxLayout* layout_ = nullptr;
    QButtonGroup* group_ = nullptr;
    SinkButton* messageButton_ = nullptr;
    AlarmSinkButton* logButton_ = nullptr;
    ToolCallback messageCallback_;
    ToolCallback logCallback_;
};

// The right tool bar: six controller status values on one line and the "..." toggle of the
// control panel.
class RightToolsBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kPanelId = 0;
    static constexpr int kReset = -2;

    explicit RightToolsBar(QWidget* parent = nullptr);

    bool buildToolBar();
    void setPanelCallback(ToolCallback callback) { panelCallback_ = std::move(callback); }

    GridWidget_Tool* statusGrid() const { return statusGrid_; }
    QPushButton* moreButton() const { return moreButton_; }
    QLabel* runStateLabel() const { return runState_; }

    // While the link is down (state 0) the values are the last ones seen, not the controller's:
    // the strip greys them and the run state reads unknown. While it connects (state 3) they are
    // greyed too and the run state reads unknown, with "Slow link" under it when slow.
    void setLinkState(int state);
    bool linkDown() const { return linkDown_; }
    // The program's run state from the controller's values: running, stepping or stopped.
    void updateRunState();
    static QString runStateText(bool linkDown, bool running, int runMode);
    // The link's words from RobotLinkHolder (no exchange), every 200 ms: "slow link" under the
    // run state while the controller answers late, and the run state greyed with the status
    // values while they cannot be vouched for.
    void updateLinkHealth();
    void setLinkHealth(bool slow, bool stale);
    bool linkSlow() const { return slow_; }
    bool valuesStale() const { return stale_; }
    static QString slowText();
    bool connecting() const { return connecting_; }
    bool panelOpen() const { return panelOpen_; }

    static const char* openStyle();
    static const char* closedStyle();

public slots:
    void onButtonGroupClicked(int id);

private:
    QHBoxLayout* layout_ = nullptr;
    QButtonGroup* group_ = nullptr;
    GridWidget_Tool* statusGrid_ = nullptr;
    QPushButton* moreButton_ = nullptr;
    QLabel* runState_ = nullptr;
    bool linkDown_ = false;
    bool connecting_ = false;
    bool slow_ = false;
    bool stale_ = false;
    ToolCallback panelCallback_;
    bool panelOpen_ = false;
};

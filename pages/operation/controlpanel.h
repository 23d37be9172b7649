#pragma once

#include <QMetaObject>
#include <QString>

#include "pages/operation/basecontrolpanel.h"

class ButtonGroup_H;
class CustomizeKeyConfiguration;
class DynamicWidget;
class GridWidget_H;
class InchingWidget;
class QLabel;
class QPushButton;
class QStackedWidget;

// The operator's quick page: run control, jog page, user keys, versions, login and restart.
// The main window makes one among its fixed pages; it lives as long as the window. It stays
// hidden until the operator opens it, so its pages are built when it is first shown (or when
// one of the accessors below first needs them).
class ControlPanel : public BaseControlPanel {
    Q_OBJECT
public:
    enum Tab { RunTab = 0, InchingTab, CustomKeyTab, InfoTab, LogoutTab };

    explicit ControlPanel(QWidget* parent = nullptr);
    ~ControlPanel() override;

    // 0 start, 1 run pointer to the main routine, 2 stop; answers the parameter model's result.
    int operationClick(int index);
    void updateOperationButtons(bool running);
    void updateRunModeEnabled();
    QString currentUserText() const;
    // Builds the tabs and their pages unless they are built; true when it built them.
    bool buildContents();
    bool isBuilt() const { return built_; }
    // Shown, the panel is built first, so that it shows up whole.
    void setVisible(bool visible) override;

    // The tab the next show selects; -1 keeps the operator's last choice. Zero at start.
    static int pendingTab;

    // These build the panel first.
    ButtonGroup_H* tabRow();
    QStackedWidget* pageStack();
    ButtonGroup_H* operationButtons();
    GridWidget_H* runGrid();
    DynamicWidget* runModeControl();
    InchingWidget* inchingPage();
    CustomizeKeyConfiguration* customKeyPage();
    QLabel* userLabel();
    QPushButton* loginButton();
    QPushButton* restartButton();
    QPushButton* restartProgramButton();

signals:
    // Connected to the power model's reboot request; nothing here emits it yet.
    int rerevelationTeacher();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* createRunPage();
    QWidget* createVersionPage();
    QWidget* createLogoutPage();
    void restartController();

    DynamicWidget* mode_ = nullptr;
    DynamicWidget* motor_ = nullptr;
    DynamicWidget* runMode_ = nullptr;
    ButtonGroup_H* operations_ = nullptr;
    GridWidget_H* runGrid_ = nullptr;
    InchingWidget* inching_ = nullptr;
    CustomizeKeyConfiguration* customKeys_ = nullptr;
    QLabel* userLabel_ = nullptr;
    QPushButton* loginButton_ = nullptr;
    QPushButton* restartButton_ = nullptr;
    QPushButton* restartProgram_ = nullptr;
    QMetaObject::Connection runModeConnection_;
    QMetaObject::Connection buttonsConnection_;
    bool built_ = false;
};

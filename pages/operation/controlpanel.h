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

// The operator's quick page: run control, jog page, user keys, versions, login and restart.
// The main window makes one among its fixed pages; it lives as long as the window.
class ControlPanel : public BaseControlPanel {
    Q_OBJECT
public:
    enum Tab { RunTab = 0, InchingTab, CustomKeyTab, InfoTab, LogoutTab };

    explicit ControlPanel(QWidget* parent = nullptr);
    ~ControlPanel() override;

    // 0 start, 1 run pointer to the main routine, 2 stop.
    int operationClick(int index);
    void updateOperationButtons(bool running);
    void updateRunModeEnabled();
    QString currentUserText() const;

    // The tab the next show selects; -1 keeps the operator's last choice. Zero at start.
    static int pendingTab;

    ButtonGroup_H* operationButtons() const { return operations_; }
    GridWidget_H* runGrid() const { return runGrid_; }
    DynamicWidget* runModeControl() const { return runMode_; }
    InchingWidget* inchingPage() const { return inching_; }
    CustomizeKeyConfiguration* customKeyPage() const { return customKeys_; }
    QLabel* userLabel() const { return userLabel_; }
    QPushButton* loginButton() const { return loginButton_; }
    QPushButton* restartButton() const { return restartButton_; }
    QPushButton* restartProgramButton() const { return restartProgram_; }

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
};

#pragma once

#include <QList>
#include <QMainWindow>

#include "catalog/alarmtext.h"
#include "shell/robmeuninfo.h"

class ErrorCodeWidget;
class GridWidget_Tool;
class KeyPanel;
class MyApplication;
class QButtonGroup;
class QStackedWidget;
class SysMenu;
class TopBar;

// The pendant's main window: top bar, the middle page area with the main menu, and on the
// virtual pendant the simulated membrane keys beside the screen.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MyApplication* application, QWidget* parent = nullptr);
    ~MainWindow() override;

    QButtonGroup* buttonGroup() const { return buttonGroup_; }
    RobMeunInfo currentPageTitle() const;
    void addMiddleWidgets(const QList<QWidget*>& pages);
    // Shows one alarm entry on the alarm page.
    void showErrorInfo(const AlarmText& entry);
    void showErrorInfo(int code, const QString& info, const QString& cause, const QString& remedy);
    // A new robot error code: its alarm entry is shown on the alarm page; 0 goes back to the
    // page shown before it.
    void showErrorCode(int code);
    // A compile message on the alarm page, read-only.
    void showCompileError(const QString& text);
    ErrorCodeWidget* errorCodePage() const { return errorCode_; }

    TopBar* topBar() const { return topBar_; }
    KeyPanel* keyPanel() const { return keyPanel_; }
    SysMenu* sysMenu() const { return sysMenu_; }
    GridWidget_Tool* statusStrip() const { return statusStrip_; }

    static constexpr int kScreenWidth = 800;
    static constexpr int kScreenHeight = 600;

signals:
    int userExist();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void showAlarmPage();
    TopBar* topBar_;
    QStackedWidget* middle_;
    SysMenu* sysMenu_;
    KeyPanel* keyPanel_;
    GridWidget_Tool* statusStrip_;
    QButtonGroup* buttonGroup_;
    ErrorCodeWidget* errorCode_;
    // The page the alarm page went over.
    QWidget* lastWidget_ = nullptr;
};

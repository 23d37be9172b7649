#pragma once

#include <QList>
#include <QMainWindow>

#include "shell/robmeuninfo.h"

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
    // Shows one alarm entry to the operator.
    void showErrorInfo(int code, const QString& info, const QString& cause, const QString& remedy);
    // A new robot error code: its alarm entry is shown; 0 shows nothing.
    void showErrorCode(int code);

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
    TopBar* topBar_;
    QStackedWidget* middle_;
    SysMenu* sysMenu_;
    KeyPanel* keyPanel_;
    GridWidget_Tool* statusStrip_;
    QButtonGroup* buttonGroup_;
};

#pragma once

#include <QWidget>
#include <vector>

#include "app/core/baseobserver.h"
#include "catalog/alarmtext.h"
#include "program/project/widgetmgr.h"
#include "shell/robmeuninfo.h"
#include "widgets/middlewidgetbase.h"

class ButtonGroup_H;
class ControlPanel;
class ErrorCodeWidget;
class EventLogMian;
class IconWidget;
class ImportExportMain;
class LeftToolsBar;
class MenuWidget;
class MessageWidget;
class MyApplication;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class RightToolsBar;
class ScrollAreaWidget;
class SimulationWidget;

// The pendant's one top-level window, 1053 x 600: tool bars, link-state banner, page area and
// bottom bar (home button, tabs of the open first-level pages, clock) on the left, the simulated
// pendant keys on the right. It owns the six fixed pages, shows one page at a time and remembers
// the last menu page. Its managed list holds the first-level pages.
class MainWindow : public QWidget, public WidgetMgr<MiddleWidgetBase> {
    Q_OBJECT
public:
    explicit MainWindow(MyApplication* application, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows a page in the page area; a page left that is a menu page becomes the last page.
    void setMiddleWidget(QWidget* page);
    void backToLastPage();
    // Shows a tab's page and scrolls the tab bar to the selected tab.
    void showMenuPage(MiddleWidgetBase* page);
    // A new robot error code on the alarm page; 0 goes back to the last page.
    void showErrorCode(int code);
    void showErrorInfo(const AlarmText& entry);
    void showErrorInfo(int code, const QString& info, const QString& cause, const QString& remedy);
    // A compile message on the alarm page, read-only.
    void showCompileError(const QString& text);
    // The names of the page shown, for the operation log.
    RobMeunInfo currentPageTitle();
    // Puts the first-level pages and the fixed pages made so far into the page area, all hidden.
    void addMiddleWidgets(const std::vector<MiddleWidgetBase*>& pages);
    // The 200 ms tick: the clock and the controller's open question.
    void onTimer200();
    // A command that never reached the controller: an error message naming it and the reason.
    // The same message again within two seconds (a key held or tapped) is not stacked again.
    void showCommandNotSent(const QString& names, int result);
    // A servo command the controller did not take or did not act on, with the reason.
    void showServoRefused(const QString& text);

    ButtonGroup_H* buttonGroup() const { return tabButtonGroup_; }
    ScrollAreaWidget* tabScrollArea() const { return tabScrollArea_; }
    QWidget* currentPage() const { return currentWidget_; }
    // The room the pages get, in the window's coordinates.
    QRect pageAreaRect() const;
    // The pendant's own screen in the window's coordinates: everything but the column of drawn
    // pendant keys beside it, which no box, veil or dialog may cover.
    QRect screenArea() const;
    QWidget* lastPage() const { return lastWidget_; }
    MenuWidget* menuPage() const { return menu_; }
    ControlPanel* controlPanel() const { return controlPanel_; }
    EventLogMian* eventLogPage() const { return eventLog_; }
    MessageWidget* messagePage() const { return message_; }
    // The alarm page and the import/export page are made when first needed: most sessions
    // show neither.
    ErrorCodeWidget* errorCodePage();
    ImportExportMain* importExportPage();
    LeftToolsBar* leftToolsBar() const { return leftToolsBar_; }
    RightToolsBar* rightToolsBar() const { return rightToolsBar_; }
    SimulationWidget* simulation() const { return simulation_; }
    IconWidget* banner() const { return banner_; }
    QPushButton* homeButton() const { return homeButton_; }
    QPushButton* clockButton() const { return clockButton_; }
    bool askAutoOpened() const { return askAutoOpened_; }

public slots:
    void openMenuWidget();
    void msglogHidden(bool reset);
    void msglogHidden();

signals:
    int userExist();

protected:
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initFrame();
    void resetToolBars();
    bool isFixedPage(const QWidget* page) const;
    // A fixed page made after the others joins the page area hidden, as they did.
    void addLateFixedPage(QWidget* page);

    QHBoxLayout* mainLayout_ = nullptr;
    QVBoxLayout* leftColumn_ = nullptr;
    QVBoxLayout* rightColumn_ = nullptr;
    QHBoxLayout* pageArea_ = nullptr;
    QHBoxLayout* bottomLayout_ = nullptr;
    SimulationWidget* simulation_ = nullptr;
    ButtonGroup_H* tabButtonGroup_ = nullptr;
    ScrollAreaWidget* tabScrollArea_ = nullptr;
    ImportExportMain* importExport_ = nullptr;
    ControlPanel* controlPanel_ = nullptr;
    EventLogMian* eventLog_ = nullptr;
    MessageWidget* message_ = nullptr;
    MenuWidget* menu_ = nullptr;
    ErrorCodeWidget* errorCode_ = nullptr;
    QWidget* currentWidget_ = nullptr;
    QWidget* lastWidget_ = nullptr;
    LeftToolsBar* leftToolsBar_ = nullptr;
    RightToolsBar* rightToolsBar_ = nullptr;
    IconWidget* banner_ = nullptr;
    QPushButton* homeButton_ = nullptr;
    QPushButton* clockButton_ = nullptr;
    bool askAutoOpened_ = false;
    QString lastNotSent_;
    qint64 lastNotSentAt_ = 0;
    int lastTabCount_ = 0;
    bool pagesAdded_ = false;
    BaseObserver<RobMeunInfo> menuInfo_;
};

#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "widgets/basesecond.h"

class ButtonGroup_H;
class QLayout;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class ScrollAreaWidget;
class SettingMain;

// The base of the settings pages: a row of tab buttons over a stack of tab pages, each tab title
// registered with the settings search of the first-level page that holds the page, and an enable
// rule that locks the editors inside the tabs instead of the whole page. It also builds the
// panels that wrap parameter grids and tables with their cancel, affirm and restore buttons.
class BaseSetWidget : public BaseSecond {
    Q_OBJECT
public:
    // The action buttons of a panel, by flag value.
    enum PanelFlag { CancelFlag = 1, AffirmFlag = 2, DefaultFlag = 4, AllFlags = 255 };
    // From this many tabs on the tab row gets its scroll buttons.
    static constexpr int kScrollButtonTabs = 6;
    static constexpr int kTabAreaHeight = 40;
    static constexpr int kScrollStep = 98;

    BaseSetWidget(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent);

    // Appends a tab; a null page adds nothing. A non-empty title is registered for the search,
    // unless declareTabs named the tab already.
    void addPage(const QString& styleName, const QString& title, QWidget* page);
    // Registers the titles of the first tabs, in tab order, for a page that adds those tabs only at
    // its build: the search finds them before the page was ever opened. Called at construction.
    void declareTabs(const QStringList& titles);
    // Builds the page first when it is not built.
    void selectTab(int index);
    QString currentTitle() override;
    bool setTabRowVisible(bool force);
    // Locks or unlocks the editors below target by isOperable; the page itself stays enabled.
    void setEditorsEnabled(QWidget* target);

    // A panel around a grid, a table or a widget holding several: title, content, note and the
    // buttons chosen by flags. A register name is written 1 after affirm and restore default.
    // A caller that builds its content inside the panel (so that the content is not moved into it
    // later) makes the panel first, a plain widget with panelParent(page) as parent, and passes it.
    QWidget* createParaPanel(QWidget* page, QWidget* content, const QString& title, int flags,
                             const QString& note, const QString& registerName, QWidget* panel = nullptr);
    // Like createParaPanel over the grids alone, without title, note or register.
    QWidget* createGridActionPanel(QWidget* page, QWidget* content, int flags);
    QWidget* createButtonPanel(QWidget* page, QWidget* content, const PageAction& affirm,
                               const PageAction& cancel);
    QWidget* createRobotPicturePanel(QWidget* page, const QString& title, int kind);
    // Where a panel built for page goes: the tab stack when page is this page itself.
    QWidget* panelParent(QWidget* page) const;

    QString title() const { return title_; }
    // Null when the page was not built under a SettingMain.
    SettingMain* settingMain() const;
    // The tab stack and the tab row are made when first reached: by the page's build, or by code
    // that reaches them before it. Neither builds the page's contents.
    QStackedWidget* tabStack() const;
    ButtonGroup_H* tabRow() const;
    int tabCount() const;
    // Null before the first show.
    ScrollAreaWidget* tabArea() const { return tabArea_; }
    QPushButton* leftButton() const { return leftButton_; }
    QPushButton* rightButton() const { return rightButton_; }

public slots:
    void showTab(int index);
    void updateEnabled() override;
    void scrollTabsLeft();
    void scrollTabsRight();

protected:
    void initLayout() override;
    virtual QLayout* createTopBar(QWidget* container);

    QVBoxLayout* mainLayout_;
    // Null until first reached; code that may run before the build goes through tabStack() and
    // tabRow().
    QStackedWidget* tabStack_ = nullptr;
    ButtonGroup_H* tabRow_ = nullptr;

private:
    void ensureTabs();
    // Asks before restoring; the action runs only on "affirm".
    static void askRestoreDefault(const PageAction& restore);
    static void writeRegister(const QString& name);

    QString title_;
    QPointer<SettingMain> settingMain_;
    int declaredTabs_ = 0;
    ScrollAreaWidget* tabArea_ = nullptr;
    QPushButton* leftButton_ = nullptr;
    QPushButton* rightButton_ = nullptr;
};

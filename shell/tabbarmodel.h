#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "program/project/widgetmgr.h"
#include "widgets/buttongroup.h"
#include "widgets/middlewidgetbase.h"

// Keeper of the current main window's eight first-level pages (managed list, one slot per menu
// index, null where a factory gave nothing) and of the tabs open in its tab bar. Never shown: it
// parents the pages until the main window's page area takes them.
class TabBarModel : public QWidget, public WidgetMgr<MiddleWidgetBase> {
    Q_OBJECT
public:
    struct OpenTab {
        int menuIndex;
        MiddleWidgetBase* page;
    };

    explicit TabBarModel(QWidget* parent = nullptr);
    ~TabBarModel() override;

    // Only the first call while a group is set has an effect.
    void setButtonGroup(ButtonGroup_H* group);
    ButtonGroup_H* buttonGroup() const { return buttonGroup_; }
    // Empties the tab bar and the open tabs; with forgetGroup the next setButtonGroup counts.
    void clearButtons(bool forgetGroup);
    // Builds the first-level pages of menu indexes 0 to 7 through the page factories, as children
    // of parent (this model when null). The main window passes itself: a page built under the
    // widget that shows it is not moved later, and a move re-styles every widget of the page.
    void createPages(QWidget* parent = nullptr);
    // The non-null pages, in menu order, for the main window's page area.
    std::vector<MiddleWidgetBase*> pages() const;
    const std::vector<OpenTab>& openTabs() const { return openTabs_; }

public slots:
    // Opens the tab of a first-level page, or selects it when open: 50001; 50002 when the index
    // has no page.
    int tabbarWidget(int index, QString icon = QString());
    void tabCloseRequested(int position);

private:
    void tabClicked(int position);

    QPointer<ButtonGroup_H> buttonGroup_;
    std::vector<OpenTab> openTabs_;
};

#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <utility>
#include <vector>

#include "program/project/widgetmgr.h"
#include "widgets/basesecond.h"

class ButtonGroup_V;
class QStackedWidget;

using MenuList = std::vector<std::pair<QString, QStringList>>;

// Base of the first-level pages: a column of second-level names and a stack of the
// second-level pages, one per entry of its menu entry. The menu is read once into a cache
// shared by every first-level page.
class MiddleWidgetBase : public QWidget, public WidgetMgr<BaseSecond> {
    Q_OBJECT
public:
    // firstMenuID: the entry's position in the menu file's first-level order.
    explicit MiddleWidgetBase(std::int32_t firstMenuID, QWidget* parent = nullptr);

    // Builds every second-level page through the page factories and opens the first; stops at
    // the first page that cannot be built. The pages are built inside the page stack, where they
    // stay: a page moved after it was built is styled once more, all of its widgets. Until this
    // page first shows, the pages wait hidden beside the stack and the column has no buttons:
    // placePages() puts them in, by itself at the first show, or whenever other code reaches the
    // stack or the column before.
    virtual void loadSecondWidgets();
    // Puts the pages built so far into the stack and their buttons into the column, with the
    // current page and button kept; builds the frame around them the first time.
    void placePages();
    // The first-level page that holds widget (widget itself, or one of its parents); null when none.
    static MiddleWidgetBase* holderOf(QWidget* widget);
    bool addSecondWidget(const QString& name, const QString& normalIcon, const QString& selectedIcon,
                         const QString& text, QWidget* page);

    QString menuName() const { return interfaceName_; }
    // The name of the current page; "" while no page is current.
    QString currentSecondName() const;
    const QStringList& secondNames() const { return secondList_; }
    std::int32_t interfaceID() const { return interfaceID_; }
    // Both place the pages first.
    QStackedWidget* pageStack() const;
    // Null once deleted.
    ButtonGroup_V* buttonGroup() const;

    static const QString& menuCacheKey();
    static MenuList& menuCache();
    // The next first-level page built reads the menu again.
    static void clearMenuCache();

public slots:
    void openwidget(std::int32_t index);

signals:
    int getMenuModel(QString menuName, MenuList& cur_menu);
    void closewidget();

protected:
    // The stack and the column as they are, pages not placed: for the frame's own layout.
    QStackedWidget* stackWidget() const { return stack_; }
    ButtonGroup_V* columnGroup() const;
    // The widgets around the stack and the column that only a shown page needs; built once, by
    // the first placePages() or ensureFrame().
    virtual void buildFrame() {}
    void ensureFrame();
    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;

private:
    // A page and its button, waiting for placePages().
    struct PendingPage {
        QString name;
        QString normalIcon;
        QString selectedIcon;
        QString text;
        QPointer<QWidget> page;
    };

    void setUp();
    void addNow(const PendingPage& entry);

    QStackedWidget* stack_;
    // A page without a column deletes it.
    QPointer<ButtonGroup_V> group_;
    std::int32_t interfaceID_;
    QString interfaceName_;
    QStringList secondList_;
    std::vector<PendingPage> pending_;
    // Pages wait for placePages() until the page first shows.
    bool deferPlacement_ = true;
    bool frameBuilt_ = false;
    // What placePages() makes current: the stack's page and the column's button; -1 for none.
    int pendingIndex_ = -1;
    int pendingButton_ = -1;
};

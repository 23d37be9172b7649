#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <utility>
#include <vector>

#include "widgets/basesecond.h"
#include "widgets/widgetmgr.h"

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
    // stay: a page moved after it was built is styled once more, all of its widgets.
    virtual void loadSecondWidgets();
    // The first-level page that holds widget (widget itself, or one of its parents); null when none.
    static MiddleWidgetBase* holderOf(QWidget* widget);
    bool addSecondWidget(const QString& name, const QString& normalIcon, const QString& selectedIcon,
                         const QString& text, QWidget* page);

    QString menuName() const { return interfaceName_; }
    // The name of the current page; "" while no page is current.
    QString currentSecondName() const;
    const QStringList& secondNames() const { return secondList_; }
    std::int32_t interfaceID() const { return interfaceID_; }
    QStackedWidget* pageStack() const { return stack_; }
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

private:
    void setUp();

    QStackedWidget* stack_;
    // A page without a column deletes it.
    QPointer<ButtonGroup_V> group_;
    std::int32_t interfaceID_;
    QString interfaceName_;
    QStringList secondList_;
};

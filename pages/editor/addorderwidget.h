#pragma once

#include <QMap>
#include <QPair>
#include <QString>

#include "pages/editor/orderediteritem.h"
#include "program/project/widgetmgr.h"
#include "widgets/buttongroup.h"

class OrderEditerButtonGroup;
class QShowEvent;
class QStackedWidget;

// The side-panel page that puts a new order into the open module. The operator finds the order
// among the favourites, in its class or through the search; an order without parameters (and
// the block words) goes in at once, any other opens the parameter form. In front of the order
// pages of the base it keeps two views: 0 the favourites and class lists, 1 one class's orders.
class AddOrderWidget : public OrderEditerItem, public WidgetMgr<ButtonGroup> {
    Q_OBJECT
public:
    explicit AddOrderWidget(QWidget* parent = nullptr);
    ~AddOrderWidget() override;

    void buildPanel(const QString& icon, const QString& title) override;
    void showMainPage() override;
    void itemClicked(const QString& text) override;
    void goBack() override;
    void reloadOrder() override;

    // Whether the open module belongs to a motion thread; the motion and welding classes are
    // offered only then.
    void setMotionThread(bool motion);
    bool motionThread() const { return m_motionThread; }

    void insertOrder(int classIndex, int position);
    void changeCollectionOrder(int index, int collected);
    void refreshCommonList(bool all);
    void findChangeView(const QString& text);

    QStackedWidget* listStack() const { return m_listStack; }
    QStackedWidget* classStack() const { return m_classStack; }
    ButtonGroup* tabRow() const { return m_tabRow; }
    OrderEditerButtonGroup* classList() const { return m_classList; }
    QMap<QString, QPair<int, int>> orderIndex() const { return m_orderIndex; }

signals:
    void insertPackageOrder(int Package_index, int order_index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addOrderClass(const QString& title, const QStringList& names);
    void setListBarsVisible(bool visible);

    QStackedWidget* m_listStack;
    QStackedWidget* m_classStack;
    ButtonGroup* m_tabRow;
    OrderEditerButtonGroup* m_classList;
    QMap<QString, QPair<int, int>> m_orderIndex;
    bool m_motionThread = true;
};

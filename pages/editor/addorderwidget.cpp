/*
 * Lets the operator pick an order and puts it into the module, at once or through the parameter
 * form. A pick comes from the favourites, from a class list or from the search; all three end in
 * insertOrder with a class index and a position in that class. Class lists and search results get
 * there through the signal insertPackageOrder, the favourites by looking up the button's text.
 * m_orderIndex, filled while buildPanel adds the classes, serves the search. The main stack holds
 * this page's two views first and the base's pages behind them.
 */
#include "pages/editor/addorderwidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "catalog/orders/ordermodel.h"
#include "pages/editor/ordercfgwidget.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/editor/ordernamebutton.h"
#include "widgets/scrollareawidget.h"

namespace {

// The main stack's views of this page: the lists, one class, then the order pages.
constexpr int kListsView = 0;
constexpr int kClassView = 1;
constexpr int kFormView = 2;
constexpr int kVarView = 3;

// A vertical scroll area for a button list. The list is made inside the area's content frame and
// put in with putInArea: a list moved in after its buttons were made is styled once more, every
// button of it.
ScrollAreaWidget* listArea(QWidget* parent) {
    auto* area = new ScrollAreaWidget(parent, true, QStringLiteral("ScrollArea"));
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    area->setContentLayout(layout, 0, 0, 0, 0);
    layout->addStretch();
    return area;
}

void putInArea(ScrollAreaWidget* area, QWidget* list) {
    // Index 0 lies above the stretch that listArea added, so the buttons gather at the top of the
    // area.
    static_cast<QBoxLayout*>(area->contentLayout())->insertWidget(0, list);
}

}  // namespace

AddOrderWidget::AddOrderWidget(QWidget* parent)
    : OrderEditerItem(parent, 2),
      m_listStack(new QStackedWidget(stackedWidget_)),
      m_classStack(new QStackedWidget(stackedWidget_)),
      m_tabRow(new ButtonGroup_H(contentWidget_)),
      m_classList(nullptr) {
    // The two views in front shift the base's pages by 2: its page 0, the form, is view 2 here and
    // its page 1 is view 3.
    stackedWidgetOffset_ = 2;
    ScrollAreaWidget* favourites = listArea(m_listStack);
    // The favourites list is still empty: moving it into its area costs nothing.
    putInArea(favourites, buttonGroup_);
    m_listStack->addWidget(favourites);
    ScrollAreaWidget* classes = listArea(m_listStack);
    m_classList = new OrderEditerButtonGroup(classes->contentFrame());
    putInArea(classes, m_classList);
    m_listStack->addWidget(classes);
    connect(this, &BaseOrderEditerItem::buttonGroupClick, this, [this](int index) {
        // A favourite's place in this list says nothing about its place in the catalogue, so the
        // order is found by its name.
        BaseButton* button = buttonGroup_->managedAt(index);
        const QString name = button != nullptr ? button->getText() : QString();
        int group = -1;
        int position = -1;
        if (!OrderModel::getInstance()->findOrder(name, group, position)) {
            LOG_ERROR("[AddOrderWidget::buttonGroupClick] no order of the catalogue, text = {}", name);
            return;
        }
        insertOrder(group, position);
    });
    connect(this, &BaseOrderEditerItem::findChangeText, this, &AddOrderWidget::findChangeView);
    connect(m_classList, &ButtonGroup::buttonGroup, this, [this](int index) {
        setListBarsVisible(true);
        stackedWidget_->setCurrentIndex(kClassView);
        m_classStack->setCurrentIndex(index);
    });
    connect(this, &AddOrderWidget::insertPackageOrder, this, &AddOrderWidget::insertOrder);
    // Connected straight to the method and not through a lambda on purpose of its sender() call:
    // the slot asks the emitting group for the button.
    connect(buttonGroup_, &ButtonGroup::buttonSubGroup, this, &AddOrderWidget::changeCollectionOrder);
}

AddOrderWidget::~AddOrderWidget() = default;

void AddOrderWidget::buildPanel(const QString& icon, const QString& title) {
    OrderEditerItem::buildPanel(icon, title);
    m_tabRow->addStretch();
    m_tabRow->addButton(QStringLiteral("Panel"), qtr("common"));
    m_tabRow->addStretch();
    m_tabRow->addButton(QStringLiteral("Panel"), qtr("classify"));
    m_tabRow->addStretch();
    // The first tab is picked before the connection below exists, so its handler does not run
    // while the stack still lacks the two list views.
    m_tabRow->buttonclicked(0);
    m_tabRow->setRepetition(true);
    connect(m_tabRow, &ButtonGroup::buttonGroup, this, [this](int index) {
        stackedWidget_->setCurrentIndex(kListsView);
        m_listStack->setCurrentIndex(index);
        if (index == 0) {
            refreshCommonList(m_motionThread);
        }
    });
    contentLayout_->insertWidget(0, m_tabRow);
    // Inserted at 0 and 1, the views push the base's pages back by the two places that
    // stackedWidgetOffset_ accounts for.
    stackedWidget_->insertWidget(kListsView, m_listStack);
    stackedWidget_->insertWidget(kClassView, m_classStack);
    OrderModel* orders = OrderModel::getInstance();
    for (const OrderGroup& group : orders->orderGroups()) {
        addOrderClass(group.title, group.orders);
    }
    for (const QString& name : orders->collectionOrders(m_motionThread)) {
        buttonGroup_->addOrderNameButton(QStringLiteral("general"), QString(), name, true);
    }
    stackedWidget_->setCurrentIndex(kListsView);
}

void AddOrderWidget::addOrderClass(const QString& title, const QStringList& names) {
    m_classList->addButton(QStringLiteral("general"), title);
    ScrollAreaWidget* area = listArea(m_classStack);
    auto* group = new OrderEditerButtonGroup(area->contentFrame());
    putInArea(area, group);
    // Taken before the group joins widgets_, so the first class gets 0. The class button, the page
    // in m_classStack and the group must be added in the same order, because one index serves for
    // all three.
    const int classIndex = managedCount();
    OrderModel* orders = OrderModel::getInstance();
    for (int i = 0; i < names.size(); ++i) {
        group->addOrderNameButton(QStringLiteral("general"), QString(), names.at(i),
                                  orders->isCollectionOrder(names.at(i)));
        // A name that occurs in two classes keeps only the later place, since insert replaces the
        // value of a key.
        m_orderIndex.insert(names.at(i), qMakePair(classIndex, i));
    }
    if (!isManaged(group)) {
        widgets_.push_back(group);
    }
    connect(group, &ButtonGroup::buttonGroup, this,
            [this, group](int index) { emit insertPackageOrder(managedIndex(group), index); });
    connect(group, &ButtonGroup::buttonSubGroup, this, &AddOrderWidget::changeCollectionOrder);
    m_classStack->addWidget(area);
}

void AddOrderWidget::showMainPage() {
    setListBarsVisible(true);
    stackedWidget_->setCurrentIndex(kListsView);
    OrderEditerItem::showMainPage();
}

void AddOrderWidget::itemClicked(const QString& text) {
    const auto found = m_orderIndex.constFind(text);
    if (found == m_orderIndex.constEnd()) {
        LOG_ERROR("[AddOrderWidget::viewClick] Instruction matching error;text = {}", text);
        return;
    }
    if (found->first >= -1 && found->second >= 0) {
        emit insertPackageOrder(found->first, found->second);
    }
}

// Steps back by one level. From the lists it leaves the panel; from a class or the form it returns
// to the lists, and the form also clears its input. View 3 returns to the form, and a later view
// goes to returnFrom with the base's own number, for example 4 - 2 = 2.
void AddOrderWidget::goBack() {
    const int view = stackedWidget_->currentIndex();
    if (view <= kListsView) {
        clearInput();
        BaseOrderEditerItem::goBack();
        return;
    }
    if (view == kClassView || view == kFormView) {
        if (view == kFormView) {
            clearInput();
        }
        setListBarsVisible(true);
        stackedWidget_->setCurrentIndex(kListsView);
        return;
    }
    // The order pages go back the way their module button does: to the form, the chooser to
    // the expression it was opened from.
    if (view == kVarView) {
        setBaseCurrentIndex(0);
    } else {
        returnFrom(view - stackedWidgetOffset_);
    }
    setListBarsVisible(false);
}

void AddOrderWidget::reloadOrder() {
    if (!isVisible() || stackedWidget_->currentIndex() != kFormView) {
        return;
    }
    orderCfg_->updateAddWidget();
}

void AddOrderWidget::setMotionThread(bool motion) {
    if (motion == m_motionThread) {
        return;
    }
    m_motionThread = motion;
    refreshCommonList(motion);
    // With the class tab open, a click on it runs the tab handler, which brings back the class
    // list; otherwise the lists view is set directly.
    if (m_listStack->currentIndex() == 1) {
        m_tabRow->clickButton(1);
    } else {
        setListBarsVisible(true);
        stackedWidget_->setCurrentIndex(kListsView);
    }
    emit clearText();
}

void AddOrderWidget::insertOrder(int classIndex, int position) {
    OrderModel* orders = OrderModel::getInstance();
    const QString name = orders->orderName(classIndex, position);
    if (name.isEmpty()) {
        LOG_ERROR("[AddOrderWidget::insertOrder] no order at class = {}, position = {}", classIndex,
                  position);
        return;
    }
    const QStringList parameters = orders->orderParameters(name);
    // Block words go in without the form even when the catalogue gives them parameters.
    if (orders->beginWords().contains(name) || parameters.isEmpty()) {
        orderCfg_->setOrderName(name);
        addOrderConfig(orderText());
        return;
    }
    orderCfg_->loadAddWidget(classIndex, position);
    setListBarsVisible(false);
    stackedWidget_->setCurrentIndex(kFormView);
}

void AddOrderWidget::changeCollectionOrder(int index, int collected) {
    // Works only when called by a signal of a button group; a plain call has no sender and ends
    // here.
    auto* group = qobject_cast<ButtonGroup*>(sender());
    if (group == nullptr) {
        LOG_ERROR("[AddOrderWidget::changeCollectionOrder] buttonGroup is nullptr");
        return;
    }
    BaseButton* button = group->managedAt(index);
    const QString name = button != nullptr ? button->getText() : QString();
    int classIndex = -1;
    int position = -1;
    OrderModel* orders = OrderModel::getInstance();
    if (!orders->findOrder(name, classIndex, position)) {
        LOG_ERROR("[AddOrderWidget::changeCollectionOrder] getOrderIndex faid,ret = {}", false);
        return;
    }
    orders->changeCollectionOrder(classIndex, position, collected > 0);
}

void AddOrderWidget::refreshCommonList(bool all) {
    const QStringList names = OrderModel::getInstance()->collectionOrders(all);
    // Buttons are reused and never deleted. With 3 buttons and 5 names, 3 get new texts and 2 are
    // added; with 5 buttons and 2 names, the last 3 are hidden and wait for a longer list.
    const int reused = std::min(buttonGroup_->managedCount(), static_cast<int>(names.size()));
    for (int i = 0; i < reused; ++i) {
        BaseButton* button = buttonGroup_->managedAt(i);
        button->setTextList({names.at(i), QStringLiteral("1")});
        button->show();
    }
    for (int i = reused; i < names.size(); ++i) {
        buttonGroup_->addOrderNameButton(QStringLiteral("general"), QString(), names.at(i), true);
    }
    for (int i = static_cast<int>(names.size()); i < buttonGroup_->managedCount(); ++i) {
        buttonGroup_->managedAt(i)->hide();
    }
    // The first two classes are offered only when all is true; findChangeView applies the same
    // limit to the search.
    for (int i = 0; i < 2; ++i) {
        if (BaseButton* button = m_classList->managedAt(i)) {
            button->setVisible(all);
        }
    }
}

void AddOrderWidget::findChangeView(const QString& text) {
    clearFindItems();
    if (text.isEmpty()) {
        return;
    }
    LOG_DEBUG("[AddOrderWidget::findChangeView] find text = {}", text);
    for (auto it = m_orderIndex.constBegin(); it != m_orderIndex.constEnd(); ++it) {
        // Class indexes 0 and 1 are found only for a motion thread, matching the two buttons that
        // refreshCommonList hides.
        if ((it->first > 1 || m_motionThread) && it.key().contains(text, Qt::CaseInsensitive)) {
            addFindItem(it.key());
        }
    }
}

void AddOrderWidget::showEvent(QShowEvent* event) {
    OrderEditerItem::showEvent(event);
    // The view is read before the bars change and set again afterwards, so showing the page leaves
    // the operator where he was. The bars belong to views 0 and 1 only.
    const int view = stackedWidget_->currentIndex();
    setListBarsVisible(view < kFormView);
    stackedWidget_->setCurrentIndex(view);
}

void AddOrderWidget::setListBarsVisible(bool visible) {
    m_tabRow->setVisible(visible);
    if (searchBar_ != nullptr) {
        searchBar_->setVisible(visible);
    }
}

/*
 * Builds a fixed-width panel around a page stack and steers which page shows. A tap reaches
 * buttonGroup(), which has item() make the panel if needed, asks it whether it may open, and then
 * switches the stack; the panel's back function returns to the list. List entries and stack pages
 * are numbered in step, so adding one without the other would make every later tap open the wrong
 * page.
 */
#include "pages/editor/orderediter.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "pages/editor/baseorderediteritem.h"
#include "pages/editor/orderediterbutton.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "widgets/scrollareawidget.h"

OrderEditer::OrderEditer(QWidget* parent)
    : QFrame(parent), layout_(new QVBoxLayout(this)), stackedWidget_(new QStackedWidget(this)) {
    setObjectName("SecondWidgetMain");
    setFixedWidth(320);
    layout_->setSpacing(0);
    layout_->setContentsMargins(10, 0, 0, 0);

    // Each widget is made inside the one it stays in: a widget moved later is styled again, all
    // of its children with it.
    auto* list = new ScrollAreaWidget(stackedWidget_, true, "ScrollArea");
    auto* listLayout = new QVBoxLayout;
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(0, 0, 0, 0);
    list->setContentLayout(listLayout, 0, 9, 9, 5);
    buttonGroup_ = new OrderEditerButtonGroup(list->contentFrame());
    buttonGroup_->setObjectName("SecondWidgetMain");
    buttonGroup_->getLayout()->setSpacing(0);
    listLayout->addWidget(buttonGroup_);
    listLayout->addStretch();
    stackedWidget_->addWidget(list);
    layout_->addWidget(stackedWidget_);

    // The keys are the translated captions, so addItem and addLazyItem find an icon only for a
    // name that reads the same as the translation made here.
    itemIcons_.insert(QCoreApplication::translate("QObject", "appStatement"),
                      ":/image/svg/code/order_statement.svg");
    itemIcons_.insert(QCoreApplication::translate("QObject", "funcAdmin"), ":/image/svg/code/order_demo.svg");
    itemIcons_.insert(QCoreApplication::translate("QObject", "addOrder"), ":/image/svg/code/neworder.svg");
    itemIcons_.insert(QCoreApplication::translate("QObject", "changeOrder"),
                      ":/image/svg/code/order_change.svg");
    itemIcons_.insert(QCoreApplication::translate("QObject", "compileFunc"),
                      ":/image/svg/code/order_compile.svg");
    itemIcons_.insert(QCoreApplication::translate("QObject", "debugDunc"),
                      ":/image/svg/code/order_debug.svg");

    connect(buttonGroup_, &ButtonGroup::buttonGroup, this, &OrderEditer::buttonGroup);
}

OrderEditer::~OrderEditer() = default;

bool OrderEditer::addItem(const QString& name, BaseOrderEditerItem* panel) {
    if (panel == nullptr) {
        return false;
    }
    const auto icon = itemIcons_.constFind(name);
    if (icon == itemIcons_.constEnd()) {
        return false;
    }
    panel->setGoBackFunction([this] {
        stackedWidget_->setCurrentIndex(0);
        emit showEditerWidget();
    });
    panel->buildPanel(icon.value(), name);
    buttonGroup_->addOrderEditerButton("general", icon.value(), name, 50);
    stackedWidget_->addWidget(panel);
    return true;
}

bool OrderEditer::addLazyItem(const QString& name, std::function<BaseOrderEditerItem*()> make,
                              std::function<void(BaseOrderEditerItem*)> made) {
    const auto icon = itemIcons_.constFind(name);
    if (!make || icon == itemIcons_.constEnd()) {
        return false;
    }
    buttonGroup_->addOrderEditerButton("general", icon.value(), name, 50);
    // An empty place keeps the stack's order: entry n is page n + 1 whether made or not.
    auto* place = new QWidget(stackedWidget_);
    stackedWidget_->addWidget(place);
    // The key is the list entry, not the page. With the list and the first place in the stack,
    // count() is 2 and the key is 0.
    lazyItems_.insert(stackedWidget_->count() - 2, LazyItem{name, std::move(make), std::move(made)});
    return true;
}

bool OrderEditer::isItemMade(int index) const {
    return index >= 0 && index + 1 < stackedWidget_->count() && !lazyItems_.contains(index);
}

BaseOrderEditerItem* OrderEditer::item(int index) {
    if (index < 0 || index + 1 >= stackedWidget_->count()) {
        return nullptr;
    }
    const auto lazy = lazyItems_.find(index);
    if (lazy != lazyItems_.end()) {
        // Copied because erasing destroys the stored entry. It is erased before make runs, so a
        // nested item() call for the same index cannot start a second build.
        const LazyItem made = lazy.value();
        lazyItems_.erase(lazy);
        BaseOrderEditerItem* panel = made.make();
        if (panel == nullptr) {
            return nullptr;
        }
        panel->setGoBackFunction([this] {
            stackedWidget_->setCurrentIndex(0);
            emit showEditerWidget();
        });
        panel->buildPanel(itemIcons_.value(made.name), made.name);
        QWidget* place = stackedWidget_->widget(index + 1);
        // Noted before the swap, because removing the current page makes the stack choose another
        // one.
        const bool current = stackedWidget_->currentWidget() == place;
        // The panel goes in ahead of the place, which moves to index + 2. Taking the place out
        // then gives the later pages their old numbers back. removeWidget does not delete, hence
        // the explicit delete.
        stackedWidget_->insertWidget(index + 1, panel);
        stackedWidget_->removeWidget(place);
        delete place;
        if (current) {
            stackedWidget_->setCurrentWidget(panel);
        }
        // Runs last, so a call to item(index) from inside it already gets the finished panel.
        if (made.made) {
            made.made(panel);
        }
        return panel;
    }
    return qobject_cast<BaseOrderEditerItem*>(stackedWidget_->widget(index + 1));
}

void OrderEditer::buttonGroup(int index) {
    LOG_DEBUG("[OrderEditer::buttonGroup] index = {}", index);
    // Called for its effect only: it may replace the place, so the page is read from the stack
    // afterwards.
    item(index);
    QWidget* page = stackedWidget_->widget(index + 1);
    if (page == nullptr) {
        return;
    }
    if (auto* panel = qobject_cast<BaseOrderEditerItem*>(page)) {
        // A panel that declines leaves the page shown so far in view.
        if (!panel->aboutToOpen()) {
            return;
        }
    }
    stackedWidget_->setCurrentWidget(page);
}

bool OrderEditer::selectItem(int index) {
    if (index < 0) {
        stackedWidget_->setCurrentIndex(0);
        return false;
    }
    return buttonGroup_->clickButton(index);
}

void OrderEditer::showAllMainPages() {
    // Reaches only panels that exist; lazy entries not yet opened are neither made nor remembered
    // for later.
    for (BaseOrderEditerItem* panel : stackedWidget_->findChildren<BaseOrderEditerItem*>()) {
        panel->showMainPage();
    }
}

// Takes a stack page, not a list entry: 0 is the list and 1 the first entry. It neither makes a
// lazy panel nor calls aboutToOpen().
bool OrderEditer::setCurrentPage(int index) {
    if (index < 0 || index >= stackedWidget_->count()) {
        return false;
    }
    stackedWidget_->setCurrentIndex(index);
    return true;
}

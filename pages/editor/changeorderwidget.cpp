#include "pages/editor/changeorderwidget.h"

#include <QStackedWidget>

#include "pages/editor/ordercfgwidget.h"

ChangeOrderWidget::ChangeOrderWidget(QWidget* parent) : OrderEditerItem(parent, 0) {
    addMode_ = 0;
}

ChangeOrderWidget::~ChangeOrderWidget() = default;

bool ChangeOrderWidget::aboutToOpen() {
    // A row without an order leaves the form empty; the page opens all the same.
    orderCfg_->loadChangeWidget();
    return true;
}

QWidget* ChangeOrderWidget::createSearchBar() {
    return nullptr;
}

void ChangeOrderWidget::goBack() {
    const int view = stackedWidget_->currentIndex();
    if (view < 0) {
        return;
    }
    if (view == 0) {
        clearInput();
        BaseOrderEditerItem::goBack();
        return;
    }
    // From every order page back to the form, the editor shown again.
    setBaseCurrentIndex(0);
}

void ChangeOrderWidget::reloadOrder() {
    if (!isVisible() || stackedWidget_->currentIndex() != 0) {
        return;
    }
    orderCfg_->loadChangeWidget();
}

/*
 * Shows the order form with no search bar and no views in front; going back runs the panel's
 * stored function directly.
 */
#include "pages/editor/changeorderwidget.h"

ChangeOrderWidget::ChangeOrderWidget(QWidget* parent) : OrderEditerItem(parent, 0) {}

ChangeOrderWidget::~ChangeOrderWidget() = default;

bool ChangeOrderWidget::aboutToOpen() {
    return true;
}

QWidget* ChangeOrderWidget::createSearchBar() {
    return nullptr;
}

void ChangeOrderWidget::goBack() {
    BaseOrderEditerItem::goBack();
}

void ChangeOrderWidget::reloadOrder() {}

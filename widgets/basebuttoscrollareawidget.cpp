/*
 * Turns each text row of a paged list into a button in the container; rows under four fields are
 * skipped.
 */
#include "widgets/basebuttoscrollareawidget.h"

#include "widgets/buttongroup.h"

BaseButtoScrollAreaWidget::BaseButtoScrollAreaWidget(const QString& name, int pageSize, int step,
                                                     QWidget* parent)
    : DynamicScrollAreaWidget(pageSize, step, parent), name_(name) {}

void BaseButtoScrollAreaWidget::createItemWidget(const QStringList& row, int index) {
    if (row.size() < 4) {
        return;
    }
    // Pictures go before texts here, the reverse of the row's order.
    container_->addButton(name_, row.at(2), row.at(3), row.at(0), row.at(1), index);
}

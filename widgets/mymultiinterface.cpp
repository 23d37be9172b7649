/*
 * Lays out one parameter grid per group: each is built, placed in the next cell of the shared
 * layout and then registered with the widget manager.
 */
#include "widgets/mymultiinterface.h"

#include <QGridLayout>

#include "widgets/gridwidget.h"

MyMultiInterface::MyMultiInterface(const std::vector<QString>& groups, QWidget* parent)
    : QWidget(parent), groups_(groups), gridLayout_(new QGridLayout(this)) {
    gridLayout_->setContentsMargins(0, 0, 0, 0);
    gridLayout_->setHorizontalSpacing(0);
    gridLayout_->setVerticalSpacing(5);
    resize(600, 480);
}

bool MyMultiInterface::createGridWidgets() {
    for (const QString& group : groups_) {
        auto* grid = new GridWidget_V(group, this);
        grid->build(false);
        addGridWidget(grid);
    }
    return true;
}

bool MyMultiInterface::addGridWidget(QWidget* widget) {
    if (!cursor_.place(gridLayout_, widget, columns_)) {
        return false;
    }
    if (auto* grid = qobject_cast<GridWidget*>(widget)) {
        // A grid that is added again is not listed twice; widgets of other types are placed but
        // not managed.
        if (!isManaged(grid)) {
            widgets_.push_back(grid);
        }
    }
    return true;
}

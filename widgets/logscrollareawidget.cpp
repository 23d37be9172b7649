/*
 * Holds the log rows for the inherited paging: a new set goes back to the top, to one page and to
 * the order by time.
 */
#include "widgets/logscrollareawidget.h"

#include <algorithm>

#include "widgets/buttongroup.h"

namespace {
constexpr int kTimeColumn = 3;
}

LogScrollAreaWidget::LogScrollAreaWidget(int pageSize, int step, QWidget* parent)
    : DynamicScrollAreaWidget(pageSize, step, parent) {}

void LogScrollAreaWidget::setItems(const Rows& rows) {
    rows_ = rows;
    scrollToTop();
    shown_ = pageSize_;
    sortItems(kTimeColumn, false);
}

void LogScrollAreaWidget::createItemWidget(const QStringList& row, int index) {
    // Short rows are skipped without an item, so the at() calls below stay in range.
    if (row.size() < 5) {
        return;
    }
    container_->addEventLogItem(QStringLiteral("language"), row.at(0).toInt(), row.at(1).toInt(), row.at(2),
                                row.at(3), index > 0, 40);
}

void LogScrollAreaWidget::showEvent(QShowEvent* event) {
    ScrollAreaWidget::showEvent(event);
    // 12 rows with a page of 50 give 12, 200 rows give 50.
    shown_ = std::min(static_cast<int>(rows_.size()), pageSize_);
    showRows(shown_);
}

void LogScrollAreaWidget::hideEvent(QHideEvent* event) {
    ScrollAreaWidget::hideEvent(event);
}

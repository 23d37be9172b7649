/*
 * Takes over painting for selected cells of the value column and passes the others to
 * QStyledItemDelegate, colouring the text by comparing it with the view's copy of the stored
 * value.
 */
#include "pages/settings/weldparatabledelegate.h"

#include <QPainter>

#include "pages/settings/weldparatableview.h"

WeldParaTableDelegate::WeldParaTableDelegate(WeldParaTableView* view)
    : QStyledItemDelegate(view), view_(view) {}

void WeldParaTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    if (view_ == nullptr || !(option.state & QStyle::State_Selected) ||
        index.column() != WeldParaTableView::CurrentColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    // The stored values are kept per load; a paint reads no file.
    const QString stored =
        view_->weldVarName().value().isEmpty() ? QString() : view_->storedText(index.row());
    // The painter is shared between cells, so the pen set here must not carry over into the next
    // one.
    painter->save();
    painter->fillRect(option.rect, CustomDelegate::kSelectionFill);
    painter->setPen(stored != text ? Qt::red : Qt::black);
    painter->drawText(option.rect, Qt::AlignCenter, text);
    painter->restore();
}

/*
 * Draws the selected cells of column 1 itself and leaves the others to the base class. The
 * reference text is fetched from the view at each paint, so the colour follows the stored values
 * without a notification.
 */
#include "pages/settings/handpulseconfigdelegate.h"

#include <QPainter>

#include "pages/settings/handpulseconfigview.h"

HandPulseConfigDelegate::HandPulseConfigDelegate(HandPulseConfigView* view)
    : QStyledItemDelegate(view), view_(view) {}

void HandPulseConfigDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    if (!(option.state & QStyle::State_Selected) || index.column() != 1) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QStringList stored = view_->pulseValues();
    // Row 0 is the title, so row 1 compares with entry 0. A row without a stored entry compares
    // with an empty text.
    const int entry = index.row() - 1;
    const QString reference = entry >= 0 && entry < stored.size() ? stored.at(entry) : QString();
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    painter->setPen(reference == text ? Qt::black : Qt::red);
    painter->fillRect(option.rect, QColor(0, 140, 214, 76));
    painter->drawText(option.rect, Qt::AlignCenter, text);
    painter->restore();
}

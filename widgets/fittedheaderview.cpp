#include "widgets/fittedheaderview.h"

#include <QPainter>
#include <QStyle>

FittedHeaderView::FittedHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {}

TextFit FittedHeaderView::fitTitle(int logicalIndex, int width) const {
    const QString title = model() != nullptr
                              ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
                              : QString();
    // Titles of two lines keep the face; the header's height is made for them.
    if (title.contains(QLatin1Char('\n'))) {
        return {title, 1.0, facePixels(font())};
    }
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return fitText(title, font(), width - 2 * margin);
}

TextFit FittedHeaderView::sectionFit(int logicalIndex) const {
    return fitTitle(logicalIndex, orientation() == Qt::Horizontal ? sectionSize(logicalIndex) : width());
}

void FittedHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const TextFit fit = fitTitle(logicalIndex, rect.width());
    if (!fit.shrunk()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // The section drawn at the scale onto the same place: a style sheet's face would win over a
    // smaller one set on the painter.
    painter->save();
    painter->scale(fit.scale, fit.scale);
    QHeaderView::paintSection(painter, unscaledRect(rect, fit.scale), logicalIndex);
    painter->restore();
}

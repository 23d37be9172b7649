#include "widgets/elidedheaderview.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolTip>
#include <algorithm>
#include <vector>

ElidedHeaderView::ElidedHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    // As the table's own headers are made.
    setSectionsClickable(true);
    setHighlightSections(true);
    setTextElideMode(Qt::ElideRight);
}

bool ElidedHeaderView::isSectionElided(int logicalIndex) const {
    if (model() == nullptr || isSectionHidden(logicalIndex)) {
        return false;
    }
    const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (text.isEmpty()) {
        return false;
    }
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.text = text;
    const int size = sectionSize(logicalIndex);
    option.rect = orientation() == Qt::Horizontal ? QRect(0, 0, size, height()) : QRect(0, 0, width(), size);
    // QHeaderView paints the text cut to the label's room less twice the header margin.
    const int room = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width() -
                     2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    }
    return widest > room;
}

void ElidedHeaderView::setSectionsFitTexts(bool on) {
    fitTexts_ = on;
    if (on) {
        fitSections();
    } else {
        setSectionResizeMode(QHeaderView::Stretch);
    }
}

void ElidedHeaderView::fitSections() {
    if (!fitTexts_ || orientation() != Qt::Horizontal || count() == 0) {
        return;
    }
    auto* view = qobject_cast<QAbstractItemView*>(parentWidget());
    std::vector<int> needs;
    int total = 0;
    int shown = 0;
    for (int i = 0; i < count(); ++i) {
        int need = 0;
        if (!isSectionHidden(i)) {
            need = std::max(sectionSizeFromContents(i).width(), minimumSectionSize());
            if (view != nullptr) {
                need = std::max(need, view->sizeHintForColumn(i));
            }
            ++shown;
        }
        needs.push_back(need);
        total += need;
    }
    const int room = viewport()->width();
    if (shown == 0 || room <= 0) {
        setSectionResizeMode(QHeaderView::Stretch);
        return;
    }
    setSectionResizeMode(QHeaderView::Fixed);
    if (total > room) {
        // Too little room: the widest sections give up the same width, so that as few texts as
        // possible are cut, and by as little.
        int cap = room;
        while (cap > 0) {
            int sum = 0;
            for (int need : needs) {
                sum += std::min(need, cap);
            }
            if (sum <= room) {
                break;
            }
            --cap;
        }
        int rest = room;
        for (int i = 0; i < count(); ++i) {
            if (!isSectionHidden(i)) {
                const int size = std::min(needs[static_cast<std::size_t>(i)], cap);
                resizeSection(i, size);
                rest -= size;
            }
        }
        // What the whole pixels leave goes to the last section.
        for (int i = count() - 1; i >= 0 && rest > 0; --i) {
            if (!isSectionHidden(i)) {
                resizeSection(i, sectionSize(i) + rest);
                break;
            }
        }
        return;
    }
    int rest = room - total;
    int left = shown;
    for (int i = 0; i < count(); ++i) {
        if (isSectionHidden(i)) {
            continue;
        }
        const int share = rest / left;
        resizeSection(i, needs[static_cast<std::size_t>(i)] + share);
        rest -= share;
        --left;
    }
}

void ElidedHeaderView::resizeEvent(QResizeEvent* event) {
    QHeaderView::resizeEvent(event);
    fitSections();
}

QSize ElidedHeaderView::sectionSizeFromContents(int logicalIndex) const {
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    size.rwidth() += 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return size;
}

void ElidedHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (isSectionElided(logicalIndex)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // QHeaderView would cut a text of two lines that fits as if it were one long line. The mode
    // is a plain setting read while painting.
    auto* self = const_cast<ElidedHeaderView*>(this);
    const Qt::TextElideMode mode = textElideMode();
    self->setTextElideMode(Qt::ElideNone);
    QHeaderView::paintSection(painter, rect, logicalIndex);
    self->setTextElideMode(mode);
}

bool ElidedHeaderView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && model() != nullptr) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int logical = logicalIndexAt(help->pos());
        if (logical >= 0 && !model()->headerData(logical, orientation(), Qt::ToolTipRole).isValid()) {
            if (isSectionElided(logical)) {
                QToolTip::showText(help->globalPos(),
                                   model()->headerData(logical, orientation(), Qt::DisplayRole).toString(),
                                   viewport());
            } else {
                QToolTip::hideText();
            }
            return true;
        }
    }
    return QHeaderView::viewportEvent(event);
}

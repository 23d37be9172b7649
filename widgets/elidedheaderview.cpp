#include "widgets/elidedheaderview.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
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

int ElidedHeaderView::labelRoom(int logicalIndex, const QRect& rect) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.rect = rect;
    // QHeaderView paints the text cut to the label's room less twice the header margin.
    return style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width() -
           2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
}

TextFit ElidedHeaderView::fitTitle(int logicalIndex, const QString& text) const {
    const int size = sectionSize(logicalIndex);
    const QRect rect = orientation() == Qt::Horizontal ? QRect(0, 0, size, height()) : QRect(0, 0, width(), size);
    const int room = labelRoom(logicalIndex, rect);
    // A vertical header paints in the face of its own style sheet, which font() does not tell: it
    // keeps its face. QHeaderView would cut a text of several lines as if it were one long line,
    // so that a title over its unit would lose the unit even where it fits: each line is cut on
    // its own.
    if (orientation() != Qt::Horizontal || text.contains(QLatin1Char('\n'))) {
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines) {
            line = fontMetrics().elidedText(line, textElideMode(), room);
        }
        return {lines.join(QLatin1Char('\n')), 1.0, facePixels(font())};
    }
    return fitText(text, font(), room);
}

bool ElidedHeaderView::isSectionElided(int logicalIndex) const {
    if (model() == nullptr || isSectionHidden(logicalIndex)) {
        return false;
    }
    const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    return !text.isEmpty() && fitTitle(logicalIndex, text).text != text;
}

qreal ElidedHeaderView::sectionScale(int logicalIndex) const {
    if (model() == nullptr || isSectionHidden(logicalIndex)) {
        return 1.0;
    }
    const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    return text.isEmpty() ? 1.0 : fitTitle(logicalIndex, text).scale;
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
        // Too little room: the widest section alone gives up what is missing when it can keep a
        // usable width, so that one text is cut; else the widest give up the same width.
        const auto widest = std::max_element(needs.begin(), needs.end());
        int cap = room;
        if (*widest - (total - room) >= minimumSectionSize()) {
            *widest -= total - room;
        } else {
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
    const QString text = model() != nullptr
                             ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
                             : QString();
    if (!text.contains(QLatin1Char('\n'))) {
        const qreal scale = sectionScale(logicalIndex);
        if (scale >= 1.0) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        // The section drawn at the scale onto the same place: a style sheet's face would win over
        // a smaller one set on the painter.
        painter->save();
        painter->scale(scale, scale);
        QHeaderView::paintSection(painter, unscaledRect(rect, scale), logicalIndex);
        painter->restore();
        return;
    }
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.textAlignment = defaultAlignment();
    option.orientation = orientation();
    option.position = count() == 1                               ? QStyleOptionHeader::OnlyOneSection
                      : visualIndex(logicalIndex) == 0           ? QStyleOptionHeader::Beginning
                      : visualIndex(logicalIndex) == count() - 1 ? QStyleOptionHeader::End
                                                                 : QStyleOptionHeader::Middle;
    option.text = fitTitle(logicalIndex, text).text;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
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

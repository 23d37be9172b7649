/*
 * Lays out and paints a table header so that titles and cells get the width they need. Model
 * changes and resizes of the table's viewport lead to one deferred fit, while a resize of the
 * header itself fits at once. A fit first measures a need and a floor for each visible section,
 * then either shares out the spare room or takes the shortage from what lies between need and
 * floor. Painting, tips and the elision test share one title measurement, so what is drawn and
 * what the tip reports stay in step.
 */
#include "widgets/elidedheaderview.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "widgets/freetext.h"

ElidedHeaderView::ElidedHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    // As the table's own headers are made.
    setSectionsClickable(true);
    setHighlightSections(true);
    // fitTitle reads this mode back where it cuts lines itself, in vertical headers and in titles
    // of several lines.
    setTextElideMode(Qt::ElideRight);
    // The table's width decides, also while the header itself is hidden.
    if (auto* view = qobject_cast<QAbstractItemView*>(parent);
        view != nullptr && orientation == Qt::Horizontal) {
        // A hidden header gets no resize of its own to react to, so the view's viewport is watched
        // instead. The parent has to be the item view itself for this; with another parent no
        // filter is installed.
        view->viewport()->installEventFilter(this);
    }
}

// Watches without consuming: the event goes on to the base class in every case. The fit is only
// scheduled here because a filter runs before the viewport has handled its own resize.
bool ElidedHeaderView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && fitTexts_ && parentWidget() != nullptr) {
        auto* view = qobject_cast<QAbstractItemView*>(parentWidget());
        if (view != nullptr && watched == view->viewport()) {
            scheduleFit();
        }
    }
    return QHeaderView::eventFilter(watched, event);
}

// Asks the style for the label's rectangle in a section of this size, then takes off the margins
// the base class keeps on both sides of the text. The result must match what the base class really
// leaves, or titles would be judged whole and then painted cut.
int ElidedHeaderView::labelRoom(int logicalIndex, const QRect& rect) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.rect = rect;
    // QHeaderView paints the text cut to the label's room less twice the header margin.
    return style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width() -
           2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
}

// Works from the section's present size, so the answer changes with each resize. The returned text
// differs from the given one only where something had to be cut, which is what isSectionElided
// relies on.
TextFit ElidedHeaderView::fitTitle(int logicalIndex, const QString& text) const {
    const int size = sectionSize(logicalIndex);
    const QRect rect =
        orientation() == Qt::Horizontal ? QRect(0, 0, size, height()) : QRect(0, 0, width(), size);
    const int room = labelRoom(logicalIndex, rect);
    // A vertical header keeps its face. QHeaderView would cut a text of several lines as if it
    // were one long line, so that a title over its unit would lose the unit even where it fits:
    // the lines share the face their widest needs, and each is cut on its own only where even the
    // smallest face is too wide.
    if (orientation() != Qt::Horizontal || text.contains(QLatin1Char('\n'))) {
        QStringList lines = text.split(QLatin1Char('\n'));
        // Scale 1.0 stands for a vertical header, which skips the search for a smaller face and
        // goes straight to cutting its lines.
        TextFit fit{QString(), 1.0, facePixels(font())};
        if (orientation() == Qt::Horizontal) {
            const auto widest =
                std::max_element(lines.cbegin(), lines.cend(), [this](const QString& a, const QString& b) {
                    return fontMetrics().horizontalAdvance(a) < fontMetrics().horizontalAdvance(b);
                });
            const TextFit widestFit = fitText(*widest, font(), room);
            fit.scale = widestFit.scale;
            fit.pixels = widestFit.pixels;
        }
        // The font metrics measure the unscaled face, so the room is converted to that measure
        // first. With 80 pixels of room and a scale of 0.8, a line may be 100 unscaled pixels wide
        // before it is cut.
        const int roomInFace = static_cast<int>(room / fit.scale);
        for (QString& line : lines) {
            line = fontMetrics().elidedText(line, textElideMode(), roomInFace);
        }
        fit.text = lines.join(QLatin1Char('\n'));
        return fit;
    }
    return fitText(text, font(), room);
}

// A title that is merely drawn smaller does not count as elided, since its text comes back
// unchanged. Hidden sections and empty titles are never elided.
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

// The flag has to be set before fitSections is called, because that returns at once while it is
// off. Switching off hands the sizes back to the base class's even stretching.
void ElidedHeaderView::setSectionsFitTexts(bool on) {
    fitTexts_ = on;
    if (on) {
        fitSections();
    } else {
        setSectionResizeMode(QHeaderView::Stretch);
    }
}

// The old model's connections are dropped first; otherwise a model no longer shown would go on
// triggering fits. With a null model nothing new is connected, and disconnecting the old handles
// again on the next call does no harm.
void ElidedHeaderView::setModel(QAbstractItemModel* model) {
    for (QMetaObject::Connection& connection : modelConnections_) {
        disconnect(connection);
    }
    QHeaderView::setModel(model);
    if (model == nullptr) {
        return;
    }
    // New rows, values and titles can need other widths.
    modelConnections_[0] =
        connect(model, &QAbstractItemModel::dataChanged, this, &ElidedHeaderView::scheduleFit);
    modelConnections_[1] =
        connect(model, &QAbstractItemModel::rowsInserted, this, &ElidedHeaderView::scheduleFit);
    modelConnections_[2] =
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ElidedHeaderView::scheduleFit);
    modelConnections_[3] =
        connect(model, &QAbstractItemModel::modelReset, this, &ElidedHeaderView::scheduleFit);
    modelConnections_[4] =
        connect(model, &QAbstractItemModel::columnsInserted, this, &ElidedHeaderView::scheduleFit);
}

// Collapses a burst of changes into one fit: fifty dataChanged signals in a row start a single
// zero timer, which fires once control is back in the event loop. The header is the timer's
// context, so a destroyed header is not called.
void ElidedHeaderView::scheduleFit() {
    if (!fitTexts_ || fitPending_) {
        return;
    }
    fitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the fit, so that a change arriving during it can schedule another one.
        fitPending_ = false;
        fitSections();
    });
}

// The smallest width never exceeds the whole one and never falls below the minimum section size.
// fitSections needs that order, as it treats the difference as width the section can give up.
int ElidedHeaderView::titleWidth(int logicalIndex, bool smallest) const {
    const int whole = std::max(sectionSizeFromContents(logicalIndex).width(), minimumSectionSize());
    if (!smallest || model() == nullptr) {
        return whole;
    }
    const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (text.isEmpty()) {
        return whole;
    }
    // A title of several lines shrinks with its widest line.
    QString widest;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (fontMetrics().horizontalAdvance(line) > fontMetrics().horizontalAdvance(widest)) {
            widest = line;
        }
    }
    // Only the text part shrinks; margins and whatever else the section holds keep their width. A
    // whole width of 120 with a widest line of 90 and a floor of 60 for that line gives 120 - 90 +
    // 60 = 90.
    const int shrunk = whole - fontMetrics().horizontalAdvance(widest) + floorWidth(widest, font());
    return std::max(minimumSectionSize(), std::min(whole, shrunk));
}

namespace {

// Titles spread over several columns stand in a table's first rows.
constexpr int kSpannedRowsMeasured = 4;

// The width the cells of a column in sight need: a cell spread over several columns counts for
// none of them, a widget in a cell with its own width.
int cellsWidth(const QAbstractItemView* view, int column) {
    // Views that are not tables, or have no model yet, fall back to the view's own column hint.
    const auto* table = qobject_cast<const QTableView*>(view);
    if (table == nullptr || table->model() == nullptr) {
        return view->sizeHintForColumn(column);
    }
    const int rows = table->model()->rowCount(table->rootIndex());
    const int first = std::max(0, table->rowAt(0));
    int last = table->rowAt(table->viewport()->height());
    // rowAt gives -1 when the rows end above the bottom of the viewport; the last row is then the
    // limit. In an empty table this leaves -1, the loop does not run and the width is 0.
    last = last < 0 ? rows - 1 : last;
    int widest = 0;
    for (int row = first; row <= last && row < rows; ++row) {
        if (table->isRowHidden(row) || table->columnSpan(row, column) > 1) {
            continue;
        }
        const QModelIndex index = table->model()->index(row, column, table->rootIndex());
        int width = table->sizeHintForIndex(index).width();
        if (const QWidget* widget = table->indexWidget(index)) {
            width = std::max(width, widget->sizeHint().width());
        }
        widest = std::max(widest, width + (table->showGrid() ? 1 : 0));
    }
    return widest;
}

}  // namespace

// Both vectors are indexed by logical section. For each visible section the floor is at most the
// need, and the span step adds the same amount to both, so their difference is kept.
void ElidedHeaderView::sectionNeeds(std::vector<int>& needs, std::vector<int>& floors) const {
    const auto* view = qobject_cast<const QAbstractItemView*>(parentWidget());
    needs.assign(static_cast<std::size_t>(count()), 0);
    floors.assign(static_cast<std::size_t>(count()), 0);
    for (int i = 0; i < count(); ++i) {
        if (isSectionHidden(i)) {
            continue;
        }
        const auto at = static_cast<std::size_t>(i);
        const bool free = view != nullptr && isFreeTextColumn(view, i);
        const int cells = view != nullptr ? cellsWidth(view, i) : 0;
        needs[at] = std::max(titleWidth(i, false), cells);
        // A free text column may go below its cells' width, down to its smallest title; other
        // columns keep their cells whole.
        floors[at] = free ? titleWidth(i, true) : std::max(titleWidth(i, true), cells);
    }
    // A cell spread over several columns: the last of them takes what the others leave it short.
    const auto* table = qobject_cast<const QTableView*>(view);
    if (table == nullptr || table->model() == nullptr) {
        return;
    }
    const int rows = table->model()->rowCount(table->rootIndex());
    for (int row = 0; row < rows && row < kSpannedRowsMeasured; ++row) {
        for (int column = 0; column < count(); ++column) {
            const int span = table->columnSpan(row, column);
            if (span <= 1 || column + span > count()) {
                continue;
            }
            const QModelIndex index = table->model()->index(row, column, table->rootIndex());
            const int need = table->sizeHintForIndex(index).width();
            int have = 0;
            for (int i = column; i < column + span; ++i) {
                have += needs[static_cast<std::size_t>(i)];
            }
            const auto last = static_cast<std::size_t>(column + span - 1);
            // If two columns need 40 and 50 and the cell across them needs 120, the second grows
            // by 30 to 80. Raising the floor too keeps a later shrink from taking this width back.
            needs[last] += std::max(0, need - have);
            floors[last] += std::max(0, need - have);
            // Skips the columns the cell covers; with the loop's own step the next one looked at
            // is the first after the span.
            column += span - 1;
        }
    }
}

int ElidedHeaderView::leastLength() const {
    return leastLength_;
}

void ElidedHeaderView::fitSections() {
    if (!fitTexts_ || orientation() != Qt::Horizontal || count() == 0) {
        return;
    }
    auto* view = qobject_cast<QAbstractItemView*>(parentWidget());
    // What each section needs, and the least it can do with.
    std::vector<int> needs;
    std::vector<int> floors;
    sectionNeeds(needs, floors);
    int total = 0;
    int least = 0;
    int shown = 0;
    for (int i = 0; i < count(); ++i) {
        if (!isSectionHidden(i)) {
            total += needs[static_cast<std::size_t>(i)];
            least += floors[static_cast<std::size_t>(i)];
            ++shown;
        }
    }
    if (least != leastLength_) {
        // Stored before the parent is told, so that leastLength already gives the new value when
        // the table is asked for its size. Notifying only on a change avoids needless layout
        // passes.
        leastLength_ = least;
        // The table asks for another width.
        if (parentWidget() != nullptr) {
            parentWidget()->updateGeometry();
        }
    }
    const int room = view != nullptr ? view->viewport()->width() : viewport()->width();
    if (shown == 0 || room <= 0) {
        setSectionResizeMode(QHeaderView::Stretch);
        return;
    }
    // In Stretch mode the base class works out the sizes itself, so the mode must change before
    // resizeSection can set them.
    setSectionResizeMode(QHeaderView::Fixed);
    std::vector<int> sizes = needs;
    if (total > room) {
        // What is missing comes first from the free texts, then from the titles that shrink,
        // each in proportion to what it can give, so that the titles share one smaller face.
        int missing = total - room;
        // The second pass runs only for what the free texts could not cover. If both passes
        // together fall short, missing stays above 0 and each section ends at its floor.
        for (const bool freeTexts : {true, false}) {
            int spare = 0;
            for (int i = 0; i < count(); ++i) {
                const auto at = static_cast<std::size_t>(i);
                if (!isSectionHidden(i) && (view != nullptr && isFreeTextColumn(view, i)) == freeTexts) {
                    spare += sizes[at] - floors[at];
                }
            }
            if (spare <= 0 || missing <= 0) {
                continue;
            }
            const int taken = std::min(missing, spare);
            int left = taken;
            for (int i = 0; i < count() && left > 0; ++i) {
                const auto at = static_cast<std::size_t>(i);
                if (isSectionHidden(i) || (view != nullptr && isFreeTextColumn(view, i)) != freeTexts) {
                    continue;
                }
                const int can = sizes[at] - floors[at];
                // The share is rounded up and capped by what is still to be taken, so the pass
                // takes exactly its amount. To take 41 from sections that can give 30 and 50, the
                // first gives 16 and the second, capped from 26, gives 25.
                const int give = std::min({left, can, (taken * can + spare - 1) / spare});
                sizes[at] -= give;
                left -= give;
            }
            missing -= taken - left;
        }
        for (int i = 0; i < count(); ++i) {
            if (!isSectionHidden(i)) {
                resizeSection(i, sizes[static_cast<std::size_t>(i)]);
            }
        }
        // What the whole pixels leave goes to the last section; past the room the table scrolls.
        if (missing == 0) {
            int used = 0;
            for (int i = 0; i < count(); ++i) {
                used += isSectionHidden(i) ? 0 : sectionSize(i);
            }
            for (int i = count() - 1; i >= 0 && used < room; --i) {
                if (!isSectionHidden(i)) {
                    resizeSection(i, sectionSize(i) + room - used);
                    break;
                }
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
        // Dividing what remains by the sections still to come spreads the rounding without losing
        // a pixel: 10 spare pixels over three sections go out as 3, 3 and 4.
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
    // And a pixel for the rounding of the text's width.
    size.rwidth() += 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 1;
    return size;
}

// One-line titles are left to the base class, which also does any cutting. Titles of several lines
// are drawn through the style from an option filled in here, with the lines already cut one by
// one.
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
    // Taken from the visual index, not the logical one, so that sections moved by the user still
    // get the edges that fit their place.
    option.position = count() == 1                               ? QStyleOptionHeader::OnlyOneSection
                      : visualIndex(logicalIndex) == 0           ? QStyleOptionHeader::Beginning
                      : visualIndex(logicalIndex) == count() - 1 ? QStyleOptionHeader::End
                                                                 : QStyleOptionHeader::Middle;
    const TextFit fit = fitTitle(logicalIndex, text);
    option.text = fit.text;
    painter->save();
    if (fit.shrunk()) {
        painter->scale(fit.scale, fit.scale);
        option.rect = unscaledRect(rect, fit.scale);
    }
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

// Handles tips only for sections whose model supplies none; a position outside the sections, or a
// tip from the model, goes to the base class.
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
                // Removes the tip of a cut section when the pointer has come to rest on one that
                // fits.
                QToolTip::hideText();
            }
            return true;
        }
    }
    return QHeaderView::viewportEvent(event);
}

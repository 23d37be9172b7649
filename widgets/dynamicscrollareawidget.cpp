/*
 * Shows the rows in rows_ through a limited number of item widgets kept in a button group. Adding,
 * searching, sorting and paging first set shown_, the wanted number of items, and then call
 * showRows, which makes or removes items at the end and hands each one its row. Reaching the
 * bottom of the scroll bar loads a further step, a resize fits the page to the height, and hiding
 * returns to the first page. rows_ always stays unfiltered, so an item's position equals its row
 * index only without a search; storedIndex translates between the two.
 */
#include "widgets/dynamicscrollareawidget.h"

#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/log.h"
#include "program/model/programdatamodel.h"
#include "widgets/buttongroup.h"

DynamicScrollAreaWidget::DynamicScrollAreaWidget(int pageSize, int step, QWidget* parent,
                                                 ButtonGroup* container)
    : ScrollAreaWidget(parent, true, QStringLiteral("ScrollArea")),
      container_(container != nullptr ? container : new ButtonGroup_V(contentFrame())),
      pageSize_(pageSize),
      step_(step),
      filter_(columnFilter(0)) {
    // A container handed in gets the content frame as its Qt parent, so it is deleted together
    // with the list.
    container_->setParent(contentFrame());
    setFocusPolicy(Qt::NoFocus);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &DynamicScrollAreaWidget::scrolledTo,
            Qt::DirectConnection);
    // A click on the current item is reported again.
    container_->setRepetition(true);
    auto* layout = new QVBoxLayout;
    layout->addWidget(container_);
    layout->addStretch();
    layout->setContentsMargins(0, 0, 0, 0);
    setContentLayout(layout, 0, 9, 9, 5);
}

DynamicScrollAreaWidget::~DynamicScrollAreaWidget() = default;

// The returned filter keeps its own copy of the column number. A row too short to have that column
// never matches, and matching rows keep their order.
DynamicScrollAreaWidget::Filter DynamicScrollAreaWidget::columnFilter(int column) {
    return [column](const Rows& rows, const QString& searchText) {
        Rows matching;
        for (const QStringList& row : rows) {
            if (column < row.size() && row.at(column).contains(searchText, Qt::CaseInsensitive)) {
                matching.append(row);
            }
        }
        return matching;
    };
}

void DynamicScrollAreaWidget::scrollToTop() {
    verticalScrollBar()->setValue(0);
}

// Brings the number of items to `end`, cut to the rows there are to show. Existing items are
// reused, so only the difference is made or removed: going from 20 items to 25 makes five, going
// to 15 removes five. Callers set shown_ beforehand; under a search it is lowered here, so 30
// wanted items with 8 matching rows leave it at 8.
void DynamicScrollAreaWidget::showRows(int end) {
    const int before = container_->managedCount();
    Rows filtered;
    const Rows* toShow = &rows_;
    if (filter_ && !searchText_.isEmpty()) {
        filtered = filter_(rows_, searchText_);
        toShow = &filtered;
        end = std::min(end, static_cast<int>(filtered.size()));
        shown_ = end;
    }
    filteredCount_ = static_cast<int>(toShow->size());
    end = std::max(0, std::min(end, filteredCount_));
    if (end > before) {
        for (int i = before; i < end; ++i) {
            createItemWidget(toShow->at(i), -1);
        }
    } else {
        // Removal runs from the last item down, so the indexes still to be removed do not shift.
        for (int i = before - 1; i >= end; --i) {
            delVirBaseButton(i);
        }
    }
    // The selection is dropped because the selected item may show another row from here on.
    if (BaseButton* current = container_->currentWidget()) {
        current->setSelected(false);
    }
    // Items kept across a filter or order change take their new rows.
    const int items = std::min(container_->managedCount(), filteredCount_);
    for (int i = 0; i < items; ++i) {
        container_->managedAt(i)->setTextList(toShow->at(i));
    }
    // Listeners hear only of a changed count; new texts in the same number of items are not
    // announced.
    if (before != end) {
        if (pageSize_ < shown_) {
            setPendingRefresh(true);
        }
        emit changecurLoad(shown_, end - before);
    }
}

void DynamicScrollAreaWidget::setItems(const Rows& rows) {
    rows_ = rows;
    scrollToTop();
    shown_ = std::min(static_cast<int>(rows_.size()), pageSize_);
    showRows(shown_);
}

// An index outside the rows appends. The row may land outside the shown part, yet the wanted count
// still grows by one.
bool DynamicScrollAreaWidget::addItem(const QStringList& row, int index) {
    if (index < 0 || index >= rows_.size()) {
        rows_.append(row);
    } else {
        rows_.insert(index, row);
    }
    scrollToTop();
    shown_ = std::min(static_cast<int>(rows_.size()), shown_ + 1);
    showRows(shown_);
    return true;
}

int DynamicScrollAreaWidget::rowIndexOf(const QString& key, int column) const {
    for (int i = 0; i < rows_.size(); ++i) {
        const QStringList& row = rows_.at(i);
        if (column >= 0 && column < row.size() && row.at(column) == key) {
            return i;
        }
    }
    return -1;
}

// With a search that matches rows 3 and 7, position 1 shows row 7, and the key in the item's
// column 0 leads back to index 7. This needs keys that are unique in column 0, as the first row
// with the key is taken.
int DynamicScrollAreaWidget::storedIndex(int position) const {
    if (position < 0 || position >= rows_.size()) {
        return -1;
    }
    if (searchText_.isEmpty() || !filter_) {
        return position;
    }
    // Filtered, the item at a position shows some other stored row: its key (column 0) tells which.
    BaseButton* item = position < shown_ ? container_->managedAt(position) : nullptr;
    return item == nullptr ? -1 : rowIndexOf(item->getTextList().value(0), 0);
}

bool DynamicScrollAreaWidget::setItem(const QStringList& row, int index) {
    BaseButton* item = index >= 0 && index < shown_ ? container_->managedAt(index) : nullptr;
    // The index must be looked up before the item gets its new texts, because under a search the
    // lookup reads the old key from the item.
    const int stored = storedIndex(index);
    if (item == nullptr || stored < 0) {
        LOG_WARN("[DynamicScrollAreaWidget::setItem] Row {} has no item widget; shown = {}", index, shown_);
        return false;
    }
    item->setTextList(row);
    rows_[stored] = row;
    // A changed row may no longer pass the search text: the items show the rows that do.
    if (filter_ && !searchText_.isEmpty()) {
        showRows(shown_);
    }
    return true;
}

bool DynamicScrollAreaWidget::updateItem(const QStringList& row, const QString& key, int column) {
    const int stored = rowIndexOf(key, column);
    if (stored < 0) {
        return false;
    }
    rows_[stored] = row;
    // The item is found by the text it still shows. A row without an item changes only in rows_
    // and appears once an item is made for it.
    for (BaseButton* item : container_->managedWidgets()) {
        if (item->getTextList().value(column) == key) {
            item->setTextList(row);
            break;
        }
    }
    // A changed row may no longer pass the search text: the items show the rows that do.
    if (filter_ && !searchText_.isEmpty()) {
        showRows(shown_);
    }
    return true;
}

bool DynamicScrollAreaWidget::removeItem(int index) {
    const int stored = storedIndex(index);
    if (stored < 0) {
        return false;
    }
    const int before = static_cast<int>(rows_.size());
    rows_.removeAt(stored);
    // When rows exist beyond the items, or a search is set, the items are refilled so that a later
    // row moves up into the gap: with 10 rows and 5 items, 5 items remain and the last takes the
    // former sixth row.
    if (before != container_->managedCount() || !searchText_.isEmpty()) {
        shown_ = std::min(static_cast<int>(rows_.size()), shown_);
        showRows(shown_);
        return true;
    }
    if (!delVirBaseButton(index)) {
        return false;
    }
    --shown_;
    return true;
}

bool DynamicScrollAreaWidget::removeItemByKey(const QString& key, int column) {
    const int stored = rowIndexOf(key, column);
    if (stored >= 0) {
        rows_.removeAt(stored);
    }
    shown_ = std::min(static_cast<int>(rows_.size()), shown_);
    showRows(shown_);
    return stored >= 0;
}

void DynamicScrollAreaWidget::clearItems() {
    rows_.clear();
    if (shown_ != 0) {
        shown_ = 0;
        showRows(0);
    }
}

void DynamicScrollAreaWidget::loadNextPage() {
    // With 45 rows, 40 shown and a step of 10, the next count is 45, and a further call does
    // nothing. Under a search the count is still taken from all rows, and showRows cuts it to the
    // matching ones.
    const int next = std::min(static_cast<int>(rows_.size()), shown_ + step_);
    if (next != shown_) {
        shown_ = next;
        showRows(shown_);
    }
}

// A new text starts again at the first page. An empty text brings all rows back, since the filter
// never alters rows_.
void DynamicScrollAreaWidget::setSearchText(const QString& text) {
    searchText_ = text;
    scrollToTop();
    shown_ = std::min(static_cast<int>(rows_.size()), pageSize_);
    showRows(shown_);
}

// The stored rows themselves are reordered, so row indexes obtained earlier no longer hold.
void DynamicScrollAreaWidget::sortItems(int column, bool ascending) {
    ProgramDataModel::sortRowsByColumn(rows_, column, ascending);
    shown_ = std::min(static_cast<int>(rows_.size()), shown_);
    showRows(shown_);
}

bool DynamicScrollAreaWidget::delVirBaseButton(int index) {
    if (!container_->removeButtonAt(index)) {
        LOG_ERROR(
            "[DynamicScrollAreaWidget::delVirBaseButton] The container needs to be deleted in reverse "
            "order,Delete "
            "failed; index = {}",
            index);
        return false;
    }
    return true;
}

void DynamicScrollAreaWidget::scrolledTo(int value) {
    if (value == verticalScrollBar()->maximum()) {
        loadNextPage();
    }
}

int DynamicScrollAreaWidget::itemHeight() const {
    const BaseButton* first = container_->managedAt(0);
    // Before its first layout an item may still be 0 high; its size hint tells its height then.
    return first->height() > 0 ? first->height() : std::max(0, first->sizeHint().height());
}

void DynamicScrollAreaWidget::resizeEvent(QResizeEvent* event) {
    ScrollAreaWidget::resizeEvent(event);
    int n = 0;
    if (container_->managedCount() > 0) {
        const int item = itemHeight();
        // Two more items than fit whole make the content taller than the view, so the bar can
        // reach its end and load more: a height of 500 with items of 48 gives 10 + 2 = 12.
        n = item > 0 ? height() / item + 2 : 0;
    } else {
        n = static_cast<int>(rows_.size());
    }
    if (n == 0) {
        if (lastHeight_ > 0 && height() != 0) {
            // Without an item height or rows to go by, the page grows with the view: 10 items at
            // height 400 become 600 / 400 * 10 + 1 = 16 at height 600. The first such resize only
            // records the height.
            n = static_cast<int>(static_cast<double>(height()) / lastHeight_ * pageSize_ + 1.0);
        } else {
            lastHeight_ = height();
            return;
        }
    }
    // Only a page that grew changes the items at once; a smaller one counts from the next time a
    // first page is built.
    if (pageSize_ < n) {
        const int shown = std::min(static_cast<int>(rows_.size()), n);
        if (shown != shown_) {
            shown_ = shown;
            showRows(shown_);
        }
    }
    pageSize_ = n;
    lastHeight_ = height();
}

void DynamicScrollAreaWidget::resetToFirstPage() {
    scrollToTop();
    const int shown = std::min(static_cast<int>(rows_.size()), pageSize_);
    if (shown != shown_) {
        shown_ = shown;
        showRows(shown_);
    }
}

// Each showing sorts by column 0 ascending, so an order set while the list was hidden does not
// last.
void DynamicScrollAreaWidget::showEvent(QShowEvent* event) {
    ScrollAreaWidget::showEvent(event);
    sortItems(0, true);
}

void DynamicScrollAreaWidget::hideEvent(QHideEvent* event) {
    ScrollAreaWidget::hideEvent(event);
    resetToFirstPage();
}

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "widgets/scrollareawidget.h"

class ButtonGroup;

// A scroll area that shows a long list of data rows through few item widgets: widgets exist
// only for the first rows that fill the visible height, and a step more are made each time the
// operator scrolls to the bottom. A search text filters the rows. The items live in a button
// group, so a click reports the item's index; subclasses decide what one row looks like.
class DynamicScrollAreaWidget : public ScrollAreaWidget {
    Q_OBJECT
public:
    using Rows = QList<QStringList>;
    // The rows to show for a search text, in their order.
    using Filter = std::function<Rows(const Rows& rows, const QString& searchText)>;

    // Without a container the list makes its own column of items; a given one is re-parented.
    DynamicScrollAreaWidget(int pageSize, int step, QWidget* parent, ButtonGroup* container = nullptr);
    ~DynamicScrollAreaWidget() override;

    virtual void setItems(const Rows& rows);
    virtual bool addItem(const QStringList& row, int index);
    // Makes the item widget of one row in the container (a negative index appends).
    virtual void createItemWidget(const QStringList& row, int index) = 0;
    virtual bool delVirBaseButton(int index);

    // The index is an item's position as shown: with a search text set, the item at a position
    // shows another stored row than the one at that index, so the row is found by the item's key
    // (column 0). False for a position without a row or (setItem) without an item widget; nothing
    // changes then.
    bool setItem(const QStringList& row, int index);
    bool removeItem(int index);
    // The first row whose text in `column` is the key; false when no row has it.
    bool updateItem(const QStringList& row, const QString& key, int column);
    bool removeItemByKey(const QString& key, int column);
    // Index among all rows of the first row whose text in `column` is the key; -1 when none.
    int rowIndexOf(const QString& key, int column = 0) const;
    void clearItems();
    void loadNextPage();
    void setSearchText(const QString& text);
    void sortItems(int column, bool ascending);

    ButtonGroup* containerWidget() const { return container_; }
    // Rows whose text in `column` contains the search text, ignoring case.
    static Filter columnFilter(int column);
    void setFilter(Filter filter) { filter_ = std::move(filter); }

    const Rows& rows() const { return rows_; }
    QString searchText() const { return searchText_; }
    int pageSize() const { return pageSize_; }
    int step() const { return step_; }
    int shownCount() const { return shown_; }
    int filteredCount() const { return filteredCount_; }

signals:
    // The new number of item widgets and how many were added (negative when removed).
    void changecurLoad(int number, int offset);

protected:
    // The one place where item widgets are made and removed: items for the first `end` rows to
    // show, each given its row.
    void showRows(int end);
    void scrollToTop();
    // Back to the first page; the item widgets only change when the count does.
    void resetToFirstPage();

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    ButtonGroup* container_;
    int pageSize_;
    int step_;
    int lastHeight_ = 0;
    int shown_ = 0;
    int filteredCount_ = 0;
    Rows rows_;
    QString searchText_;
    Filter filter_;

private:
    // The index among all rows of the row the item at `position` shows; -1 when none.
    int storedIndex(int position) const;
    void scrolledTo(int value);
    // Height of one item for the page fit; 0 when none can be told yet.
    int itemHeight() const;
};

/*
 * A table over a QStandardItemModel, made for touch use with an on-screen keyboard. Setup wires
 * selection, clicks and data changes to signals that carry plain row and column numbers. A cell
 * opens its editor on the second tap in a row, which is tracked through lastClickedIndex_; the
 * keyboard comes up with the editor and goes when editing ends or the table is hidden. The text
 * functions fill rows and columns, inserting where the target does not exist. A model that accepts
 * only identifiers and a delegate that draws true and false values complete it.
 */
#include "widgets/basetableview.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "app/main/keyboardmodel.h"
#include "program/model/programdatamodel.h"
#include "widgets/elidedheaderview.h"

BaseTableView::BaseTableView(QWidget* parent) : QTableView(parent), model_(new QStandardItemModel(this)) {
    setUp();
}

BaseTableView::BaseTableView(QStandardItemModel* model, QWidget* parent) : QTableView(parent), model_(model) {
    // The table takes ownership of the model passed in, so it is deleted with the table.
    model_->setParent(this);
    setUp();
}

BaseTableView::~BaseTableView() = default;

// The order matters: the headers are replaced before they are configured, and setModel comes
// before the selection connection, because setModel gives the view the selection model that is
// connected below.
void BaseTableView::setUp() {
    setHorizontalHeader(new ElidedHeaderView(Qt::Horizontal, this));
    setVerticalHeader(new ElidedHeaderView(Qt::Vertical, this));
    keyboardType_ = 1;
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->setEnabled(false);
    // A column as wide as its title and its cells need, the rest of the width shared.
    setColumnsFitTexts(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setEnabled(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView{font:15px;} QHeaderView::section{ background-color:rgba(00, 140, 214, "
                       "0.3);color: black;font:15px;} "));
    verticalHeader()->setHighlightSections(false);
    setAlternatingRowColors(true);
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(QTableView::selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                const QModelIndexList indexes = selected.indexes();
                // Clearing a selection also raises this signal, with nothing newly selected; such
                // a change is not passed on.
                if (!indexes.isEmpty()) {
                    emit selectionChanged(indexes.first().row(), indexes.first().column());
                }
            });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        selectCell(section, 0);
        // A tap on a row header is a first tap on the row's first cell.
        const QModelIndex first = model_->index(section, 0);
        // The signal only records the cell as tapped, since openItemEditor still sees a different
        // last index. If the cell was already the last one tapped, emitting it would open the
        // editor, so the header stays quiet.
        if (lastClickedIndex_ != first) {
            emit clicked(first);
        }
    });
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&) {
                if (!isHidden()) {
                    // A change over a whole range is reported by its top-left cell only.
                    emit dataChanged(topLeft.row(), topLeft.column());
                }
            });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // The editor check must run before the index is stored. The first tap on cell (2, 1) finds
        // another index and only records it; the second finds the same one and opens the editor.
        // Stored first, the index would match on every tap.
        openItemEditor(index);
        lastClickedIndex_ = index;
    });
    // This connects the delegate in place now; one installed later needs a connection of its own.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &BaseTableView::hideKeyboard);
}

QStandardItem* BaseTableView::itemAt(const QModelIndex& index) const {
    // The model's own lookup would make an item for an empty cell.
    return index.isValid() && index.model() == model_ ? model_->item(index.row(), index.column()) : nullptr;
}

void BaseTableView::hideKeyboard() {
    KeyboardModel::getInstance()->hideKeyboard();
}

int BaseTableView::rowCount() const {
    return model_->rowCount();
}

// The row of the first selected cell, or -1 when nothing is selected. This is the selection, which
// can differ from the view's current index.
int BaseTableView::currentRow() const {
    const QModelIndexList selected = QTableView::selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// A cell without an item reads as empty text, as does one outside the table, so rowTexts and
// columnTexts keep one entry for each column or row.
QString BaseTableView::itemText(int row, int column) const {
    const QStandardItem* item = model_->item(row, column);
    return item != nullptr ? item->text() : QString();
}

QStringList BaseTableView::rowTexts(int row) const {
    QStringList texts;
    for (int column = 0; column < model_->columnCount(); ++column) {
        texts << itemText(row, column);
    }
    return texts;
}

QStringList BaseTableView::columnTexts(int column) const {
    QStringList texts;
    for (int row = 0; row < model_->rowCount(); ++row) {
        texts << itemText(row, column);
    }
    return texts;
}

// An existing row is overwritten, any other number adds one. With three rows, row 1 is updated,
// while 3, 7 and -1 all append a row at index 3.
bool BaseTableView::setRowTexts(int row, const QStringList& texts) {
    if (row >= 0 && row < model_->rowCount()) {
        updateRowTexts(row, texts);
    } else {
        insertRowTexts(row, texts);
    }
    return true;
}

bool BaseTableView::setColumnTexts(int column, const QStringList& texts) {
    if (column >= 0 && column < model_->columnCount()) {
        // Writes only as far as both sides reach: five texts on three rows write three, and two
        // texts leave the third row as it was.
        const int count = std::min(static_cast<int>(texts.size()), model_->rowCount());
        for (int i = 0; i < count; ++i) {
            model_->QStandardItemModel::setData(model_->index(i, column), texts[i], Qt::DisplayRole);
        }
    } else {
        insertColumnTexts(column, texts);
    }
    return true;
}

void BaseTableView::setHeaderLabels(const QStringList& labels, int direction) {
    if (direction == 1) {
        model_->setVerticalHeaderLabels(labels);
    } else {
        model_->setHorizontalHeaderLabels(labels);
        // Only the horizontal header is fitted again, since its section widths depend on the
        // titles just set.
        if (auto* header = qobject_cast<ElidedHeaderView*>(horizontalHeader())) {
            header->fitSections();
        }
    }
}

void BaseTableView::setColumnsFitTexts(bool on) {
    if (auto* header = qobject_cast<ElidedHeaderView*>(horizontalHeader())) {
        header->setSectionsFitTexts(on);
    }
}

QSize BaseTableView::minimumSizeHint() const {
    QSize hint = QTableView::minimumSizeHint();
    const auto* header = qobject_cast<const ElidedHeaderView*>(horizontalHeader());
    if (header == nullptr || !header->sectionsFitTexts()) {
        return hint;
    }
    // Adds up what stands beside the columns: with columns needing 300, a frame of 1, a row header
    // of 40 and a scroll bar of 15, the width is 300 + 2 + 40 + 15 = 357. The scroll bar counts
    // unless it is switched off, so that its appearance takes no room from the columns.
    int width = header->leastLength() + 2 * frameWidth();
    if (!verticalHeader()->isHidden()) {
        width += verticalHeader()->sizeHint().width();
    }
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        width += verticalScrollBar()->sizeHint().width();
    }
    hint.setWidth(std::max(hint.width(), width));
    return hint;
}

QSize BaseTableView::sizeHint() const {
    QSize hint = QTableView::sizeHint();
    // Keeps the preferred width from falling below the minimum worked out above.
    hint.setWidth(std::max(hint.width(), minimumSizeHint().width()));
    return hint;
}

// Drops the given row and all after it: from 3 in a table of five removes rows 3 and 4, and from 0
// empties it. The headers stay.
bool BaseTableView::truncateRows(int from) {
    if (from < 0 || from >= model_->rowCount()) {
        return false;
    }
    model_->removeRows(from, model_->rowCount() - from);
    return true;
}

bool BaseTableView::removeRow(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        return false;
    }
    return model_->removeRow(row);
}

bool BaseTableView::isItemEnabled(int row, int column) const {
    const QStandardItem* item = model_->item(row, column);
    return item != nullptr && item->isEnabled();
}

// Any flag other than ItemIsEditable is treated as the enabled flag. The walk stops at the first
// cell without an item and returns false; the rows above it keep their change.
bool BaseTableView::setColumnFlag(int column, Qt::ItemFlag flag, bool on) {
    for (int row = 0; row < model_->rowCount(); ++row) {
        QStandardItem* item = model_->item(row, column);
        if (item == nullptr) {
            return false;
        }
        if (flag == Qt::ItemIsEditable) {
            item->setEditable(on);
        } else {
            item->setEnabled(on);
        }
    }
    return true;
}

bool BaseTableView::setColumnEditable(int column, bool editable) {
    return setColumnFlag(column, Qt::ItemIsEditable, editable);
}

bool BaseTableView::setColumnEnabled(int column, bool enabled) {
    return setColumnFlag(column, Qt::ItemIsEnabled, enabled);
}

bool BaseTableView::setItemColor(int row, int column, const QColor& color, int role) {
    if (row < 0 || row >= model_->rowCount() || column < 0 || column >= model_->columnCount()) {
        return false;
    }
    QColor shown = color;
    const QStandardItem* item = model_->item(row, column);
    // A disabled cell is painted gray whatever color was asked for. The choice is made at the time
    // of the call, so a cell enabled later needs its color set again.
    if (item != nullptr && !item->isEnabled()) {
        shown = Qt::gray;
    }
    return model_->setData(model_->index(row, column), QBrush(shown), role);
}

// Puts the widget centered into a holder that the view then owns, so the widget goes when the
// holder goes. On false nothing was taken over and the widget stays with the caller.
bool BaseTableView::setCellWidget(const QModelIndex& index, QWidget* widget, int left, int top, int right,
                                  int bottom) {
    QStandardItem* item = widget != nullptr ? itemAt(index) : nullptr;
    if (item == nullptr) {
        return false;
    }
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(left, top, right, bottom);
    layout->addWidget(widget, 0, Qt::AlignCenter);
    // The text would otherwise be drawn behind the widget.
    item->setText(QString());
    setIndexWidget(index, holder);
    item->setEnabled(false);
    // Not editable also means that openItemEditor and selectCell leave the cell alone.
    item->setEditable(false);
    return true;
}

void BaseTableView::updateRowTexts(int row, const QStringList& texts) {
    // Surplus texts are dropped, and columns beyond a shorter list keep what they hold.
    const int count = std::min(static_cast<int>(texts.size()), model_->columnCount());
    for (int i = 0; i < count; ++i) {
        setItemText(row, i, texts[i]);
    }
}

void BaseTableView::setItemText(int row, int column, const QString& text) {
    // Written under the display role, which VariableStandardModel stores without its identifier
    // check.
    model_->setData(model_->index(row, column), text, Qt::DisplayRole);
}

// Cells that are missing or not editable are passed over, and the old selection stays.
void BaseTableView::selectCell(int row, int column) {
    const QStandardItem* item = model_->item(row, column);
    if (item == nullptr || !item->isEditable()) {
        return;
    }
    QItemSelectionModel* selection = QTableView::selectionModel();
    const QModelIndex index = model_->index(row, column);
    selection->clearSelection();
    selection->select(QItemSelection(index, index), QItemSelectionModel::Select);
    // NoUpdate moves the current index without touching the selection just made.
    selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // Widens the selection to the row only where the table's selection mode and behavior allow
    // whole rows.
    selectRow(row);
}

CellRange BaseTableView::cellRange(const QModelIndex&) {
    return {};
}

void BaseTableView::insertRowTexts(int row, const QStringList& texts) {
    QList<QStandardItem*> items;
    for (const QString& text : texts) {
        auto* item = new QStandardItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        items << item;
    }
    // Fills a short list up to the column count, so that each new cell has an item; the flag and
    // color functions rely on items being there. A list longer than the columns makes the model
    // add columns.
    while (items.size() < model_->columnCount()) {
        auto* item = new QStandardItem(QString());
        item->setTextAlignment(Qt::AlignCenter);
        items << item;
    }
    // A row outside 0 to rowCount goes to the end; rowCount itself is a valid place to insert.
    if (row < 0 || row > model_->rowCount()) {
        row = model_->rowCount();
    }
    model_->insertRow(row, items);
    setRowHeight(row, kRowHeight);
}

void BaseTableView::insertColumnTexts(int column, const QStringList& texts) {
    QList<QStandardItem*> items;
    for (const QString& text : texts) {
        auto* item = new QStandardItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        items << item;
    }
    while (items.size() < model_->rowCount()) {
        auto* item = new QStandardItem(QString());
        item->setTextAlignment(Qt::AlignCenter);
        items << item;
    }
    model_->insertColumn(column, items);
}

// Opens the editor only for a repeated tap on the same editable cell, and only while clickEdit_ is
// on.
void BaseTableView::openItemEditor(const QModelIndex& index) {
    if (!clickEdit_ || index != lastClickedIndex_) {
        return;
    }
    const QStandardItem* item = itemAt(index);
    if (item == nullptr || !item->isEditable()) {
        return;
    }
    if (item->isEnabled()) {
        openPersistentEditor(index);
    }
    QWidget* editor = indexWidget(index);
    if (editor == nullptr) {
        return;
    }
    editor->setFocus(Qt::OtherFocusReason);
    // The connections are made by name because the editor is known here only as a QWidget, which
    // has no editingFinished of its own. The editor is the sender of that signal, so it is closed
    // at once but deleted only through the event loop.
    connect(editor, SIGNAL(editingFinished()), this, SLOT(hideKeyboard()));
    connect(editor, SIGNAL(editingFinished()), editor, SLOT(close()));
    connect(editor, SIGNAL(editingFinished()), editor, SLOT(deleteLater()));
    KeyboardModel::getInstance()->showKeyboard(keyboardType_, editor);
}

bool BaseTableView::isCellElided(const QModelIndex& index) const {
    if (!index.isValid() || index.data(Qt::DisplayRole).toString().isEmpty() ||
        indexWidget(index) != nullptr) {
        return false;
    }
    QStyleOptionViewItem option = viewOptions();
    option.rect = visualRect(index);
    // Compares the width the delegate asks for with the width the cell has: 120 wanted in a column
    // of 100 counts as elided, exactly 100 does not.
    return itemDelegate(index)->sizeHint(option, index).width() > option.rect.width();
}

bool BaseTableView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        // A tip of the model's own goes the usual way.
        if (index.isValid() && !index.data(Qt::ToolTipRole).isValid()) {
            if (isCellElided(index)) {
                QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), viewport(),
                                   visualRect(index));
            } else {
                // Removes a tip still showing from a neighboring cell when this cell's text fits.
                QToolTip::hideText();
            }
            return true;
        }
    }
    return QTableView::viewportEvent(event);
}

void BaseTableView::mousePressEvent(QMouseEvent* event) {
    // Presses of other buttons do not reach the base class, so they neither select a cell nor
    // start an edit.
    if (event->button() == Qt::LeftButton) {
        QTableView::mousePressEvent(event);
    }
}

void BaseTableView::hideEvent(QHideEvent* event) {
    QTableView::hideEvent(event);
    // The keyboard comes from a shared model and is not part of this table, so it would stay on
    // screen without this.
    KeyboardModel::getInstance()->getKeyboard(keyboardType_)->hide();
}

// Checks only the edit role, the one an editor writes under. What gets stored is the identifier
// extracted from the input, not the input itself.
bool VariableStandardModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole) {
        return QStandardItemModel::setData(index, value, role);
    }
    QString identifier;
    if (ProgramDataModel::extractIdentifier(value.toString(), identifier)) {
        return QStandardItemModel::setData(index, identifier, Qt::EditRole);
    }
    // Not a name: the editor closes on the old text.
    return true;
}

// An alpha of 76 out of 255 is about 0.3, the same tint as the row header's background.
const QColor CustomDelegate::kSelectionFill(0, 140, 214, 76);

void CustomDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    // Only column 1 is drawn by hand. Since that skips the base class, the selection has to be
    // filled here too; save and restore keep the pen color from reaching the cells drawn next.
    if (index.column() != 1) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(option.rect, kSelectionFill);
    }
    // The color follows the stored text, not the translated one, so it is the same in every
    // language.
    painter->setPen(text == QLatin1String("true") ? Qt::green : Qt::black);
    // The cell holds "true" or "false"; the screen says it in its own language.
    const QString shown =
        text == QLatin1String("true")    ? QCoreApplication::translate("QObject", "true", "signal value")
        : text == QLatin1String("false") ? QCoreApplication::translate("QObject", "false", "signal value")
                                         : text;
    painter->drawText(option.rect, Qt::AlignCenter, shown);
    painter->restore();
}

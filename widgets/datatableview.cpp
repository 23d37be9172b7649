/*
 * Shows a flat list of controller rows as a table, refreshes it on a timer while visible and
 * writes edits back. loadWidget lays the rows out, and indexPosition and indexFromPosition
 * translate between cell and list position from then on. Three texts exist per cell: the row's
 * value as last read, cellTexts_ as last confirmed or read, and the model's mapValue_ as shown; an
 * edit is a difference between the last two. Plain cells are written together on affirm, while a
 * switch or check box writes its whole line at once. After such a write a few refreshes are
 * skipped.
 */
#include "widgets/datatableview.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSet>
#include <algorithm>

#include "app/core/log.h"
#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"
#include "widgets/buttons/basecheckbox.h"
#include "widgets/buttons/dynamicswitch.h"
#include "widgets/dynamicfloatmodel.h"

namespace {

bool isSwitchType(int widgetType) {
    return widgetType == 3000 || widgetType == 3010;
}

// Wider than what createCellEditor builds: another type in these ranges still counts as an editor
// cell, but gets no widget.
bool isEditorType(int widgetType) {
    return (widgetType >= 3000 && widgetType <= 3999) || (widgetType >= 5000 && widgetType <= 5999);
}

// Rows written on affirm and restore: a controller key and a widget type below 1000.
bool isPlainWrittenRow(const RobotPara& row) {
    return !row.key.isEmpty() && row.widgetType / 1000 == 0;
}

}  // namespace

DataTableView::DataTableView(QWidget* parent, int precision)
    : BaseTableView(new DynamicFloatModel(precision, parent), parent),
      BaseDynamicGroup(QStringList(), kDefaultRate),
      floatModel_(static_cast<DynamicFloatModel*>(model_)),
      precision_(precision) {
    // The scale starts at the table's precision and drops to 0 while a cell that is not a float is
    // selected.
    valueScale_.set(precision);
    setItemDelegate(new DataTableDelegate(this));
    keyboardType_ = 0;
    floatModel_->setView(this);

    connect(this, &BaseTableView::selectionChanged, this, [this](int row, int column) {
        valueScale_.set(isFloatCell(model_->index(row, column)) ? precision_ : 0);
    });
    // The timer connection depends on the rate, so a new rate has to connect again.
    connect(&updateRate_, &ObserverInt::changeData, this, [this](int) { connectRefreshTimer(); });
    // A hidden table rebuilds when it is next shown.
    followRobotType(this);
}

DataTableView::~DataTableView() = default;

// Direction 1 counts down each column, direction 0 along each row. With 4 rows, row 2 of column 1
// is 4 * 1 + 2 = 6 in direction 1; with 3 columns, column 1 of row 2 is 3 * 2 + 1 = 7 in direction
// 0. An invalid index has row and column -1 and so gives a negative position, which rowOf turns
// into null.
int DataTableView::indexPosition(const QModelIndex& index) const {
    if (direction_ == 1) {
        return model_->rowCount() * index.column() + index.row();
    }
    if (direction_ == 0) {
        return model_->columnCount() * index.row() + index.column();
    }
    return -1;
}

// The inverse of indexPosition: with 4 rows in direction 1, position 6 is row 6 % 4 = 2, column 6
// / 4 = 1. It reads the current table size, so a position means another cell once rows or columns
// change. A size of 0 is handled apart to avoid dividing by it.
QModelIndex DataTableView::indexFromPosition(int position) const {
    if (direction_ == 0) {
        const int columns = model_->columnCount();
        return columns == 0 ? model_->index(position, 0)
                            : model_->index(position / columns, position % columns);
    }
    if (direction_ == 1) {
        const int rows = model_->rowCount();
        return rows == 0 ? model_->index(0, position) : model_->index(position % rows, position / rows);
    }
    return {};
}

RobotPara* DataTableView::rowOf(const QModelIndex& index) const {
    const int position = indexPosition(index);
    return position >= 0 && position < rows_.size() ? rows_[position] : nullptr;
}

bool DataTableView::isDynamicCell(const QModelIndex& index) const {
    const RobotPara* row = rowOf(index);
    return row != nullptr && isEditorType(row->widgetType);
}

bool DataTableView::isFloatCell(const QModelIndex& index) const {
    const RobotPara* row = rowOf(index);
    // A cell that no controller row stands behind counts as float and so keeps the table's
    // precision.
    return row == nullptr || row->type == QLatin1String("float");
}

int DataTableView::readRows() {
    // A selected cell that is not a float leaves the scale at 0; the read covers the whole table,
    // so it falls back to the table's precision then.
    const int scale = valueScale_.value() != 0 ? valueScale_.value() : precision_;
    return RbParaModel::getInstance()->getDataSub(QString(), rows_, scale);
}

// Works in two passes: the first fills headers, defaults and texts, the second creates the editors
// once each cell has its text. Without keys it returns false and leaves the table as it is; with
// keys but no rows only the headers are set.
bool DataTableView::loadWidget(const QStringList& keys, int direction, const QStringList& labels,
                               const QString&) {
    if (keys.isEmpty()) {
        return false;
    }
    direction_ = direction;
    setkayNames(keys);
    headerLabels_ = labels.isEmpty() ? keys : labels;
    setHeaderLabels(headerLabels_, direction_ == 0 ? 1 : 0);

    const int count = rows_.size();
    // At least one cell per key, also with fewer rows than keys.
    const int perKey = std::max(1, count / std::max(1, static_cast<int>(keys.size())));
    LOG_DEBUG("[DataTableView::loadWidget] sizeNum = {}; secondDirectionNum = {}", count, perKey);
    if (!rows_.isEmpty()) {
        readRows();
    }
    QStringList names;
    QStringList units;
    for (int i = 0; i < count; ++i) {
        const RobotPara* row = rows_[i];
        // The first key's rows name the cells for all keys, and each key's first row supplies its
        // unit: with 4 per key, names come from rows 0 to 3 and units from rows 0, 4 and 8.
        if (i < perKey) {
            names << row->name;
            setHeaderLabels(names, direction_ == 0 ? 0 : 1);
        }
        if (i % perKey == 0) {
            units << row->unit;
        }
        const QModelIndex cell = indexFromPosition(i);
        defaultTexts_[cell] = row->defaultValue;
        cellTexts_[cell] = row->value;
        setItemText(cell.row(), cell.column(), row->value);
    }
    // The key list is a copy, so the loop is not disturbed when an editor's handler writes to
    // cellTexts_.
    const QList<QModelIndex> cells = cellTexts_.keys();
    for (const QModelIndex& cell : cells) {
        if (!isDynamicCell(cell)) {
            continue;
        }
        if (DynamicBase* editor = createCellEditor(cell)) {
            editor->setDynamicValue(cellTexts_.value(cell));
        }
    }
    for (int row = 0; row < model_->rowCount(); ++row) {
        setRowHeight(row, kRowHeight);
    }
    setUnitLabels(units);
    notifyLoaded();
    return true;
}

void DataTableView::setUnitLabels(const QStringList& units) {
    QStringList labels;
    const int count = std::min(headerLabels_.size(), units.size());
    for (int i = 0; i < count; ++i) {
        // A header "Speed" with the unit "mm" becomes "Speed" with "(mm)" on a second line.
        // headerLabels_ itself stays without units, so a later rebuild does not append them twice.
        labels << (units[i].isEmpty() ? headerLabels_[i]
                                      : QStringLiteral("%1\n(%2)").arg(headerLabels_[i], units[i]));
    }
    setHeaderLabels(labels, direction_ == 0 ? 1 : 0);
}

// Returns null for a plain cell or a type it cannot build. The handlers capture the editor and
// look its cell up when the signal comes, so they depend on cellEditors_ being filled.
DynamicBase* DataTableView::createCellEditor(const QModelIndex& index) {
    const RobotPara* row = rowOf(index);
    if (row == nullptr || !isEditorType(row->widgetType)) {
        return nullptr;
    }
    DynamicBase* editor = nullptr;
    QWidget* widget = nullptr;
    if (isSwitchType(row->widgetType)) {
        auto* cellSwitch = new DynamicSwitch(this, QString(), QCoreApplication::translate("QObject", "关"),
                                             QCoreApplication::translate("QObject", "开"));
        connect(cellSwitch, &DynamicSwitch::sigSwitchChanged, this,
                [this, cellSwitch](bool) { writeLine(indexOfEditor(cellSwitch)); });
        editor = cellSwitch;
        widget = cellSwitch;
    } else if (row->widgetType == 5000) {
        auto* box = new BaseCheckBox(QString(), static_cast<QWidget*>(this));
        connect(box, &BaseCheckBox::stateChangedBaseCheckBox, this, [this, box](const QString& value) {
            const QModelIndex cell = indexOfEditor(box);
            writeLine(cell);
            // Remembered as confirmed, so cancel puts the box back to this value and not to the
            // one before the click.
            cellTexts_[cell] = value;
        });
        editor = box;
        widget = box;
    } else {
        LOG_ERROR("[DynamicWidget::DynamicWidget] Dynamic generation of controls faid; widgetType = {}",
                  row->widgetType);
        return nullptr;
    }
    // Only an editor the table accepted is registered; writeLine, refresh and cancel reach editors
    // through this map.
    if (setCellWidget(index, widget, 0, 0, 0, 0)) {
        cellEditors_[index] = editor;
    }
    return editor;
}

QModelIndex DataTableView::indexOfEditor(DynamicBase* editor) const {
    for (auto it = cellEditors_.constBegin(); it != cellEditors_.constEnd(); ++it) {
        if (it.value() == editor) {
            return it.key();
        }
    }
    // An editor that is not registered gives an invalid index, for which rowOf finds no row.
    return {};
}

// Sends all editor cells of one key together: its column in direction 1, its row otherwise. The
// values come from the editors and go into copies, so rows_ keeps the controller's last values
// until the next read.
void DataTableView::writeLine(const QModelIndex& index) {
    QList<QModelIndex> line;
    if (direction_ == 1) {
        for (int row = 0; row < model_->rowCount(); ++row) {
            line << model_->index(row, index.column());
        }
    } else {
        for (int column = 0; column < model_->columnCount(); ++column) {
            line << model_->index(index.row(), column);
        }
    }
    QVector<RobotPara> copies;
    for (const QModelIndex& cell : line) {
        const RobotPara* row = rowOf(cell);
        DynamicBase* editor = cellEditors_.value(cell, nullptr);
        // A plain cell or one outside the rows has nothing to write.
        if (row == nullptr || editor == nullptr) {
            continue;
        }
        RobotPara copy = *row;
        copy.value = editor->getCurrentValue();
        if (direction_ == 1) {
            editor->setDynamicValue(copy.value);
        }
        copies.append(copy);
    }
    // The result shows up as the controller's value at a later refresh.
    RbParaModel::getInstance()->setData(copies);
    // A refresh that reads before the controller has taken the write would flip the editor back to
    // the old value.
    skipRefreshCount_ = kSkipAfterWrite;
}

void DataTableView::setItemText(int row, int column, const QString& text) {
    const QModelIndex cell = model_->index(row, column);
    if (isDynamicCell(cell)) {
        DynamicBase* editor = cellEditors_.value(cell, nullptr);
        // While refreshes are skipped the editor keeps what the user just set; only the stored
        // text changes.
        if (editor != nullptr && skipRefreshCount_ == 0) {
            editor->setDynamicValue(text);
        }
        cellTexts_[cell] = text;
        // An empty edit is dropped by the model: the item keeps its (empty) text.
        model_->setData(cell, QString(), Qt::EditRole);
        return;
    }
    model_->setData(cell, text, Qt::DisplayRole);
    cellTexts_[cell] = text;
}

void DataTableView::selectCell(int row, int column) {
    // Editor cells are operated through their own widget and do not become the selected cell here.
    if (isDynamicCell(model_->index(row, column))) {
        return;
    }
    BaseTableView::selectCell(row, column);
}

CellRange DataTableView::cellRange(const QModelIndex& index) {
    const RobotPara* row = rowOf(index);
    if (row == nullptr) {
        return {};
    }
    return {row->type, row->defaultValue, row->minValue, row->maxValue, BaseDynamicGroup::rowLabel(*row)};
}

void DataTableView::insertRowTexts(int row, const QStringList& texts) {
    BaseTableView::insertRowTexts(row, texts);
    for (int i = 0; i < texts.size(); ++i) {
        // Stored as confirmed too, so inserted texts do not count as edits on the next affirm.
        cellTexts_[model_->index(row, i)] = texts[i];
    }
}

void DataTableView::updateMap(const QMap<QModelIndex, QString>& values) {
    // Undoes the 0 that a selected cell of another type may have left.
    valueScale_.set(precision_);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QModelIndex& cell = it.key();
        // Indexes outside the present table are passed over, and editor cells too: their callers
        // set those through cellEditors_.
        if (cell.row() < 0 || cell.row() >= model_->rowCount() || cell.column() < 0 ||
            cell.column() >= model_->columnCount() || isDynamicCell(cell)) {
            continue;
        }
        setItemText(cell.row(), cell.column(), it.value());
        setItemColor(cell.row(), cell.column(), normalColor_, Qt::ForegroundRole);
    }
    LOG_DEBUG("[DataTableView::updateMap] widget value update; mapValue.size() = {}", values.size());
}

void DataTableView::copyValuesToRows(const QMap<QModelIndex, QString>& values) {
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const int position = indexPosition(it.key());
        if (position >= 0 && position < rows_.size()) {
            rows_[position]->value = it.value();
        }
    }
}

bool DataTableView::isWrittenRow(const RobotPara& row) const {
    return isPlainWrittenRow(row);
}

void DataTableView::rememberCellText(const QModelIndex& index, const QString& text) {
    cellTexts_[index] = text;
    floatModel_->mapValue_[index] = text;
}

int DataTableView::periodicUpdate() {
    // After a robot type change the rows and cells no longer match until updateCurRobotTypeView
    // has rebuilt them, so nothing is read before that.
    if (typeChanged_ || rows_.isEmpty()) {
        return kNotReady;
    }
    const int code = readRows();
    // A failed read leaves the shown texts alone and hands its code to the caller.
    return code == ResultCode::Success ? refresh() : code;
}

int DataTableView::reloadShown() {
    // With the counts cleared, the values read now show at once instead of being skipped after a
    // recent write.
    skipRefreshCount_ = 0;
    skipCount_ = 0;
    return periodicUpdate();
}

// Compares the value read with cellTexts_, not with the shown text, so an unsaved edit survives
// while the controller's value stays the same. If "10" was read and the user typed "12", another
// "10" changes nothing and the cell keeps "12"; an "11" replaces the edit.
int DataTableView::refresh() {
    if (skipRefreshCount_ > 0) {
        --skipRefreshCount_;
        return ResultCode::Success;
    }
    skipRefreshCount_ = 0;
    const int count =
        std::min(static_cast<int>(floatModel_->mapValue_.size()), static_cast<int>(rows_.size()));
    for (int i = 0; i < count; ++i) {
        const QModelIndex cell = indexFromPosition(i);
        const QString& value = rows_[i]->value;
        if (cellTexts_.value(cell) == value) {
            continue;
        }
        setItemText(cell.row(), cell.column(), value);
        // The cell shows the value just read again: not red.
        if (!isDynamicCell(cell)) {
            setItemColor(cell.row(), cell.column(), normalColor_, Qt::ForegroundRole);
        }
    }
    return ResultCode::Success;
}

bool DataTableView::isModified() {
    // Pending edits are not reported here; valueDynamicChange finds them itself by comparing
    // texts.
    return false;
}

bool DataTableView::cancel() {
    if (!clickEdit_) {
        return false;
    }
    // Covers the plain cells only; updateMap passes over editor cells, which is why the loop below
    // sets them from the same texts.
    updateMap(cellTexts_);
    for (auto it = cellEditors_.constBegin(); it != cellEditors_.constEnd(); ++it) {
        it.value()->setDynamicValue(cellTexts_.value(it.key()));
    }
    return true;
}

// Affirms the edits. The edited positions must be collected before updateMap, which stores the
// shown texts in cellTexts_ and so wipes out the difference: confirmed "10" and shown "12" at
// position 7 put 7 in the set, and rows_[7] is sent with "12".
bool DataTableView::valueDynamicChange() {
    if (!clickEdit_ || floatModel_ == nullptr) {
        return false;
    }
    const QMap<QModelIndex, QString> shown = floatModel_->mapValue_;
    // A cell is edited when it shows another text than the one last confirmed or read; the
    // others are not sent, so they stay as the controller holds them.
    QSet<int> edited;
    for (auto it = shown.constBegin(); it != shown.constEnd(); ++it) {
        if (cellTexts_.value(it.key()) != it.value()) {
            edited.insert(indexPosition(it.key()));
        }
    }
    updateMap(shown);
    cellTexts_ = floatModel_->mapValue_;
    // The rows need the new values before they are copied for writing.
    copyValuesToRows(cellTexts_);
    QVector<RobotPara> copies;
    for (int i = 0; i < rows_.size(); ++i) {
        if (edited.contains(i) && isWrittenRow(*rows_[i])) {
            copies.append(*rows_[i]);
        }
    }
    // The write's result shows up as the controller's value at a later refresh.
    writeChangedRows(copies, this);
    return BaseDynamicGroup::valueDynamicChange();
}

// Restores defaults and writes each row isWrittenRow accepts, changed or not. One empty value
// among the rows, even in a row that is not written, ends it with false before anything is sent.
bool DataTableView::setDynamicDefaultValue() {
    if (!clickEdit_) {
        return false;
    }
    const QMap<QModelIndex, QString> defaults = defaultTexts_;
    updateMap(defaults);
    copyValuesToRows(defaults);
    QVector<RobotPara> copies;
    for (const RobotPara* row : rows_) {
        if (row->value.isEmpty()) {
            return false;
        }
        if (isWrittenRow(*row)) {
            copies.append(*row);
        }
    }
    if (!copies.isEmpty()) {
        RbParaModel::getInstance()->setData(copies);
    }
    return true;
}

bool DataTableView::updateCurRobotTypeView() {
    if (!BaseDynamicGroup::updateCurRobotTypeView()) {
        return false;
    }
    const int before = model_->rowCount() * model_->columnCount();
    const int now = rows_.size();
    model_->removeRows(0, model_->rowCount());
    // The columns go too, so that a smaller count per key lays the cells out anew.
    model_->setColumnCount(0);
    // These maps are keyed by indexes of the old layout, so they must be empty before loadWidget
    // fills them for the new one.
    cellTexts_.clear();
    defaultTexts_.clear();
    cellEditors_.clear();
    floatModel_->mapValue_.clear();
    loadWidget(keys_, direction_, headerLabels_, QString());
    // Cleared last: until here periodicUpdate refuses to read into a half-built table.
    typeChanged_ = false;
    LOG_DEBUG("[GridWidget::updateCurRobotTypeView] curWidgetNum = {}; changeWidgetNum = {}", before, now);
    return true;
}

void DataTableView::connectRefreshTimer() {
    // Dropping the old connection first keeps a rate change or a repeated show from refreshing
    // twice per tick.
    disconnect(GlobalTimerModel::getInstance(), nullptr, this, nullptr);
    if (!isVisible()) {
        return;
    }
    connect(GlobalTimerModel::getInstance(), tickSignal(updateRate_.value()), this,
            [this] { periodicUpdate(); });
}

void DataTableView::showEvent(QShowEvent* event) {
    BaseTableView::showEvent(event);
    connectRefreshTimer();
    // The controller connections outlast hiding, so they are made on the first show only; a second
    // set would run cancel twice.
    if (firstShow_) {
        firstShow_ = false;
        Controller* controller = Controller::getInstance();
        connect(controller, &Controller::update_network_status, this, [this](TCPState state) {
            if (state == TCPState_Run) {
                cancel();
            }
        });
        connect(controller, &Controller::update_user_login, this, [this] { cancel(); });
    }
    // A type change seen while hidden is caught up here; otherwise the values are read now rather
    // than at the next tick.
    if (typeChanged_) {
        updateCurRobotTypeView();
    } else {
        periodicUpdate();
    }
}

// Stops the timer reads while hidden and closes the keyboard, which would otherwise stay open
// without its table.
void DataTableView::hideEvent(QHideEvent* event) {
    disconnect(GlobalTimerModel::getInstance(), nullptr, this, nullptr);
    BaseTableView::hideEvent(event);
    KeyboardModel::getInstance()->getKeyboard(keyboardType_)->hide();
}

DataTableDelegate::DataTableDelegate(DataTableView* view) : QStyledItemDelegate(view), view_(view) {}

// Draws a selected cell by hand so that its text colour can show an unsaved edit: "12" over a
// confirmed "10" is red, and black again once both agree. Other cells keep the default drawing
// with the colour set on the item.
void DataTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    if (!(option.state & QStyle::State_Selected)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    // The pen is changed below, and the painter goes on to draw other cells, so its state is put
    // back afterwards.
    painter->save();
    painter->setPen(text == view_->cellTexts().value(index) ? Qt::black : Qt::red);
    painter->fillRect(option.rect, CustomDelegate::kSelectionFill);
    painter->drawText(option.rect, Qt::AlignCenter, text);
    painter->restore();
}

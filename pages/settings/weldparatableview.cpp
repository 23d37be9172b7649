/*
 * Shows the fields of a welding data type as table rows and moves their values between the cells,
 * a local copy and the project's variable store. A change of variable name or a show event loads
 * the store's list into the copy and then into the cells; a save collects the cells, writes them
 * to the store and updates the copy once the store has accepted them. The delegate compares
 * against that copy, so an edit must not touch it. Rows with a drop-down exchange option indexes
 * instead of text, which setItemText and columnValues hide from their callers.
 */
#include "pages/settings/weldparatableview.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariantList>
#include <algorithm>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "pages/settings/weldparatabledelegate.h"
#include "params/decimaltext.h"
#include "program/model/programdatamodel.h"
#include "widgets/dynamicfloatmodel.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/tipwindow.h"

namespace {

constexpr int kLetterKeyboard = 0;

}  // namespace

WeldParaTableView::WeldParaTableView(const QString& typeName, const QVector<DataTypeField>& fields,
                                     QWidget* parent)
    : BaseTableView(new DynamicFloatModel(kPrecision, nullptr), parent),
      weldDataTypeName_(typeName),
      fields_(fields),
      weldVarName_(QStringLiteral("WeldParaTableView::weldVarName_"), QString()) {
    setItemDelegate(new WeldParaTableDelegate(this));
    // This connects to the delegate installed just above; a delegate set later would need its own
    // connection for the keyboard to be hidden when an editor closes.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &BaseTableView::hideKeyboard);
    keyboardType_ = kLetterKeyboard;
    // The cast holds because the initializer list handed a DynamicFloatModel to the base class.
    static_cast<DynamicFloatModel*>(model_)->setView(this);
    setHeaderLabels({qtr(QT_TRANSLATE_NOOP("QObject", "Para")), qtr(QT_TRANSLATE_NOOP("QObject", "Current")),
                     qtr(QT_TRANSLATE_NOOP("QObject", "Unit"))},
                    0);
    for (int i = 0; i < fields_.size(); ++i) {
        setRowTexts(i, {fields_[i].label, QString(), fields_[i].unit});
    }
    // Runs after the rows are filled, because a cell widget is placed by model index and that
    // needs an existing row. A drop-down is recorded only when it was placed; otherwise comboAt
    // returns null and the row is handled as text.
    for (int row = 0; row < fields_.size(); ++row) {
        const QStringList options = fieldOptions(weldDataTypeName_, row);
        if (options.isEmpty()) {
            continue;
        }
        auto* combo = new DynamicComboBox(options, this);
        if (setCellWidget(model_->index(row, CurrentColumn), combo, 0, 0, 0, 0)) {
            comboCells_.insert(row, combo);
        }
    }
    setColumnEditable(ParaColumn, false);
    setColumnEditable(UnitColumn, false);
    connect(&weldVarName_, &ObserverString::changeData, this, &WeldParaTableView::changeweldVarName);
}

// The position in the list is the stored value: "2" in row 0 of Weavedata selects VShapedSwing, so
// reordering or inserting options changes what saved variables mean. The row numbers rely on the
// field order handed to the constructor.
QStringList WeldParaTableView::fieldOptions(const QString& typeName, int row) {
    if (typeName == QLatin1String("Welddata") && row == 3) {
        return {qtr(QT_TRANSLATE_NOOP("QObject", "FlatCharacteristic")),
                qtr(QT_TRANSLATE_NOOP("QObject", "ProgramPulse")),
                qtr(QT_TRANSLATE_NOOP("QObject", "Call")) + qtr(QT_TRANSLATE_NOOP("QObject", "Status")),
                qtr(QT_TRANSLATE_NOOP("QObject", "LargeMeltingDepth")),
                qtr(QT_TRANSLATE_NOOP("QObject", "FastPulse"))};
    }
    if (typeName == QLatin1String("Weavedata") && row == 0) {
        return {qtr(QT_TRANSLATE_NOOP("QObject", "NotSwing")),
                qtr(QT_TRANSLATE_NOOP("QObject", "ZShapedSwing")),
                qtr(QT_TRANSLATE_NOOP("QObject", "VShapedSwing")),
                qtr(QT_TRANSLATE_NOOP("QObject", "TriangularPendulum")),
                qtr(QT_TRANSLATE_NOOP("QObject", "CircularPendulum")),
                qtr(QT_TRANSLATE_NOOP("QObject", "EightCharacterPendulum"))};
    }
    if (typeName == QLatin1String("Weavedata") && row == 1) {
        return {qtr(QT_TRANSLATE_NOOP("QObject", "No")) + qtr(QT_TRANSLATE_NOOP("QObject", "Follow")),
                qtr(QT_TRANSLATE_NOOP("QObject", "Follow"))};
    }
    return {};
}

DynamicComboBox* WeldParaTableView::comboAt(int row) const {
    return comboCells_.value(row, nullptr);
}

QStringList WeldParaTableView::columnValues(int column) const {
    QStringList values;
    for (int row = 0; row < model_->rowCount(); ++row) {
        DynamicComboBox* combo = column == CurrentColumn ? comboAt(row) : nullptr;
        if (combo != nullptr) {
            // A stored index that names no option (a damaged file) is kept as it was, not saved as -1.
            values << (combo->currentIndex() < 0 ? storedValues_.value(row)
                                                 : QString::number(combo->currentIndex()));
        } else {
            values << itemText(row, column);
        }
    }
    return values;
}

// Rounding makes the stored text comparable with the shown one: "7.50" gives "7.5" and "12.346"
// gives "12.35". A missing entry stays empty; without the check it would be turned into "0", since
// empty text parses as zero.
QString WeldParaTableView::storedText(int row) const {
    QString text = storedValues_.value(row);
    if (!text.isEmpty()) {
        roundDecimalText(text, kPrecision);
    }
    return text;
}

// A drop-down row takes the text as an option index. Empty or non-numeric text converts to 0, so
// clearing such a row passes the index of the first option.
void WeldParaTableView::setItemText(int row, int column, const QString& text) {
    DynamicComboBox* combo = column == CurrentColumn ? comboAt(row) : nullptr;
    if (combo != nullptr) {
        combo->setIndex(text.toInt(), false);
        return;
    }
    BaseTableView::setItemText(row, column, text);
}

// An index outside the fields gets an empty CellRange. Otherwise the limits depend on the row
// alone, whatever the column.
CellRange WeldParaTableView::cellRange(const QModelIndex& index) {
    if (!index.isValid() || index.row() >= fields_.size()) {
        return {};
    }
    const DataTypeField& field = fields_[index.row()];
    return {field.elementType, field.defaultValue, field.minimum, field.maximum, field.label};
}

void WeldParaTableView::changeweldVarName(const QString& name) {
    LOG_DEBUG(
        "[WeldParaTableView::changeweldVarName] Retrieve data and refresh it to the interface; weldVarName = "
        "{};weldDataTypeName_ = {}",
        name, weldDataTypeName_);
    const QStringList values =
        name.isEmpty() ? QStringList()
                       : ProgramDataModel::getInstance()->getVarInitValueList(name, weldDataTypeName_);
    // Kept unrounded and set before the cells are written, so columnValues can fall back on the
    // exact stored text and storedText does its shortening on demand.
    storedValues_ = values;
    if (values.isEmpty()) {
        for (int row = 0; row < model_->rowCount(); ++row) {
            setItemText(row, CurrentColumn, QString());
        }
        return;
    }
    // A damaged file's longer list shows only as many entries as there are fields.
    const int count = std::min(static_cast<int>(values.size()), model_->rowCount());
    for (int row = 0; row < count; ++row) {
        setItemText(row, CurrentColumn, values.at(row));
    }
}

void WeldParaTableView::paintValuesNormal() {
    for (int row = 0; row < model_->rowCount(); ++row) {
        setItemColor(row, CurrentColumn, normalColor_, Qt::ForegroundRole);
    }
}

// Calls the load directly instead of going through the name's change signal, so the store is read
// again even when the name is the same. Edits not yet saved are overwritten, and the colour reset
// comes last to cover the values just written.
void WeldParaTableView::reloadValues() {
    changeweldVarName(weldVarName_.value());
    paintValuesNormal();
}

// An empty name is ruled out before the store is asked about it.
bool WeldParaTableView::hasVariable() const {
    const QString name = weldVarName_.value();
    return !name.isEmpty() && ProgramDataModel::getInstance()->isVarOfType(name, weldDataTypeName_);
}

QString WeldParaTableView::noVariableText() const {
    return qtr(QT_TRANSLATE_NOOP(
                   "QObject",
                   "There is no %1 variable to hold these values, so nothing was stored. Create "
                   "one with \"%2\" first."))
        .arg(weldDataTypeName_, qtr("Create Var"));
}

void WeldParaTableView::tell(const QString& title, const QString& text) {
    TipWindow::getInstance()->addDialogItem(TipWindow::Warning, title, text, {}, QString(), qtr("affirm"));
}

// Collects the cells, checks the variable, then writes. Both failure paths return before the copy
// and the colours change, so after a failed save the edits are still on screen and still differ
// from the copy.
bool WeldParaTableView::saveValues() {
    const QString name = weldVarName_.value();
    const QStringList values = columnValues(CurrentColumn);
    ProgramDataModel* store = ProgramDataModel::getInstance();
    const QString title = qtr(QT_TRANSLATE_NOOP("QObject", "AdjustSetting"));
    // Only a variable of the table's own type is changed, never a same-named one of another type.
    if (!hasVariable()) {
        LOG_ERROR("[WeldParaTableView::saveValues] varName Not present; {}", name);
        tell(title, noVariableText());
        return false;
    }
    // One element that holds the whole string list, with one string per row, not one element per
    // field.
    const QVariantList value{QVariant(values)};
    // A box open before the save is no answer to it: only one the store's check opened is.
    const int boxesBefore = TipWindow::getInstance()->dialogCount();
    if (!store->insertVariable(weldDataTypeName_, name, 1, {"0", "0", "0"}, value, false)) {
        // Not stored: the marks stay on what differs from the store. A check of the store that
        // refused the value has said why already.
        LOG_ERROR("[WeldParaTableView::saveValues] The store refused the value; weldVarName = {}", name);
        // With one box open before the save, a count of two means the store's check has explained
        // the refusal. A count still at one means nothing was said, so the message has to come
        // from here.
        if (TipWindow::getInstance()->dialogCount() <= boxesBefore) {
            tell(title, qtr(QT_TRANSLATE_NOOP("QObject",
                                              "The values of %1 were not stored: the project's file of %2 "
                                              "variables could not be written."))
                            .arg(name, weldDataTypeName_));
        }
        return false;
    }
    LOG_INFO("[WeldParaTableView::saveValues] weldVarName = {}; values = {}", name,
             values.join(QLatin1Char(',')));
    // Takes over the values just written without reading the store again; from here on the
    // delegate compares against them.
    storedValues_ = values;
    paintValuesNormal();
    return true;
}

void WeldParaTableView::askRestoreDefault() {
    // Without a variable there is nothing to restore: nothing is asked, nothing shown as stored.
    if (!hasVariable()) {
        LOG_ERROR("[WeldParaTableView::askRestoreDefault] varName Not present; {}", weldVarName_.value());
        tell(qtr(QT_TRANSLATE_NOOP("QObject", "RestoreDefault")),
             qtr(QT_TRANSLATE_NOOP("QObject",
                                   "There is no %1 variable whose values could be restored; nothing "
                                   "was changed."))
                 .arg(weldDataTypeName_));
        return;
    }
    // The answer can arrive after the table is gone. The guarded pointer is null by then, and the
    // callback returns without touching the table.
    const QPointer<WeldParaTableView> self(this);
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Warning, qtr(QT_TRANSLATE_NOOP("QObject", "RestoreDefault")),
        qtr(QT_TRANSLATE_NOOP(
                "QObject",
                "Do you want to restore the initial value of variable %1 to its default settings?"))
            .arg(weldVarName_.value()),
        [self] {
            if (self == nullptr) {
                return;
            }
            // The defaults go into the cells first because saveValues reads its values from there.
            // It also checks the variable again, at the time of the answer.
            for (int row = 0; row < self->fields_.size(); ++row) {
                self->setItemText(row, CurrentColumn, self->fields_[row].defaultValue);
            }
            // Defaults that were not stored are not shown as if they were.
            if (!self->saveValues()) {
                self->reloadValues();
            }
        },
        qtr("cancel"), qtr("affirm"));
}

// Reloading on each show picks up changes made to the variable elsewhere and drops edits left
// unsaved before the table was hidden.
void WeldParaTableView::showEvent(QShowEvent* event) {
    BaseTableView::showEvent(event);
    reloadValues();
}

void WeldParaTableView::hideEvent(QHideEvent* event) {
    BaseTableView::hideEvent(event);
}

/*
 * Holds the texts of a table's cells and checks what is typed into them. setData() takes two
 * paths: display writes are rounded and stored unchecked, while edits must be a number, lie within
 * the limits of the cell's row or type, and survive storage as a float where the type calls for
 * it. A refused edit puts the previous text back and emits refused(), which setView() connects to
 * the tip window. mapValue_ remembers the last text of each cell, and an edit that differs from it
 * colours the cell.
 */
#include "widgets/dynamicfloatmodel.h"

#include <QBrush>
#include <QCoreApplication>
#include <cmath>

#include "app/core/log.h"
#include "params/decimaltext.h"
#include "widgets/basetableview.h"
#include "widgets/inputs/number_lineedit.h"
#include "widgets/tipwindow.h"

namespace {

// The types whose numbers a float's seven digits do not cut; every other one is held as a float.
bool isExactType(const QString& type) {
    // double is listed although it is no integer type, so code that needs whole numbers must rule
    // it out itself, as setData() does. An empty or unknown type counts as a float.
    static const char* const kIntegers[] = {"uint16", "int16", "uint32", "int32",
                                            "uint64", "int64", "double"};
    for (const char* integer : kIntegers) {
        if (type == QLatin1String(integer)) {
            return true;
        }
    }
    return false;
}

// A limit as the operator reads it: the row's own text, or the type's bound in a short form.
QString limitText(const QString& rowLimit, double typeLimit) {
    // Ten digits show a uint32 bound in full as 4294967295, but the uint64 bound as
    // 1.844674407e+19.
    return rowLimit.trimmed().isEmpty() ? QString::number(typeLimit, 'g', 10) : rowLimit.trimmed();
}

QString headerText(const QAbstractItemModel& model, int section, Qt::Orientation orientation) {
    // A header of several lines (a name over its unit) names the cell by its first line.
    return model.headerData(section, orientation).toString().section(QLatin1Char('\n'), 0, 0).trimmed();
}

}  // namespace

DynamicFloatModel::DynamicFloatModel(int precision, QObject* parent)
    : QStandardItemModel(parent), precision_(precision) {}

DynamicFloatModel::~DynamicFloatModel() {
    mapValue_.clear();
}

// The view becomes the model's parent and so deletes it. Call this once: each call adds a
// connection, and a second one would hand every refusal to the tip window twice.
void DynamicFloatModel::setView(BaseTableView* view) {
    if (view == nullptr) {
        return;
    }
    view_ = view;
    setParent(view);
    connect(this, &DynamicFloatModel::refused, view, [](const QString& message) {
        TipWindow::getInstance()->addDialogItem(TipWindow::Warning, refusalTitle(), message, {}, QString(),
                                                QCoreApplication::translate("QObject", "affirm"));
    });
}

// With no decimals the tolerance is 0.5: 16777217 becomes 16777216 as a float, is off by 1 and
// fails. Negative decimals count as none.
bool DynamicFloatModel::floatHolds(double number, int decimals) {
    const double kept = static_cast<double>(static_cast<float>(number));
    if (!std::isfinite(kept)) {
        return false;
    }
    // Within half a unit of the last decimal kept, the float shows the number as it was typed.
    return std::abs(kept - number) <= 0.5 * std::pow(10.0, -std::max(decimals, 0));
}

// The view's own label wins; without one the name is built from the row and column headers, and
// the trim drops the space left when either is empty.
QString DynamicFloatModel::cellLabel(const QModelIndex& index) const {
    QString label = view_ != nullptr ? view_->cellRange(index).label : QString();
    if (!label.isEmpty()) {
        return label;
    }
    const QString row = headerText(*this, index.row(), Qt::Vertical);
    const QString column = headerText(*this, index.column(), Qt::Horizontal);
    return (row + QLatin1Char(' ') + column).trimmed();
}

QString DynamicFloatModel::refusalTitle() {
    return QCoreApplication::translate("QObject", "Value not taken");
}

QString DynamicFloatModel::notNumberText(const QString& label, const QString& text) {
    return QCoreApplication::translate(
               "QObject", "%1: %2 is not a number this cell takes: digits with at most one decimal point.")
        .arg(label, text);
}

QString DynamicFloatModel::outsideText(const QString& label, const QString& text, const QString& lower,
                                       const QString& upper) {
    return QCoreApplication::translate("QObject", "%1: %2 is outside %3 to %4.")
        .arg(label, text, lower, upper);
}

QString DynamicFloatModel::precisionText(const QString& label, const QString& text) {
    return QCoreApplication::translate(
               "QObject",
               "%1: %2 cannot be kept exactly: the controller holds about 7 significant "
               "digits of it.")
        .arg(label, text);
}

void DynamicFloatModel::typeLimits(const QString& type, double& lower, double& upper) {
    // The 64-bit bounds are the doubles 2^64 and ±2^63, one above the largest integer.
    if (type == QLatin1String("uint16")) {
        lower = 0;
        upper = 65535;
    } else if (type == QLatin1String("int16")) {
        lower = -32768;
        upper = 32767;
    } else if (type == QLatin1String("uint32")) {
        lower = 0;
        upper = 4294967295.0;
    } else if (type == QLatin1String("int32")) {
        lower = -2147483648.0;
        upper = 2147483647.0;
    } else if (type == QLatin1String("uint64")) {
        lower = 0;
        upper = 18446744073709551616.0;
    } else if (type == QLatin1String("int64")) {
        lower = -9223372036854775808.0;
        upper = 9223372036854775808.0;
    } else {
        // double ends up here too, so its cells are held to the range of a float.
        lower = -3.4028234663852886e38;
        upper = 3.4028234663852886e38;
    }
}

// Tests the type's bounds alone, both included, and changes nothing: 70000 fails for uint16. The
// row's own minimum and maximum are applied in setData().
bool DynamicFloatModel::checkValueRange(const QModelIndex& index, const QString& text) const {
    if (view_ == nullptr) {
        return true;
    }
    double lower = 0;
    double upper = 0;
    typeLimits(view_->cellRange(index).type, lower, upper);
    // A text that is no number reads as 0.
    const double number = text.toDouble();
    return number >= lower && number <= upper;
}

bool DynamicFloatModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Values set by the program come this way: no range check, no refusal and no colour, but the
    // rounded text becomes the one later edits are compared with.
    if (role == Qt::DisplayRole) {
        QString text = value.toString();
        if (!text.isEmpty()) {
            roundDecimalText(text, precision_);
        }
        mapValue_[index] = text;
        return QStandardItemModel::setData(index, text, Qt::DisplayRole);
    }
    if (role != Qt::EditRole) {
        return QStandardItemModel::setData(index, value, role);
    }
    QString text = value.toString();
    // QStandardItemModel keeps one text for both roles, so this is the text the cell shows now.
    const QString previous = data(index, Qt::EditRole).toString();
    QString refusal;
    // Tested before the number check, so a cell that shows something other than a number can be
    // opened and closed without a refusal.
    if (text == previous || text.isEmpty()) {
        // An editor closed untouched, or an empty entry: the cell keeps its text, nothing is said.
        text = previous;
    } else if (!Number_LineEdit::checkStringIsNumber(text)) {
        refusal = notNumberText(cellLabel(index), text);
        text = previous;
    } else if (view_ != nullptr) {
        const CellRange range = view_->cellRange(index);
        double lower = 0;
        double upper = 0;
        typeLimits(range.type, lower, upper);
        // Made while lower and upper still hold the type's bounds, which stand in for a blank row
        // limit in the message.
        const QString lowerText = limitText(range.minimum, lower);
        const QString upperText = limitText(range.maximum, upper);
        // A row limit replaces the type's bound on its side only: a uint16 row with minimum 10 and
        // no maximum takes 10 to 65535.
        if (!range.minimum.isEmpty()) {
            lower = range.minimum.toDouble();
        }
        if (!range.maximum.isEmpty()) {
            upper = range.maximum.toDouble();
        }
        QString cut = text;
        bool whole = false;
        if (isExactType(range.type) && range.type != QLatin1String("double") &&
            !text.contains(QLatin1Char('.'))) {
            // A whole number keeps every digit; the cut below reads through a double.
            const qlonglong signedValue = text.toLongLong(&whole);
            // The unsigned reading serves numbers above the int64 range, such as
            // 18446744073709551615. Through a double, 9007199254740993 would lose its last digit.
            cut = whole ? QString::number(signedValue) : QString::number(text.toULongLong(&whole));
        }
        if (!whole) {
            cut = text;
            truncateDecimalText(cut, precision_);
        }
        // The range is tested on the text as typed, not as cut: with a maximum of 10, 10.0004 is
        // refused whatever the precision.
        const double number = text.toDouble();
        if (number < lower || number > upper) {
            refusal = outsideText(cellLabel(index), text, lowerText, upperText);
            // The cut text is tested here, since that is what the cell will hold. 16777217 with no
            // decimals is refused in a float cell but taken in an int32 one.
            text = previous;
        } else if (!isExactType(range.type) && !floatHolds(cut.toDouble(), precision_)) {
            // Sent, it would be some other number: a float keeps about seven digits.
            refusal = precisionText(cellLabel(index), text);
            text = previous;
        } else {
            text = cut;
        }
    } else {
        // Without a view neither type nor limits are known, so only the decimals are cut.
        truncateDecimalText(text, precision_);
    }
    if (!refusal.isEmpty()) {
        LOG_WARN("[DynamicFloatModel::setData] refused: {}", refusal.toStdString());
        emit refused(refusal);
    }
    // Must run before mapValue_ is overwritten below. The comparison is with the last text stored,
    // not the first: after 1.5 is changed to 2, typing 1.5 again counts as a change too. A cell
    // without an entry is not coloured.
    const auto known = mapValue_.constFind(index);
    if (known != mapValue_.constEnd() && known.value() != text) {
        QStandardItemModel::setData(index, QBrush(changedColor_), Qt::ForegroundRole);
    }
    mapValue_[index] = text;
    if (!text.isEmpty()) {
        LOG_DEBUG("[DynamicFloatModel::setData] t_valut = {};precision_ = {},mapValue_.size() = {}",
                  text.toStdString(), precision_, mapValue_.size());
    }
    // A refused edit also ends here, writing the previous text, so the return value does not
    // reveal a refusal; only the signal does.
    return QStandardItemModel::setData(index, text, Qt::EditRole);
}

#include "widgets/dynamicfloatmodel.h"

#include <QBrush>

#include "app/core/log.h"
#include "widgets/basetableview.h"
#include "widgets/inputs/decimaltext.h"
#include "widgets/inputs/number_lineedit.h"

DynamicFloatModel::DynamicFloatModel(int precision, QObject* parent)
    : QStandardItemModel(parent), precision_(precision) {}

DynamicFloatModel::~DynamicFloatModel() {
    mapValue_.clear();
}

void DynamicFloatModel::setView(BaseTableView* view) {
    if (view == nullptr) {
        return;
    }
    view_ = view;
    setParent(view);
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
        lower = -3.4028234663852886e38;
        upper = 3.4028234663852886e38;
    }
}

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
    const QString previous = data(index, Qt::EditRole).toString();
    if (text.isEmpty() || !Number_LineEdit::checkStringIsNumber(text)) {
        text = previous;
    } else {
        bool inside = true;
        if (view_ != nullptr) {
            const CellRange range = view_->cellRange(index);
            double lower = 0;
            double upper = 0;
            typeLimits(range.type, lower, upper);
            if (!range.minimum.isEmpty()) {
                lower = range.minimum.toDouble();
            }
            if (!range.maximum.isEmpty()) {
                upper = range.maximum.toDouble();
            }
            const double number = text.toDouble();
            inside = number >= lower && number <= upper;
        }
        if (inside) {
            truncateDecimalText(text, precision_);
        } else {
            text = previous;
        }
    }
    const auto known = mapValue_.constFind(index);
    if (known != mapValue_.constEnd() && known.value() != text) {
        QStandardItemModel::setData(index, QBrush(changedColor_), Qt::ForegroundRole);
    }
    mapValue_[index] = text;
    if (!text.isEmpty()) {
        LOG_DEBUG("[DynamicFloatModel::setData] t_valut = {};precision_ = {},mapValue_.size() = {}",
                  text.toStdString(), precision_, mapValue_.size());
    }
    return QStandardItemModel::setData(index, text, Qt::EditRole);
}

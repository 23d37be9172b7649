#include "pages/settings/handpulseconfigmodel.h"

HandPulseConfigModel::HandPulseConfigModel(int precision, QObject* parent)
    : DynamicFloatModel(precision, parent) {}

bool HandPulseConfigModel::isFilterText(const QString& text) {
    bool ok = false;
    text.toUShort(&ok);
    return ok;
}

bool HandPulseConfigModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.column() != 1 || index.row() < 1) {
        return QStandardItemModel::setData(index, value, role);
    }
    if (role == Qt::EditRole && index.row() == kFilterRow && !isFilterText(value.toString())) {
        return DynamicFloatModel::setData(index, data(index, Qt::EditRole), role);
    }
    return DynamicFloatModel::setData(index, value, role);
}

/*
 * Takes the editable flag off the rows, keeping their other flags.
 */
#include "pages/settings/findmodel.h"

Qt::ItemFlags FindModel::flags(const QModelIndex& index) const {
    return QStringListModel::flags(index) & ~Qt::ItemIsEditable;
}

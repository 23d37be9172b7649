#include "pages/editor/robotrasklisttablemodel.h"

#include "app/core/log.h"
#include "pages/editor/robotrasklisttableview.h"
#include "program/project/robotraskmodel.h"

bool RobotRaskListTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role == Qt::EditRole && owner_ != nullptr) {
        const int row = index.isValid() ? index.row() : owner_->currentRow();
        const QString oldName = owner_->itemText(row, RobotRaskListTableView::NameColumn);
        const QString current = RobotRaskModel::getInstance()->getCurProjectName();
        if (oldName == current || value.toString() == current) {
            LOG_DEBUG("[RobotRaskListTableModel::setData] cur project name Cannot be modified;");
            return true;
        }
    }
    return VariableStandardModel::setData(index, value, role);
}

#include "pages/editor/robotrasklisttablemodel.h"

#include "app/core/log.h"
#include "pages/editor/robotrasklisttableview.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"

bool RobotRaskListTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role == Qt::EditRole && owner_ != nullptr) {
        const int row = index.isValid() ? index.row() : owner_->currentRow();
        const QString oldName = owner_->itemText(row, RobotRaskListTableView::NameColumn);
        const QString current = RobotRaskModel::getInstance()->getCurProjectName();
        if (oldName == current || value.toString() == current) {
            LOG_DEBUG("[RobotRaskListTableModel::setData] cur project name Cannot be modified;");
            // The cell snaps back: the operator is told why.
            if (oldName == current && value.toString() != current) {
                owner_->refuseCurrentRename(oldName);
            } else if (oldName != current) {
                owner_->refuseRename(value.toString(), ResultCode::TargetExists);
            }
            return true;
        }
        // A name cell shows what the store holds: the folder is renamed first, and a refusal
        // leaves the cell as it was.
        QString newName;
        if (index.column() == RobotRaskListTableView::NameColumn) {
            if (!ProgramDataModel::extractIdentifier(value.toString(), newName)) {
                // The cell snaps back to the old name: the operator is told the rule it broke.
                if (value.toString() != oldName) {
                    owner_->refuseRename(value.toString(), ResultCode::NameNotIdentifier);
                }
                return true;
            }
            if (newName != oldName) {
                if (!owner_->renameProject(oldName, newName)) {
                    return true;
                }
                return QStandardItemModel::setData(index, newName, Qt::EditRole);
            }
        }
    }
    return VariableStandardModel::setData(index, value, role);
}

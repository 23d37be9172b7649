#pragma once

#include "widgets/basetableview.h"

class RobotRaskListTableView;

// The item model of the project table: a name cell takes only an identifier, and the current
// project's name is never edited (nor is another project renamed to it).
class RobotRaskListTableModel : public VariableStandardModel {
public:
    using VariableStandardModel::VariableStandardModel;

    void setOwner(RobotRaskListTableView* owner) { owner_ = owner; }
    RobotRaskListTableView* owner() const { return owner_; }

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    RobotRaskListTableView* owner_ = nullptr;
};

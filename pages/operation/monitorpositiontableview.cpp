/*
 * Shows parameter values with their units and limits, one row for each loaded register.
 * setMonitorKeys stores the register lists and builds the rows; refresh collects the texts into
 * two observed lists, whose changeData signals make showValues and showLimits write the columns.
 * updateCurRobotTypeView builds the rows anew from the stored lists after a change of robot type.
 */
#include "pages/operation/monitorpositiontableview.h"

#include <algorithm>

#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"

MonitorPositionTableView::MonitorPositionTableView(QWidget* parent)
    : MonitorDynamicGroup(parent),
      monitorValues_(QStringLiteral("MonitorPositionTableView::monitorValues_"), QStringList(), this),
      LimitValues_(QStringLiteral("MonitorPositionTableView::LimitValues_"), QStringList(), this) {
    connect(&monitorValues_, &ObserverStringList::changeData, this, &MonitorPositionTableView::showValues);
    connect(&LimitValues_, &ObserverStringList::changeData, this, &MonitorPositionTableView::showLimits);
}

void MonitorPositionTableView::setMonitorKeys(const QStringList& keys, const QStringList& valueRegisters,
                                              const QStringList& lowerRegisters,
                                              const QStringList& upperRegisters, const QStringList& labels) {
    setkayNames(keys);
    // Copies first: the lists may be the stored ones.
    const QStringList values = valueRegisters;
    const QStringList lower = lowerRegisters;
    const QStringList upper = upperRegisters;
    const QStringList header = labels;
    valueRegisters_ = values;
    lowerRegisters_ = lower;
    upperRegisters_ = upper;
    headerLabels_ = header;

    QStringList names;
    QStringList units;
    // Only registers with a loaded row get a table row; names and units grow together, so one
    // index serves both.
    for (const QString& name : valueRegisters_) {
        for (const RobotPara* row : rows_) {
            if (row->key == name) {
                names << row->name;
                units << row->unit;
            }
        }
    }
    setHeaderLabels(headerLabels_, 0);
    for (int i = 0; i < names.size(); ++i) {
        setRowTexts(i, {QString(), units[i], QString()});
    }
    setHeaderLabels(names, 1);
    setColumnEditable(valueColumn_, false);
    setColumnEditable(UnitColumn, false);
    setColumnEditable(limitColumn_, false);
}

int MonitorPositionTableView::refresh() {
    monitorValues_.set(valuesOfKeys(valueRegisters_));
    const QStringList lower = valuesOfKeys(lowerRegisters_);
    const QStringList upper = valuesOfKeys(upperRegisters_);
    QStringList limits;
    // Limits pair by position, and one without a partner is dropped; "-170" and "170" become
    // "-170~170".
    const int count = std::min(lower.size(), upper.size());
    for (int i = 0; i < count; ++i) {
        limits << joinTexts({lower[i], upper[i]}, QStringLiteral("~"));
    }
    LimitValues_.set(limits);
    return ResultCode::Success;
}

void MonitorPositionTableView::showValues(const QStringList& values) {
    setColumnTexts(valueColumn_, values);
}

// With axisCount 6, six empty texts push the first limit down to row 6.
void MonitorPositionTableView::showLimits(const QStringList& limits) {
    // The target-position rows come first and have no limits.
    QStringList column;
    for (int i = 0; i < RbParaModel::getInstance()->robotModel().axisCount; ++i) {
        column << QString();
    }
    setColumnTexts(limitColumn_, column + limits);
}

// Without a pending type change nothing is touched and the result is false.
bool MonitorPositionTableView::updateCurRobotTypeView() {
    if (!typeChanged_) {
        return false;
    }
    model_->removeRows(0, model_->rowCount());
    setMonitorKeys(keys_, valueRegisters_, lowerRegisters_, upperRegisters_, headerLabels_);
    // The rebuilt rows have empty value and limit cells, so the stored texts are written again.
    showValues(monitorValues_.value());
    showLimits(LimitValues_.value());
    typeChanged_ = false;
    return true;
}

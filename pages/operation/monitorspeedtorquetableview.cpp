/*
 * Turns a flat list of parameter rows into a grid of joints by quantity and keeps its cells up to
 * date. setMonitorKeys works out the register pairs and headers, refresh reads the values of both
 * registers into one observer per pair, and showColumns copies the observers to the model. A
 * change of robot type rebuilds the grid from the stored keys and labels.
 */
#include "pages/operation/monitorspeedtorquetableview.h"

#include <algorithm>

#include "app/core/observerstringlist.h"
#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"

MonitorSpeedTorqueTableView::MonitorSpeedTorqueTableView(QWidget* parent) : MonitorDynamicGroup(parent) {}

MonitorSpeedTorqueTableView::~MonitorSpeedTorqueTableView() {
    // The observers are created without a parent in refresh, so they are released here.
    for (ObserverStringList* observer : observers_) {
        observer->deleteLater();
    }
    observers_.clear();
}

void MonitorSpeedTorqueTableView::setMonitorKeys(const QStringList& keys, const QStringList& labels) {
    const int axes = RbParaModel::getInstance()->robotModel().axisCount;
    setkayNames(keys);
    const QStringList header = labels.isEmpty() ? keys_ : labels;
    headerLabels_ = header;

    // Each step takes a current group's first row and the maximum group's first row after it. No
    // axes, or a maximum group without rows, make no column.
    pairs_.clear();
    QStringList units;
    if (axes > 0) {
        // With 6 axes and 48 rows, start takes 0, 12, 24 and 36 and pairs rows 0 and 6, 12 and 18,
        // 24 and 30, 36 and 42. A last group without a partner fails the bound.
        for (int start = 0; start + axes < rows_.size(); start += 2 * axes) {
            pairs_ << RegisterPair(rows_[start]->key, rows_[start + axes]->key);
            units << rows_[start]->unit;
        }
    }
    QStringList columns;
    for (int i = 0; i < pairs_.size(); ++i) {
        QString label = headerLabels_.value(i);
        if (!units[i].isEmpty()) {
            label += QStringLiteral("\n(%1)").arg(units[i]);
        }
        columns << label;
    }
    model_->setColumnCount(columns.size());
    setHeaderLabels(columns, 0);
    QStringList names;
    for (int i = 0; i < std::min(axes, static_cast<int>(rows_.size())); ++i) {
        names << rows_[i]->name;
        setRowTexts(i, QStringList());
    }
    setHeaderLabels(names, 1);
    for (int column = 0; column < columns.size(); ++column) {
        setColumnEditable(column, false);
    }
}

int MonitorSpeedTorqueTableView::refresh() {
    for (int i = 0; i < pairs_.size(); ++i) {
        const QStringList current = valuesOfKeys({pairs_[i].first});
        const QStringList maximum = valuesOfKeys({pairs_[i].second});
        QStringList texts;
        // A cell needs both halves, so the shorter list sets the length.
        const int count = std::min(current.size(), maximum.size());
        for (int j = 0; j < count; ++j) {
            texts << joinTexts({current[j], maximum[j]}, QStringLiteral("/"));
        }
        if (i < observers_.size()) {
            observers_[i]->set(texts);
        } else {
            auto* observer = new ObserverStringList(
                QStringLiteral("MonitorSpeedTorqueTableView::updateValues_"), texts, nullptr);
            observers_ << observer;
            connect(observer, &ObserverStringList::changeData, this,
                    &MonitorSpeedTorqueTableView::showColumns);
            // The observer got its texts before the signal was connected, so the first values have
            // to be drawn directly.
            showColumns();
        }
    }
    return ResultCode::Success;
}

void MonitorSpeedTorqueTableView::showColumns() {
    // Observers appear only in refresh and are kept when the columns are rebuilt, so either count
    // can be the smaller one.
    const int columns = std::min(static_cast<int>(observers_.size()), model_->columnCount());
    for (int i = 0; i < columns; ++i) {
        setColumnTexts(i, observers_[i]->value());
    }
}

bool MonitorSpeedTorqueTableView::updateCurRobotTypeView() {
    if (!typeChanged_) {
        return false;
    }
    // The old rows go first; the rebuild then uses the new axis count, and showColumns puts the
    // last values read back without waiting for a refresh.
    model_->removeRows(0, model_->rowCount());
    setMonitorKeys(keys_, headerLabels_);
    showColumns();
    typeChanged_ = false;
    return true;
}

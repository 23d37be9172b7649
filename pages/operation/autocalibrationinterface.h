#pragma once

#include "pages/operation/basecalibrationinterface.h"
#include "program/project/widgetmgr.h"

class BaseTableView;
class ButtonGroup_H;
class QStackedWidget;
class QVBoxLayout;

// The point view of the automatic calibration: fifteen points in three groups of five, one table
// per group. Point 5g + r + 1 is row r of group g; a record moves on to the next row, and after a
// group's last point to the next group.
class AutoCalibrationInterface : public BaseCalibrationInterface, public WidgetMgr<BaseTableView> {
    Q_OBJECT
public:
    static constexpr int kGroups = 3;
    static constexpr int kGroupPoints = 5;
    static constexpr int kPoints = kGroups * kGroupPoints;

    explicit AutoCalibrationInterface(QWidget* parent = nullptr);

    ButtonGroup_H* groupButtons() const { return groupButtons_; }
    QStackedWidget* tableStack() const { return tableStack_; }
    BaseTableView* groupTable(int group) const { return managedAt(group); }
    int currentGroup() const;

public slots:
    void baseOperatingButtonClick(int index) override;
    void baseCalibrationInterfaceUpdate() override;
    bool baseRefreshCalibrationState() override;
    void sequenceTaggedSite();
    void groupButtonClicked(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* viewLayout_;
    ButtonGroup_H* groupButtons_;
    QStackedWidget* tableStack_;
};

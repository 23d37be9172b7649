#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>

#include "widgets/gridwidget.h"

class MoveRobotButton;

// The jog panel: one jog button per row of a jog group ("NodeMovement", "PoseMotion", ...), two
// per grid row, with the signed axis numbers -1, 1, -2, 2, ... -6, 6 by position (twelve at
// most). The buttons are enabled only while jogging is allowed, following the model's signals.
class GridWidget_Axis : public GridWidget {
    Q_OBJECT
public:
    static constexpr int kMaxButtons = 12;

    GridWidget_Axis(const QString& group, QWidget* parent);

    // The signed axis number of a position, 0 past the twelfth.
    static int jogIndex(int position);

    void build(bool stretch = true) override;
    QWidget* createDynamicWidget(RobotPara* row) override;
    // Enables the buttons exactly while the mode is not Auto, the motor is on and no program runs.
    int periodicUpdate() override;
    bool updateCurRobotTypeView() override;

    const QList<MoveRobotButton*>& jogButtons() const { return jogButtons_; }

signals:
    void thread_AxisSignals(int ret);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void addJogButton(int position);

    QList<MoveRobotButton*> jogButtons_;
    QList<QMetaObject::Connection> stateConnections_;
};

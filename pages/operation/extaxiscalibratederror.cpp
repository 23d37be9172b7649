/*
 * Shows the errors of an external-axis calibration and lets the user apply the result or drive a
 * positioner to zero. Commands go to the robot's Extra part, looked up for each one, and are
 * dropped when no robot is linked. setPositionerMode chooses between the rack and positioner
 * forms, using the zero status that a timer refreshes while the page is shown.
 */
#include "pages/operation/extaxiscalibratederror.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/globaltimermodel.h"
#include "app/core/qobjecttr.h"
#include "pages/operation/calibrationparts.h"
#include "pages/operation/heldbuttonrequest.h"
#include "params/namedvalue.h"
#include "params/rbparamodel.h"
#include "robotlink/extra.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/basesecond.h"
#include "widgets/gridwidget.h"
#include "widgets/labels/annotationlabel.h"

namespace {
using calibrationparts::kErrorScale;
}  // namespace

// Null without a robot, so callers test the result each time instead of keeping the pointer.
MurakRobot::Extra* extAxisLinkPart() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    return robot == nullptr ? nullptr : robot->extra();
}

void holdPositionerToZero(QPushButton* button) {
    new HeldButtonRequest(
        button,
        [] {
            // The start is not sent when robotMoveThread returns true; the callback below sends
            // its 0 without asking, so a stop is not held back by that check.
            if (RbParaModel::getInstance()->robotMoveThread()) {
                return;
            }
            if (MurakRobot::Extra* extra = extAxisLinkPart()) {
                extra->setPostionerToZero(1);
            }
        },
        [] {
            if (MurakRobot::Extra* extra = extAxisLinkPart()) {
                extra->setPostionerToZero(0);
            }
        });
}

ExtAxisCalibratedError::ExtAxisCalibratedError(QWidget* parent)
    : QWidget(parent),
      mainLayout_(new QHBoxLayout(this)),
      noteLabel_(new AnnotationLabel(QString(), this, QStringLiteral("MyCommonLabelF16"))),
      useButton_(createIconButton(this, QStringLiteral(":/image/svg/demarcate/accomplish.svg"), qtr("use"),
                                  QStringLiteral("dynamicAffirm"))),
      toZeroButton_(createCancelButton(this, QStringLiteral(":/image/svg/demarcate/positionerToZero.svg"),
                                       qtr(QT_TRANSLATE_NOOP("QObject", "positionerToZero")))),
      errorGrid_(new GridWidget_H(qtr("extAxisCalibError"), this)),
      rackNote_(qtr(QT_TRANSLATE_NOOP(
          "QObject", "Note: There is no error in earth orbit calibration, and it can be applied."))),
      positionerNote_(qtr(QT_TRANSLATE_NOOP(
          "QObject", "Note: Calibrating of positioner can only be applied at zero position."))) {
    noteLabel_->setWordWrap(true);
    toZeroButton_->setObjectName(QStringLiteral("dynamicCancel"));
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    errorGrid_->valueScale().set(kErrorScale);
    errorGrid_->setColumns(2);
    errorGrid_->build(false);
    // The grid displays results and takes no input.
    errorGrid_->setEnableState(false);
    leftLayout->addWidget(errorGrid_);
    leftLayout->addStretch();
    leftLayout->addWidget(noteLabel_);
    mainLayout_->addWidget(left, 1);
    auto* column = new QVBoxLayout;
    column->setSpacing(20);
    column->addWidget(useButton_);
    column->addWidget(toZeroButton_);
    column->addStretch();
    mainLayout_->addLayout(column);
    connect(useButton_, &QPushButton::clicked, this, [] {
        if (MurakRobot::Extra* extra = extAxisLinkPart()) {
            extra->setAppExtSysId(1);
        }
    });
    holdPositionerToZero(toZeroButton_);
}

void ExtAxisCalibratedError::setPositionerMode(bool positioner) {
    toZeroButton_->setVisible(positioner);
    // A rack result can be applied at any time, a positioner's only at zero. With zeroStatus_
    // false, the button is enabled for a rack and disabled for a positioner.
    useButton_->setEnabled(!positioner || zeroStatus_);
    noteLabel_->setText(positioner ? positionerNote_ : rackNote_);
}

void ExtAxisCalibratedError::refreshZeroStatus() {
    NamedValue request(QStringLiteral("postionerZeroStatus"), QStringLiteral("uint16"));
    RbParaModel::getInstance()->getOneValue(request);
    // Only the value 1 counts as being at zero.
    zeroStatus_ = request.value.toInt() == 1;
}

void ExtAxisCalibratedError::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Drops a connection left from an earlier show; otherwise two shows in a row would read the
    // status twice per tick. On an empty connection this does nothing.
    disconnect(tick_);
    tick_ = connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer200_signals, this,
                    &ExtAxisCalibratedError::refreshZeroStatus, Qt::QueuedConnection);
}

void ExtAxisCalibratedError::hideEvent(QHideEvent* event) {
    // A hidden page stops asking for the status.
    disconnect(tick_);
    tick_ = QMetaObject::Connection();
    QWidget::hideEvent(event);
}

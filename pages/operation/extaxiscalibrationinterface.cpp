/*
 * Shows and records the points of the chosen external-axis calibration method. updateMethod takes
 * a method index, derives the point count, the pictures, the method text and the visibility of the
 * angle controls from it, and then has the base class refresh the view. The index stays in
 * method_, from which recordPoint tells the controller which method a point belongs to.
 * updateMethod therefore has to run before points of a newly chosen method are recorded; until its
 * first call method_ is 0, the ground rack.
 */
#include "pages/operation/extaxiscalibrationinterface.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/core/qobjecttr.h"
#include "pages/operation/basedemarcate.h"
#include "widgets/basesecond.h"
#include "widgets/basetableview.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/gridwidget.h"
#include "widgets/labels/backdroplabel.h"
#include "widgets/labels/elidedlabel.h"
#include "widgets/scrollareawidget.h"

namespace {
// Points to record, by method index. picturesOf returns the same number of pictures for each
// index, so a changed count has to be changed there too.
constexpr int kPoints[ExtaxisCalibrationInterface::kMethodCount] = {2, 6, 6, 8, 8};
}  // namespace

// The key with %1 is marked for translation once and looked up again by the later cases; the
// number goes in after the translation, so method 3 puts "1+2" into the translated text. An index
// outside 0 to 4 gives an empty string.
QString ExtaxisCalibrationInterface::methodNameOf(int method) {
    switch (method) {
        case 0:
            return qtr(QT_TRANSLATE_NOOP("QObject", "groundRack"));
        case 1:
            return qtr(QT_TRANSLATE_NOOP("QObject", "positioner%1")).arg(QStringLiteral("1"));
        case 2:
            return qtr("positioner%1").arg(QStringLiteral("3"));
        case 3:
            return qtr("positioner%1").arg(QStringLiteral("1+2"));
        case 4:
            return qtr("positioner%1").arg(QStringLiteral("3+4"));
        default:
            return QString();
    }
}

// One entry per point in point order, so entry 0 belongs to point 1. An index outside 0 to 4 gives
// an empty list.
QStringList ExtaxisCalibrationInterface::picturesOf(int method) {
    QStringList pictures;
    if (method == 0) {
        for (int i = 1; i <= 2; ++i) {
            pictures << QStringLiteral(":/png/demarcate/extaxis/groundRack/groundRack%1.png").arg(i);
        }
    } else if (method == 1 || method == 2) {
        for (int i = 1; i <= 6; ++i) {
            pictures << QStringLiteral(":/png/demarcate/extaxis/one/positioner%1.png").arg(i);
        }
    } else if (method == 3 || method == 4) {
        // Points 1 to 3 of two positioners share one picture.
        for (int i = 1; i <= 8; ++i) {
            // i = 1, 2 and 3 all give positioner1.png, and 4 to 8 give their own number. The
            // repeats keep the list at eight entries, in step with the eight points.
            pictures << QStringLiteral(":/png/demarcate/extaxis/double/positioner%1.png").arg(i <= 3 ? 1 : i);
        }
    }
    return pictures;
}

ExtaxisCalibrationInterface::ExtaxisCalibrationInterface(QWidget* parent)
    : BaseCalibrationInterface(parent),
      viewLayout_(new QVBoxLayout(this)),
      methodLabel_(new QLabel(this)),
      angleGrid_(new GridWidget_H(qtr("rotationAngle"), this)) {
    setRegisterNames(2, 8, QStringLiteral("extPotStatus"), QStringLiteral("extGoTarFlag"),
                     QStringLiteral("extPointNum"), QStringLiteral("extRePotFlag"),
                     QStringLiteral("postionerEnable"));
    for (int method = 0; method < kMethodCount; ++method) {
        pointCounts_.insert(method, kPoints[method]);
        methodNames_.insert(method, methodNameOf(method));
    }
    createOperatingButtons();
    if (BaseButton* target = operatingButtons_->managedAt(TargetButton)) {
        // As the button's own text: a plain setText would give way to "press target" at its next
        // look change.
        target->setButtonText(qtr(QT_TRANSLATE_NOOP("QObject", "extMove")));
    }
    initPointTable();
    viewLayout_->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "extAxis calibration")), this));
    // The method beside the point's title, and the angles under the points with the whole width,
    // so that the picture keeps its height and the angles their names and fields.
    viewLayout_->setContentsMargins(9, 4, 9, 0);
    viewLayout_->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(pointTitle_);
    top->addStretch();
    top->addWidget(methodLabel_);
    viewLayout_->addLayout(top);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(pointPicture_);
    row->addWidget(pointTable_, 1);
    row->addWidget(operatingButtons_);
    viewLayout_->addLayout(row, 1);
    angleGrid_->setColumns(2);
    angleGrid_->build(false);
    if (ScrollAreaWidget* scroll = angleGrid_->scrollArea()) {
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFitContentWidth(true);
    }
    viewLayout_->addWidget(angleGrid_);
}

// An index outside 0 to 4 leaves the previous method and view untouched; a combo box without a
// selection, for instance, reports -1.
void ExtaxisCalibrationInterface::updateMethod(int method) {
    if (method < 0 || method >= kMethodCount) {
        return;
    }
    methodLabel_->setText(
        qtr(QT_TRANSLATE_NOOP("QObject", "calibration method:%1")).arg(methodNames_.value(method)));
    setPointCount(pointCounts_.value(method));
    pointPictures_ = picturesOf(method);
    // Stored ahead of the refresh at the end, so that whatever the refresh calls already finds the
    // new method.
    method_ = method;
    const bool positioner = method != 0;
    angleGrid_->setVisible(positioner);
    if (BaseButton* target = operatingButtons_->managedAt(TargetButton)) {
        target->setVisible(positioner);
    }
    baseCalibrationInterfaceUpdate();
}

// Rows and methods count from 0 here but from 1 on the controller: row 2 of method 3 is sent as
// point 3 of postionerMethod 4, together with the record flag at 1.
void ExtaxisCalibrationInterface::recordPoint(int row) {
    writeCalibrationValues({{pointNumName_.toStdString(), static_cast<std::uint16_t>(row + 1)},
                            {"postionerMethod", static_cast<std::uint16_t>(method_ + 1)},
                            {rePotFlagName_.toStdString(), 1}});
}

void ExtaxisCalibrationInterface::pressTarget(bool held) {
    if (held) {
        // The angles reach the controller before the move that uses them.
        angleGrid_->valueDynamicChange();
    }
    // The release is passed on as well, but without writing the angles again.
    BaseCalibrationInterface::pressTarget(held);
}

void ExtaxisCalibrationInterface::baseCalibrationInterfaceUpdate() {
    BaseCalibrationInterface::baseCalibrationInterfaceUpdate();
    // Comes after the base update so that this setting has the last word on the move button,
    // whatever state the base gave it. For the ground rack the button is hidden anyway.
    operatingButtons_->setButtonEnabled(TargetButton, true);
}

void ExtaxisCalibrationInterface::accomplishCalibration() {
    BaseCalibrationInterface::accomplishCalibration();
}

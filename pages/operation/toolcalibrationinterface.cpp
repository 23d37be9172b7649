/*
 * Guides the recording of tool calibration points and asks the controller to calculate from them.
 * The chosen method and posture select a point plan, which sets the pictures and the number of
 * points and is sent along with each recorded point. updatePointPictures therefore has to run
 * before the first recordPoint. The calibrate request is followed until its fate is known, and
 * signals tell the wizard about each stage.
 */
#include "pages/operation/toolcalibrationinterface.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <memory>

#include "app/core/qobjecttr.h"
#include "pages/operation/basedemarcate.h"
#include "params/linkoutcomes.h"
#include "robotlink/resultcode.h"
#include "widgets/basesecond.h"
#include "widgets/basetableview.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/backdroplabel.h"
#include "widgets/labels/captiontext.h"
#include "widgets/labels/elidedlabel.h"

namespace {
QString toolPicture(int number) {
    return QStringLiteral(":/png/demarcate/tool/toolpoint%1.png").arg(number);
}

// Only the first count entries of pictures are meant; the rest of the array is zero.
struct PointPlan {
    int pictures[7];
    int count;
};

// By method (four-point, five-point) and posture: the picture of each point and their count.
const PointPlan kPlans[2][4] = {
    {{{1, 2, 3, 5}, 4}, {{1, 2, 3, 5, 6}, 5}, {{1, 2, 3, 5, 7}, 5}, {{1, 2, 3, 5, 7, 8}, 6}},
    {{{1, 2, 3, 4, 5}, 5}, {{1, 2, 3, 4, 5, 6}, 6}, {{1, 2, 3, 4, 5, 7}, 6}, {{1, 2, 3, 4, 5, 7, 8}, 7}},
};
}  // namespace

// The pattern is translated first and the number put in afterwards, so one translation of "tool%1"
// serves for all the numbers.
QStringList numberedTexts(const char* source, int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i) {
        texts << qtr(source).arg(i);
    }
    return texts;
}

ToolCalibrationInterface::ToolCalibrationInterface(QWidget* parent)
    : BaseCalibrationInterface(parent),
      viewLayout_(new QVBoxLayout(this)),
      numberBox_(
          new DynamicComboBox(numberedTexts(QT_TRANSLATE_NOOP("QObject", "tool%1"), kToolCount), this)) {
    setRegisterNames(4, 7, QStringLiteral("tcpPotStatus"), QStringLiteral("tcpGoTarFlag"),
                     QStringLiteral("tcpPointNum"), QStringLiteral("tcpRePotFlag"),
                     QStringLiteral("tcpCaliEnable"));
    // Filling eight entries up front lets updatePointPictures assign by index, as no plan has more
    // than seven points.
    for (int i = 1; i <= 8; ++i) {
        pointPictures_ << toolPicture(i);
    }
    viewLayout_->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "tool calibration")), this));
    viewLayout_->addWidget(pointTitle_);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pointPicture_);
    column->addWidget(new QLabel(withColon(qtr(QT_TRANSLATE_NOOP("QObject", "curToolNumber"))), this));
    column->addWidget(numberBox_);
    row->addLayout(column);
    row->addWidget(pointTable_, 1);
    row->addWidget(operatingButtons_);
    viewLayout_->addLayout(row, 1);
    createOperatingButtons();
    initPointTable();
    connect(numberBox_, &QComboBox::currentTextChanged, this,
            [this](const QString&) { emit changeCurToolNumber(numberBox_->currentIndex()); });
}

// Rows and methods count from 0 here and from 1 in the registers, while the posture is sent as it
// is. Row 2 of a five-point plan sends point 3 and method 2.
void ToolCalibrationInterface::recordPoint(int row) {
    writeCalibrationValues({{"tcpPointNum", static_cast<std::uint16_t>(row + 1)},
                            {"caliMethod", static_cast<std::uint16_t>(caliMethod_ + 1)},
                            {"poseCalitrigger", static_cast<std::uint16_t>(posture_)},
                            {"tcpRePotFlag", 1}});
    emit pointRecorded();
}

// calibrationAsked goes out before the write, so that a listener can still read the values from
// before the calibration.
void ToolCalibrationInterface::accomplishCalibration() {
    emit calibrationAsked();
    // The watch may answer at once (nothing queued) or once the mailbox took the request.
    auto queued = std::make_shared<int>(ResultCode::Success);
    {
        // The callback can run after this method has returned, so it shares ownership of queued
        // instead of referring to a local. The inner block ends the watch right after the write,
        // when the write's result is already stored.
        LinkOutcomes::Watch watch(this, [this, queued](const QVector<LinkOutcomes::NotWritten>& notWritten) {
            emit calibrationTaken(*queued == ResultCode::Success && notWritten.isEmpty());
        });
        *queued = writeCalibrationValues({{enableName_.toStdString(), 1}});
    }
    // This does not wait for the controller; whether the request was taken is told by
    // calibrationTaken alone.
    emit baseCalibrationAccomplish(true);
}

void ToolCalibrationInterface::selectNumber(int n) {
    if (n != numberBox_->currentIndex()) {
        // A number set from outside must not go back out as changeCurToolNumber.
        const QSignalBlocker quiet(numberBox_);
        numberBox_->setCurrentIndex(n);
    }
}

void ToolCalibrationInterface::updatePointPictures(int method, int posture) {
    if (method < 0 || method > 1 || posture < 0 || posture > 3) {
        return;
    }
    // Method 1 with posture 3 gives pictures 1, 2, 3, 4, 5, 7 and 8 for seven points; method 0
    // with posture 0 gives 1, 2, 3 and 5 for four. Pictures past the count keep their old value.
    const PointPlan& plan = kPlans[method][posture];
    for (int i = 0; i < plan.count; ++i) {
        pointPictures_[i] = toolPicture(plan.pictures[i]);
    }
    caliMethod_ = method;
    posture_ = posture;
    setPointCount(plan.count);
}

/*
 * Builds the view that takes the three points of a user frame, on top of the title, picture, table
 * and buttons held by the base class. The constructor names the controller's variables, fills the
 * picture list, sets the point count and arranges the widgets before it creates the buttons and
 * the table. The frame choice travels both ways: the operator's choice leaves as
 * changeCurWorksNumber, and selectNumber brings in one made elsewhere.
 */
#include "pages/operation/workscalibrationinterface.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/core/qobjecttr.h"
#include "pages/operation/basedemarcate.h"
#include "pages/operation/toolcalibrationinterface.h"
#include "widgets/basesecond.h"
#include "widgets/basetableview.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/backdroplabel.h"
#include "widgets/labels/elidedlabel.h"

WorksCalibrationInterface::WorksCalibrationInterface(QWidget* parent)
    : BaseCalibrationInterface(parent),
      viewLayout_(new QVBoxLayout(this)),
      numberBox_(
          new DynamicComboBox(numberedTexts(QT_TRANSLATE_NOOP("QObject", "user%1"), kUserCount), this)) {
    setRegisterNames(3, 3, QStringLiteral("userPotStatus"), QStringLiteral("userGoTarFlag"),
                     QStringLiteral("userPointNum"), QStringLiteral("userRePotFlag"),
                     QStringLiteral("userEnable"));
    for (int i = 1; i <= 3; ++i) {
        pointPictures_ << QStringLiteral(":/png/demarcate/workpiece/workpiece%1.png").arg(i);
    }
    setPointCount(3);
    viewLayout_->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "work calibration")), this));
    viewLayout_->addWidget(pointTitle_);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(pointPicture_);
    row->addWidget(pointTable_, 1);
    row->addWidget(operatingButtons_);
    viewLayout_->addLayout(row, 1);
    viewLayout_->addWidget(BaseDemarcate::createLabeledWidget(
                               this, numberBox_, qtr(QT_TRANSLATE_NOOP("QObject", "worksNumber"))),
                           0, Qt::AlignCenter);
    createOperatingButtons();
    initPointTable();
    // The signal carries the box's index, which counts from 0, and not the number in the entry's
    // text.
    connect(numberBox_, &QComboBox::currentTextChanged, this,
            [this](const QString&) { emit changeCurWorksNumber(numberBox_->currentIndex()); });
}

void WorksCalibrationInterface::selectNumber(int n) {
    if (n != numberBox_->currentIndex()) {
        // Without the blocker, setCurrentIndex would fire currentTextChanged and send the choice
        // back out as changeCurWorksNumber, as if the operator had made it.
        const QSignalBlocker quiet(numberBox_);
        numberBox_->setCurrentIndex(n);
    }
}

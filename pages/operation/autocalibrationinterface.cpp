/*
 * Presents fifteen calibration points as three groups of five, with one table per group and one
 * bit of a status word per point. Recording a point moves the selection on, crossing into the next
 * group after the fifth row. The state refresh reads the status word through the parameter model
 * and stores it in pointStatus_, from which the redraw fills the marks of all three tables. Title
 * and picture follow the current group and its selected row, so each table needs a selected row
 * before a redraw can do anything.
 */
#include "pages/operation/autocalibrationinterface.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "params/rbparamodel.h"
#include "params/robotpara.h"
#include "robotlink/resultcode.h"
#include "widgets/basesecond.h"
#include "widgets/basetableview.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/labels/backdroplabel.h"
#include "widgets/labels/elidedlabel.h"

namespace {
constexpr std::int32_t kStatusLimit = 32767;  // the fifteen points' bits
}  // namespace

AutoCalibrationInterface::AutoCalibrationInterface(QWidget* parent)
    : BaseCalibrationInterface(parent),
      viewLayout_(new QVBoxLayout(this)),
      groupButtons_(new ButtonGroup_H(this)),
      tableStack_(new QStackedWidget(this)) {
    groupButtons_->addButton(QStringLiteral("Panel"), qtr(QT_TRANSLATE_NOOP("QObject", "firstGroup")));
    groupButtons_->addButton(QStringLiteral("Panel"), qtr(QT_TRANSLATE_NOOP("QObject", "twoGroup")));
    groupButtons_->addButton(QStringLiteral("Panel"), qtr(QT_TRANSLATE_NOOP("QObject", "threeGroup")));
    viewLayout_->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "pointAutoCalibration")), this));
    // The position here is the group number, the stack page and the managedAt() index at once, so
    // the order must stay the same in all three.
    widgets_ = {pointTable_, new BaseTableView(this), new BaseTableView(this)};
    setRegisterNames(0, kPoints, QStringLiteral("selfPotStatus"), QString(), QStringLiteral("selfPointNum"),
                     QStringLiteral("selfRePotFlag"), QStringLiteral("selfCaliEnable"));
    paintNumber_ = kPoints;
    for (int g = 0; g < kGroups; ++g) {
        BaseTableView* table = widgets_[static_cast<std::size_t>(g)];
        initPointTable(table);
        tableStack_->addWidget(table);
        for (int r = 0; r < kGroupPoints; ++r) {
            // Numbering runs on across groups: g = 1, r = 2 gives 1 * 5 + 2 + 1, "point pos8".
            table->insertRowTexts(r, {qtr("point pos%1").arg(g * kGroupPoints + r + 1), QString()});
        }
        // A redraw gives up when the current row is negative, so each table starts with its first
        // row selected.
        table->selectCell(0, 0);
    }
    // Filled in point order so that the list can be indexed by the overall point number: index 7
    // is group2/autoCali3.
    for (int g = 1; g <= kGroups; ++g) {
        for (int r = 1; r <= kGroupPoints; ++r) {
            pointPictures_ << QStringLiteral(":/png/demarcate/autoCali/group%1/autoCali%2.png").arg(g).arg(r);
        }
    }
    auto* first = new QHBoxLayout;
    first->setContentsMargins(0, 0, 0, 0);
    first->addWidget(pointTitle_);
    first->addWidget(groupButtons_);
    first->addStretch();
    viewLayout_->addLayout(first);
    createOperatingButtons();
    if (BaseButton* target = operatingButtons_->managedAt(TargetButton)) {
        target->hide();
    }
    auto* second = new QHBoxLayout;
    second->setContentsMargins(0, 0, 0, 0);
    second->addWidget(pointPicture_);
    second->addWidget(tableStack_, 1);
    second->addWidget(operatingButtons_);
    viewLayout_->addLayout(second, 1);
    // Connected before the click below, so that the first selection can reach groupButtonClicked.
    connect(groupButtons_, &ButtonGroup::buttonGroup, this, &AutoCalibrationInterface::groupButtonClicked);
    groupButtons_->clickButton(0);
}

int AutoCalibrationInterface::currentGroup() const {
    return groupButtons_->currentIndex();
}

void AutoCalibrationInterface::groupButtonClicked(int index) {
    BaseTableView* table = managedAt(index);
    if (table == nullptr) {
        return;
    }
    tableStack_->setCurrentIndex(index);
    current_ = table;
    baseCalibrationInterfaceUpdate();
}

void AutoCalibrationInterface::baseOperatingButtonClick(int index) {
    switch (index) {
        case RecordButton:
            sequenceTaggedSite();
            break;
        case AccomplishButton:
            accomplishCalibration();
            break;
        case ExitButton:
            emit setBaseCurIndexWidbet(0);
            break;
        default:
            break;
    }
}

void AutoCalibrationInterface::sequenceTaggedSite() {
    const int g = currentGroup();
    LOG_DEBUG("[AutoCalibrationInterface::sequenceTaggedSite] group = {}", g);
    BaseTableView* table = managedAt(g);
    if (table == nullptr) {
        return;
    }
    const int r = table->currentRow();
    // With no row chosen there is no point to record.
    if (r < 0) {
        LOG_WARN("[AutoCalibrationInterface::sequenceTaggedSite] no point selected; group = {}", g);
        return;
    }
    // Point number over all groups, from 0: row 4 of group 0 is 4, row 0 of group 1 is 5.
    const int b = r + kGroupPoints * g;
    recordPoint(b);
    table->selectCell(r + 1, 0);
    LOG_DEBUG("[AutoCalibrationInterface::sequenceTaggedSite] sequence tagged site curStSelectRow = {}",
              r + 1);
    // True on a group's last row: b = 4 opens group 1, while b = 14 has no further group to open.
    if ((b + 1) % kGroupPoints == 0) {
        if (g < kGroups - 1) {
            groupButtons_->clickButton(g + 1);
        }
        // The next table keeps whatever row it had before, so it is put back to its first point
        // explicitly.
        if (BaseTableView* next = managedAt((b + 1) / kGroupPoints)) {
            next->selectCell(0, 0);
        }
    }
    baseCalibrationInterfaceUpdate();
}

void AutoCalibrationInterface::baseCalibrationInterfaceUpdate() {
    const int g = currentGroup();
    BaseTableView* table = managedAt(g);
    if (table == nullptr) {
        return;
    }
    const int b = kGroupPoints * g + table->currentRow();
    // The row is tested by itself because b can hide a missing selection: group 1 with row -1
    // gives 4, a valid point of group 0.
    if (table->currentRow() < 0 || b < 0 || b >= kPoints) {
        LOG_WARN("[AutoCalibrationInterface::baseCalibrationInterfaceUpdate] update error;index = {}", b);
        return;
    }
    const auto status = static_cast<std::uint32_t>(pointStatus_);
    for (int i = 0; i < kPoints; ++i) {
        if (BaseTableView* view = managedAt(i / kGroupPoints)) {
            // Bit i belongs to row i % 5 of table i / 5, so a status of 33 marks the first row of
            // groups 0 and 1. A clear bit empties the cell, removing an older mark.
            view->setItemText(i % kGroupPoints, 1, (status >> i) & 1u ? recordedText_ : QString());
        }
    }
    showPointTitle(b);
    pointPicture_->setLabelPicture(pointPictures_.value(b), 0, 0);
}

// Returns true only when a changed status was stored and redrawn. A failed read, or a value that
// is negative or not a number, leaves the marks and the button as they were.
bool AutoCalibrationInterface::baseRefreshCalibrationState() {
    RobotPara request(potStatusName_, QStringLiteral("uint32"), QString(), false, 0);
    if (RbParaModel::getInstance()->getRowData(request, 6) != ResultCode::Success) {
        return false;
    }
    bool ok = false;
    const double read = request.value.toDouble(&ok);
    if (!ok || read < 0) {
        return false;
    }
    std::int64_t status = static_cast<std::int64_t>(read);
    // Set before the unchanged check below, because the motor state can change while the status
    // word stays the same.
    operatingButtons_->setButtonEnabled(AccomplishButton,
                                        allPointsRecorded(static_cast<std::uint32_t>(status), kPoints) &&
                                            RbParaModel::getInstance()->robotMotorState());
    if (status == pointStatus_) {
        return false;
    }
    if (status >= kStatusLimit + 1) {
        status = kStatusLimit;
    }
    pointStatus_ = static_cast<std::int32_t>(status);
    baseCalibrationInterfaceUpdate();
    return true;
}

void AutoCalibrationInterface::showEvent(QShowEvent* event) {
    BaseCalibrationInterface::showEvent(event);
    // Each show starts again at the first group, whichever one was open before.
    groupButtons_->clickButton(0);
    pointTitle_->setFixedWidth(pointPicture_->width());
}

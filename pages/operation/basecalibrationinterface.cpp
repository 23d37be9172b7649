/*
 * Shows the points of a calibration as a table with a picture, a title and a column of buttons,
 * and talks to the controller through register names supplied by the caller. One status word
 * carries a bit for each point: bit 0 belongs to row 0. While the widget is visible a timer reads
 * that word, and a change is stored in pointStatus_ and redrawn as row marks, button states and
 * picture. The names and the allowed count range have to be set before the point count, and both
 * before the widget is shown. A target request lasts as long as its button is held and is ended on
 * hiding or disabling too.
 */
#include "pages/operation/basecalibrationinterface.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "pages/operation/basedemarcate.h"
#include "params/rbparamodel.h"
#include "params/robotpara.h"
#include "robotlink/resultcode.h"
#include "widgets/basetableview.h"
#include "widgets/buttongroup.h"
#include "widgets/labels/backdroplabel.h"
#include "widgets/labels/elidedlabel.h"

namespace {
constexpr int kPictureSide = 240;
}  // namespace

BaseCalibrationInterface::BaseCalibrationInterface(QWidget* parent)
    : QWidget(parent),
      // Drawn in a smaller face where the width it is given is short.
      pointTitle_(new ElidedLabel(QString(), this)),
      pointPicture_(new BackdropLabel(QString(), 0, 0, this)),
      pointTable_(new BaseTableView(this)),
      operatingButtons_(new ButtonGroup_V(this)),
      recordedText_(qtr(QT_TRANSLATE_NOOP("QObject", "recorded"))) {
    pointPicture_->setMinimumSize(kPictureSide, kPictureSide);
}

BaseCalibrationInterface::~BaseCalibrationInterface() = default;

// Has to come before setPointCount, which tests the count against this range, and before the first
// show, which reads the status under the name given here.
void BaseCalibrationInterface::setRegisterNames(int minCount, int maxCount, const QString& potStatus,
                                                const QString& goTarFlag, const QString& pointNum,
                                                const QString& rePotFlag, const QString& enable) {
    minPaintNumber_ = minCount;
    maxPaintNumber_ = maxCount;
    potStatusName_ = potStatus;
    goTarFlagName_ = goTarFlag;
    pointNumName_ = pointNum;
    rePotFlagName_ = rePotFlag;
    enableName_ = enable;
}

void BaseCalibrationInterface::setPointCount(int count) {
    // The table is filled before the count is stored, because setpaintNumber refuses a count equal
    // to paintNumber_. In the other order every new count would be refused.
    setpaintNumber(pointTable_, count, 0);
    paintNumber_ = count;
}

// Grows or shrinks the table to the given number of rows and returns false, leaving it untouched,
// when the count is out of range or unchanged. Rows that remain keep their text. labelOffset
// shifts the numbering: with an offset of 5 the first row is labelled as point 6.
bool BaseCalibrationInterface::setpaintNumber(BaseTableView* view, int count, int labelOffset) {
    if (view == nullptr || count < minPaintNumber_ || count > maxPaintNumber_ || count == paintNumber_) {
        LOG_WARN(
            "[ToolCalibrationInterface::setpaintNumber] PaintNumber Out of range newnumber = {};paintNumber_ "
            "= "
            "{};",
            count, paintNumber_);
        return false;
    }
    const int rows = view->rowCount();
    if (count < rows) {
        // The selection moves to the first row before the cut, so the current row is not among
        // those removed.
        view->selectCell(0, 0);
        view->truncateRows(count);
    } else {
        for (int i = rows; i < count; ++i) {
            view->insertRowTexts(
                i, {qtr(QT_TRANSLATE_NOOP("QObject", "point pos%1")).arg(labelOffset + i + 1), QString()});
        }
    }
    // A table that was empty had no current row, and the buttons and the picture work from that
    // row, so the first fill selects one.
    if (rows == 0 && count > 0) {
        view->selectCell(0, 0);
    }
    return true;
}

void BaseCalibrationInterface::initPointTable() {
    initPointTable(pointTable_);
}

void BaseCalibrationInterface::initPointTable(BaseTableView* view) {
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setClickEdit(false);
    view->setHeaderLabels(
        {qtr(QT_TRANSLATE_NOOP("QObject", "calibratePaint")), qtr(QT_TRANSLATE_NOOP("QObject", "Status"))},
        0);
    // Each change of selection redraws the view, so the picture, the title and the target button
    // follow the current row without further calls.
    connect(view, &BaseTableView::selectionChanged, this,
            [this](int, int) { baseCalibrationInterfaceUpdate(); });
}

// The order of the addButton calls fixes the index that baseOperatingButtonClick receives and that
// the enabling code uses.
void BaseCalibrationInterface::createOperatingButtons() {
    connect(operatingButtons_, &ButtonGroup::buttonGroup, this,
            &BaseCalibrationInterface::baseOperatingButtonClick);
    operatingButtons_->setRepetition(true);
    operatingButtons_->addButton(QStringLiteral("ForwardButton"),
                                 QStringLiteral(":/image/svg/demarcate/recordPoint.svg"),
                                 qtr(QT_TRANSLATE_NOOP("QObject", "record Point")));
    BaseButton* target = operatingButtons_->addButton(
        QStringLiteral("ForwardButton"), QStringLiteral(":/image/svg/demarcate/press_target.svg"),
        qtr(QT_TRANSLATE_NOOP("QObject", "press target")));
    // This button acts while it is held, so it uses pressed and released; its click reaches
    // baseOperatingButtonClick as well and falls through to the default case there.
    connect(target, &QPushButton::pressed, this, [this] { pressTarget(true); });
    connect(target, &QPushButton::released, this, [this] { pressTarget(false); });
    // Stays disabled until a status read shows that the current point is recorded, since there is
    // no stored position to move to before that.
    target->setEnabled(false);
    BaseButton* accomplish = operatingButtons_->addButton(
        QStringLiteral("ForwardButton"), QStringLiteral(":/image/svg/demarcate/accomplish.svg"),
        qtr(QT_TRANSLATE_NOOP("QObject", "accomplish")));
    accomplish->setEnabled(false);
    operatingButtons_->addButton(QStringLiteral("LoseButton"),
                                 QStringLiteral(":/image/svg/demarcate/exit.svg"),
                                 qtr(QT_TRANSLATE_NOOP("QObject", "exit")));
}

void BaseCalibrationInterface::showPointTitle(int index) {
    pointTitle_->setText(qtr(QT_TRANSLATE_NOOP("QObject", "Calibrate the %1 point:")).arg(index + 1));
}

bool BaseCalibrationInterface::allPointsRecorded(std::uint32_t status, int count) {
    if (count <= 0) {
        return true;
    }
    // For 3 points the mask is binary 111: status 1011 gives 011 and is incomplete, status 0111 is
    // complete, and bits above the count are ignored. A count of 32 or more has its own case
    // because shifting a 32-bit value by 32 is undefined.
    const std::uint32_t mask = count >= 32 ? 0xFFFFFFFFu : ((std::uint32_t{1} << count) - 1u);
    return (status & mask) == mask;
}

// Starts or ends the move to the selected point. Registers count points from 1, so row 2 is sent
// as 3. targetHeld_ records that a request is open, which lets releaseTarget end it when no
// release arrives from the button.
void BaseCalibrationInterface::pressTarget(bool held) {
    if (held) {
        targetHeld_ = true;
        writeCalibrationValues(
            {{goTarFlagName_.toStdString(), 1},
             {pointNumName_.toStdString(), static_cast<std::uint16_t>(pointTable_->currentRow() + 1)}});
        return;
    }
    targetHeld_ = false;
    writeCalibrationValues({{goTarFlagName_.toStdString(), 0}});
}

void BaseCalibrationInterface::releaseTarget() {
    if (!targetHeld_) {
        return;
    }
    if (BaseButton* target = operatingButtons_->managedAt(TargetButton)) {
        // Without this the button could still look pressed when the widget comes back.
        target->setDown(false);
    }
    // The button may have said so already while it was taken away.
    if (targetHeld_) {
        pressTarget(false);
    }
}

void BaseCalibrationInterface::recordPoint(int row) {
    writeCalibrationValues({{pointNumName_.toStdString(), static_cast<std::uint16_t>(row + 1)},
                            {rePotFlagName_.toStdString(), 1}});
}

void BaseCalibrationInterface::accomplishCalibration() {
    writeCalibrationValues({{enableName_.toStdString(), 1}});
    emit baseCalibrationAccomplish(true);
}

void BaseCalibrationInterface::baseOperatingButtonClick(int index) {
    LOG_DEBUG("[BaseCalibrationInterface::baseOperatingButtonClick] index = {}", index);
    const int row = pointTable_->currentRow();
    switch (index) {
        case RecordButton:
            recordPoint(row);
            // Moving to the next row lets the user record the points one after another; the
            // selection change also refreshes the picture and the title.
            pointTable_->selectCell(row + 1, 0);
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

// Reads the status word and returns true only when it changed and the view was redrawn. showEvent
// depends on that result to know whether it still has to draw.
bool BaseCalibrationInterface::baseRefreshCalibrationState() {
    RobotPara request(potStatusName_, QStringLiteral("uint32"), QString(), false, 0);
    // A failed read tells nothing about the points: the marks stay as they are.
    if (RbParaModel::getInstance()->getRowData(request, 0) != ResultCode::Success) {
        return false;
    }
    std::uint32_t status = request.value.toUInt();
    // A point count the table did not take cannot be complete.
    const bool countTaken = paintNumber_ > 0 && pointTable_->rowCount() == paintNumber_;
    // Evaluated before the test for an unchanged status, because the motors can go on or off while
    // the word stays the same. The count test is needed too, as allPointsRecorded returns true for
    // a count of 0.
    operatingButtons_->setButtonEnabled(AccomplishButton, countTaken &&
                                                              allPointsRecorded(status, paintNumber_) &&
                                                              RbParaModel::getInstance()->robotMotorState());
    if (static_cast<std::int32_t>(status) == pointStatus_) {
        return false;
    }
    if (maxPaintNumber_ >= 0 && maxPaintNumber_ < 31 &&
        static_cast<std::int32_t>(status) >= (std::int32_t{1} << maxPaintNumber_)) {
        status = (std::uint32_t{1} << maxPaintNumber_) - 1u;
    }
    LOG_DEBUG(
        "[BaseCalibrationInterface::baseRefreshCalibrationState] change get pointNumStatus value = {}, "
        "paintNumber_ = {};",
        status, paintNumber_);
    // Stored before the redraw, which takes its marks from pointStatus_ and not from the value
    // just read.
    pointStatus_ = static_cast<std::int32_t>(status);
    baseCalibrationInterfaceUpdate();
    return true;
}

void BaseCalibrationInterface::baseCalibrationInterfaceUpdate() {
    const int row = pointTable_->currentRow();
    // The current row needs a picture of its own. With no selection, or more rows than pictures,
    // nothing is redrawn and the earlier marks stay.
    if (row < 0 || row >= pointPictures_.size()) {
        LOG_WARN("[BaseCalibrationInterface::baseCalibrationInterfaceUpdate] update error;index = {}", row);
        return;
    }
    const auto status = static_cast<std::uint32_t>(pointStatus_);
    const int shown = std::min(paintNumber_, pointTable_->rowCount());
    // The status word has 32 bits, so rows from 32 on have no mark, and the limit also keeps the
    // shift defined.
    for (int i = 0; i < shown && i < 32; ++i) {
        pointTable_->setItemText(i, 1, (status >> i) & 1u ? recordedText_ : QString());
    }
    // The target button follows the bit of the selected row: with status binary 101 it is enabled
    // on rows 0 and 2 and disabled on row 1.
    operatingButtons_->setButtonEnabled(TargetButton, row < 32 && ((status >> row) & 1u) != 0);
    showPointTitle(row);
    pointPicture_->setLabelPicture(pointPictures_.at(row), 0, 0);
}

void BaseCalibrationInterface::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A false result means the status was unchanged or could not be read, so nothing has been
    // drawn yet and the view is drawn from the stored status.
    if (!baseRefreshCalibrationState()) {
        baseCalibrationInterfaceUpdate();
    }
    emit baseCalibrationShow(true);
    disconnect(tick_);
    tick_ = connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer100_signals, this,
                    [this] { baseRefreshCalibrationState(); });
    // With no point recorded the work begins at the first one; otherwise the selection is left
    // where it was.
    if (pointStatus_ == 0) {
        pointTable_->selectCell(0, 0);
    }
}

void BaseCalibrationInterface::hideEvent(QHideEvent* event) {
    // A target still held when the page disappears has to be ended here, or its register would
    // stay at 1 with no button left to release it.
    releaseTarget();
    emit baseCalibrationShow(false);
    disconnect(tick_);
    tick_ = QMetaObject::Connection();
    QWidget::hideEvent(event);
}

void BaseCalibrationInterface::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt also sends this event when a parent is disabled, so losing permission to operate ends a
    // held target even though the mouse button is still down.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        releaseTarget();
    }
}

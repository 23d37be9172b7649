/*
 * Runs the user frame calibration as three stacked pages that share one selected frame. The table
 * page is made at layout time, the point view and the result page later by buildStepPages. A
 * choice made in the table, the frame box or the point view goes through setCurWorksNumber, which
 * aligns the table and the box and passes the number on by signal. On the result page the chosen
 * frame is sent to the robot and the outcome is shown.
 */
#include "pages/operation/partcaliwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "pages/operation/toolcalibrationinterface.h"
#include "pages/operation/toolusertableview.h"
#include "pages/operation/workscalibrationinterface.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/work.h"
#include "widgets/basesecond.h"
#include "widgets/datatableview.h"
#include "widgets/inputs/dynamiccombobox.h"

namespace {
constexpr int kResultScale = 5;
}  // namespace

PartCaliWidget::PartCaliWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseDemarcate(firstID, secondID, parent) {
    setExitRegister(QStringLiteral("userExit"));
}

void PartCaliWidget::initLayout() {
    BaseDemarcate::initLayout();
    // Only step 0 is built here, which is why buildStepPages takes a stack of more than one page
    // as already complete.
    stepStack()->addWidget(createParaTablePage(QStringLiteral("user"), kUserCount)->parentWidget());
}

QWidget* PartCaliWidget::createBottomBar() {
    QWidget* bar = BaseDemarcate::createBottomBar();
    const QString style = QStringLiteral("calistep");
    addStepButton(style, qtr(QT_TRANSLATE_NOOP("QObject", "workPara")), false);
    addStepButton(style, qtr(QT_TRANSLATE_NOOP("QObject", "CaliView")), false);
    addStepButton(style, qtr("caliResult"), true);
    return bar;
}

// Builds steps 1 and 2 once; a repeated call just returns the page count. The pages must be added
// in step order, because a step is addressed by its index in the stack.
int PartCaliWidget::buildStepPages() {
    QStackedWidget* stack = stepStack();
    if (stack->count() > 1) {
        return stack->count();
    }
    // The box has to exist before buildResultPage places it in its layout.
    worksBox_ = new DynamicComboBox(numberedTexts(QT_TRANSLATE_NOOP("QObject", "user%1"), kUserCount), this);
    connect(paraTable(), &BaseTableView::selectionChanged, this,
            [this](int row, int) { setCurWorksNumber(row); });
    connect(worksBox_, &QComboBox::currentTextChanged, this,
            [this](const QString&) { setCurWorksNumber(worksBox_->currentIndex()); });
    pointView_ = new WorksCalibrationInterface(stack);
    connectPointView();
    stack->addWidget(pointView_);
    stack->addWidget(buildResultPage());
    // Runs last, when the box and the point view exist and are connected, so that both take over
    // the row already chosen in the table. A row of -1 is ignored.
    setCurWorksNumber(paraTable()->currentRow());
    return stack->count();
}

QWidget* PartCaliWidget::buildResultPage() {
    auto* page = new QWidget(stepStack());
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createTitleLabel(qtr("work calibration"), page));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    useButton_ = createIconButton(page, QStringLiteral(":/image/svg/demarcate/accomplish.svg"), qtr("use"),
                                  QStringLiteral("dynamicAffirm"));
    againTeachButton_ = createIconButton(page, QStringLiteral(":/image/svg/demarcate/againTeach.svg"),
                                         qtr("againTeach"), QStringLiteral("dynamicAffirm"));
    buttons->addWidget(useButton_);
    buttons->addSpacing(20);
    buttons->addWidget(againTeachButton_);
    layout->addLayout(buttons);
    resultTable_ = new DataTableView(page, kResultScale);
    resultTable_->loadWidget({qtr("result")}, 0, {}, QString());
    resultTable_->setClickEdit(false);
    layout->addWidget(resultTable_);
    layout->addWidget(
        createLabeledWidget(page, worksBox_, qtr(QT_TRANSLATE_NOOP("QObject", "useWorksNumber"))));
    layout->addStretch();
    connect(useButton_, &QPushButton::clicked, this, &PartCaliWidget::useToolNumberFunc);
    // Step 1 is the point view, so teaching again goes back there and not to the table.
    connect(againTeachButton_, &QPushButton::clicked, this, [this] { selectStepButton(1); });
    return page;
}

// The frame number travels both ways: a choice made elsewhere reaches the point view, and a choice
// made in the point view comes back to setCurWorksNumber.
void PartCaliWidget::connectPointView() {
    connect(this, &PartCaliWidget::changeCurWorksNumber, pointView_,
            &WorksCalibrationInterface::selectNumber);
    connect(pointView_, &WorksCalibrationInterface::changeCurWorksNumber, this,
            &PartCaliWidget::setCurWorksNumber);
    followPointView(pointView_, true);
}

// Takes the index of a frame, counted from 0, from whichever control changed and brings the others
// in line. Negative values, which Qt views and boxes use for no selection, leave the current
// choice alone.
void PartCaliWidget::setCurWorksNumber(int n) {
    if (n < 0) {
        return;
    }
    ToolUserTableView* table = paraTable();
    if (n != table->currentRow()) {
        // Without the blocker, selecting the cell would report a new selection and enter this
        // method again.
        const QSignalBlocker quiet(table);
        table->selectCell(n, 0);
    }
    // The box is still null while only step 0 exists, and the table can already change the choice
    // then.
    if (worksBox_ != nullptr && worksBox_->currentIndex() != n) {
        const QSignalBlocker quiet(worksBox_);
        worksBox_->setCurrentIndex(n);
    }
    // Sent even when nothing had to be moved, so a point view that was just connected still learns
    // the number.
    emit changeCurWorksNumber(n);
}

void PartCaliWidget::useToolNumberFunc() {
    if (worksBox_ == nullptr) {
        return;
    }
    LOG_DEBUG("[PartCaliWidget::useToolNumberFunc] useToolNumberFunc worksNumber = {}",
              worksBox_->currentText().toStdString());
    // Frames count from 1 and the box from 0: index 3 sends frame 4 and shows the text for
    // "user4".
    const int frame = worksBox_->currentIndex() + 1;
    // This result stands when there is no robot, so the user gets a message in that case too.
    int result = ResultCode::LinkNotConnected;
    if (MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot()) {
        result = robot->work()->setAppUserId(static_cast<std::uint16_t>(frame));
    }
    showApplyResult(qtr(QStringLiteral("user%1").arg(frame).toLatin1().constData()), result);
}

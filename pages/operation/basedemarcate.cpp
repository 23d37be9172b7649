/*
 * Runs a wizard whose current step is held three ways: the current button of the step row, the
 * page of the stack and curStep_. selectStepButton clicks the row, the row's buttonGroup signal
 * reaches changeCurWidget, and that switches the page, the bar and the arrows. A request for step
 * 0 from a later step halts there, and askExit finishes it from the operator's answer. A stopped
 * link skips the question through changeCurWidget(0, true). The contents are built on demand, so
 * entry points such as changeCurWidget call buildContents before touching the step widgets.
 */
#include "pages/operation/basedemarcate.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "pages/operation/basecalibrationinterface.h"
#include "pages/operation/toolusertableview.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/value.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/labels/captiontext.h"
#include "widgets/labels/dottedlinelabel.h"
#include "widgets/tipwindow.h"

namespace {
constexpr int kBarButtonWidth = 120;
constexpr int kArrowWidth = 40;
constexpr int kArrowHeight = 20;
// The linkState() value that updateEnabled takes as running; with any other value the wizard falls
// back to step 0.
constexpr int kLinkRunning = 2;
const char* const kArrow = ":/image/svg/demarcate/towards_right.svg";
const char* const kArrowPassed = ":/image/svg/demarcate/towards_right_black.svg";

// Unselected, the button shows the exit picture and text; selected, it shows the given ones. The
// selected state thus also tells lastStepClicked and nextStepClicked whether a click means a step
// or the exit.
BaseButton* barButton(const char* selectedIcon, const char* selectedText, QWidget* parent) {
    BaseButton* button = createBaseButton(
        QStringLiteral(":/image/svg/demarcate/exit.svg"), QString::fromLatin1(selectedIcon),
        qtr(QT_TRANSLATE_NOOP("QObject", "exit")), qtr(selectedText), QStringLiteral("AffirmLose"), parent);
    button->setFixedWidth(kBarButtonWidth);
    return button;
}
}  // namespace

// Without a robot the answer is LinkNotConnected, even for an empty map. If leaving out the empty
// names leaves nothing, the answer is Success and the link is not called, so a wizard that has set
// no exit variable writes nothing.
int writeCalibrationValues(const std::map<std::string, std::uint16_t>& values) {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr) {
        return ResultCode::LinkNotConnected;
    }
    std::map<std::string, MurakRobot::Value> batch;
    for (const auto& value : values) {
        if (!value.first.empty()) {
            batch.emplace(value.first, MurakRobot::Value(value.second));
        }
    }
    return batch.empty() ? ResultCode::Success : robot->setValues(batch);
}

// Success only means that the link took the request, hence the wording "sent"; any other code is
// shown as an error with its number.
void showApplyResult(const QString& what, int result) {
    const QString title = qtr(QT_TRANSLATE_NOOP("QObject", "use"));
    if (result == ResultCode::Success) {
        TipWindow::getInstance()->addDialogItem(
            TipWindow::Information, title,
            qtr(QT_TRANSLATE_NOOP("QObject", "%1 has been sent to the controller for use.")).arg(what), {},
            QString(), qtr("affirm"));
        return;
    }
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Error, title,
        qtr(QT_TRANSLATE_NOOP("QObject",
                              "%1 was not applied: the controller link refused the request (code %2)."))
            .arg(what)
            .arg(result),
        {}, QString(), qtr("affirm"));
}

BaseDemarcate::BaseDemarcate(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseSecond(firstID, secondID, parent), mainLayout_(new QVBoxLayout(this)), withTable_(true) {
    setUp();
}

// withTable_ keeps its default false here, so paraTable() answers null and the table methods must
// allow for that.
BaseDemarcate::BaseDemarcate(WithoutTable, std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseSecond(firstID, secondID, parent), mainLayout_(new QVBoxLayout(this)) {
    setUp();
}

BaseDemarcate::~BaseDemarcate() = default;

ToolUserTableView* BaseDemarcate::paraTable() {
    // Made on first use, normally by the wizard's build.
    if (withTable_ && paraTable_ == nullptr) {
        // The wizard is the first parent; createParaTablePage later moves the table into its page,
        // which then owns it.
        paraTable_ = new ToolUserTableView(this, 2);
        paraTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
        connect(paraTable_, &BaseTableView::selectionChanged, this, &BaseDemarcate::tableSelectionChanged);
    }
    return paraTable_;
}

void BaseDemarcate::setUp() {
    mainLayout_->setContentsMargins(6, 6, 6, 6);
    mainLayout_->setSpacing(6);
}

ButtonGroup_H* BaseDemarcate::stepButtons() const {
    // The getters are const but may have to make the widgets first, hence the cast; the same holds
    // for the getters below.
    const_cast<BaseDemarcate*>(this)->buildContents();
    return stepButtons_;
}

QStackedWidget* BaseDemarcate::stepStack() const {
    const_cast<BaseDemarcate*>(this)->buildContents();
    return stepStack_;
}

BaseButton* BaseDemarcate::lastStepButton() const {
    const_cast<BaseDemarcate*>(this)->buildContents();
    return lastStepButton_;
}

BaseButton* BaseDemarcate::nextStepButton() const {
    const_cast<BaseDemarcate*>(this)->buildContents();
    return nextStepButton_;
}

const std::vector<DottedLineLabel*>& BaseDemarcate::stepArrows() const {
    const_cast<BaseDemarcate*>(this)->buildContents();
    return stepArrows_;
}

QWidget* BaseDemarcate::bottomBar() const {
    const_cast<BaseDemarcate*>(this)->buildContents();
    return bottomBar_;
}

// Works on the members directly, as the getters would ask for the build again while it is under
// way.
void BaseDemarcate::initLayout() {
    stepStack_ = new QStackedWidget(this);
    mainLayout_->addWidget(stepStack_, 1);
    mainLayout_->addWidget(createBottomBar());
    // Must follow createBottomBar, which connects this signal to the bar's visibility; sent
    // earlier, it would leave the bar showing on step 0.
    emit isShowbottomControlWidget(false);
}

QWidget* BaseDemarcate::createBottomBar() {
    auto* bar = new QWidget(this);
    // Made inside the bar they stay in.
    lastStepButton_ =
        barButton(":/image/svg/demarcate/lastStep.svg", QT_TRANSLATE_NOOP("QObject", "lastStep"), bar);
    stepButtons_ = new ButtonGroup_H(bar);
    nextStepButton_ =
        barButton(":/image/svg/demarcate/nextStep.svg", QT_TRANSLATE_NOOP("QObject", "nextStep"), bar);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lastStepButton_);
    layout->addWidget(stepButtons_, 1);
    layout->addWidget(nextStepButton_);
    bottomBar_ = bar;
    connect(this, &BaseDemarcate::isShowbottomControlWidget, bar, &QWidget::setVisible);
    connect(lastStepButton_, &QPushButton::clicked, this, &BaseDemarcate::lastStepClicked);
    connect(nextStepButton_, &QPushButton::clicked, this, &BaseDemarcate::nextStepClicked);
    // Clicks in the row pass clear as false, so going back to step 0 from a later step raises the
    // question.
    connect(stepButtons_, &ButtonGroup::buttonGroup, this,
            [this](int index) { changeCurWidget(index, false); });
    return bar;
}

// Call it in step order and pass isLast for the final step. Four steps give three arrows, with
// arrow i following button i; changeCurWidget relies on that order when it marks the passed ones.
void BaseDemarcate::addStepButton(const QString& objectName, const QString& text, bool isLast) {
    buildContents();
    stepButtons_->addButton(objectName, text);
    if (isLast) {
        return;
    }
    auto* arrow = new DottedLineLabel(QString::fromLatin1(kArrow), kArrowWidth, kArrowHeight, stepButtons_);
    stepArrows_.push_back(arrow);
    stepButtons_->addWidget(arrow);
}

void BaseDemarcate::selectStepButton(int index) {
    buildContents();
    if (index == curStep_) {
        stepButtons_->clickButton(-1);
    }
    stepButtons_->clickButton(index);
}

void BaseDemarcate::writeExit() {
    writeCalibrationValues({{exitRegister_.toStdString(), 1}});
}

void BaseDemarcate::askExit() {
    // The answer may come after the wizard is destroyed; the guarded pointer is then null and the
    // callback does nothing.
    const QPointer<BaseDemarcate> self(this);
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Warning, qtr(QT_TRANSLATE_NOOP("QObject", "exit demarcate")),
        qtr(QT_TRANSLATE_NOOP("QObject",
                              "Do you want to exit the calibration process and clear the calibration data?")),
        [self] {
            if (self == nullptr) {
                return;
            }
            // On cancel the row already stands on button 0 while curStep_ still holds the old
            // step, say 3. Selecting 3 again brings the row back and runs changeCurWidget(3,
            // false), which restores the bar and the result button.
            self->selectStepButton(self->curStep_);
            self->lastStepButton_->show();
        },
        [self] {
            if (self == nullptr) {
                return;
            }
            self->writeExit();
            // Cleared before step 0 is selected, otherwise changeCurWidget would see a later step
            // being left and ask again.
            self->curStep_ = 0;
            self->selectStepButton(0);
        },
        qtr("cancel"), qtr("affirm"));
}

// With clear set the exit variable is written and no question is asked. Without it, a move from a
// later step to step 0 only raises the question and leaves the page and curStep_ as they were.
void BaseDemarcate::changeCurWidget(int index, bool clear) {
    buildContents();
    const int last = stepStack_->count() - 1;
    // An index without a page falls back to step 0, and so goes through the same exit question
    // when a later step is open.
    if (index < 0 || index > last) {
        index = 0;
    }
    // The result step's button can be pressed only while that step is shown; setResultStepEnabled
    // opens it once the points are calibrated.
    if (BaseButton* result = stepButtons_->managedAt(last)) {
        result->setEnabled(index == last);
    }
    if (clear) {
        writeExit();
        if (stepButtons_->currentIndex() > 0) {
            // The first button becomes the current one without reporting a click.
            const QSignalBlocker quiet(stepButtons_);
            stepButtons_->clickButton(-1);
            stepButtons_->clickButton(0);
        }
    } else if (index == 0 && curStep_ != 0) {
        askExit();
        return;
    }
    stepStack_->setCurrentIndex(index);
    emit isShowbottomControlWidget(index != 0);
    // Step 1 has only the parameter page before it, so its left button stays an exit; from step 2
    // on it goes one step back. On the last step the right button becomes the exit.
    const bool back = index >= 2;
    if (lastStepButton_->isSelected() != back) {
        lastStepButton_->setSelected(back);
    }
    nextStepButton_->setSelected(index != last);
    for (std::size_t i = 0; i < stepArrows_.size(); ++i) {
        DottedLineLabel* arrow = stepArrows_[i];
        // On step 2 arrows 0 and 1 are drawn as passed and the rest as still ahead.
        arrow->setLabelPicture(QString::fromLatin1(static_cast<int>(i) < index ? kArrowPassed : kArrow),
                               arrow->width(), arrow->height());
    }
    // Taken from the stack, so it holds the page really shown, and set before the signal so that a
    // slot reading curStep() gets the new step.
    curStep_ = stepStack_->currentIndex();
    emit changeCurWidbet(index);
}

void BaseDemarcate::lastStepClicked() {
    buildContents();
    // Unselected means the button currently reads as exit, so it heads for step 0 and its
    // question; otherwise position 3 leads to 2.
    if (!lastStepButton_->isSelected()) {
        selectStepButton(0);
        return;
    }
    const int position = stepButtons_->currentIndex();
    selectStepButton(position >= 0 ? position - 1 : -2);
}

void BaseDemarcate::nextStepClicked() {
    buildContents();
    // On the last step the button is unselected and acts as the exit. Elsewhere position 1 leads
    // to 2, and a row without a current button leads to step 0.
    if (!nextStepButton_->isSelected()) {
        selectStepButton(0);
        return;
    }
    const int position = stepButtons_->currentIndex();
    selectStepButton(position >= 0 ? position + 1 : 0);
}

void BaseDemarcate::tableSelectionChanged(int, int) {}

void BaseDemarcate::refreshTable() {
    if (ToolUserTableView* table = paraTable()) {
        table->valueDynamicChange();
    }
}

void BaseDemarcate::setTableEditable(bool on) {
    ToolUserTableView* table = paraTable();
    if (table == nullptr) {
        return;
    }
    if (!on) {
        table->cancel();
    }
    table->setClickEdit(on);
}

bool BaseDemarcate::isTableEditable() const {
    // A table not made yet opens its cells by click, as a new table does.
    return paraTable_ != nullptr ? paraTable_->clickEdit() : withTable_;
}

// The pages must exist before step 1 is selected, because changeCurWidget turns an index beyond
// the stack into step 0.
void BaseDemarcate::startCalibration() {
    buildContents();
    buildStepPages();
    selectStepButton(1);
}

void BaseDemarcate::setResultStepEnabled(bool on) {
    buildContents();
    BaseButton* result = stepButtons_->managedAt(stepButtons_->managedCount() - 1);
    if (result != nullptr) {
        result->setEnabled(on);
    }
    nextStepButton_->setEnabled(on);
    if (on && result != nullptr) {
        // Sends the button's own click signal, so the result step opens by the same path as an
        // operator's press. When switching off, the shown step stays.
        emit result->clicked(false);
    }
}

void BaseDemarcate::followPointView(BaseCalibrationInterface* view, bool nextBackOnHide) {
    connect(view, &BaseCalibrationInterface::setBaseCurIndexWidbet, this, &BaseDemarcate::selectStepButton);
    connect(view, &BaseCalibrationInterface::baseCalibrationAccomplish, this,
            &BaseDemarcate::setResultStepEnabled);
    // The handler uses the step widgets without building them, so the wizard must be built before
    // the view is first shown.
    connect(view, &BaseCalibrationInterface::baseCalibrationShow, this, [this, nextBackOnHide](bool shown) {
        if (shown) {
            if (BaseButton* result = stepButtons_->managedAt(stepButtons_->managedCount() - 1)) {
                result->setEnabled(false);
            }
            nextStepButton_->setEnabled(false);
        } else if (nextBackOnHide) {
            nextStepButton_->setEnabled(true);
        }
    });
}

void BaseDemarcate::updateEnabled() {
    BaseSecond::updateEnabled();
    if (MurakRobot::RobotLinkHolder::getInstance().linkState() == kLinkRunning) {
        stoppedExitWritten_ = false;
    } else if (!stoppedExitWritten_) {
        // Raised before the step change, so that a call arriving during the change does not write
        // the exit twice. It starts out false, so a link already stopped at the first call also
        // causes one write.
        stoppedExitWritten_ = true;
        changeCurWidget(0, true);
    }
}

QWidget* BaseDemarcate::createLabeledWidget(QWidget* parent, QWidget* widget, const QString& text) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(withColon(text), row));
    // The layout makes the row the widget's parent, so the widget is destroyed with the row
    // whatever parent it had before.
    layout->addWidget(widget);
    layout->addStretch();
    return row;
}

QVBoxLayout* BaseDemarcate::createParaTablePage(const QString& groupPrefix, int count) {
    auto* page = new QWidget(stepStack());
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    ToolUserTableView* table = paraTable();
    // Needs the form with a table, since paraTable() answers null for the other one.
    table->setParent(page);
    QStringList groups;
    for (int i = 1; i <= count; ++i) {
        // Prefix "P" with count 2 looks up "P1" and "P2". The prefix must fit Latin-1, and the
        // temporary byte array lives until qtr returns.
        groups << qtr((groupPrefix + QString::number(i)).toLatin1().constData());
    }
    table->loadWidget(groups, 0, {}, QString());
    table->setClickEdit(false);
    layout->addWidget(table, 1);
    return layout;
}

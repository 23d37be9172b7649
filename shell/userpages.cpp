/*
 * Builds two first-level pages that show little more than their page stack, and the operation
 * page, which shows a module beside a column of run buttons. The operation page is filled by
 * initLayout() and refreshed from the models by each show event, not by a timer. Clicks travel
 * from the column's signal through operationButtonGroup() to RbParaModel, and the running state
 * comes back through a signal that is connected only while the page is shown. The page remembers
 * its last location and the outcome of opening it, so that repeated shows don't repeat a failed
 * attempt.
 */
#include "shell/userpages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "widgets/buttongroup.h"

namespace {

struct OperationButton {
    const char* icon;
    const char* text;
};

// The order must match enum Operation, because updateOperationEnabled() addresses the buttons by
// those numbers. The texts are only marked for translation here; initLayout() translates them when
// it builds the buttons.
const OperationButton kOperationButtons[] = {
    {":/image/svg/user/start.svg", QT_TRANSLATE_NOOP("QObject", "start")},
    {":/image/svg/user/pointerReset.svg", QT_TRANSLATE_NOOP("QObject", "pointer reset")},
    {":/image/svg/user/finish.svg", QT_TRANSLATE_NOOP("QObject", "stop")},
};

}  // namespace

IOMian::IOMian(std::int32_t firstMenu, QWidget* parent) : MiddleWidgetBase(firstMenu, parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buttonGroup());
    // A layout gives a hidden widget no room, so the page stack gets the full width while the
    // column still exists for code that uses it.
    buttonGroup()->hide();
    layout->addWidget(pageStack());
}

UserMain::UserMain(std::int32_t firstMenu, QWidget* parent) : MiddleWidgetBase(firstMenu, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pageStack());
    // Later: the factory still adds the page's entry to the column right after construction. Out
    // of the page at once, so that no show of the page meets it while it goes.
    ButtonGroup_V* column = buttonGroup();
    column->hide();
    column->setParent(nullptr);
    column->deleteLater();
}

UserOperation::UserOperation(std::int32_t firstMenu, std::int32_t secondMenu, QWidget* parent)
    : BaseSecond(firstMenu, secondMenu, parent), layout_(new QHBoxLayout(this)) {}

// Until this has run, the viewer, title and column pointers are null, and updateUserOperation()
// and updateOperationEnabled() return at their null checks.
void UserOperation::initLayout() {
    layout_->setSpacing(20);
    if (viewer_ == nullptr) {
        viewer_ = new CodeEditerGroup(this, 2);
    }
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    titleLabel_ =
        createTitleLabel(QCoreApplication::translate("QObject", "Thread/main module(read only)"), left);
    leftLayout->addWidget(titleLabel_);
    noticeLabel_ =
        new QLabel(QCoreApplication::translate(
                       "QObject", "This project has no motion thread with one main module to show."),
                   left);
    noticeLabel_->setObjectName(QStringLiteral("userNoticeLabel"));
    noticeLabel_->setWordWrap(true);
    noticeLabel_->hide();
    leftLayout->addWidget(noticeLabel_);
    // The stretch factor gives the viewer the height that the title and the notice leave over.
    leftLayout->addWidget(viewer_, 1);
    layout_->addWidget(left);

    operationGroup_ = new ButtonGroup_V(this);
    connect(operationGroup_, &ButtonGroup::buttonGroup, this, &UserOperation::operationButtonGroup);
    operationGroup_->setAttribute(Qt::WA_StyledBackground);
    operationGroup_->setObjectName(QStringLiteral("SecondWidgetMain"));
    operationGroup_->setRepetition(true);
    operationGroup_->addWidget(
        createTitleLabel(QCoreApplication::translate("QObject", "action sheet"), operationGroup_));
    operationGroup_->getLayout()->setContentsMargins(10, 10, 10, 10);
    for (const OperationButton& button : kOperationButtons) {
        BaseButton* added = operationGroup_->addUnderlineButton(
            QStringLiteral("userButton"), QString::fromLatin1(button.icon), qtr(button.text));
        added->setObjectName(QStringLiteral("userButton"));
    }
    operationGroup_->addStretch();
    operationGroup_->setFixedWidth(260);
    layout_->addWidget(operationGroup_);
}

void UserOperation::operationButtonGroup(int index) {
    LOG_DEBUG("[UserOperation::operationButtonGroup] index = {}", index);
    RbParaModel::getInstance()->programRunControl(index, viewer_);
}

// Asks the program model for the main module's location, then either shows the notice or hands the
// three names to the viewer. An empty location means that there is nothing to show.
void UserOperation::updateUserOperation() {
    if (viewer_ == nullptr || titleLabel_ == nullptr) {
        return;
    }
    QString project;
    QString thread;
    QString module;
    const QString location = ProgramDataModel::getInstance()->getCurrentLocation(project, thread, module);
    // For example "demo", "motion" and "main" give "demo/motion/main".
    const QString key =
        location.isEmpty() ? QString() : project + QLatin1Char('/') + thread + QLatin1Char('/') + module;
    // shownOnce_ tells the first show from a repeated empty one: lastLocation_ starts out empty
    // too, and without the flag the first missing module would not be logged.
    const bool sameAsBefore = shownOnce_ && key == lastLocation_;
    shownOnce_ = true;
    lastLocation_ = key;
    if (location.isEmpty()) {
        // Nothing to open: the page stays empty and says why, without a message box that would
        // come back on every show.
        if (!sameAsBefore) {
            LOG_ERROR(
                "[UserOperation::updateUserOperation] mainModule in motionThread not find, or number>1.");
        }
        viewer_->setEnabled(false);
        if (viewer_->editor() != nullptr) {
            viewer_->editor()->clear();
        }
        noticeLabel_->show();
        titleLabel_->setText(QLatin1Char('/') + QCoreApplication::translate("QObject", "(read only)"));
        lastOpenFailed_ = false;
        return;
    }
    noticeLabel_->hide();
    viewer_->setEnabled(true);
    // A module that could not be opened is reported once, not again on each show of the page;
    // it is tried again once its file changed.
    const QFileInfo file(location);
    // A missing file gives a null time. Two null times are equal, so a module that stays missing
    // is not tried again, while its appearance changes the stamp and leads to a new try.
    const QDateTime stamp = file.exists() ? file.lastModified() : QDateTime();
    // Only a failed open is skipped. A module that opened well is set again on each show.
    if (sameAsBefore && lastOpenFailed_ && stamp == failedStamp_) {
        return;
    }
    viewer_->setFilePath(project, thread, module);
    // Success is judged by whether the viewer now reports the requested names.
    lastOpenFailed_ = viewer_->projectName() != project || viewer_->threadName() != thread ||
                      viewer_->moduleName() != module;
    // The time was read before the attempt, so a file that changes during it counts as changed at
    // the next show.
    failedStamp_ = stamp;
    titleLabel_->setText(thread + QLatin1Char('/') + module +
                         QCoreApplication::translate("QObject", "(read only)"));
}

void UserOperation::updateOperationEnabled(bool running) {
    if (operationGroup_ == nullptr) {
        return;
    }
    operationGroup_->setButtonEnabled(Start, !running);
    operationGroup_->setButtonEnabled(PointerReset, !running);
}

void UserOperation::showEvent(QShowEvent* event) {
    BaseSecond::showEvent(event);
    updateUserOperation();
    RbParaModel* params = RbParaModel::getInstance();
    // Qt can send another show event without a hide event between, for instance when a minimised
    // window is restored. The check prevents a second connection.
    if (!moveThreadConnection_) {
        moveThreadConnection_ = connect(params, &RbParaModel::changeRobotMoveThread, this,
                                        &UserOperation::updateOperationEnabled);
    }
    // Changes made while the page was hidden were not received, so the current state is read once
    // here.
    updateOperationEnabled(params->robotMoveThread());
}

void UserOperation::hideEvent(QHideEvent* event) {
    disconnect(moveThreadConnection_);
    // The cleared handle lets the next showEvent() connect again.
    moveThreadConnection_ = {};
    BaseSecond::hideEvent(event);
}

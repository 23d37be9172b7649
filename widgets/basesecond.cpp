/*
 * Holds the shared life cycle of the second-level pages and a few factories for their title bars
 * and button rows. A page takes its rights bit when it is constructed, builds its contents on its
 * first show, and listens to the link and the robot only between show and hide. Each time it is
 * shown or the link changes, isOperable decides whether it is enabled, and refreshReasonLine turns
 * the same answer into a visible cause. The factories tie every click they connect to the parent
 * widget, so the connection ends with it.
 */
#include "widgets/basesecond.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/main/controller.h"
#include "params/rbparamodel.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/embeddedicon.h"
#include "widgets/labels/closelabel.h"
#include "widgets/objecttext.h"
#include "widgets/reasonline.h"

namespace {
// Rights are a 64-bit value; a page numbered beyond it holds no right at all.
constexpr std::int32_t kRightBits = 64;
// The one link state isOperable accepts; disabledReason words the states 0 and 1 on their own.
constexpr int kLinkRunning = 2;
constexpr int kAutomaticMode = 2;

using widgettexts::text;

// The text is kept as the untranslated source and goes through text() when a button is built, so
// the static table is not bound to one language.
struct BarButton {
    const char* icon;
    const char* text;
    const char* objectName;
};

// The order is fixed: buttonRow pairs entry i with action i, and both callers pass cancel, affirm,
// restore default.
const BarButton kBarButtons[3] = {
    {":/image/svg/dynamicCancel.svg", QT_TRANSLATE_NOOP("QObject", "cancel change"), "dynamicCancel"},
    {":/image/svg/dynamicAffirm.svg", QT_TRANSLATE_NOOP("QObject", "affirm change"), "dynamicAffirm"},
    // Styled like the affirm button: the style sheet has no rule of its own for it.
    {":/image/svg/dynamicDefault.svg", QT_TRANSLATE_NOOP("QObject", "restore default"), "dynamicAffirm"},
};

// With onlySet, an empty action leaves its button out, so cancel and restore default alone give
// two buttons; without it all three appear. The buttons belong to parent, but the layout returned
// has no owner until the caller installs it.
QHBoxLayout* buttonRow(QWidget* parent, const PageAction* actions[3], bool onlySet) {
    if (parent == nullptr) {
        return nullptr;
    }
    auto* layout = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        const PageAction& action = *actions[i];
        if (onlySet && !action) {
            continue;
        }
        const BarButton& kind = kBarButtons[i];
        auto* button = new QPushButton(embeddedIcon(kind.icon), text(kind.text), parent);
        button->setObjectName(kind.objectName);
        if (action) {
            // The action is copied into the lambda because the pointers in actions lead to the
            // caller's arguments, which may be gone by the time of a click.
            QObject::connect(button, &QPushButton::clicked, parent, [action] { action(); });
        }
        layout->addWidget(button, 0, Qt::AlignCenter);
    }
    return layout;
}
}  // namespace

std::int32_t BaseSecond::liveCount_ = 0;

BaseSecond::BaseSecond(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : QWidget(parent, Qt::WindowFlags()), firstID_(firstID), secondID_(secondID) {
    setAttribute(Qt::WA_StyledBackground);
    const std::int32_t number = liveCount_;
    if (number >= 0 && number < kRightBits) {
        // The 1 has to be 64 bits wide before the shift, as a plain int could not reach the upper
        // bits. The first page gets 1, the fourth (number 3) gets 8, and number 63 gets the top
        // bit.
        curIndex_ = std::uint64_t{1} << number;
    } else {
        LOG_ERROR(
            "[BaseSecond::BaseSecond] No rights bit left for the page; firstID = {}; secondID = {}; number = "
            "{}",
            firstID, secondID, number);
    }
    // Counted even when the page got no bit, because the destructor takes one off for every page.
    ++liveCount_;
    LOG_DEBUG(
        "[BaseSecond::BaseSecond] Second-order interface structure; firstID = {}; secondID = {}; curIndex = "
        "{}",
        firstID_, secondID_, curIndex_);
}

BaseSecond::~BaseSecond() {
    --liveCount_;
}

QString BaseSecond::currentTitle() {
    return QString();
}

bool BaseSecond::isOperable() {
    if (MurakRobot::RobotLinkHolder::getInstance().linkState() != kLinkRunning) {
        return false;
    }
    return GlobalConfig::getInstance()->hasPower(curIndex_);
}

// The first cause that applies wins: without the right and without a link, the user reads about
// the right. The base isOperable looks only at link and rights, so the robot causes further down
// serve pages that override it with stricter conditions. With link state 2, no program running,
// manual operation and the motor on, the answer is the servo text.
QString BaseSecond::disabledReason() {
    if (!GlobalConfig::getInstance()->hasPower(curIndex_)) {
        return text(QT_TRANSLATE_NOOP("QObject", "The current user has no right to use this page."));
    }
    // The state the link thread last read: no exchange on the GUI thread.
    switch (MurakRobot::RobotLinkHolder::getInstance().linkState()) {
        case 0:
            return text(QT_TRANSLATE_NOOP("QObject", "Not connected to the controller."));
        case 1:
            return text(QT_TRANSLATE_NOOP("QObject", "The controller is not running."));
        default:
            break;
    }
    const RbParaModel* robot = RbParaModel::getInstance();
    if (robot->robotMoveThread()) {
        return text(QT_TRANSLATE_NOOP("QObject", "A program is running."));
    }
    if (robot->robotMode() == kAutomaticMode) {
        return text(QT_TRANSLATE_NOOP("QObject", "The robot is in automatic mode."));
    }
    if (robot->robotMotorState()) {
        return text(QT_TRANSLATE_NOOP("QObject", "The servo is on."));
    }
    return text(QT_TRANSLATE_NOOP("QObject", "The page cannot be used in the robot's present state."));
}

void BaseSecond::updateEnabled() {
    setEnabled(isOperable());
}

QLabel* BaseSecond::reasonLine() const {
    return reasonLine_;
}

// The line is made only when a page is first found blocked, and is then reused: dismissed when the
// page works, given the current cause when it does not.
void BaseSecond::refreshReasonLine() {
    if (isOperable()) {
        if (reasonLine_ != nullptr) {
            reasonLine_->dismiss();
        }
        return;
    }
    if (reasonLine_ == nullptr) {
        reasonLine_ = new ReasonLine(this);
    }
    reasonLine_->say(disabledReason());
}

void BaseSecond::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    buildContents();
    // Show events can arrive again without a new page, for instance when a minimized window
    // returns. The test keeps a signal from being connected twice.
    if (!linkConnection_) {
        linkConnection_ =
            connect(Controller::getInstance(), &Controller::update_network_status, this, [this] {
                updateEnabled();
                refreshReasonLine();
            });
        // The robot's state decides some pages too; their own handlers change what they enable.
        RbParaModel* robot = RbParaModel::getInstance();
        stateConnections_[0] =
            connect(robot, &RbParaModel::changeRobotMode, this, &BaseSecond::refreshReasonLine);
        stateConnections_[1] =
            connect(robot, &RbParaModel::changeRobotMotorSate, this, &BaseSecond::refreshReasonLine);
        stateConnections_[2] =
            connect(robot, &RbParaModel::changeRobotMoveThread, this, &BaseSecond::refreshReasonLine);
    }
    // Changes that happened while the page was hidden were not heard, so both are worked out
    // afresh here, after the contents exist.
    updateEnabled();
    refreshReasonLine();
}

bool BaseSecond::buildContents() {
    if (built_) {
        return false;
    }
    // Set before initLayout, so that a call coming back here while the contents are being built
    // does not build them a second time.
    built_ = true;
    initLayout();
    return true;
}

void BaseSecond::hideEvent(QHideEvent* event) {
    disconnect(linkConnection_);
    // An empty handle is what showEvent tests for; with it the next show connects again.
    linkConnection_ = QMetaObject::Connection();
    for (QMetaObject::Connection& connection : stateConnections_) {
        disconnect(connection);
        connection = QMetaObject::Connection();
    }
    QWidget::hideEvent(event);
}

QLabel* createTitleLabel(const QString& text, QWidget* parent) {
    if (parent == nullptr) {
        return nullptr;
    }
    auto* label = new QLabel(text, parent);
    label->setObjectName("GridWidgetLabel");
    return label;
}

QHBoxLayout* createDynamicButtons(QWidget* parent, const PageAction& cancel, const PageAction& affirm,
                                  const PageAction& restoreDefault) {
    const PageAction* actions[3] = {&cancel, &affirm, &restoreDefault};
    return buttonRow(parent, actions, true);
}

QHBoxLayout* createDynamicButtonBar(QWidget* parent, const PageAction& cancel, const PageAction& affirm,
                                    const PageAction& restoreDefault) {
    const PageAction* actions[3] = {&cancel, &affirm, &restoreDefault};
    return buttonRow(parent, actions, false);
}

CloseLabel* createTitleBar(const QString& title, const QString& objectName, QWidget* parent,
                           const PageAction& close) {
    auto* bar = new CloseLabel(parent);
    auto* layout = new QHBoxLayout;
    bar->setContentLayout(layout);
    layout->setContentsMargins(20, 0, 20, 0);
    bar->setObjectName(objectName);
    auto* label = new QLabel(title, bar);
    label->setStyleSheet(
        "QLabel {border: none; font-size:22px; font-weight:bold; color:black;  "
        "background-color:transparent;}");
    layout->addWidget(label);
    // Keeps the title at the left edge and pushes the close button, if there is one, to the right.
    layout->addStretch();
    if (close) {
        auto* button = new QToolButton(bar);
        button->setStyleSheet(
            "QToolButton {border: none; background-color:transparent; padding: 0px; "
            "image :url(:/image/svg/reject_686868.svg);}  "
            "QToolButton:hover{background-color: #e6e6e6;image :url(:/image/svg/reject.svg);}");
        button->setFixedSize(44, 34);
        if (parent != nullptr) {
            QObject::connect(button, &QToolButton::clicked, parent, [close] { close(); });
        }
        layout->addWidget(button);
    }
    return bar;
}

QPushButton* createIconButton(QWidget* parent, const QString& iconPath, const QString& text,
                              const QString& objectName) {
    if (parent == nullptr) {
        return nullptr;
    }
    auto* button = new QPushButton(embeddedIcon(iconPath), text, parent);
    button->setObjectName(objectName);
    // In a dialog a push button is auto-default, and the Enter key could then press it.
    button->setAutoDefault(false);
    return button;
}

QPushButton* createCancelButton(QWidget* parent, const QString& iconPath, const QString& text) {
    // The same object name as the cancel entry of kBarButtons, so one style rule covers both.
    return createIconButton(parent, iconPath, text, "dynamicCancel");
}

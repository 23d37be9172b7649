/*
 * Builds the two tool bars and keeps their toggles and status display up to date. On the left, a
 * click flips one toggle, lowers the other and then runs the clicked one's callback. On the right,
 * link state, link health and the parameter model's signals all end in updateRunState, which
 * composes the run state label anew from the stored flags and the model. Neither constructor
 * creates the contents: buildToolBar must run first, and until then the child pointers are null.
 * The reset id returns either bar to its resting state without a callback.
 */
#include "shell/toolsbar.h"

#include <algorithm>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVariant>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/globalmgr.h"
#include "params/rbparamodel.h"
#include "program/model/tcpstate.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/basedynamicgroup.h"
#include "widgets/buttons/alarmsinkbutton.h"
#include "widgets/buttons/sinkbutton.h"
#include "widgets/gridwidget_tool.h"

namespace {

// The status rows of the right bar, in order: run mode, operating mode, speed, motor,
// mechanical unit, jog axis or coordinate.
const std::pair<const char*, const char*> kStatusRows[] = {
    {"ControlPanel", "operation"}, {"ControlPanel", "pattern"},    {"ControlPanel", "speed"},
    {"ControlPanel", "motor"},     {"Clicksetting", "Mechanical"}, {"CoordinateAxis", "CoordinateAxis"},
};

// Turns every toggle of the group off, in group order, up to the first that is no toggle.
void lowerAll(QButtonGroup* group, const QAbstractButton* except) {
    for (QAbstractButton* button : group->buttons()) {
        if (button == except) {
            continue;
        }
        auto* sink = qobject_cast<SinkButton*>(button);
        if (sink == nullptr) {
            break;
        }
        // Callbacks run only in onButtonGroupClicked, so a toggle lowered here tells nobody.
        sink->setTopState(false);
    }
}

}  // namespace

LeftToolsBar::LeftToolsBar(QWidget* parent) : QFrame(parent) {
    // Exactly two toggles of 80, as the layout has neither margins nor spacing.
    setFixedWidth(160);
}

bool LeftToolsBar::buildToolBar() {
    setObjectName("widgetTopBG");
    layout_ = new QHBoxLayout(this);
    layout_->setSpacing(0);
    layout_->setContentsMargins(0, 0, 0, 0);
    group_ = new QButtonGroup(this);
    messageButton_ = new SinkButton(":/image/svg/tool/Shell_OperatorMessages_gray_24.svg",
                                    QCoreApplication::translate("QObject", "Meg"), this);
    logButton_ =
        new AlarmSinkButton(":/image/svg/tool/log.svg", QCoreApplication::translate("QObject", "日志"), this);
    for (SinkButton* button :
         {static_cast<SinkButton*>(messageButton_), static_cast<SinkButton*>(logButton_)}) {
        button->setFixedSize(80, 48);
        button->setIconSize(QSize(24, 24));
        layout_->addWidget(button);
    }
    // The ids are given explicitly: left to itself, QButtonGroup hands out negative ids from -2
    // on, and -2 is kReset.
    group_->addButton(messageButton_, kMessageId);
    group_->addButton(logButton_, kLogId);
    layout_->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Expanding, QSizePolicy::Fixed));
    connect(group_, &QButtonGroup::idClicked, this, &LeftToolsBar::onButtonGroupClicked);
    connect(GlobalMgr::getInstance(), &GlobalMgr::reload_qss, this, [this] {
        // Makes the style drop and work out this bar's look again after the style sheets were
        // reloaded.
        style()->unpolish(this);
        style()->polish(this);
    });
    return true;
}

void LeftToolsBar::onButtonGroupClicked(int id) {
    if (group_ == nullptr) {
        return;
    }
    if (id == kReset) {
        lowerAll(group_, nullptr);
        return;
    }
    auto* button = qobject_cast<SinkButton*>(group_->button(id));
    if (button == nullptr) {
        LOG_ERROR("[LeftToolsBar::onButtonGroupClicked] Not fond button. id{}", id);
        return;
    }
    // The state is settled on both toggles before the callback runs. With the log on, a click on
    // the message toggle turns it on, lowers the log silently and calls only
    // messageCallback_(true); a second click calls it with false.
    const bool on = button->toggle();
    button->updateTopColor();
    lowerAll(group_, button);
    // An empty std::function throws when called, so a callback that was never set is skipped.
    if (id == kMessageId && messageCallback_) {
        messageCallback_(on);
    } else if (id == kLogId && logCallback_) {
        logCallback_(on);
    }
}

RightToolsBar::RightToolsBar(QWidget* parent) : QFrame(parent) {}

const char* RightToolsBar::openStyle() {
    // The 5 px border and the height of 43 add up to 48, the height of the left bar's toggles.
    return "border-top: 5px solid white;height: 43px;background-color: #585858;";
}

const char* RightToolsBar::closedStyle() {
    // Setting this replaces the open sheet as a whole, so its height and background go too.
    return "border-top: unset;";
}

bool RightToolsBar::buildToolBar() {
    setObjectName("widgetTopBG");
    layout_ = new QHBoxLayout(this);
    layout_->setSpacing(0);
    layout_->setContentsMargins(0, 0, 0, 0);
    group_ = new QButtonGroup(this);
    statusGrid_ = new GridWidget_Tool(QString(), this);
    statusGrid_->build(false);
    for (const auto& [group, name] : kStatusRows) {
        statusGrid_->addDynamicWidget(qtr(group), qtr(name));
    }
    layout_->addWidget(statusGrid_, 1);
    runState_ = new QLabel(this);
    runState_->setObjectName("ToolRunState");
    runState_->setAlignment(Qt::AlignCenter);
    // As wide as its widest state in the pendant's font and the language of the moment (84 at
    // least), so that no state is cut; the status buttons beside it cut their texts instead.
    runState_->ensurePolished();
    int widest = 0;
    for (const QString& state : {runStateText(true, false, 0), runStateText(false, false, 0),
                                 runStateText(false, true, 0), runStateText(false, true, 1), slowText()}) {
        // The slow link text is measured by itself because it stands on a line of its own. Without
        // margins, a widest text of 70 gives 78 and so the minimum of 84, while 100 gives 108.
        widest = std::max(widest, runState_->fontMetrics().horizontalAdvance(state));
    }
    const QMargins margins = runState_->contentsMargins();
    runState_->setFixedWidth(
        std::max(84, widest + margins.left() + margins.right() + 2 * runState_->margin() + 8));
    layout_->addWidget(runState_);
    RbParaModel* model = RbParaModel::getInstance();
    // Queued, so the update runs from this bar's event loop and not inside the timer's emit.
    connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer200_signals, this,
            &RightToolsBar::updateLinkHealth, Qt::QueuedConnection);
    // The signals' arguments are dropped: the text depends on both values and on the link flags,
    // so updateRunState reads everything again.
    connect(model, &RbParaModel::changeRobotMoveThread, this, [this](bool) { updateRunState(); });
    connect(model, &RbParaModel::changeRobotOperation, this, [this](int) { updateRunState(); });
    // Sets the first state by hand, since the bar may be built after the link came up. It needs
    // the grid and the label, so it comes after both.
    setLinkState(MurakRobot::RobotLinkHolder::getInstance().getRobot() != nullptr &&
                         MurakRobot::RobotLinkHolder::getInstance().getRobot()->link()->IsConnected()
                     ? 1
                     : 0);
    moreButton_ = new QPushButton(QStringLiteral("..."), this);
    moreButton_->setObjectName("ToolWidgetline");
    moreButton_->setFixedWidth(48);
    moreButton_->setFlat(true);
    layout_->addWidget(moreButton_);
    group_->addButton(moreButton_, kPanelId);
    connect(group_, &QButtonGroup::idClicked, this, &RightToolsBar::onButtonGroupClicked);
    return true;
}

void RightToolsBar::setLinkState(int state) {
    // While connecting the values are not the controller's yet either.
    connecting_ = state == TCPState_Connecting;
    // Connecting counts as down: that state sets both flags, not connected sets only linkDown_,
    // and any other state clears both.
    linkDown_ = state == TCPState_NotConnect || connecting_;
    if (statusGrid_ != nullptr) {
        statusGrid_->setEnabled(!linkDown_);
        statusGrid_->setToolTip(connecting_ ? tr("Connecting to the controller: the values are not current")
                                : linkDown_
                                    ? tr("Not connected to the controller: the values are not current")
                                    : QString());
    }
    updateRunState();
}

QString RightToolsBar::slowText() {
    return tr("Slow link");
}

void RightToolsBar::updateLinkHealth() {
    const MurakRobot::RobotLinkHolder& holder = MurakRobot::RobotLinkHolder::getInstance();
    setLinkHealth(holder.linkSlow(), holder.valuesStale());
}

void RightToolsBar::setLinkHealth(bool slow, bool stale) {
    // Called on every timer tick, so unchanged flags return before the label is touched.
    if (slow == slow_ && stale == stale_) {
        return;
    }
    slow_ = slow;
    stale_ = stale;
    updateRunState();
}

QString RightToolsBar::runStateText(bool linkDown, bool running, int runMode) {
    // The link is tested first because without it the other two values are only the last ones
    // seen. With the link up, running in mode 0 reads as stepping and in any other mode as
    // running.
    if (linkDown) {
        return tr("Unknown");
    }
    if (!running) {
        return tr("Stopped");
    }
    return runMode == 0 ? tr("Stepping") : tr("Running");
}

void RightToolsBar::updateRunState() {
    // Before buildToolBar there is no label; the setters still store their flags.
    if (runState_ == nullptr) {
        return;
    }
    RbParaModel* model = RbParaModel::getInstance();
    // While connecting the run state is not known yet: the banner says the link is connecting.
    QString text = runStateText(linkDown_, model->robotMoveThread(), model->robotRunMode());
    // A controller that answers slowly while the link connects is slow, not down.
    if (slow_ && (!linkDown_ || connecting_)) {
        // Slow while connecting gives "Unknown" with "Slow link" beneath; slow with the link
        // plainly down gives "Unknown" alone.
        text += QLatin1Char('\n') + slowText();
    }
    runState_->setText(text);
    runState_->setToolTip(text);
    runState_->setEnabled(!linkDown_);
    // With the link down the label is already disabled, so the stale mark is kept for a live link.
    const bool stale = stale_ && !linkDown_;
    // An unset property reads as false, so a new label is left alone while its values are current.
    if (runState_->property("stale").toBool() != stale) {
        BaseDynamicGroup::markStale(runState_, stale);
    }
}

void RightToolsBar::onButtonGroupClicked(int id) {
    // Closes the toggle's state and look only; the panel callback is not run. Any other id flips
    // the panel.
    if (id == kReset) {
        panelOpen_ = false;
        if (moreButton_ != nullptr) {
            moreButton_->setStyleSheet(closedStyle());
        }
        return;
    }
    panelOpen_ = !panelOpen_;
    if (panelCallback_) {
        panelCallback_(panelOpen_);
    }
    if (moreButton_ != nullptr) {
        // panelOpen_ is read again after the callback: if that resets the bar through kReset, the
        // button ends up closed, not open.
        moreButton_->setStyleSheet(panelOpen_ ? openStyle() : closedStyle());
    }
}

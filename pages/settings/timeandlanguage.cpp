/*
 * Shows a running clock, sends a manually chosen moment to the controller and switches the
 * application's language. The clock is driven by a shared timer that is connected only between
 * show and hide. The time dialog writes its choices into selectedDate_ and the two edits, which
 * applyChangedTime reads when the dialog is affirmed. The language buttons decide through
 * refreshUseButton whether the use button is enabled; a confirmed switch ends in switchLanguage,
 * which reloads the application and must do nothing with the page after that.
 */
#include "pages/settings/timeandlanguage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "app/core/globalconfig.h"
#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/syssettingmodel.h"
#include "params/linkoutcomes.h"
#include "robotlink/resultcode.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/dynamicswitch.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/inputs/basecalendarwidget.h"
#include "widgets/labels/captiontext.h"
#include "widgets/tipwindow.h"

namespace {

// A panel with a vertical layout of spacing 10.
QWidget* newPanel(QWidget* parent, QVBoxLayout** layout) {
    // The caller owns nothing separately: the layout belongs to the panel and the panel to its
    // parent.
    auto* panel = new QWidget(parent);
    *layout = new QVBoxLayout(panel);
    (*layout)->setSpacing(10);
    return panel;
}

}  // namespace

TimeAndLanguage::TimeAndLanguage(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseSetWidget(firstID, secondID, qtr(QT_TRANSLATE_NOOP("QObject", "time and language")), parent) {}

// The timer model is shared and may outlive the page, so all its connections to this page are cut
// first. The stored refresh function captures this and is dropped as well.
TimeAndLanguage::~TimeAndLanguage() {
    disconnect(GlobalTimerModel::getInstance(), nullptr, this, nullptr);
    refreshClock_ = nullptr;
    if (timeDialog_ != nullptr) {
        // The dialog has no parent; its editors point back at nothing once the page is gone.
        timeDialog_->deleteLater();
    }
}

CreateDialogs* TimeAndLanguage::timeDialog() const {
    return timeDialog_.data();
}

// The button is made in initLayout, so the contents are built before it is handed out; otherwise a
// caller asking before the first show would get nothing. autoTimeSwitch does the same.
QPushButton* TimeAndLanguage::changeTimeButton() {
    buildContents();
    return changeTimeButton_;
}

DynamicSwitch* TimeAndLanguage::autoTimeSwitch() {
    buildContents();
    return autoTimeSwitch_;
}

// The button and the switch come first because createTimePage places them in its layouts. The
// connections follow once both exist, and the base class finishes the layout after both tabs were
// added.
void TimeAndLanguage::initLayout() {
    changeTimeButton_ = new QPushButton(QIcon(QStringLiteral(":/image/svg/setting/settime.svg")),
                                        qtr(QT_TRANSLATE_NOOP("QObject", "change")), this);
    autoTimeSwitch_ = new DynamicSwitch(this, qtr(QT_TRANSLATE_NOOP("QObject", "Automatic setting time:")),
                                        QString(), QString());
    changeTimeButton_->setObjectName(QStringLiteral("dynamicAffirm"));
    auto* timeTab = new QWidget(this);
    auto* languageTab = new QWidget(this);
    createTimePage(timeTab);
    createLanguagePage(languageTab);
    addPage(QStringLiteral("Panel"), qtr(QT_TRANSLATE_NOOP("QObject", "time and date")), timeTab);
    addPage(QStringLiteral("Panel"), qtr(QT_TRANSLATE_NOOP("QObject", "language")), languageTab);
    initConnections();
    BaseSetWidget::initLayout();
}

void TimeAndLanguage::initConnections() {
    connect(changeTimeButton_, &QPushButton::clicked, this, &TimeAndLanguage::creationChangeTimeWidget);
    autoTimeSwitch_->setSwitch(
        GlobalConfig::getInstance()->getValue({"time", "is_auto_time"}, QVariant()).toBool());
    // Connected after the initial state, so that setting it triggers nothing.
    connect(autoTimeSwitch_, &DynamicSwitch::sigSwitchChanged, this, &TimeAndLanguage::onAutoTimeChanged);
}

// The left cell holds the clock with the automatic switch, the right cell the manual change. The
// layout returned for the left cell has no parent until the grid takes it.
void TimeAndLanguage::createTimePage(QWidget* tab) {
    auto* grid = new QGridLayout(tab);
    grid->addLayout(createCurrentTimeLayout(tab), 0, 0);
    auto* manual = new QVBoxLayout;
    manual->setSpacing(10);
    manual->addWidget(
        createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "set the date and time manually")), tab));
    QVBoxLayout* panelLayout = nullptr;
    QWidget* panel = newPanel(tab, &panelLayout);
    panelLayout->addWidget(changeTimeButton_);
    manual->addWidget(panel);
    manual->addStretch();
    grid->addLayout(manual, 0, 1);
}

QLayout* TimeAndLanguage::createCurrentTimeLayout(QWidget* tab) {
    auto* layout = new QVBoxLayout;
    layout->setSpacing(10);
    layout->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "curDateandTime")), tab));
    QVBoxLayout* panelLayout = nullptr;
    QWidget* panel = newPanel(tab, &panelLayout);
    clockLabel_ = new QLabel(QString(), panel);
    clockLabel_->setObjectName(QStringLiteral("TimeLabel"));
    panelLayout->addWidget(clockLabel_);
    panelLayout->addWidget(autoTimeSwitch_);
    layout->addWidget(panel);
    layout->addStretch();
    // The refresh function is kept in a member and copied into the timer connection, so it can
    // outlast the label. The QPointer turns null when the label is deleted, and the function then
    // does nothing.
    QPointer<QLabel> clock(clockLabel_);
    refreshClock_ = [this, clock] {
        // A tick that was queued before the page was hidden can still arrive after the disconnect;
        // this check drops it.
        if (isHidden() || clock == nullptr) {
            return;
        }
        // Counts only refreshes that reach the label, not ticks dropped above.
        ++clockRefreshes_;
        clock->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd, hh:mm")));
    };
    return layout;
}

// The base class runs first because the first show builds the contents, and refreshClock_ is empty
// until then. The page connects to the timer here and not in the constructor, so a hidden page
// does no work on a tick.
void TimeAndLanguage::showEvent(QShowEvent* event) {
    BaseSetWidget::showEvent(event);
    if (!refreshClock_) {
        return;
    }
    // Never twice: a second show without a hide between them adds nothing.
    disconnect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer1000_signals, this, nullptr);
    // The connection gets its own copy of the function, so clearing the member later does not
    // affect a tick in progress.
    const std::function<void()> refresh = refreshClock_;
    connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer1000_signals, this, refresh,
            Qt::QueuedConnection);
    // Writes the time at once; otherwise the label would stay empty, or show the time of the last
    // visit, until the next tick.
    refreshClock_();
}

void TimeAndLanguage::hideEvent(QHideEvent* event) {
    // A function object cannot be named when disconnecting, so every connection of this signal to
    // the page is removed.
    disconnect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer1000_signals, this, nullptr);
    BaseSetWidget::hideEvent(event);
}

// The configuration is changed before startAutoTime is called, so that code already finds the new
// value there. Switching off only records the value.
void TimeAndLanguage::onAutoTimeChanged(bool on) {
    // In memory only; the file keeps its value until something saves the configuration.
    GlobalConfig::getInstance()->setValue({"time", "is_auto_time"}, on);
    if (on) {
        SyssettingModel::getInstance()->startAutoTime();
    }
}

// Called for a choice in the calendar. If the operator never touches it, the date set by
// createTimeEditWidget stays in force.
void TimeAndLanguage::setSelectedDate(const QDate& date) {
    qDebug() << date.year() << ";" << date.month() << ";" << date.day();
    selectedDate_ = date;
}

// Reads the parts as local time of the pendant, with seconds at 0, and returns seconds since the
// epoch. With the zone at UTC+8, 1 January 1970 08:01 gives 60. A day such as 30 February or an
// hour of 24 gives -1, and callers treat a negative result as no valid moment.
std::int64_t TimeAndLanguage::convertToTimestamp(int year, int month, int day, int hour, int minute) {
    // A time that is none would count as midnight: it is refused like a day that is none.
    const bool valid = QDate::isValid(year, month, day) && QTime::isValid(hour, minute, 0);
    const QDateTime moment(QDate(year, month, day), QTime(hour, minute, 0), Qt::LocalTime);
    const std::int64_t timestamp = valid && moment.isValid() ? moment.toSecsSinceEpoch() : -1;
    LOG_DEBUG(
        "[TimeAndLanguage::convertToTimestamp] year = {},month = {},day = {};hour = {},minute = {};timestamp "
        "= "
        "{}",
        year, month, day, hour, minute, timestamp);
    return timestamp;
}

// Builds a new dialog with new editors on each call, and the members then point at the latest
// ones. The dialog has no parent, which is why the destructor has to delete it.
void TimeAndLanguage::creationChangeTimeWidget() {
    auto* dialog =
        new CreateDialogs(qtr(QT_TRANSLATE_NOOP("QObject", "Change the time and date")), nullptr, {});
    timeDialog_ = dialog;
    auto* content = new QWidget(this);
    auto* contentLayout = new QHBoxLayout(content);

    auto* datePart = new QWidget(content);
    auto* dateLayout = new QVBoxLayout(datePart);
    dateLayout->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "change the date")), datePart));
    auto* calendar = new BaseCalendarWidget(datePart);
    dateLayout->addWidget(calendar);
    connect(calendar, &BaseCalendarWidget::changeCalendar, this, &TimeAndLanguage::setSelectedDate);

    // This call also resets selectedDate_ and selectedTime_ to now, so a date chosen in an earlier
    // dialog is not carried over.
    QWidget* timePart = createTimeEditWidget(content);
    // The stretch factors give the calendar two thirds of the width and the time part one third.
    contentLayout->addWidget(datePart, 2);
    contentLayout->addWidget(timePart, 1);
    dialog->addParaWidget(content);
    dialog->setParaRows({});
    // The calendar's last week and the minute field stay in sight: the screen has the room.
    dialog->growToContent();
    connect(dialog, &CreateDialogs::affirm, this, &TimeAndLanguage::applyChangedTime);
}

QWidget* TimeAndLanguage::createTimeEditWidget(QWidget* dialogContent) {
    auto* panel = new QWidget(dialogContent);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // The clock is read once, so the large time, the date and the preset fields agree even if a
    // minute or a day ends while they are built. These labels are a snapshot and do not run on.
    const QDateTime now = QDateTime::currentDateTime();
    layout->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "current time")), panel));
    auto* bigTime = new QLabel(now.time().toString(QStringLiteral("hh:mm")), panel);
    bigTime->setObjectName(QStringLiteral("F36Transparency100"));
    bigTime->setAlignment(Qt::AlignCenter);
    layout->addWidget(bigTime);
    auto* date = new QLabel(now.date().toString(QStringLiteral("yyyy-MM-dd")), panel);
    date->setAlignment(Qt::AlignCenter);
    layout->addWidget(date);
    layout->addSpacing(50);
    layout->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "change time")), panel));

    hourEdit_ = new TemplateLineEdit<quint16>(panel);
    minuteEdit_ = new TemplateLineEdit<quint16>(panel);
    // The limits are those QTime accepts for hours and minutes; a value beyond them would make the
    // moment invalid in applyChangedTime.
    hourEdit_->setRange({QStringLiteral("0"), QStringLiteral("23"), QString::number(now.time().hour())});
    minuteEdit_->setRange({QStringLiteral("0"), QStringLiteral("59"), QString::number(now.time().minute())});
    hourEdit_->setText(QString::number(now.time().hour()));
    minuteEdit_->setText(QString::number(now.time().minute()));
    layout->addWidget(new QLabel(withColon(qtr(QT_TRANSLATE_NOOP("QObject", "hour"))), panel));
    layout->addWidget(hourEdit_);
    layout->addWidget(new QLabel(withColon(qtr(QT_TRANSLATE_NOOP("QObject", "minute"))), panel));
    layout->addWidget(minuteEdit_);
    layout->addStretch();
    // Affirming without any change therefore sends today's date; the time is read again from the
    // two edits.
    selectedTime_ = now.time();
    selectedDate_ = now.date();
    return panel;
}

// Runs when the dialog is affirmed. It combines the calendar's date with the two edits, sends the
// moment and reports in one of two ways: a refusal at once at the end of this method, anything
// later from the watch's callback.
void TimeAndLanguage::applyChangedTime() {
    LOG_DEBUG("[CreateDialogs::affirm] Apply the modified timestamp to the system");
    // A missing edit, or text that is no number, counts as 0.
    const int hour = hourEdit_ != nullptr ? hourEdit_->getText().toInt() : 0;
    const int minute = minuteEdit_ != nullptr ? minuteEdit_->getText().toInt() : 0;
    // If the parts make no valid time, hour() and minute() return -1, and convertToTimestamp turns
    // that into -1 as well.
    selectedTime_ = QTime(hour, minute, 0, 0);
    const std::int64_t timestamp =
        convertToTimestamp(selectedDate_.year(), selectedDate_.month(), selectedDate_.day(),
                           selectedTime_.hour(), selectedTime_.minute());
    // The chosen moment goes to the controller's clock; the pendant's own clock stays as it is.
    // Queued is not set: the operator learns the outcome once the controller took or refused it.
    const QString moment =
        QDateTime(selectedDate_, selectedTime_).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    // Captures nothing, so the callback can hold a copy and use it after this method has returned.
    const auto tell = [](int kind, const QString& text) {
        TipWindow::getInstance()->addDialogItem(
            kind, qtr(QT_TRANSLATE_NOOP("QObject", "Change the time and date")), text, {}, QString(),
            qtr(QT_TRANSLATE_NOOP("QObject", "affirm")));
    };
    const QString notSet = qtr(QT_TRANSLATE_NOOP("QObject", "The controller clock could not be set."));
    // Shared between this method and the callback, which may run after the method has ended. It
    // starts as Failed, so the callback stays silent until the write is known to have been
    // accepted.
    auto queued = std::make_shared<int>(ResultCode::Failed);
    int result = ResultCode::Success;
    {
        // The block limits the watch to the one write it reports on. queued gets its value before
        // the block ends, so it is already correct when the watch is destroyed.
        LinkOutcomes::Watch watch(this, [tell, moment, notSet,
                                         queued](const QVector<LinkOutcomes::NotWritten>& notWritten) {
            // A write refused before it was queued is told below.
            if (*queued != ResultCode::Success) {
                return;
            }
            // An empty list means that nothing failed, and the operator sees the moment that was
            // set. Otherwise only the first failure is told, with its reason.
            if (notWritten.isEmpty()) {
                tell(TipWindow::Information,
                     qtr(QT_TRANSLATE_NOOP("QObject", "The controller clock was set to %1.")).arg(moment));
                return;
            }
            const LinkOutcomes::NotWritten& first = notWritten.front();
            LOG_ERROR("[TimeAndLanguage::applyChangedTime] the controller did not take the clock; code = {}",
                      first.result);
            tell(TipWindow::Error,
                 notSet + QLatin1Char('\n') + LinkOutcomes::reasonText(first.result, first.linkLost));
        });
        result = SyssettingModel::getInstance()->setControllerTime(timestamp);
        *queued = result;
    }
    // Reports a refusal that came back directly. The callback ignores that case, so the operator
    // gets one message and not two. The reason is added only when the moment was valid and the
    // result is more specific than Failed.
    if (result != ResultCode::Success) {
        LOG_ERROR("[TimeAndLanguage::applyChangedTime] the controller clock was not set; code = {}", result);
        // A moment that is none has no reason beyond itself; a link that refused it says why.
        tell(TipWindow::Error, timestamp < 0 || result == ResultCode::Failed
                                   ? notSet
                                   : notSet + QLatin1Char('\n') + LinkOutcomes::reasonText(result));
    }
}

// The order of the two language buttons matters: refreshUseButton and switchLanguage take the
// button index plus 1 as the language number, so Chinese is 1 and English is 2. A new language has
// to be appended, and switchLanguage's index check extended with it.
void TimeAndLanguage::createLanguagePage(QWidget* tab) {
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "language")), tab));
    auto* panel = new QWidget(tab);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addSpacing(20);
    auto* note =
        new QLabel(qtr(QT_TRANSLATE_NOOP(
                       "QObject",
                       "You can activate the language to view the content of the application in the local "
                       "language")),
                   panel);
    note->setWordWrap(true);
    panelLayout->addWidget(note);
    languageGroup_ = new ButtonGroup_V(panel);
    // The names of the languages are written in their own language.
    languageGroup_->addLanguageButton(QStringLiteral("language"), QStringLiteral(":/png/Chinese.png"),
                                      QString::fromUtf8("\u4e2d\u6587(\u7b80\u4f53)"),
                                      QStringLiteral("Simplified Chinese"), 70);
    languageGroup_->addLanguageButton(QStringLiteral("language"), QStringLiteral(":/png/English.png"),
                                      QStringLiteral("English(United States)"), QStringLiteral("English"),
                                      70);
    panelLayout->addWidget(languageGroup_);
    panelLayout->addSpacing(40);
    auto* row = new QHBoxLayout;
    useButton_ = new QPushButton(QIcon(QStringLiteral(":/image/svg/setting/affirm.svg")),
                                 qtr(QT_TRANSLATE_NOOP("QObject", "use")), panel);
    useButton_->setObjectName(QStringLiteral("dynamicAffirm"));
    // Nothing can be applied until a choice was made; refreshUseButton enables the button later.
    useButton_->setEnabled(false);
    row->addWidget(useButton_);
    row->addStretch();
    panelLayout->addLayout(row);
    layout->addWidget(panel);
    layout->addStretch();
    connect(languageGroup_, &ButtonGroup::buttonGroup, this, &TimeAndLanguage::refreshUseButton);
    connect(useButton_, &QPushButton::clicked, this, &TimeAndLanguage::askLanguageSwitch);
}

void TimeAndLanguage::updateEnabled() {
    BaseSetWidget::updateEnabled();
    // Unlocking the editors must not offer a language that is already in force.
    refreshUseButton();
}

// With language 1 in force, index 0 gives 1 and the button stays disabled, while index 1 gives 2
// and enables it if the user may operate the page. No selection is index -1 and keeps it disabled.
// The null check covers calls that come before the language tab is built.
void TimeAndLanguage::refreshUseButton() {
    if (useButton_ == nullptr || languageGroup_ == nullptr) {
        return;
    }
    const int index = languageGroup_->currentIndex();
    useButton_->setEnabled(isOperable() && index >= 0 &&
                           index + 1 != SyssettingModel::getInstance()->getLanguage());
}

// Cancel has no action, so the selected button stays as it is. Affirm goes through a QPointer
// because the page may be gone by the time the question is answered.
void TimeAndLanguage::askLanguageSwitch() {
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Warning, qtr(QT_TRANSLATE_NOOP("QObject", "System language switching")),
        qtr(QT_TRANSLATE_NOOP(
            "QObject", "The application will restart after switching languages; Do you want to continue?")),
        {},
        [self = QPointer<TimeAndLanguage>(this)] {
            if (self != nullptr) {
                self->switchLanguage();
            }
        },
        qtr(QT_TRANSLATE_NOOP("QObject", "cancel")), qtr(QT_TRANSLATE_NOOP("QObject", "affirm")));
}

// The selection is read again here, since it is not carried along with the question. Only 0 and 1
// stand for a language; anything else, including -1 for none, ends in an error message.
void TimeAndLanguage::switchLanguage() {
    const int index = languageGroup_ != nullptr ? languageGroup_->currentIndex() : -1;
    if (index != 0 && index != 1) {
        TipWindow::getInstance()->addDialogItem(
            TipWindow::Error, qtr(QT_TRANSLATE_NOOP("QObject", "System language switching")),
            qtr(QT_TRANSLATE_NOOP("QObject",
                                  "System language switching error, no existing language is selected")),
            {}, qtr(QT_TRANSLATE_NOOP("QObject", "cancel")), qtr(QT_TRANSLATE_NOOP("QObject", "affirm")));
        return;
    }
    SyssettingModel* settings = SyssettingModel::getInstance();
    // A false result has two meanings. If the language in force is already the chosen one, there
    // is nothing to do and nothing is said; if it differs, storing failed and the operator is
    // told. Neither case reloads the application.
    if (!settings->setLanguage(index + 1)) {
        if (settings->getLanguage() != index + 1) {
            TipWindow::getInstance()->addDialogItem(
                TipWindow::Error, qtr("System language switching"),
                qtr(QT_TRANSLATE_NOOP("QObject", "The language could not be stored; it stays as it is.")), {},
                QString(), qtr("affirm"));
        }
        return;
    }
    // This page goes away with the main window here: nothing of it is touched afterwards.
    settings->reloadLanguage(true);
}

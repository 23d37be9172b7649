/*
 * Lets the operator pick a date and time through a button and a dialog, with dateTime_ as the
 * stored moment. showCalendar seeds the dialog's editors from dateTime_, and accepting passes
 * their combined value to take, which stores, shows and announces it. setDateTime stores and shows
 * a moment without emitting setTime, while setDynamicValue changes only the button's text. The
 * dialog and its editors are held in QPointers, which turn null when those objects are destroyed.
 */
#include "widgets/inputs/timelineedit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "widgets/dialogs/createdialogs.h"
#include "widgets/inputs/basecalendarwidget.h"

namespace {
const QString kFormat = QStringLiteral("yyyy/MM/dd HH:mm");
}  // namespace

TimeLineEdit::TimeLineEdit(QWidget* parent) : QWidget(parent), button_(new QPushButton(this)) {
    setAttribute(Qt::WA_StyledBackground);
    setObjectName("DynamicLineEdit");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Only the display starts at the current time; dateTime_ stays unset until a moment is set or
    // chosen.
    button_->setText(QDateTime::currentDateTime().toString(kFormat));
    button_->setStyleSheet("font-size: 16px;");
    button_->setFlat(true);
    // 100 wide, or as wide as the date and time need in the pendant's font, with the picture.
    button_->ensurePolished();
    // The style sheet's font counts only once the button is polished, so measuring must come after
    // ensurePolished. A text of 120 pixels gives 132; with a spacing of 6 the field becomes 132 +
    // 16 + 6 = 154 wide.
    const int textWidth = button_->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 00:00")) + 12;
    button_->setMinimumWidth(textWidth);
    setFixedWidth(std::max(100, textWidth + 16 + layout->spacing()));
    layout->addWidget(button_);
    auto* picture = new QLabel(this);
    picture->setPixmap(
        QIcon(":/image/svg/setting/calendar_on.svg").pixmap(16, 16, QIcon::Normal, QIcon::Off));
    layout->addWidget(picture);
    layout->addStretch();
    connect(button_, &QPushButton::clicked, this, &TimeLineEdit::showCalendar);
}

CreateDialogs* TimeLineEdit::dialog() const {
    return dialog_;
}

QTimeEdit* TimeLineEdit::timeEdit() const {
    return timeEdit_;
}

BaseCalendarWidget* TimeLineEdit::calendar() const {
    return calendar_;
}

int TimeLineEdit::setDynamicValue(const QString& text) {
    // A dialog opened afterwards still starts from dateTime_, not from this text.
    button_->setText(text);
    return DynamicBase::setDynamicValue(text);
}

void TimeLineEdit::setDynamicEnabled(bool enabled, const QString&) {
    setEnabled(enabled);
}

QDateTime TimeLineEdit::getDateTime() {
    return dateTime_;
}

void TimeLineEdit::setDateTime(QDateTime time) {
    const QDateTime threshold(QDate(2020, 1, 1), QTime(0, 0), Qt::LocalTime);
    // The comparison is strict, so the threshold itself is also replaced by the current time.
    dateTime_ = time > threshold ? time : QDateTime::currentDateTime();
    button_->setText(dateTime_.toString(kFormat));
}

void TimeLineEdit::showCalendar() {
    dialog_ = new CreateDialogs(QCoreApplication::translate("QObject", "Setting Time"), this, nullptr);
    dialog_->setFixedSize(600, 450);
    auto* content = new QWidget(dialog_);
    auto* column = new QVBoxLayout(content);
    calendar_ = new BaseCalendarWidget(dialog_);
    calendar_->setSelectedDate(dateTime_.date());
    // A past moment stays choosable; an unset one leaves the calendar's own minimum.
    if (dateTime_.date().isValid()) {
        // The earlier of today and the stored day keeps the selection inside the range: a day last
        // week becomes the minimum itself, while a future day leaves today as the minimum.
        calendar_->setMinimumDate(qMin(QDate::currentDate(), dateTime_.date()));
    }
    column->addWidget(calendar_);
    timeEdit_ = new QTimeEdit(dialog_);
    timeEdit_->setTime(dateTime_.time());
    timeEdit_->setDisplayFormat("HH:mm");
    column->addWidget(timeEdit_);
    // The callbacks capture these copies, so they keep addressing this dialog's own widgets even
    // if a later showCalendar redirects the members.
    CreateDialogs* dialog = dialog_;
    BaseCalendarWidget* calendar = calendar_;
    QTimeEdit* editor = timeEdit_;
    // Cancel closes the dialog without a change, as its title bar's close button does.
    dialog_->addWidget(
        content, [dialog] { dialog->closeDialog(); },
        [this, calendar, editor] {
            take(QDateTime(calendar->selectedDate(), editor->time(), Qt::LocalTime));
        },
        false);
}

void TimeLineEdit::take(const QDateTime& moment) {
    dateTime_ = moment;
    button_->setText(dateTime_.toString(kFormat));
    // The moment and the button's text are updated before the signal, so a slot calling
    // getDateTime gets the new value. dialog_ is tested only afterwards, as a slot may have led to
    // its destruction.
    emit setTime(dateTime_);
    if (dialog_ != nullptr) {
        dialog_->closeDialog();
    }
}

void TimeLineEdit::setDateTimeByDate(QDate date) {
    if (timeEdit_ == nullptr || dialog_ == nullptr) {
        // Only the day changes: a stored moment at 14:30 stays at 14:30 on the new date.
        dateTime_ = QDateTime(date, dateTime_.time(), Qt::LocalTime);
        button_->setText(dateTime_.toString(kFormat));
        emit setTime(dateTime_);
        return;
    }
    take(QDateTime(date, timeEdit_->time(), Qt::LocalTime));
}

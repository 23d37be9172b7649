/*
 * Sets up a QCalendarWidget's range, language and day formats at construction and goes back to the
 * current date when shown. A changed selection, by tap or by showEvent, leaves as changeCalendar.
 */
#include "widgets/inputs/basecalendarwidget.h"

#include <QTextCharFormat>

#include "app/main/syssettingmodel.h"

BaseCalendarWidget::BaseCalendarWidget(QWidget* parent) : QCalendarWidget(parent) {
    // Month and weekday names in the pendant's language.
    setLocale(SyssettingModel::languageLocale(SyssettingModel::getInstance()->getLanguage()));
    setDateRange(QDate(2020, 1, 1), QDate(2033, 12, 31));
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

    QTextCharFormat weekend;
    weekend.setForeground(Qt::black);
    setWeekdayTextFormat(Qt::Saturday, weekend);
    setWeekdayTextFormat(Qt::Sunday, weekend);

    QTextCharFormat today;
    today.setForeground(Qt::red);
    today.setFontUnderline(true);
    setDateTextFormat(QDate::currentDate(), today);

    connect(this, &QCalendarWidget::selectionChanged, this, [this] { emit changeCalendar(selectedDate()); });
}

void BaseCalendarWidget::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const {
    // With March shown, the cells for late February and early April stay blank.
    if (date.month() == monthShown() && date.year() == yearShown()) {
        QCalendarWidget::paintCell(painter, rect, date);
    }
}

void BaseCalendarWidget::showEvent(QShowEvent* event) {
    QCalendarWidget::showEvent(event);
    const QDate today = QDate::currentDate();
    setSelectedDate(today);
    // Needed besides the selection: if the user paged to another month while today stayed
    // selected, selecting today again changes nothing and would leave that month shown.
    setCurrentPage(today.year(), today.month());
}

// The date picker: its range, its formats, blank neighbouring-month cells, and the jump to today
// on every show.
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTextCharFormat>

#include "fixture.h"
#include "widgets/inputs/basecalendarwidget.h"

namespace {

class OpenCalendar : public BaseCalendarWidget {
public:
    using BaseCalendarWidget::BaseCalendarWidget;
    using BaseCalendarWidget::paintCell;
};

class CalendarTest : public WidgetTest {};

TEST_F(CalendarTest, RangeFormatsAndSelectionSignal) {
    BaseCalendarWidget calendar(window());
    EXPECT_EQ(calendar.minimumDate(), QDate(2020, 1, 1));
    EXPECT_EQ(calendar.maximumDate(), QDate(2033, 12, 31));
    EXPECT_EQ(calendar.verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    EXPECT_EQ(calendar.weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(Qt::black));
    EXPECT_EQ(calendar.weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(Qt::black));
    const QTextCharFormat today = calendar.dateTextFormat(QDate::currentDate());
    EXPECT_EQ(today.foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(today.fontUnderline());

    QSignalSpy changes(&calendar, &BaseCalendarWidget::changeCalendar);
    calendar.setSelectedDate(QDate(2019, 6, 1));
    EXPECT_EQ(calendar.selectedDate(), QDate(2020, 1, 1));
    calendar.setSelectedDate(QDate(2040, 1, 1));
    EXPECT_EQ(calendar.selectedDate(), QDate(2033, 12, 31));
    calendar.setSelectedDate(QDate(2024, 2, 29));
    ASSERT_GE(changes.count(), 1);
    EXPECT_EQ(changes.last().at(0).toDate(), QDate(2024, 2, 29));
}

TEST_F(CalendarTest, OnlyTheShownMonthsDaysArePainted) {
    OpenCalendar calendar(window());
    calendar.setCurrentPage(2024, 3);
    auto paint = [&](const QDate& date) {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        calendar.paintCell(&painter, image.rect(), date);
        painter.end();
        return image;
    };
    QImage blank(40, 30, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    EXPECT_EQ(paint(QDate(2024, 2, 28)), blank);
    EXPECT_EQ(paint(QDate(2024, 4, 1)), blank);
    EXPECT_EQ(paint(QDate(2023, 3, 15)), blank);
    EXPECT_NE(paint(QDate(2024, 3, 15)), blank);
}

TEST_F(CalendarTest, EveryShowJumpsToToday) {
    window()->show();
    BaseCalendarWidget calendar(window());
    calendar.setSelectedDate(QDate(2021, 5, 5));
    calendar.show();
    EXPECT_EQ(calendar.selectedDate(), QDate::currentDate());
    EXPECT_EQ(calendar.monthShown(), QDate::currentDate().month());
    calendar.hide();
    calendar.setSelectedDate(QDate(2022, 8, 8));
    calendar.setCurrentPage(2022, 8);
    calendar.show();
    EXPECT_EQ(calendar.selectedDate(), QDate::currentDate());
    EXPECT_EQ(calendar.yearShown(), QDate::currentDate().year());
}

}  // namespace

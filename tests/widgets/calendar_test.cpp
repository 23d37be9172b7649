// The date picker: its range, its formats, blank neighbouring-month cells, and the jump to today
// on every show.
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

#include "app/core/globalconfig.h"

#include "fixture.h"
#include "widgets/inputs/basecalendarwidget.h"

namespace {

// Republishes the protected paintCell() as public, so that a test can paint a single cell without
// rendering the whole calendar.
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
    // QCalendarWidget paints weekend names in red by default, so black here shows that the widget
    // has overridden it. Red is kept for today's date.
    EXPECT_EQ(calendar.weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(Qt::black));
    EXPECT_EQ(calendar.weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(Qt::black));
    const QTextCharFormat today = calendar.dateTextFormat(QDate::currentDate());
    EXPECT_EQ(today.foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(today.fontUnderline());

    QSignalSpy changes(&calendar, &BaseCalendarWidget::changeCalendar);
    // Dates outside the range are moved to the nearest limit instead of being ignored: 2019-06-01
    // becomes 2020-01-01, and 2040-01-01 becomes 2033-12-31.
    calendar.setSelectedDate(QDate(2019, 6, 1));
    EXPECT_EQ(calendar.selectedDate(), QDate(2020, 1, 1));
    calendar.setSelectedDate(QDate(2040, 1, 1));
    EXPECT_EQ(calendar.selectedDate(), QDate(2033, 12, 31));
    calendar.setSelectedDate(QDate(2024, 2, 29));
    // The clamped selections above may signal as well, so only a minimum count is required and the
    // last signal is the one examined.
    ASSERT_GE(changes.count(), 1);
    EXPECT_EQ(changes.last().at(0).toDate(), QDate(2024, 2, 29));
}

// Month and weekday names follow the pendant's language setting (2 English, others Chinese).
TEST_F(CalendarTest, NamesFollowThePendantsLanguage) {
    GlobalConfig* config = GlobalConfig::getInstance();
    // The configuration is a shared instance that outlives this test, so the language is
    // remembered here and put back at the end.
    const QVariant saved = config->getValue({"global", "language"}, 1);
    const struct {
        int language;
        const char* month;    // of March
        const char* weekday;  // a piece of every weekday name (Chinese) or one weekday name (English)
    } cases[] = {{1, "\u4E09\u6708", "\u5468"}, {0, "\u4E09\u6708", "\u5468"}, {2, "March", "Mon"}};
    for (const auto& c : cases) {
        config->setValue({"global", "language"}, c.language);
        // A fresh calendar is built in each round, after the setting has been written, so that it
        // is created under the language being tested.
        BaseCalendarWidget calendar(window());
        calendar.setCurrentPage(2024, 3);
        // These are the object names Qt gives to the calendar's inner widgets. The assertion after
        // each lookup stops the test before a null pointer is used if a name does not match.
        auto* month = calendar.findChild<QToolButton*>("qt_calendar_monthbutton");
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->text(), QString::fromUtf8(c.month)) << c.language;
        auto* view = calendar.findChild<QTableView*>("qt_calendar_calendarview");
        ASSERT_NE(view, nullptr);
        QStringList header;  // the first row of the view holds the weekday names
        for (int column = 0; column < 7; ++column) {
            header << view->model()->data(view->model()->index(0, column), Qt::DisplayRole).toString();
        }
        const QString piece = QString::fromUtf8(c.weekday);
        if (c.language == 2) {
            // contains() needs an entry equal to "Mon", whereas filter() below matches part of an
            // entry. The Chinese piece occurs in all seven weekday names, so 7 matches are
            // expected there.
            EXPECT_TRUE(header.contains(piece)) << header.join(' ').toStdString();
        } else {
            EXPECT_EQ(header.filter(piece).size(), 7) << header.join(' ').toStdString();
        }
    }
    config->setValue({"global", "language"}, saved);
}

TEST_F(CalendarTest, OnlyTheShownMonthsDaysArePainted) {
    OpenCalendar calendar(window());
    calendar.setCurrentPage(2024, 3);
    // Paints one date on a transparent image, so a cell that draws nothing leaves the image equal
    // to the blank one.
    auto paint = [&](const QDate& date) {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        calendar.paintCell(&painter, image.rect(), date);
        // Painting must be finished before the image is returned, because a QPainter must not
        // still be active on an image that is handed on.
        painter.end();
        return image;
    };
    QImage blank(40, 30, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    EXPECT_EQ(paint(QDate(2024, 2, 28)), blank);
    EXPECT_EQ(paint(QDate(2024, 4, 1)), blank);
    // This date has the right month number but the wrong year, so comparing months alone would not
    // be enough to leave it blank.
    EXPECT_EQ(paint(QDate(2023, 3, 15)), blank);
    EXPECT_NE(paint(QDate(2024, 3, 15)), blank);
}

TEST_F(CalendarTest, EveryShowJumpsToToday) {
    // The parent must be visible first, otherwise show() on the calendar would not make it appear
    // and no show event would arrive.
    window()->show();
    BaseCalendarWidget calendar(window());
    calendar.setSelectedDate(QDate(2021, 5, 5));
    calendar.show();
    EXPECT_EQ(calendar.selectedDate(), QDate::currentDate());
    EXPECT_EQ(calendar.monthShown(), QDate::currentDate().month());
    // Hiding is needed for a second show event, since show() on a visible widget sends none. The
    // page is moved as well as the selection, so both have to return to today.
    calendar.hide();
    calendar.setSelectedDate(QDate(2022, 8, 8));
    calendar.setCurrentPage(2022, 8);
    calendar.show();
    EXPECT_EQ(calendar.selectedDate(), QDate::currentDate());
    EXPECT_EQ(calendar.yearShown(), QDate::currentDate().year());
}

}  // namespace

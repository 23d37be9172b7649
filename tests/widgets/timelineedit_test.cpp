// The date and time field: what the button shows, the 2020 threshold, and the "Setting Time"
// dialog's minimum date, use, cancel and close.
#include <QCalendarWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include "fixture.h"
#include "tests/support/taps.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/fullscreendialog.h"
#include "widgets/inputs/basecalendarwidget.h"
#include "widgets/inputs/timelineedit.h"
#include "widgets/labels/closelabel.h"

namespace {

// Drives a date and time field through its button, its dialog's calendar and time editor, and the
// signal it emits. The fixture shows the window and releases the shared veil around each test;
// open() taps the button and hands back the dialog, and gone() tells whether that dialog has been
// destroyed. The tests go from the field alone, through the dialog, to the factory that builds the
// field from a parameter row. Expected button texts are made with the format below, so it has to
// match the one the field itself uses.
const QString kFormat = QStringLiteral("yyyy/MM/dd HH:mm");

class TimeLineEditTest : public WidgetTest {
protected:
    // The veil is one object for the whole run, so it is released before and after each test; an
    // opening left by one test would otherwise reach the next.
    void SetUp() override {
        WidgetTest::SetUp();
        FullscreenDialog::getInstance()->release();
        window()->show();
    }
    void TearDown() override {
        FullscreenDialog::getInstance()->release();
        WidgetTest::TearDown();
    }
    // Opens the dialog by a tap on the field's button.
    CreateDialogs* open(TimeLineEdit& field) {
        testsupport::tap(field.button());
        return field.dialog();
    }
    // A QPointer turns null only when the object is destroyed. A deferred delete waits for an
    // event loop, so the pending ones are carried out here first.
    static bool gone(const QPointer<CreateDialogs>& dialog) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }
};

TEST_F(TimeLineEditTest, TheButtonShowsTextsAndTheThresholdHolds) {
    // The minute can turn while the field is built, say from 10:59 to 11:00, so the text may match
    // the moment before or the moment after.
    const QDateTime before = QDateTime::currentDateTime();
    TimeLineEdit field(window());
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_TRUE(field.button()->text() == before.toString(kFormat) ||
                field.button()->text() == after.toString(kFormat));
    // The button shows the current time, yet no moment counts as chosen until one is set.
    EXPECT_TRUE(field.getDateTime().isNull());
    EXPECT_EQ(field.objectName(), "DynamicLineEdit");
    // At least 100 wide, and the date and time fit in the font given.
    EXPECT_GE(field.width(), 100);
    EXPECT_LE(field.button()->fontMetrics().horizontalAdvance(field.button()->text()),
              field.button()->minimumWidth() - 8);
    EXPECT_TRUE(field.button()->isFlat());

    EXPECT_EQ(field.setDynamicValue("not a date"), 50001);
    EXPECT_EQ(field.button()->text(), "not a date");
    EXPECT_TRUE(field.getDateTime().isNull()) << "a value text is never read as a date";
    EXPECT_EQ(field.getCurrentValue(), "not a date");

    const QDateTime threshold(QDate(2020, 1, 1), QTime(0, 0), Qt::LocalTime);
    // The threshold itself counts as unset, just like 400 days earlier and a null moment. Had one
    // been kept, it would lie before the moment read at the start of the test.
    for (const QDateTime& unset : {threshold, threshold.addDays(-400), QDateTime()}) {
        field.setDateTime(unset);
        EXPECT_GE(field.getDateTime(), before) << "taken as the current time";
        EXPECT_EQ(field.button()->text(), field.getDateTime().toString(kFormat));
    }
    // One minute past the threshold is the smallest step the button's format can show: 00:00 plus
    // 60 seconds reads 00:01.
    field.setDateTime(threshold.addSecs(60));
    EXPECT_EQ(field.getDateTime(), threshold.addSecs(60));
    EXPECT_EQ(field.button()->text(), "2020/01/01 00:01");
    field.setDynamicEnabled(false, QString());
    EXPECT_FALSE(field.isEnabled());
}

TEST_F(TimeLineEditTest, TheCalendarStartsAtAPastMomentOrToday) {
    struct Case {
        QDateTime moment;
        QDate minimum;
    };
    const QDate today = QDate::currentDate();
    // The minimum is the earlier of the chosen day and today: 2021/03/04 stays, while 30 days
    // ahead is pulled back to today. With nothing chosen it is the first day of 2020.
    const Case cases[] = {{QDateTime(QDate(2021, 3, 4), QTime(5, 6)), QDate(2021, 3, 4)},
                          {QDateTime(today.addDays(30), QTime(5, 6)), today},
                          {QDateTime(), QDate(2020, 1, 1)}};
    for (const Case& c : cases) {
        TimeLineEdit field(window());
        field.show();
        // An invalid moment must not be passed on: setDateTime would turn it into the current
        // time, and the third case would no longer test a field with nothing chosen.
        if (c.moment.isValid()) {
            field.setDateTime(c.moment);
        }
        QPointer<CreateDialogs> dialog = open(field);
        ASSERT_FALSE(dialog.isNull());
        EXPECT_EQ(dialog->size(), QSize(600, 450));
        EXPECT_EQ(field.calendar()->minimumDate(), c.minimum) << c.moment.toString().toStdString();
        EXPECT_EQ(field.timeEdit()->displayFormat(), "HH:mm");
        if (c.moment.isValid()) {
            EXPECT_EQ(field.timeEdit()->time(), QTime(5, 6));
        }
        dialog->closeDialog();
        EXPECT_TRUE(gone(dialog));
    }
}

TEST_F(TimeLineEditTest, UseAnnouncesOnceCancelAndCloseChangeNothing) {
    TimeLineEdit field(window());
    field.show();
    const QDateTime start(QDate(2024, 5, 6), QTime(7, 8), Qt::LocalTime);
    field.setDateTime(start);
    // Attached after the first setDateTime, so the count starts at zero whatever that call emits.
    QSignalSpy announced(&field, &TimeLineEdit::setTime);

    QPointer<CreateDialogs> dialog = open(field);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->findChild<CloseLabel*>(), nullptr);
    testsupport::tap(dialog->findChild<QPushButton*>("dynamicCancel"));
    EXPECT_TRUE(gone(dialog)) << "cancel closes the dialog";
    EXPECT_EQ(announced.count(), 0);
    EXPECT_EQ(field.getDateTime(), start);

    dialog = open(field);
    ASSERT_FALSE(dialog.isNull());
    QToolButton* close = dialog->findChild<CloseLabel*>()->findChild<QToolButton*>();
    ASSERT_NE(close, nullptr);
    testsupport::tap(close);
    EXPECT_TRUE(gone(dialog));
    EXPECT_EQ(announced.count(), 0);

    dialog = open(field);
    ASSERT_FALSE(dialog.isNull());
    // The later of yesterday and 2024/05/06, which is the calendar's minimum for this start. On 10
    // June 2025, for example, it is 9 June 2025.
    const QDate chosen = QDate::currentDate().addDays(-1) < QDate(2024, 5, 6)
                             ? QDate(2024, 5, 6)
                             : QDate::currentDate().addDays(-1);
    field.calendar()->setSelectedDate(chosen);
    field.timeEdit()->setTime(QTime(21, 30));
    testsupport::tap(dialog->findChild<QPushButton*>("dynamicAffirm"));
    // Picking the day and the time adds no announcement of its own; the one counted here comes
    // with the affirm button.
    ASSERT_EQ(announced.count(), 1);
    const QDateTime expected(chosen, QTime(21, 30), Qt::LocalTime);
    EXPECT_EQ(announced.first().at(0).toDateTime(), expected);
    EXPECT_EQ(field.getDateTime(), expected);
    EXPECT_EQ(field.button()->text(), expected.toString(kFormat));
    EXPECT_TRUE(gone(dialog));
    EXPECT_EQ(field.getDynamicValue(), "") << "the stored value does not follow the dialog";

    // A day without an open dialog takes the chosen moment's time and closes nothing.
    ASSERT_TRUE(QMetaObject::invokeMethod(&field, "setDateTimeByDate", Q_ARG(QDate, QDate(2025, 1, 2))));
    // The 21:30 affirmed before is kept and only the day changes.
    EXPECT_EQ(field.getDateTime(), QDateTime(QDate(2025, 1, 2), QTime(21, 30), Qt::LocalTime));
    EXPECT_EQ(announced.count(), 2);
    // With a dialog open it takes the editor's time and closes it.
    dialog = open(field);
    field.timeEdit()->setTime(QTime(6, 15));
    // The slot is looked up by name at run time, so renaming it fails this assertion and not the
    // build.
    ASSERT_TRUE(QMetaObject::invokeMethod(&field, "setDateTimeByDate", Q_ARG(QDate, QDate(2025, 2, 3))));
    EXPECT_EQ(field.getDateTime(), QDateTime(QDate(2025, 2, 3), QTime(6, 15), Qt::LocalTime));
    EXPECT_TRUE(gone(dialog));
}

TEST_F(TimeLineEditTest, TheFactoryMakesItForType11) {
    // The 11 is what selects this control. The row carries the unit "s", so the title check below
    // can tell that the unit is left out.
    RobotPara row("Time", 11, "string", "", {""}, "s");
    // Set before the layout is built, because the button is expected to show it straight after
    // construction.
    row.value = "2024/01/02 03:04";
    DynamicWidgetHBoxLayout widget(row, window(), false);
    // The cast gives null for a control of another class, and the assertion then stops the test
    // before the field is used.
    auto* field = dynamic_cast<TimeLineEdit*>(widget.control());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->button()->text(), "2024/01/02 03:04");
    EXPECT_EQ(widget.titleLabel()->text(), "Time:") << "no unit for the time row at construction";
}

}  // namespace

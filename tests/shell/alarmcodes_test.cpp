// The alarm page's entries completed with controller values, read from controller-sim.
#include <QLabel>
#include <functional>
#include <map>

#include "catalog/alarmcatalog.h"
#include "catalog/orders/alarmlookup.h"
#include "fixture.h"
#include "params/rbparamodel.h"
#include "shell/errorcodewidget.h"
#include "store/eventlogmodel.h"

namespace {
// Each test sets values in the simulated controller, runs cycle() so that the link picks them up,
// and only then updates the page, which fills in its texts from the link's copy. The expected
// texts come from alarmText() with the arguments written out by hand. The page is a member, so it
// is constructed before SetUp builds the alarm table and selects the robot type.
class AlarmCodesTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        buildAlarmTable();
        RbParaModel::getInstance()->changeRobotType(6, false);
        // The bus alarm test writes one code for each of six axes, so the model has to have that
        // many.
        ASSERT_EQ(RbParaModel::getInstance()->robotModel().axisCount, 6);
    }
    QString cause() const { return page_.labelText(ErrorCodeWidget::Cause); }
    QString solution() const { return page_.labelText(ErrorCodeWidget::Solution); }

    ErrorCodeWidget page_;
};

TEST_F(AlarmCodesTest, OverspeedAndSoftLimitNameTheAxisAndItsDirection) {
    // The sign of the index gives the direction and its size the axis, counted from 1: -3 is axis
    // 3 negative, 2 is axis 2 positive. 0 names no axis, so the argument stays empty.
    const struct {
        int code;
        int index;
        QString argument;
    } cases[] = {
        {1008, -3, qobjectTr("Axis %1 %2 overspeed").arg(3).arg(qobjectTr("Negative"))},
        {1008, 2, qobjectTr("Axis %1 %2 overspeed").arg(2).arg(qobjectTr("Positive"))},
        {1008, 0, QString()},
        {10001, -1, qobjectTr("Axis %1 exceeds the %2 limit").arg(1).arg(qobjectTr("Negative"))},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(sim_->setNumber("robOverRunAxisIndex", c.index));
        ASSERT_EQ(cycle(), 50001);  // the link's cycle reads it
        ASSERT_TRUE(page_.updateErrorCodeWidget(c.code));
        EXPECT_EQ(cause(), alarmText(c.code, QString(), c.argument, QString()).cause)
            << c.code << " " << c.index;
        EXPECT_EQ(page_.labelText(ErrorCodeWidget::Code), QString::number(c.code));
    }
}

TEST_F(AlarmCodesTest, ABusAlarmGathersTheTextsOfTheAxesThatReport) {
    for (int k = 0; k < 6; ++k) {
        // All six codes are written, so a value the simulator started with cannot add another axis
        // to the text.
        ASSERT_TRUE(sim_->setNumber("robAxisCode", k == 2 ? 2 : 0, k));
    }
    ASSERT_EQ(cycle(), 50001);
    ASSERT_TRUE(page_.updateErrorCodeWidget(1009));
    // Index 2 is axis 3. The code that axis reports, 2, is itself looked up as an alarm, and with
    // a single axis reporting, the gathered text is just that entry's.
    const AlarmText axis3 = alarmText(2, "3", "3", "3");
    EXPECT_EQ(cause(), axis3.cause);
    EXPECT_EQ(solution(), axis3.method);
    // Exactly one matching log line is expected, so writing it twice fails as well as leaving it
    // out.
    EXPECT_EQ(countLines(("[ErrorCodeWidget::updateErrorCodeWidget] cause = " + axis3.cause +
                          "; method = " + axis3.method)
                             .toStdString()),
              1);
}

TEST_F(AlarmCodesTest, AUserErrorShowsTheControllerMessageAsPlainText) {
    // No message has been posted yet: the title is still set, but the cause stays empty.
    ASSERT_TRUE(page_.updateErrorCodeWidget(10700));
    EXPECT_EQ(page_.labelText(ErrorCodeWidget::Title), qobjectTr("User Custom Error"));
    EXPECT_EQ(cause(), QString()) << "an empty block";

    const std::string markup = "<img src=\"x.png\"> tank empty";
    ASSERT_TRUE(sim_->postMessage(1, 0, markup));
    // The page must not be updated before the link holds the message, or it would find the empty
    // block again.
    ASSERT_TRUE(linkShowsMessage(markup));
    ASSERT_TRUE(page_.updateErrorCodeWidget(10700));
    EXPECT_EQ(cause().toStdString(), markup);
    // Walks the labels by enumerator value, so it covers just those numbered from Title to
    // CompileMessage.
    for (int label = ErrorCodeWidget::Title; label <= ErrorCodeWidget::CompileMessage; ++label) {
        EXPECT_EQ(page_.managedAt(label)->textFormat(), Qt::PlainText) << label;
    }
    quint16 kind = 9;
    quint16 thread = 9;
    EXPECT_EQ(RbParaModel::getInstance()->readControllerMessage(kind, thread), "") << "acknowledged";

    ASSERT_EQ(cycle(), 50001);  // the acknowledgement
    // The second argument is 2 here and 0 above. With it the cause is the table's text and the
    // posted words do not appear, yet the message is still used up.
    ASSERT_TRUE(sim_->postMessage(1, 2, "a question"));
    ASSERT_TRUE(linkShowsMessage("a question"));
    ASSERT_TRUE(page_.updateErrorCodeWidget(10700));
    EXPECT_EQ(cause(), alarmText(10700, QString(), QString(), QString()).cause)
        << "another type: general rule";
    EXPECT_EQ(RbParaModel::getInstance()->readControllerMessage(kind, thread), "") << "acknowledged too";
}
// The records of the event log with a code, by time.
std::map<std::string, User_sysinfoevent> eventsOf(int code) {
    EventLogModel* log = EventLogModel::getInstance();
    std::vector<User_sysinfoevent> rows;
    // EXPECT is needed here because ASSERT can only be used in a function returning void. Only the
    // first module's records are read.
    EXPECT_EQ(log->getLogModule(log->moduleNames().value(0).toStdString(), rows), 50001);
    std::map<std::string, User_sysinfoevent> events;
    for (const User_sysinfoevent& row : rows) {
        if (row.process_code == code) {
            // emplace keeps the first row for a time, so the size of the result counts distinct
            // times.
            events.emplace(row.event_time, row);
        }
    }
    return events;
}

// What the page shows of an alarm or a compile message is what the event log records of it.
TEST_F(AlarmCodesTest, TheEventLogRecordsWhatThePageShows) {
    // Set once for all cases: 1008 and 10001 use the axis index, 1009 uses the code of axis 5,
    // which is index 4.
    ASSERT_TRUE(sim_->setNumber("robOverRunAxisIndex", -3));
    ASSERT_TRUE(sim_->setNumber("robAxisCode", 2, 4));
    ASSERT_EQ(cycle(), 50001);
    const struct {
        int code;
        int type;  // 2 error below 10000, 1 warning from there
        std::function<void()> fill;
    } cases[] = {
        {1008, 2, [this] { page_.updateErrorCodeWidget(1008); }},
        {1009, 2, [this] { page_.updateErrorCodeWidget(1009); }},
        {10001, 1, [this] { page_.updateErrorCodeWidget(10001); }},
        {10700, 1,
         [this] {
             // A failed ASSERT leaves only this lambda; the loop goes on to its own checks.
             ASSERT_TRUE(sim_->postMessage(1, 0, "tank empty"));
             ASSERT_TRUE(linkShowsMessage("tank empty"));
             page_.updateErrorCodeWidget(10700);
         }},
        {4242, 2, [this] { page_.updateErrorCodeWidget(4242); }},
        {100001, 1, [this] { page_.showCompileError("project1-T1:\n\tError1: No module exists.\n"); }},
    };
    for (const auto& c : cases) {
        const auto before = eventsOf(c.code);
        c.fill();
        auto after = eventsOf(c.code);
        ASSERT_EQ(after.size(), before.size() + 1) << c.code;
        // Removing the times known before leaves the one new record, which the size check above
        // has made sure of, so begin() can be read.
        for (const auto& old : before) {
            after.erase(old.first);
        }
        const User_sysinfoevent& event = after.begin()->second;
        EXPECT_EQ(event.event_type, c.type) << c.code;
        EXPECT_EQ(QString::fromStdString(event.event_info), page_.labelText(ErrorCodeWidget::Title))
            << c.code;
        // A compile error puts its text in a label of its own, so its recorded cause is compared
        // with that one.
        const ErrorCodeWidget::Label causeLabel =
            c.code == 100001 ? ErrorCodeWidget::CompileMessage : ErrorCodeWidget::Cause;
        EXPECT_EQ(QString::fromStdString(event.event_cause), page_.labelText(causeLabel)) << c.code;
        if (c.code != 100001) {
            EXPECT_EQ(QString::fromStdString(event.event_method), page_.labelText(ErrorCodeWidget::Solution))
                << c.code;
            // The comparisons above would also hold if page and record were both blank; this
            // demands some text in the record.
            EXPECT_FALSE(event.event_cause.empty() && event.event_info.empty()) << c.code;
        }
    }
}
}  // namespace

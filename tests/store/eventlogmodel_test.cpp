/*
 * Runs EventLogModel on a real database: storing records, keeping their number bounded, filtering,
 * clearing, exporting as text or as a database, and importing again. Tests plant rows with
 * fillEvents, call the model, and read the table back with allEvents, which shows the rows
 * whatever filter the model has set. The model is a singleton, so its module filter and import
 * right outlive a call; tests set them first or put them back. The acting user comes from
 * GlobalConfig, set directly or by a login.
 */
#include <chrono>
#include <map>
#include <thread>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <SQLiteCpp/Database.h>

#include "app/core/globalconfig.h"
#include "app/core/sqlpath.h"
#include "robotlink/resultcode.h"
#include "store/eventlogmodel.h"
#include "store/loginmodel.h"
#include "tests/program/filesizelimit.h"
#include "tests/store/fixture.h"

namespace {

using storetests::codes;

// Counts up in steps of one millisecond from a fixed moment, so each index gives a key of its own
// and no test depends on the clock.
std::string timeAt(int index) {
    const QDateTime base(QDate(2024, 3, 1), QTime(8, 0));
    return EventLogModel::eventTime(base.addMSecs(index));
}

class EventLogModelTest : public StoreTest {
protected:
    EventLogModel* model() const { return EventLogModel::getInstance(); }
    // A record of the information level: filed by its code alone.
    static User_sysinfoevent note(const std::string& time, int code) {
        // event() gives the error level, which would put an operation code into the error module
        // as well. Tests that want a record filed by code alone use this helper.
        User_sysinfoevent r = event(time, code);
        r.event_type = LOGLEVEL_INFO;
        return r;
    }
};

TEST_F(EventLogModelTest, RecordsOperationCodesOnlyInTheirRange) {
    // The model copies this name into the records it writes; it is checked in event_user below.
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, "engineer");
    const struct {
        int code;
        int result;
    } cases[] = {{99999, ResultCode::Failed},
                 {100000, ResultCode::Success},
                 {199999, ResultCode::Success},
                 {200000, ResultCode::Failed}};
    // The codes lie on both bounds and one step outside. A refused code returns Failed and must
    // not leave a row, which the two remaining codes show.
    for (const auto& c : cases) {
        EXPECT_EQ(model()->addOperationLog(LOGLEVEL_WARN, c.code, "info", "cause", "remedy"), c.result)
            << c.code;
    }
    const auto rows = allEvents();
    ASSERT_EQ(codes(rows), (std::vector<int>{100000, 199999}));
    EXPECT_EQ(rows[0].event_user, "engineer");
    EXPECT_EQ(rows[0].event_type, 1);
    EXPECT_EQ(rows[0].event_cause, "cause");
    // The part after the dot is the milliseconds. It is cut off because fromString needs the whole
    // text to match the format.
    EXPECT_TRUE(QDateTime::fromString(QString::fromStdString(rows[0].event_time).section('.', 0, 0),
                                      "yyyy-MM-dd hh:mm:ss")
                    .isValid())
        << rows[0].event_time;

    EXPECT_EQ(model()->addLog(LOGLEVEL_ERROR, 7777777), ResultCode::Success) << "any code is accepted";
    const auto last = allEvents().back();
    EXPECT_EQ(last.event_info, "Unknown message.");
    EXPECT_EQ(last.event_cause, "");
    EXPECT_EQ(last.event_method, "");
    std::vector<User_sysinfoevent> module;
    // The module agrees with the code divided by 100000: 99999 gives 0 for error, 100000 and
    // 199999 give 1 for operation, 7777777 gives 77. The error level alone does not bring such a
    // record into the error module.
    ASSERT_EQ(model()->getLogModule("error", module), ResultCode::Success);
    EXPECT_TRUE(module.empty()) << "7777777 belongs to module 77";
}

// The time is the table's primary key and an insert replaces a row with the same key, so a second
// record of the same millisecond would wipe out the first. The model moves the later one to the
// next free millisecond instead.
TEST_F(EventLogModelTest, TwoEventsInOneMillisecondAreBothKept) {
    const struct {
        const char* label;
        std::string time;
        std::string next;
    } cases[] = {
        {"within a second", "2024-03-01 08:00:00.5", "2024-03-01 08:00:00.6"},
        {"at midnight", "2024-12-31 23:59:59.999", "2025-01-01 00:00:00.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        resetDatabase();
        ASSERT_EQ(model()->addSqliteLog(event(c.time, 100001, "first")), ResultCode::Success);
        ASSERT_EQ(model()->addSqliteLog(event(c.time, 100002, "second")), ResultCode::Success);
        // The first record keeps its own time; only the later one moves.
        const auto rows = allEvents();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].event_time, c.time);
        EXPECT_EQ(rows[0].event_info, "first");
        EXPECT_EQ(rows[1].event_time, c.next);
        EXPECT_EQ(rows[1].event_info, "second");
    }
    resetDatabase();
    // The loop is fast enough for several records to share a millisecond, so this goes through the
    // shifting with real clock times.
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(model()->addOperationLog(LOGLEVEL_INFO, 100005, QString::number(i)), ResultCode::Success);
    }
    EXPECT_EQ(allEvents().size(), 50u) << "a burst loses nothing";
}

// Adding a record also trims the table, counting the new one. A table that is already too large
// shrinks to the limit in a single add, not by one row at a time.
TEST_F(EventLogModelTest, KeepsTheNewestRecordsUpToTheLimit) {
    const struct {
        const char* label;
        int before;
    } cases[] = {{"full table", 3000}, {"larger imported table", 3005}, {"one below", 2999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        resetDatabase();
        std::vector<User_sysinfoevent> rows;
        for (int i = 0; i < c.before; ++i) {
            // The text holds the index, so the oldest row left tells how many were dropped.
            rows.push_back(event(timeAt(i), 100000 + i % 7, std::to_string(i)));
        }
        fillEvents(rows);
        ASSERT_EQ(model()->addOperationLog(LOGLEVEL_INFO, 100010, "newest"), ResultCode::Success);
        const auto after = allEvents();
        ASSERT_EQ(after.size(), static_cast<std::size_t>(EventLogModel::kMaxRecords));
        // With a limit of 3000, a table of 3000 drops 1, one of 3005 drops 6 and one of 2999 drops
        // none. Since the texts count from 0, the number dropped is also the text of the first row
        // left.
        const int dropped = c.before + 1 - EventLogModel::kMaxRecords;
        EXPECT_EQ(after.front().event_info, std::to_string(dropped)) << "the oldest go first";
        EXPECT_EQ(after.back().event_info, "newest");
    }
}

TEST_F(EventLogModelTest, QueriesFollowTheModuleFilter) {
    // The modules alternate in the table, so a result grouped by module or sorted by code would
    // differ from the expected order.
    fillEvents({note(timeAt(0), 100000), event(timeAt(1), 5), note(timeAt(2), 199999),
                event(timeAt(3), 99999), note(timeAt(4), 200000)});
    const struct {
        const char* module;
        std::vector<int> codes;
        // The number the model keeps for the loaded module: -1 means no filter. A name it does not
        // know loads the error module instead of failing.
        int filter;
    } cases[] = {
        {"operation", {100000, 199999}, 1},
        {"error", {5, 99999}, 0},
        {"entire", {100000, 5, 199999, 99999, 200000}, -1},
        {"no such module", {5, 99999}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        // A leftover row shows whether the load replaces the vector or appends to it.
        std::vector<User_sysinfoevent> rows{event("stale", 1)};
        ASSERT_EQ(model()->getLogModule(c.module, rows), ResultCode::Success);
        EXPECT_EQ(codes(rows), c.codes) << "oldest first";
        EXPECT_EQ(model()->curModule(), c.filter);
    }
    User_sysinfoevent found;
    // A time that is not in the table gives Failed, while a database error gives
    // DbOperationFailed, so a caller can tell the two apart.
    EXPECT_EQ(model()->getLogItem("2000-01-01 00:00:00.0", found), ResultCode::Failed);
    // The filter still stands at the error module from the last case, yet this operation record is
    // found: the lookup goes by time alone.
    EXPECT_EQ(model()->getLogItem(QString::fromStdString(timeAt(2)), found), ResultCode::Success);
    EXPECT_EQ(found.process_code, 199999);
    EXPECT_EQ(model()->moduleNames(), (QStringList{"entire", "error", "operation"}));
}

TEST_F(EventLogModelTest, ModuleNamesFollowTheLanguage) {
    // Translates just the three module names, in the context the model looks them up in. A null
    // string tells Qt that there is no translation, so it falls back to the source text.
    class ChineseModules : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override {
            if (QByteArray(context) != "QObject") {
                return QString();
            }
            const QByteArray key(source);
            return key == "entire"      ? "全部"
                   : key == "error"     ? "错误"
                   : key == "operation" ? "操作"
                                        : QString();
        }
        // No translation file is loaded, so the base class would report this translator as empty.
        bool isEmpty() const override { return false; }
    } chinese;
    fillEvents({note(timeAt(0), 100000), event(timeAt(1), 5)});
    std::vector<User_sysinfoevent> rows;
    // Sets a filter other than -1, so that the reset by initModuleNames can be seen below.
    ASSERT_EQ(model()->getLogModule("operation", rows), ResultCode::Success);

    QCoreApplication::installTranslator(&chinese);
    model()->initModuleNames();  // as the language loading does after a change
    EXPECT_EQ(model()->moduleNames(), (QStringList{"全部", "错误", "操作"}));
    EXPECT_EQ(model()->curModule(), -1);
    ASSERT_EQ(model()->getLogModule("操作", rows), ResultCode::Success);
    EXPECT_EQ(codes(rows), (std::vector<int>{100000}));
    // After the change the model compares with the translated names only. The English one counts
    // as unknown and so loads the error module, which holds code 5.
    ASSERT_EQ(model()->getLogModule("operation", rows), ResultCode::Success);
    EXPECT_EQ(codes(rows), (std::vector<int>{5})) << "the old name is no module any more";
    // The translator goes first and the names are built again after it; the other way round the
    // singleton would carry the Chinese names into later tests.
    QCoreApplication::removeTranslator(&chinese);
    model()->initModuleNames();
}

// A load sets the filter, and a delete must not depend on it: the module shown and the module
// deleted differ in most cases, and the rows left follow the second.
TEST_F(EventLogModelTest, DeleteUsesTheModuleItIsGiven) {
    const struct {
        const char* label;
        const char* shown;  // the module the page showed before
        const char* module;
        int result;
        // In table order. The record of the clear is written after the deletion and therefore
        // comes last.
        std::vector<int> left;
    } cases[] = {
        // A clear that worked leaves its own record (code 100011) behind.
        {"error while showing all", "entire", "error", ResultCode::Success, {100000, 199999, 100011}},
        {"error while showing errors", "error", "error", ResultCode::Success, {100000, 199999, 100011}},
        {"operation", "error", "operation", ResultCode::Success, {5, 99999, 100011}},
        {"entire", "operation", "entire", ResultCode::Success, {100011}},
        {"unknown module", "entire", "none", ResultCode::Failed, {100000, 5, 199999, 99999}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        resetDatabase();
        fillEvents(
            {note(timeAt(0), 100000), event(timeAt(1), 5), note(timeAt(2), 199999), event(timeAt(3), 99999)});
        std::vector<User_sysinfoevent> rows;
        ASSERT_EQ(model()->getLogModule(c.shown, rows), ResultCode::Success);
        // An unknown name fails here and deletes nothing, although a load with such a name falls
        // back to the error module. Sharing that fallback would delete errors nobody asked to
        // delete.
        EXPECT_EQ(model()->deleteEventLog(c.module), c.result);
        EXPECT_EQ(codes(allEvents()), c.left);
    }
}

TEST_F(EventLogModelTest, TheErrorModuleHoldsThePendantsOwnErrorRecords) {
    // A failed login and a lost link are operation entries of the error level.
    fillEvents({note(timeAt(0), 100005), event(timeAt(1), 100010, "login failed"), event(timeAt(2), 5),
                note(timeAt(3), 100002), event(timeAt(4), 100002, "link lost")});
    std::vector<User_sysinfoevent> rows;
    // A record enters the error module by a code below 100000, or by an operation code together
    // with the error level. Code 100002 appears twice in the table, and only the row of the error
    // level may show up here.
    ASSERT_EQ(model()->getLogModule("error", rows), ResultCode::Success);
    EXPECT_EQ(codes(rows), (std::vector<int>{100010, 5, 100002})) << "in the table's order";
    EXPECT_EQ(rows.back().event_info, "link lost");
    ASSERT_EQ(model()->getLogModule("operation", rows), ResultCode::Success);
    EXPECT_EQ(codes(rows), (std::vector<int>{100005, 100010, 100002, 100002})) << "still operations too";

    const struct {
        int type;
        int code;
        int filter;
        // The level widens the error module for operation codes only: 100010 is shown at the error
        // level but not as information, and 7777777 is not shown even as an error. The operation
        // module looks at the code alone, and filter -1 takes everything.
        bool shown;
    } records[] = {{LOGLEVEL_ERROR, 100010, 0, true},  {LOGLEVEL_INFO, 100010, 0, false},
                   {LOGLEVEL_WARN, 7, 0, true},        {LOGLEVEL_ERROR, 100010, 1, true},
                   {LOGLEVEL_ERROR, 7, 1, false},      {LOGLEVEL_INFO, 7, -1, true},
                   {LOGLEVEL_ERROR, 7777777, 0, false}};
    for (const auto& r : records) {
        User_sysinfoevent record = event("t", r.code);
        record.event_type = r.type;
        EXPECT_EQ(EventLogModel::inModule(record, r.filter), r.shown)
            << r.type << " " << r.code << " " << r.filter;
    }

    // What the error module shows goes with it, and no more.
    ASSERT_EQ(model()->deleteEventLog("error"), ResultCode::Success);
    // The two information records stay, among them the 100002 that shares its code with a deleted
    // row. Deleting by code alone would have taken both.
    EXPECT_EQ(codes(allEvents()), (std::vector<int>{100005, 100002, EventLogModel::kClearEventCode}));
}

TEST_F(EventLogModelTest, AClearLeavesOneRecordThatNamesTheUser) {
    // The clear's own code lies in the operation range, so clearing "entire" or "operation" would
    // remove the record if it were written before the deletion.
    for (const char* module : {"entire", "operation", "error"}) {
        SCOPED_TRACE(module);
        resetDatabase();
        fillEvents({note(timeAt(0), 100005), event(timeAt(1), 5)});
        GlobalConfig::getInstance()->setValue({"cur_user", "name"}, "engineer");
        ASSERT_EQ(model()->deleteEventLog(module), ResultCode::Success);
        std::vector<User_sysinfoevent> clears;
        for (const User_sysinfoevent& row : allEvents()) {
            if (row.process_code == EventLogModel::kClearEventCode) {
                clears.push_back(row);
            }
        }
        ASSERT_EQ(clears.size(), 1u);
        EXPECT_EQ(clears[0].event_user, "engineer");
        EXPECT_EQ(clears[0].event_type, LOGLEVEL_WARN);
        EXPECT_EQ(clears[0].event_info, "Event log cleared");
        // The text names the module as it was passed in, so the record tells how much was cleared
        // as well as by whom.
        EXPECT_EQ(clears[0].event_cause,
                  std::string("User engineer cleared the event log (") + module + ").");
    }
}

TEST_F(EventLogModelTest, FailuresReachTheCallerAndTheOperator) {
    // An empty file takes the place of the database. Opening it works, but every statement finds
    // its table missing.
    QFile::remove(QString::fromStdString(dbPath()));
    { SQLite::Database create(dbPath(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE); }
    QSignalSpy tips(model(), &EventLogModel::tipMessage);
    ::testing::internal::CaptureStdout();
    std::vector<User_sysinfoevent> rows{event("kept", 1)};
    EXPECT_EQ(model()->addOperationLog(LOGLEVEL_INFO, 100000, "lost"), ResultCode::DbOperationFailed);
    // The row planted above is not checked here; this call counts because it emits the first of
    // the two tips.
    EXPECT_EQ(model()->getLogModule("error", rows), ResultCode::DbOperationFailed);
    EXPECT_EQ(model()->deleteLogAll(), ResultCode::DbOperationFailed);
    EXPECT_EQ(model()->deleteEventLog("error"), ResultCode::DbOperationFailed);
    User_sysinfoevent found;
    EXPECT_EQ(model()->getLogItem("x", found), ResultCode::DbOperationFailed);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(model()->curModule(), -1) << "a failed load keeps the filter";
    // Five calls fail, but the operator gets only two messages, one for the load and one for a
    // delete. The others report by their result code.
    ASSERT_EQ(tips.count(), 2);
    EXPECT_EQ(tips.at(0).at(0).toInt(), 5);
    EXPECT_EQ(tips.at(0).at(1).toString(), "Failed to load the event log");
    EXPECT_EQ(tips.at(1).at(1).toString(), "Failed to delete the event log. Procedure");
    const std::string log = logText();
    // The model's line wraps DBManager's complete error text, prefix included, so a change to
    // either wording breaks this check.
    EXPECT_NE(
        log.find("[EventLogModel::cheackLogNumber] Get All Log From SQL Fail, ErrorCode=50300, ErrorMsg:"
                 "[DBManager] remove Fail, ErrorMsg: no such table: sysinfoevent: SQL logic error"),
        std::string::npos);
}

TEST_F(EventLogModelTest, NewRecordsReachAShownPageThroughAQueuedConnection) {
    bool shown = false;
    // The model asks this callback whether the page is visible. A record made while it says no is
    // stored but not sent.
    model()->setPageShownCheck([&] { return shown; });
    std::vector<User_sysinfoevent> received;
    QObject page;
    // The page object as context makes the slot run in this thread, whichever thread emits. A
    // queued connection copies its arguments, so the record type has to be registered with Qt's
    // meta-object system.
    QObject::connect(
        model(), &EventLogModel::addLogItem, &page, [&](User_sysinfoevent r) { received.push_back(r); },
        Qt::QueuedConnection);

    std::vector<User_sysinfoevent> rows;
    // Sets the filter to the error module; a new record is passed on only if it belongs to the
    // loaded module.
    ASSERT_EQ(model()->getLogModule("error", rows), ResultCode::Success);
    model()->addLog(LOGLEVEL_ERROR, 12);  // page hidden
    shown = true;
    model()->addOperationLog(LOGLEVEL_INFO, 100000, "not the shown module");
    // Recorded on another thread, delivered on this one.
    std::thread worker([&] { model()->addLog(LOGLEVEL_ERROR, 13); });
    // After the join the record is stored and its delivery is queued, but the slot runs only once
    // this thread processes events.
    worker.join();

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Leaves as soon as a record arrives; the deadline only keeps a broken delivery from hanging
    // the test.
    while (received.empty() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // One more pass delivers what is still queued, so that an unwanted second record would show in
    // the comparison.
    QCoreApplication::processEvents();
    ASSERT_EQ(codes(received), (std::vector<int>{13}));
    EXPECT_EQ(allEvents().size(), 3u) << "every record is stored";
}

// Compares the text export byte for byte, with records placed on its limits: texts of 800 and 801
// bytes, a line break inside a text, and cuts that would fall inside a character.
TEST_F(EventLogModelTest, ExportWritesTheGoldenText) {
    const std::string cjk = "事";  // three bytes
    std::string longCjk;
    // Stops at 801 bytes, which is 267 characters. The 800-byte limit then falls into the last of
    // them, bytes 799 to 801.
    while (longCjk.size() < 799) {
        longCjk += cjk;
    }
    longCjk += "ab";  // 803 bytes; the 800-byte limit falls inside a character
    // The text ends at the line break, after 600 bytes. That is below the length limit, so the
    // dots in the expected output come from the break alone.
    User_sysinfoevent lines =
        event(timeAt(3), 100005, std::string(600, 'a') + "\r\n" + std::string(300, 'b'));
    // Builds the fixed first part of a record as the export prints it. Level 2 and the user
    // engineer are what event() fills in.
    const auto head = [](const std::string& time, int code) {
        return "时间：" + time + ";\t级别：2;\t代码：" + std::to_string(code) + ";\t用户：engineer \n信息：";
    };
    // A block whose 1022-byte limit falls inside a three-byte character.
    const std::string bigStart = head(timeAt(4), 7) + "short;\n产生原因:cause\n解决方法:";
    // Leaves exactly one byte free in the block. If the start took 122 bytes, 899 letters would
    // bring it to 1021 of 1022, and the three-byte character that follows no longer fits.
    const std::size_t fill = EventLogModel::kBlockLimit - bigStart.size() - 1;
    User_sysinfoevent big = event(timeAt(4), 7, "short");
    big.event_method = std::string(fill, 'm') + cjk + "tail";
    fillEvents({event(timeAt(0), 100010, "users login"), event(timeAt(1), 5, std::string(801, 'x')),
                event(timeAt(2), 6, std::string(800, 'y')), lines, big, event(timeAt(5), 8, longCjk)});

    std::string golden;
    golden += head(timeAt(0), 100010) + "users login;\n产生原因:cause\n解决方法:remedy\n";
    golden += head(timeAt(1), 5) + std::string(800, 'x') + "......;\n产生原因:cause\n解决方法:remedy\n";
    golden += head(timeAt(2), 6) + std::string(800, 'y') + ";\n产生原因:cause\n解决方法:remedy\n";
    golden += head(timeAt(3), 100005) + std::string(600, 'a') + "......;\n产生原因:cause\n解决方法:remedy\n";
    // A block cut at its limit ends right there, without a line break, so the next record starts
    // on the same line.
    golden += bigStart + std::string(fill, 'm');
    std::string cut;
    // Ends at 266 characters, 798 bytes, because one more would make 801. The export must drop the
    // whole character, not split it.
    while (cut.size() + cjk.size() <= 800) {
        cut += cjk;
    }
    golden += head(timeAt(5), 8) + cut + "......;\n产生原因:cause\n解决方法:remedy\n";

    // An older, longer file of the same name must not leave its tail: plant one for every second
    // the export may stamp.
    const QDateTime now = QDateTime::currentDateTime();
    // The file name holds the time to the second and the export reads the clock itself, so names
    // for a minute ahead are planted.
    for (int s = 0; s < 60; ++s) {
        QFile old(folder() + "/EventLog" + now.addSecs(s).toString("yyyy-MM-dd-hh-mm-ss") + ".log");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Longer than the whole expected text, so an export that overwrites without truncating
        // would leave letters at the end.
        old.write(QByteArray(20000, 'Z'));
    }
    QSignalSpy tips(model(), &EventLogModel::tipMessage);
    std::vector<User_sysinfoevent> rows;
    // The filter is set to errors on purpose: the export must still contain the operation records,
    // and it leaves the filter at -1.
    model()->getLogModule("error", rows);
    const QString path = model()->saveEventLog(folder());
    EXPECT_EQ(model()->curModule(), -1);
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("EventLog"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_EQ(written.toStdString(), golden);
    // Bytes that are no valid UTF-8 would turn into replacement characters on the way through
    // QString and come back different.
    EXPECT_TRUE(QString::fromUtf8(written).toUtf8() == written) << "valid UTF-8";
    ASSERT_EQ(tips.count(), 1);
    // The first value is the kind of the message: 3 goes with this success text, and 5 with the
    // failures in this test and the one above.
    EXPECT_EQ(tips.at(0).at(0).toInt(), 3);
    EXPECT_EQ(tips.at(0).at(1).toString(), "savelog");
    EXPECT_EQ(tips.at(0).at(2).toString(),
              "The event log is saved successfully.\n Log path: " + QFileInfo(path).absoluteFilePath() + ";");

    resetDatabase();
    model()->getLogModule("error", rows);
    ASSERT_TRUE(QDir(folder()).mkdir("empty"));
    const QString empty = model()->saveEventLog(folder() + "/empty");
    ASSERT_TRUE(QFile::exists(empty));
    EXPECT_EQ(QFileInfo(empty).size(), 0) << "an empty table gives an empty file";
    ASSERT_EQ(tips.count(), 2);
    EXPECT_EQ(tips.at(1).at(0).toInt(), 3);
    EXPECT_EQ(model()->curModule(), -1);

    // The export does not create the folder; it reports the failure to the operator and writes
    // nothing.
    const QString missing = model()->saveEventLog(folder() + "/sub");
    EXPECT_FALSE(QFile::exists(missing));
    ASSERT_EQ(tips.count(), 3);
    EXPECT_EQ(tips.at(2).at(0).toInt(), 5) << "a folder that does not exist";
}

TEST_F(EventLogModelTest, ImportReplacesOnlyWithACheckedDatabase) {
    // The factory user may import. Any other user could be refused for lack of rights, and the
    // failures below would then prove nothing about the files.
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, "factory");
    fillEvents({event(timeAt(0), 1, "ours")});
    const QString good = folder() + "/good.sqlite";
    ASSERT_TRUE(QFile::copy(":/sqlite/User.sqlite", good));
    // A file copied out of Qt's resources is read-only, so SQLite could not add the row without
    // this.
    QFile::setPermissions(good, QFile::ReadOwner | QFile::WriteOwner);
    {
        // The inner block closes the connection, so the change is complete in the file and no lock
        // is left when the import reads it.
        SQLite::Database db(good.toStdString(), SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO sysinfoevent VALUES ('t', 'u', 0, 2, 'theirs', '', '')");
    }
    const QString garbage = folder() + "/garbage.sqlite";
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'g'));
    }
    // Its event table matches the seed's, and only the other tables are missing. A check of the
    // event table alone would let it replace the users with nothing.
    const QString noUsers = folder() + "/nousers.sqlite";
    {
        SQLite::Database db(noUsers.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(
            "CREATE TABLE 'sysinfoevent' ( 'event_time' TEXT PRIMARY KEY NOT NULL , 'event_user' TEXT NOT "
            "NULL , 'event_type' INTEGER NOT NULL , 'process_code' INTEGER NOT NULL , 'event_info' TEXT NOT "
            "NULL, 'event_cause' TEXT NOT NULL, 'event_method' TEXT NOT NULL)");
    }
    QSignalSpy imported(model(), &EventLogModel::changeImportLog);
    ::testing::internal::CaptureStdout();
    const struct {
        const char* label;
        QString source;
    } failures[] = {
        {"missing file", folder() + "/none.sqlite"}, {"not a database", garbage}, {"no users", noUsers}};
    for (const auto& c : failures) {
        SCOPED_TRACE(c.label);
        EXPECT_NE(model()->importDatabase(c.source), ResultCode::Success);
        // Read again after each attempt, since a failure halfway must leave the rows in place as
        // well.
        const auto rows = allEvents();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].event_info, "ours") << "a failed import loses nothing";
    }
    ::testing::internal::GetCapturedStdout();
    // The signal tells of a finished import only, so the three failures must not have sent it.
    EXPECT_EQ(imported.count(), 0);

    EXPECT_EQ(model()->importDatabase(good), ResultCode::Success);
    const auto rows = allEvents();
    // The source holds a single event, so one row means that the old table is gone and was not
    // merged with the new one.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].event_info, "theirs");
    ASSERT_EQ(imported.count(), 1);
    // The signal carries the name of the database in use, not the name of the imported file.
    EXPECT_EQ(imported.at(0).at(0).toString(), "User.sqlite");
    EXPECT_TRUE(QFile::exists(good)) << "the source stays";
    // Hidden files are listed too, so a working copy left behind by either a failed or a finished
    // import would be found.
    const QStringList left = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_FALSE(left.join(",").contains(".import")) << left.join(",").toStdString();
}

TEST_F(EventLogModelTest, ImportChecksWhoAsksAndTheUsersTheFileBrings) {
    // Seed copies with one change to their users table each.
    struct File {
        const char* name;
        const char* change;
        const char* why;  // null: a valid file
    };
    // The changes leave the tables intact, so these files pass a structure check and can be
    // refused only for what the users table says.
    const File files[] = {
        {"operator with every right", "UPDATE users SET power = -1 WHERE name = 'operator'",
         "user 'operator': rights -1 are wider than the factory user's"},
        {"clear-text password", "UPDATE users SET password = '123456' WHERE name = 'engineer'",
         "user 'engineer': the password is no digest"},
        {"a fourth user", "INSERT INTO users VALUES ('intruder', '0123456789abcdef0123456789abcdef', -1, 1)",
         "user 'intruder' is no built-in user"},
        {"level out of range", "UPDATE users SET level = 3 WHERE name = 'engineer'",
         "user 'engineer': level 3 is out of range"},
        {"a user missing", "DELETE FROM users WHERE name = 'engineer'",
         "the built-in user engineer is missing"},
        {"valid", "UPDATE users SET power = 5 WHERE name = 'operator'", nullptr},
    };
    struct Asker {
        const char* user;
        std::uint64_t mask;  // the import right; 0: the factory user's
        bool may;
    };
    // With mask 1 the seed's rights decide: the engineer's 33543775 is odd and so has bit 0, the
    // operator's 1052672 is even and lacks it.
    const Asker askers[] = {
        {"operator", 0, false},
        {"factory", 0, true},
        {"engineer", 1, true},  // the engineer's rights hold bit 0, the operator's do not
        {"operator", 1, false},
    };
    QSignalSpy imported(model(), &EventLogModel::changeImportLog);
    for (const Asker& asker : askers) {
        model()->setImportRightMask(asker.mask);
        resetDatabase();  // the rights of the seed users, not those of an earlier import
        LoginModel login;
        // Logs in by name alone. The rights come from the users table at this moment, so the mask
        // and the fresh database must be in place before.
        ASSERT_EQ(login.userLoginDirect(asker.user), ResultCode::Success);
        for (const File& file : files) {
            SCOPED_TRACE(std::string(asker.user) + " / " + file.name);
            // A valid file replaces users and events, so each file has to start from the seed
            // again.
            resetDatabase();
            fillEvents({event(timeAt(0), 1, "ours")});
            const QString source = folder() + "/import.sqlite";
            // QFile::copy does not overwrite, so the file of the previous round has to go first.
            QFile::remove(source);
            ASSERT_TRUE(QFile::copy(":/sqlite/User.sqlite", source));
            QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner);
            {
                SQLite::Database db(source.toStdString(), SQLite::OPEN_READWRITE);
                db.exec(file.change);
                db.exec("INSERT INTO sysinfoevent VALUES ('t', 'u', 0, 2, 'theirs', '', '')");
            }
            // Log and signal spy are emptied for each file, so that the checks below speak of this
            // import only.
            clearLog();
            imported.clear();
            std::string why;
            // Both conditions must hold: a user with the right and a file with acceptable users.
            const bool valid = asker.may && file.why == nullptr;
            EXPECT_EQ(model()->importDatabase(source, &why),
                      valid ? ResultCode::Success : ResultCode::Failed);
            // The right comes before the content: a user without it gets this reason for every
            // file, even the valid one, and learns nothing about the file.
            if (!asker.may) {
                EXPECT_EQ(why, "the current user may not import a database");
            } else if (file.why != nullptr) {
                EXPECT_EQ(why, file.why);
            }
            const auto rows = allEvents();
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].event_info, valid ? "theirs" : "ours");
            EXPECT_EQ(imported.count(), valid ? 1 : 0);
            EXPECT_EQ(logText().find("123456"), std::string::npos) << "a password is never logged";
        }
    }
    // The mask lives in the singleton and would otherwise change who may import in later tests.
    model()->setImportRightMask(0);
}

TEST_F(EventLogModelTest, AnEventsImportTakesOnlyASoundEventTableOfBoundedSizeFromAUserWhoMay) {
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, "factory");
    std::vector<User_sysinfoevent> theirs;
    for (int i = 0; i < 20; ++i) {
        // The text marks where a row came from, so imported rows can be told from local ones
        // later.
        theirs.push_back(event(timeAt(100 + i), 7000 + i, "theirs"));
    }
    fillEvents(theirs);
    QTemporaryDir usb;
    ASSERT_EQ(model()->exportEventDatabase(usb.path(), true), ResultCode::Success);
    const QString exported = usb.filePath(EventLogModel::databaseFileName());

    // Files that must change nothing: an event table of other columns (its rows would be read as
    // junk), a file past the bound, and a file that is no database.
    const QString junk = usb.filePath("junk.sqlite");
    {
        SQLite::Database db(junk.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE sysinfoevent (a TEXT, b TEXT, c INTEGER)");
        db.exec("INSERT INTO sysinfoevent VALUES ('x', 'y', 1)");
    }
    const QString large = usb.filePath("large.sqlite");
    // A copy of the good export, grown by one byte past the bound, so that its size is the only
    // reason to refuse it.
    ASSERT_TRUE(QFile::copy(exported, large));
    {
        QFile grow(large);
        ASSERT_TRUE(grow.open(QIODevice::ReadWrite));
        ASSERT_TRUE(grow.resize(EventLogModel::kMaxImportBytes + 1));  // sparse: costs no disk
    }
    const QString noise = usb.filePath("noise.sqlite");
    {
        QFile f(noise);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 8192 equal bytes have the size of a small database but not its header.
        f.write(QByteArray(8192, 'n'));
    }
    const struct {
        const char* label;
        QString path;
        const char* user;
        const char* why;  // the start of the reason
    } refused[] = {
        {"other columns", junk, "factory", "the table sysinfoevent has other columns than the seed's"},
        {"too large", large, "factory", "the file is larger than 32 MiB"},
        {"no database", noise, "factory", ""},
        {"an operator", exported, "operator", "the current user may not import the event log"},
    };
    QSignalSpy imported(model(), &EventLogModel::changeImportLog);
    for (const auto& c : refused) {
        SCOPED_TRACE(c.label);
        resetDatabase();
        fillEvents({event(timeAt(0), 1, "ours")});
        // Only the name is set, without a login. The last case offers the good export, so the user
        // is the only thing that can be refused there.
        GlobalConfig::getInstance()->setValue({"cur_user", "name"}, c.user);
        std::string why;
        ::testing::internal::CaptureStdout();
        EXPECT_NE(model()->importEventFile(c.path, &why), ResultCode::Success);
        ::testing::internal::GetCapturedStdout();
        // rfind with position 0 looks at the start of the text only, so the reason may go on with
        // details after the expected words.
        EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
        EXPECT_FALSE(why.empty());
        const auto rows = allEvents();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].event_info, "ours") << "nothing replaced";
    }
    EXPECT_EQ(imported.count(), 0);
    const QStringList left = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    // Refused files must not leave a working copy beside the database.
    EXPECT_FALSE(left.join(",").contains(".import")) << left.join(",").toStdString();

    // The right is the whole import's: the engineer may once the page's bit is his.
    model()->setImportRightMask(1);
    // From here on the import has to work, with the engineer holding the right through bit 0 as in
    // the whole import.
    resetDatabase();
    fillEvents({event(timeAt(0), 1, "ours")});
    LoginModel login;
    ASSERT_EQ(login.userLoginDirect("engineer"), ResultCode::Success);
    // Counted before the import, for comparison at the end. The lambda closes its connection when
    // it returns, so it cannot stand in the way of the import's writes.
    const std::int64_t users = [this] {
        SQLite::Database db(dbPath(), SQLite::OPEN_READONLY);
        return db.execAndGet("SELECT count(*) FROM users").getInt64();
    }();
    ASSERT_EQ(model()->importEventFile(exported), ResultCode::Success);
    model()->setImportRightMask(0);
    std::size_t taken = 0;
    // Counts by text instead of table size, so a record besides the planted ones does not disturb
    // the result.
    for (const User_sysinfoevent& row : allEvents()) {
        taken += row.event_info == "theirs" ? 1 : 0;
        EXPECT_NE(row.event_info, "ours") << "the events were replaced";
    }
    EXPECT_EQ(taken, 20u);
    EXPECT_EQ(imported.count(), 1);
    SQLite::Database db(dbPath(), SQLite::OPEN_READONLY);
    // An events import replaces one table only. The same count as before shows that the users did
    // not come from the file, which carries events alone.
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM users").getInt64(), users) << "the users stay";
}

// Texts of an imported file are bounded before they are stored: cut at a UTF-8 character
// boundary to what a screen shows, the cut records counted; the other records stay byte for byte.
// The same for a whole database and for a file of events only.
TEST_F(EventLogModelTest, AnImportCutsTextsPastTheBoundAndCountsTheRecords) {
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, "factory");
    // "中" is three bytes: the bound falls inside one of them.
    std::string chinese;
    // Grows in steps of three bytes until it is at least 100 bytes past the bound.
    while (chinese.size() < EventLogModel::kMaxTextBytes + 100) {
        chinese += "中";
    }
    const std::string latin(200000, 'x');
    const std::string time(200, '9');
    User_sysinfoevent longInfo = event(timeAt(1), 7, chinese);
    User_sysinfoevent longCause = event(timeAt(2), 8, "fine");
    longCause.event_cause = latin;
    // The time is bounded too, with a limit of its own. As it is the key, cutting it changes how
    // the record is found.
    User_sysinfoevent longTime = event(time, 9, "a long time");
    const User_sysinfoevent plain = event(timeAt(3), 10, "plain");
    // Integer division rounds down to whole three-byte characters; a bound of 1000, for example,
    // would give 333 characters or 999 bytes.
    const std::size_t cutChinese = EventLogModel::kMaxTextBytes / 3 * 3;

    struct Source {
        const char* name;
        bool wholeDatabase;
    };
    // Both kinds of file go through the same import call, which has to bound the texts in either
    // case.
    for (const Source& source : {Source{"a whole database", true}, Source{"events only", false}}) {
        SCOPED_TRACE(source.name);
        resetDatabase();
        fillEvents({longInfo, longCause, longTime, plain});
        QTemporaryDir usb;
        QString file;
        if (source.wholeDatabase) {
            file = usb.filePath("whole.sqlite");
            // A plain copy of the file bypasses the export, so the long texts are certain to be in
            // it.
            ASSERT_TRUE(QFile::copy(QString::fromStdString(dbPath()), file));
        } else {
            ASSERT_EQ(model()->exportEventDatabase(usb.path(), true), ResultCode::Success);
            file = usb.filePath(EventLogModel::databaseFileName());
        }
        // The local table is emptied, so what is read back below came from the file.
        resetDatabase();
        std::string why;
        // Starts at a value that no count can have, so the call must have set it.
        int cut = -1;
        ASSERT_EQ(model()->importEventFile(file, &why, &cut), ResultCode::Success) << why;
        // Three of the four records have one text past its bound; the plain one is not counted.
        // The events-only round expects 3 as well, so the export must leave long texts uncut.
        EXPECT_EQ(cut, 3);
        // Found by code, because the time of record 9 is itself shortened by the import.
        std::map<int, User_sysinfoevent> byCode;
        for (const User_sysinfoevent& row : allEvents()) {
            byCode[row.process_code] = row;
        }
        ASSERT_EQ(byCode.size(), 4u);
        EXPECT_EQ(byCode[7].event_info, chinese.substr(0, cutChinese)) << "whole characters only";
        // One byte per character, so here the cut falls exactly on the bound.
        EXPECT_EQ(byCode[8].event_cause, latin.substr(0, EventLogModel::kMaxTextBytes));
        EXPECT_EQ(byCode[8].event_info, "fine");
        EXPECT_EQ(byCode[9].event_time, time.substr(0, EventLogModel::kMaxTimeBytes));
        EXPECT_EQ(byCode[10].event_info, plain.event_info);
        EXPECT_EQ(byCode[10].event_time, plain.event_time);
        EXPECT_EQ(byCode[10].event_cause, plain.event_cause);
    }

    // A database from before the bound: what the page reads is bounded just the same.
    resetDatabase();
    // fillEvents writes past the model, so the full text is in the table and only the reading side
    // can shorten it.
    fillEvents({longInfo});
    std::vector<User_sysinfoevent> shown;
    ASSERT_EQ(model()->getLogModule("entire", shown), ResultCode::Success);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].event_info, chinese.substr(0, cutChinese));
    User_sysinfoevent opened;
    // The single lookup bounds the text on its own path, so it is checked apart from the list.
    ASSERT_EQ(model()->getLogItem(QString::fromStdString(longInfo.event_time), opened), ResultCode::Success);
    EXPECT_EQ(opened.event_info.size(), cutChinese);
}

TEST_F(EventLogModelTest, AnExportThatCannotBeWrittenLeavesTheFileThereAlone) {
    std::vector<User_sysinfoevent> records;
    for (int i = 0; i < 50; ++i) {
        records.push_back({timeAt(i), "admin", 1, 7001 + i, "an event", "a cause", "a remedy"});
    }
    // Fifty records make the database too large to be written under the limit set below.
    fillEvents(records);
    QTemporaryDir usb;
    ASSERT_TRUE(usb.isValid());
    const QString target = usb.filePath(EventLogModel::databaseFileName());
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Stands in the place of the export under its exact name, so a write straight into the target
    // would destroy it.
    old.write("an earlier export");
    old.close();

    std::string why;
    {
        // Holds for this block only. The export fails while writing, and the limit has to be gone
        // again before the second export.
        const FileSizeLimit full(16);
        EXPECT_NE(model()->exportEventDatabase(usb.path(), true, &why), ResultCode::Success);
    }
    EXPECT_FALSE(why.empty());
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("an earlier export"));
    // Exactly one name may be listed, hidden files included, so a temporary copy under any name
    // would fail here.
    EXPECT_EQ(QDir(usb.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{EventLogModel::databaseFileName()})
        << "no half-written copy is left beside it";

    // With the limit gone the same call replaces the old file, which shows that the failure before
    // left nothing in its way.
    ASSERT_EQ(model()->exportEventDatabase(usb.path(), true), ResultCode::Success);
    SQLite::Database exported(target.toStdString(), SQLite::OPEN_READONLY);
    // At least the 50 planted records; the export may hold more than those.
    EXPECT_GE(exported.execAndGet("SELECT count(*) FROM sysinfoevent").getInt(), 50);
}

}  // namespace

// The event-log pages over a seeded store: the list newest first in both languages, queued
// inserts on top within the cap, the detail page's position and steps, export of the records
// only (asking before it overwrites), delete, the error acknowledgement at the stand-in and
// imports that change nothing when they are refused.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <memory>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "app/core/globalconfig.h"
#include "app/core/sqlpath.h"
#include "controlfixture.h"
#include "pages/operation/detaillogitem.h"
#include "pages/operation/eventlogmian.h"
#include "pages/operation/eventlogwidget.h"
#include "store/dbmanager.h"
#include "store/eventlogmodel.h"
#include "store/storages.h"
#include "tests/program/filesizelimit.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/logscrollareawidget.h"
#include "widgets/progressbar.h"
#include "widgets/tipwindow.h"

namespace {

QString logTr(const char* source) {
    return trIn("EventLogWidget", source);
}

// Record i of a seeding: one second after record i - 1, errors and operation records in turn.
User_sysinfoevent seedRecord(int i) {
    User_sysinfoevent r;
    r.event_time = EventLogModel::eventTime(QDateTime(QDate(2026, 3, 1), QTime(8, 0)).addSecs(i));
    r.event_user = "operator";
    r.event_type = i % 3;
    r.process_code = (i % 2 == 0 ? 0 : EventLogModel::kModuleSpan) + i;
    r.event_info = "record " + std::to_string(i);
    r.event_cause = "cause " + std::to_string(i);
    r.event_method = "remedy " + std::to_string(i);
    return r;
}

std::int64_t tableCount(const char* table) {
    SQLite::Database db(SQLPath::getInstance()->getSQLPath(), SQLite::OPEN_READONLY);
    return db.execAndGet(std::string("SELECT count(*) FROM ") + table).getInt64();
}

// The seeded records of the table: those no later than the newest of a seeding. A record the
// pendant writes meanwhile (a tap, the link) carries the time it was written, after them.
std::int64_t seededCount() {
    SQLite::Database db(SQLPath::getInstance()->getSQLPath(), SQLite::OPEN_READONLY);
    SQLite::Statement count(db, "SELECT count(*) FROM sysinfoevent WHERE event_time <= ?");
    count.bind(1, seedRecord(EventLogModel::kMaxRecords).event_time);
    return count.executeStep() ? count.getColumn(0).getInt64() : -1;
}

class EventLogTest : public ControlPanelTest {
protected:
    void SetUp() override {
        ControlPanelTest::SetUp();
        // The store files the modules under their names in the language loaded now; a test before
        // this one may have changed the language.
        EventLogModel::getInstance()->initModuleNames();
        seed(120);
        connection_ = QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange,
                                       [this](const TipDialogItem& item) { titles_.push_back(item.title); });
    }
    void TearDown() override {
        QObject::disconnect(connection_);
        EventLogWidget::setChooser({});
        delete main_;
        ControlPanelTest::TearDown();
    }
    static void seed(int count) {
        std::vector<User_sysinfoevent> records;
        for (int i = 0; i < count; ++i) {
            records.push_back(seedRecord(i));
        }
        std::string error;
        ASSERT_EQ(DBManager::getInstance()->replace_all(makeEventStorage(), records, error), 50001) << error;
    }
    EventLogWidget* openLog(bool show = true) {
        main_ = new EventLogMian(window());
        main_->resize(1000, 560);
        EXPECT_TRUE(main_->loadEventLogWidget());
        EXPECT_FALSE(main_->loadEventLogWidget());
        if (show) {
            main_->show();
        }
        return main_->listPage();
    }
    // The rows of seeded records the page holds (see seededCount).
    static int seededRows(EventLogWidget* page) {
        const QString newest = QString::fromStdString(seedRecord(EventLogModel::kMaxRecords).event_time);
        int rows = 0;
        for (const QStringList& row : page->list()->rows()) {
            rows += row.value(EventLogWidget::kTimeColumn) <= newest ? 1 : 0;
        }
        return rows;
    }
    static int rowsOfCode(EventLogWidget* page, int code) {
        int rows = 0;
        for (const QStringList& row : page->list()->rows()) {
            rows += row.value(1) == QString::number(code) ? 1 : 0;
        }
        return rows;
    }
    static QStringList rowTexts(EventLogWidget* page, int row) {
        BaseButton* item = page->rowButtons()->managedAt(row);
        return item != nullptr ? item->getTextList() : QStringList();
    }
    // Answers the message box once it is up; for boxes run modally.
    // Answers the box once its own event loop runs. Showing a box outside the application's event
    // loop runs pending events (Qt does so for splash-type windows), so the timer can fire inside
    // show(), before exec(): an answer there would leave exec() waiting on an empty box.
    static void answerWhenShown(bool affirm) {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, timer, [timer, affirm] {
            if (QThread::currentThread()->loopLevel() > 0 && answerTip(affirm)) {
                timer->deleteLater();
            }
        });
        timer->start(10);
    }
    void chooseFolder(const QString& folder) {
        EventLogChooser chooser;
        chooser.chooseFolder = [folder](const QString&) { return folder; };
        EventLogWidget::setChooser(chooser);
    }
    void chooseFile(const QString& file) {
        EventLogChooser chooser;
        chooser.openFile = [file](QWidget*, const QString&) { return file; };
        EventLogWidget::setChooser(chooser);
    }

    // The text of the message the box shows now.
    static QString newestTipText() {
        TipWindow* tips = TipWindow::getInstance();
        if (tips->dialogCount() == 0) {
            return QString();
        }
        auto* text = tips->findChild<QTextEdit*>("MyCommonLabelF16");
        return text != nullptr ? text->toPlainText() : QString();
    }

    EventLogMian* main_ = nullptr;
    std::vector<QString> titles_;
    QMetaObject::Connection connection_;
};

TEST_F(EventLogTest, TheListShowsSixteenRowsNewestFirstInBothLanguages) {
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        ASSERT_TRUE(loadChinese(chinese));
        EventLogModel::getInstance()->initModuleNames();
        EventLogWidget* page = openLog(false);
        EXPECT_EQ(page->currentModule(), trIn("QObject", "entire"));
        EXPECT_EQ(page->logCount(), 120);
        EXPECT_EQ(page->rowButtons()->managedCount(), EventLogWidget::kFirstRows);
        EXPECT_EQ(rowTexts(page, 0).value(3).toStdString(), seedRecord(119).event_time);
        EXPECT_EQ(rowTexts(page, 15).value(3).toStdString(), seedRecord(104).event_time);
        EXPECT_EQ(rowTexts(page, 0).value(2), "record 119");
        // Shown, the list fills its height, newest first, and loads a step more at the bottom.
        main_->show();
        const int first = page->rowButtons()->managedCount();
        EXPECT_GT(first, 0);
        EXPECT_EQ(rowTexts(page, 0).value(3).toStdString(), seedRecord(119).event_time);
        page->list()->loadNextPage();
        EXPECT_EQ(page->rowButtons()->managedCount(), first + EventLogWidget::kMoreRows);

        // "operation" shows only its codes.
        page->moduleBox()->setCurrentIndex(2);
        EXPECT_EQ(page->logCount(), 60);
        for (const QStringList& row : page->list()->rows()) {
            EXPECT_GE(row.value(1).toInt(), EventLogModel::kModuleSpan);
        }
        delete main_;
        main_ = nullptr;
    }
    ASSERT_TRUE(loadChinese(false));
    EventLogModel::getInstance()->initModuleNames();
}

TEST_F(EventLogTest, ANewRecordComesOnTopAndTheListKeepsItsCap) {
    seed(EventLogWidget::kMaxRows);
    EventLogWidget* page = openLog();
    ASSERT_EQ(page->logCount(), EventLogWidget::kMaxRows);
    const QString oldest = QString::fromStdString(seedRecord(0).event_time);
    ASSERT_EQ(page->list()->rows().last().value(3), oldest);
    ASSERT_EQ(EventLogModel::getInstance()->addLog(LOGLEVEL_ERROR, 7001), 50001);
    ASSERT_TRUE(waitFor([&] { return rowTexts(page, 0).value(1) == "7001"; }));
    EXPECT_EQ(page->logCount(), EventLogWidget::kMaxRows);
    EXPECT_NE(page->list()->rows().last().value(3), oldest) << "the oldest row left the list";
}

// A record written on another thread while the page reads the list again: the reload has it
// already when the record's notice arrives, and the list shows it once.
TEST_F(EventLogTest, ARecordWrittenWhileThePageReloadsShowsOnce) {
    EventLogWidget* page = openLog();
    ASSERT_EQ(page->logCount(), 120);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const int code = 7100 + round;
        // Stored, its notice queued for the GUI thread, which has not run its events yet.
        std::thread writer([code] { EventLogModel::getInstance()->addLog(LOGLEVEL_ERROR, code); });
        writer.join();
        page->updateModule(page->currentModule(), true);
        ASSERT_EQ(rowTexts(page, 0).value(1), QString::number(code)) << "the reload read it";
        // The notice delivered.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(rowsOfCode(page, code), 1);
        EXPECT_EQ(seededRows(page), 120);
    }
    // A record that comes while no reload runs still comes, once.
    ASSERT_EQ(EventLogModel::getInstance()->addLog(LOGLEVEL_ERROR, 7200), 50001);
    ASSERT_TRUE(waitFor([&] { return rowsOfCode(page, 7200) > 0; }));
    EXPECT_EQ(rowsOfCode(page, 7200), 1);
}

TEST_F(EventLogTest, TheDetailShowsItsPositionAndStepsThroughTheList) {
    EventLogWidget* page = openLog();
    testsupport::tap(page->rowButtons()->managedAt(4));
    DetailLogItem* detail = main_->detailPage();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(main_->currentWidget(), detail);
    const QString entire = trIn("QObject", "entire");
    EXPECT_EQ(detail->positionLabel()->text(), entire + " 5/120");
    EXPECT_EQ(detail->managedAt(DetailLogItem::CauseLabel)->text(), "cause 115");
    EXPECT_EQ(detail->managedAt(DetailLogItem::RemedyLabel)->text(), "remedy 115");
    click(detail->lastButton());
    EXPECT_EQ(detail->positionLabel()->text(), entire + " 4/120");

    struct Case {
        int row;
        bool last;
        bool next;
    };
    main_->setCurrentIndex(0);
    const int shown = page->rowButtons()->managedCount();
    for (const Case& c : {Case{0, false, true}, Case{shown - 1, true, true}}) {
        main_->setCurrentIndex(0);
        testsupport::swipeIntoView(page->rowButtons()->managedAt(c.row));
        testsupport::tap(page->rowButtons()->managedAt(c.row));
        EXPECT_EQ(detail->lastButton()->isEnabled(), c.last) << c.row;
        EXPECT_EQ(detail->nextButton()->isEnabled(), c.next) << c.row;
    }
    // Past the shown rows the list loads more first.
    click(detail->nextButton());
    EXPECT_EQ(detail->positionLabel()->text(), entire + QStringLiteral(" %1/120").arg(shown + 1));
    EXPECT_GT(page->rowButtons()->managedCount(), shown);
    EXPECT_EQ(detail->managedAt(DetailLogItem::CauseLabel)->text(),
              QStringLiteral("cause %1").arg(119 - shown));

    // Back to the list, which loads its module again.
    click(detail->backButton());
    EXPECT_EQ(main_->currentWidget(), page);
    EXPECT_EQ(page->rowButtons()->currentIndex(), -1);
}

TEST_F(EventLogTest, ExportWritesTheRecordsOnlyAndAsksBeforeOverwriting) {
    QTemporaryDir usb;
    const QString target = usb.filePath("User.sqlite");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    chooseFolder(usb.path());
    EventLogWidget* page = openLog();
    page->moduleBox()->setCurrentIndex(1);  // "error"
    const QStringList logs{"EventLog*.log"};

    answerWhenShown(false);
    page->toolGroupClick(EventLogWidget::ExportTool);
    EXPECT_EQ(page->exportResult(), 50665);
    EXPECT_TRUE(QDir(usb.path()).entryList(logs, QDir::Files).isEmpty()) << "cancel writes no text file";
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
    kept.close();

    answerWhenShown(true);
    page->toolGroupClick(EventLogWidget::ExportTool);
    EXPECT_EQ(page->exportResult(), 50001);
    EXPECT_EQ(QDir(usb.path()).entryList(logs, QDir::Files).size(), 1);
    {
        SQLite::Database exported(target.toStdString(), SQLite::OPEN_READONLY);
        EXPECT_FALSE(exported.tableExists("users")) << "no user leaves the pendant";
        // The link's own state records ("The communication status changes") may join the store while the
        // test runs; the seeded ones must all be there.
        EXPECT_EQ(exported.execAndGet("SELECT count(*) FROM sysinfoevent WHERE event_info LIKE 'record %'")
                      .getInt64(),
                  120);
    }
    EXPECT_EQ(EventLogModel::getInstance()->curModule(), 0) << "the store follows the shown module again";
    // The even codes, and the operation records of the error level (i = 5 mod 6).
    EXPECT_EQ(page->logCount(), 80);
}

TEST_F(EventLogTest, DeleteEntireEmptiesListAndTable) {
    EventLogWidget* page = openLog();
    page->toolGroupClick(EventLogWidget::DeleteTool);
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(titles_.back(), logTr("delete") + logTr("region") + logTr("log"));
    ASSERT_TRUE(answerTip(true));
    // Only the record of the clear is left, and it comes to the shown list.
    EXPECT_EQ(tableCount("sysinfoevent"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(page->logCount(), 1, 20000);
    EXPECT_EQ(rowTexts(page, 0).value(1).toInt(), EventLogModel::kClearEventCode);
    const QString user = GlobalConfig::getInstance()->getValue({"cur_user", "name"}).toString();
    const QString who = QCoreApplication::translate("EventLogModel", "User %1 cleared the event log (%2).")
                            .arg(user, page->currentModule());
    SQLite::Database db(SQLPath::getInstance()->getSQLPath(), SQLite::OPEN_READONLY);
    EXPECT_EQ(QString::fromStdString(db.execAndGet("SELECT event_cause FROM sysinfoevent").getString()), who);
    EXPECT_EQ(QString::fromStdString(db.execAndGet("SELECT event_user FROM sysinfoevent").getString()), user);
}

TEST_F(EventLogTest, TheErrorModuleShowsThePendantsOwnErrorRecords) {
    EventLogWidget* page = openLog();
    page->moduleBox()->setCurrentIndex(1);  // "error"
    ASSERT_EQ(page->logCount(), 80);
    int operations = 0;
    for (const QStringList& row : page->list()->rows()) {
        const bool operation = row.value(1).toInt() >= EventLogModel::kModuleSpan;
        operations += operation ? 1 : 0;
        EXPECT_TRUE(!operation || row.value(0).toInt() == LOGLEVEL_ERROR) << row.join(' ').toStdString();
    }
    EXPECT_EQ(operations, 20);
    // A failed login while the errors are shown comes to the list at once.
    EventLogModel::getInstance()->addOperationLog(LOGLEVEL_ERROR, 100010, "login failed");
    EventLogModel::getInstance()->addOperationLog(LOGLEVEL_INFO, 100010, "login");
    QTRY_COMPARE_WITH_TIMEOUT(page->logCount(), 81, 20000);
    EXPECT_EQ(rowTexts(page, 0).value(2), "login failed");
}

TEST_F(EventLogTest, AFailedExportSaysWhyInBothLanguages) {
    QTemporaryDir usb;
    chooseFolder(usb.path());
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        ASSERT_TRUE(loadChinese(chinese));
        EventLogModel::getInstance()->initModuleNames();
        EventLogWidget* page = openLog();
        titles_.clear();
        {
            const FileSizeLimit full(1024);
            page->toolGroupClick(EventLogWidget::ExportTool);
        }
        EXPECT_NE(page->exportResult(), 50001);
        ASSERT_EQ(pendingTips(), 1);
        EXPECT_EQ(titles_.back(), logTr("export"));
        const QString text = newestTipText();
        EXPECT_TRUE(text.startsWith(logTr("The event log could not be exported to %1.").arg(usb.path())))
            << text.toStdString();
        EXPECT_TRUE(text.contains(logTr("Reason: %1").arg(QString()))) << text.toStdString();
        EXPECT_GT(text.size(), logTr("The event log could not be exported to %1.").arg(usb.path()).size() +
                                   logTr("Reason: %1").arg(QString()).size() + 1)
            << "the reason is named";
        EXPECT_TRUE(QDir(usb.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "no file is left";
        ASSERT_TRUE(answerTip(true));
        delete main_;
        main_ = nullptr;
    }
    ASSERT_TRUE(loadChinese(false));
    EventLogModel::getInstance()->initModuleNames();
}

TEST_F(EventLogTest, AnImportRunsOffTheGuiThreadWithTheBusyIndicatorAndSaysItWorked) {
    QTemporaryDir usb;
    ASSERT_EQ(EventLogModel::getInstance()->exportEventDatabase(usb.path(), false), 50001);
    seed(7);
    const QVariant user = GlobalConfig::getInstance()->getValue({"cur_user", "name"});
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, QStringLiteral("factory"));
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        ASSERT_TRUE(loadChinese(chinese));
        EventLogModel::getInstance()->initModuleNames();
        EventLogWidget* page = openLog();
        chooseFile(usb.filePath("User.sqlite"));
        page->toolGroupClick(EventLogWidget::ImportTool);
        EXPECT_TRUE(page->importBusy());
        EXPECT_TRUE(page->busyIndicator()->isVisible());
        EXPECT_FALSE(page->toolRow()->isEnabled()) << "no second import meanwhile";
        QTRY_VERIFY_WITH_TIMEOUT(!page->importBusy(), 30000);
        EXPECT_FALSE(page->busyIndicator()->isVisible());
        EXPECT_TRUE(page->toolRow()->isEnabled());
        EXPECT_EQ(page->importResult(), 50001);
        ASSERT_EQ(pendingTips(), 1);
        EXPECT_EQ(newestTipText(), logTr("The event log has been imported."));
        ASSERT_TRUE(answerTip(true));
        QTRY_COMPARE_WITH_TIMEOUT(page->logCount(), 120, 20000);
        seed(7);
        delete main_;
        main_ = nullptr;
    }
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, user);
    ASSERT_TRUE(loadChinese(false));
    EventLogModel::getInstance()->initModuleNames();
}

// An imported file whose record holds a huge text: the import says how many records it cut, and
// neither the list nor the detail page is given more than a screen shows.
TEST_F(EventLogTest, AnImportCutsAHugeTextAndSaysHowManyRecordsItCut) {
    QTemporaryDir usb;
    ASSERT_EQ(EventLogModel::getInstance()->exportEventDatabase(usb.path(), false), 50001);
    const QString file = usb.filePath("User.sqlite");
    const std::string huge(3 * 1024 * 1024, 'h');
    {
        SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Statement update(db, "UPDATE sysinfoevent SET event_info = ? WHERE event_time = ?");
        update.bind(1, huge);
        update.bind(2, seedRecord(119).event_time);
        ASSERT_EQ(update.exec(), 1);
    }
    const QVariant user = GlobalConfig::getInstance()->getValue({"cur_user", "name"});
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, QStringLiteral("factory"));
    EventLogWidget* page = openLog();
    chooseFile(file);
    page->toolGroupClick(EventLogWidget::ImportTool);
    QTRY_VERIFY_WITH_TIMEOUT(!page->importBusy(), 30000);
    ASSERT_EQ(page->importResult(), 50001);
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(
        newestTipText(),
        logTr("The event log has been imported.") + "\n" +
            logTr("%1 of its records held a text longer than a screen shows; each was cut to its first %2 "
                  "bytes.")
                .arg(1)
                .arg(static_cast<qulonglong>(EventLogModel::kMaxTextBytes)));
    ASSERT_TRUE(answerTip(true));
    QTRY_COMPARE_WITH_TIMEOUT(page->logCount(), 120, 20000);
    // The newest record is the cut one: its row and its detail hold the bounded text.
    const QStringList row = rowTexts(page, 0);
    ASSERT_GE(row.size(), 3);
    EXPECT_EQ(row.at(2).size(), static_cast<int>(EventLogModel::kMaxTextBytes));
    click(page->rowButtons()->managedAt(0));
    ASSERT_NE(main_->detailPage(), nullptr);
    for (QLabel* label : main_->detailPage()->managedWidgets()) {
        EXPECT_LE(label->text().size(), static_cast<int>(EventLogModel::kMaxTextBytes));
    }
    SQLite::Database db(SQLPath::getInstance()->getSQLPath(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT max(length(event_info)) FROM sysinfoevent").getInt64(),
              static_cast<std::int64_t>(EventLogModel::kMaxTextBytes))
        << "the database holds the cut text, not the huge one";
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, user);
}

TEST_F(EventLogTest, AffirmErrorWritesOneClearError) {
    EventLogWidget* page = openLog();
    for (bool affirm : {false, true}) {
        sim_->clearCommands();
        click(page->toolRow()->managedAt(EventLogWidget::AcknowledgeTool));
        ASSERT_EQ(pendingTips(), 1);
        ASSERT_TRUE(answerTip(affirm));
        EXPECT_EQ(memberValues(drainCommands(), "clearError"),
                  affirm ? std::vector<std::string>{"1"} : std::vector<std::string>{});
    }
}

TEST_F(EventLogTest, ARefusedImportChangesNothingAndAnExportedFileComesBack) {
    QTemporaryDir usb;
    EventLogWidget* page = openLog();
    const std::int64_t users = tableCount("users");
    // Counted against what the seed left: a record the pendant writes meanwhile is none of the
    // import's doing.
    ASSERT_EQ(seededCount(), 120);
    ASSERT_EQ(seededRows(page), 120);
    // Files to import: not a database; a whole database (users included) from an operator who
    // lacks the import right.
    const QString garbage = usb.filePath("broken.sqlite");
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    const QString whole = usb.filePath("whole.sqlite");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(SQLPath::getInstance()->getSQLPath()), whole));
    const QVariant user = GlobalConfig::getInstance()->getValue({"cur_user", "name"});
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, QStringLiteral("operator"));
    // An events-only file from that operator is refused as well: the right is the whole import's.
    ASSERT_EQ(EventLogModel::getInstance()->exportEventDatabase(usb.path(), false), 50001);
    const QString events = usb.filePath("User.sqlite");
    for (const QString& file : {garbage, whole, events, usb.filePath("missing.sqlite")}) {
        SCOPED_TRACE(file.toStdString());
        titles_.clear();
        chooseFile(file);
        page->toolGroupClick(EventLogWidget::ImportTool);
        QTRY_VERIFY_WITH_TIMEOUT(!page->importBusy(), 30000);
        ASSERT_EQ(pendingTips(), 1);
        EXPECT_EQ(titles_.back(), logTr("import"));
        ASSERT_TRUE(answerTip(true));
        EXPECT_EQ(tableCount("users"), users);
        EXPECT_EQ(seededCount(), 120);
        EXPECT_EQ(seededRows(page), 120);
    }
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, user);

    // An exported file is read back in place of the records, by a user with the import right.
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, QStringLiteral("factory"));
    seed(7);
    page->updateModule(page->currentModule(), true);
    ASSERT_EQ(seededRows(page), 7);
    chooseFile(usb.filePath("User.sqlite"));
    page->toolGroupClick(EventLogWidget::ImportTool);
    QTRY_VERIFY_WITH_TIMEOUT(!page->importBusy(), 30000);
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(newestTipText(), logTr("The event log has been imported."));
    QTRY_COMPARE_WITH_TIMEOUT(seededRows(page), 120, 20000);
    EXPECT_EQ(seededCount(), 120);
    EXPECT_EQ(tableCount("users"), users);
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, user);
}

}  // namespace

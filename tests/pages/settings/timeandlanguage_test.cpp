// The time and language page from its factory: the clock at once on the first show and exactly
// one refresh per tick while shown, the automatic-time switch kept in memory only, the date and
// time dialog with today's moment and its confirmed moment at the controller's clock, the
// timestamp in the local zone, and the "use" button by the stored language.
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <cstdlib>
#include <ctime>

#include "app/core/globalconfig.h"
#include "app/core/globaltimermodel.h"
#include "app/main/controller.h"
#include "pages/settings/timeandlanguage.h"
#include "settingsfixture.h"
#include "shell/mainwindow.h"
#include "tests/program/filesizelimit.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/dynamicswitch.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/inputs/basecalendarwidget.h"
#include "widgets/tipwindow.h"

namespace {

constexpr int kTimeLanguage = 6;

class TimeAndLanguageTest : public SettingsTest {
protected:
    // A function that returns a value cannot use ASSERT, so a missing page is only noted here and
    // null is returned; each test asserts on the result before using it.
    TimeAndLanguage* shownPage() {
        auto* page = qobject_cast<TimeAndLanguage*>(buildPage(kTimeLanguage));
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            page->show();
        }
        return page;
    }
    // One tick of the shared clock, delivered.
    static void tick() {
        // Emitting the signal by hand saves the wait for the real timer and fixes the number of
        // ticks exactly; processEvents then delivers connections that are queued.
        emit GlobalTimerModel::getInstance()->timer1000_signals();
        QCoreApplication::processEvents();
    }
};

// Sets TZ for the test's span, as the pendant's system would be set.
class ZoneOverride {
public:
    explicit ZoneOverride(const char* zone) {
        const char* old = std::getenv("TZ");
        // Remembers whether TZ was set at all, since a variable that is unset and one set to an
        // empty text must be restored differently.
        had_ = old != nullptr;
        // Copied into a string before setenv, which may make the pointer from getenv invalid.
        saved_ = had_ ? old : "";
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ now; the destructor does the same after putting
        // the old one back.
        tzset();
    }
    ~ZoneOverride() {
        if (had_) {
            setenv("TZ", saved_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool had_ = false;
    std::string saved_;
};

TEST_F(TimeAndLanguageTest, TheClockShowsAtOnceAndRefreshesOncePerTickOnlyWhileShown) {
    TimeAndLanguage* page = shownPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), qobjectTr("time and language"));
    ASSERT_EQ(page->tabCount(), 2);
    EXPECT_EQ(page->tabRow()->managedAt(0)->text(), qobjectTr("time and date"));
    EXPECT_EQ(page->tabRow()->managedAt(1)->text(), qobjectTr("language"));
    ASSERT_NE(page->clockLabel(), nullptr);
    EXPECT_EQ(page->clockLabel()->objectName(), "TimeLabel");
    // Reading the label back with the page's own format checks the layout of the text too: any
    // other layout gives an invalid moment.
    const QDateTime shown =
        QDateTime::fromString(page->clockLabel()->text(), QStringLiteral("yyyy.MM.dd, hh:mm"));
    ASSERT_TRUE(shown.isValid()) << page->clockLabel()->text().toStdString();
    // The label has no seconds, so at 08:30:45 it reads 08:30 and is already 45 s behind; two
    // minutes leave room for that and for a slow run.
    EXPECT_LE(std::llabs(shown.secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_EQ(page->clockRefreshes(), 1);

    tick();
    EXPECT_EQ(page->clockRefreshes(), 2);
    page->hide();
    tick();
    EXPECT_EQ(page->clockRefreshes(), 2) << "hidden: no refresh";
    // If hide left the tick connected, these extra rounds would pile up connections, and the
    // single tick below would refresh more than once.
    for (int i = 0; i < 2; ++i) {
        page->show();
        page->hide();
    }
    page->show();
    // Read after the last show, because showing refreshes the clock by itself and only the tick is
    // to be counted.
    const int before = page->clockRefreshes();
    tick();
    EXPECT_EQ(page->clockRefreshes(), before + 1) << "one connection after hide and show";
}

TEST_F(TimeAndLanguageTest, TheAutomaticTimeSwitchStartsFromTheConfigurationAndChangesItInMemoryOnly) {
    GlobalConfig* config = GlobalConfig::getInstance();
    const QVariant saved = config->getValue({"time", "is_auto_time"});
    // Replaces the whole group by an empty object, so that the switch finds no entry. The save
    // matters as well: the check of the file below holds only if the entry was missing there
    // beforehand.
    config->setValue({"time"}, QJsonObject());
    config->saveFile();
    TimeAndLanguage* page = shownPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->autoTimeSwitch()->getSwitch()) << "missing means off";
    page->autoTimeSwitch()->setSwitch(true);
    // The page follows the signal, which is emitted here in place of an operator's touch.
    emit page->autoTimeSwitch()->sigSwitchChanged(true);
    EXPECT_TRUE(config->getValue({"time", "is_auto_time"}).toBool());
    // Read afresh from disk, past the configuration in memory, which already says true at this
    // point.
    const QJsonObject file = GlobalConfig::loadJson(config->filePath());
    EXPECT_FALSE(file.value("time").toObject().contains("is_auto_time")) << "the file is not saved here";
    config->setValue({"time", "is_auto_time"}, saved);
    config->saveFile();
}

TEST_F(TimeAndLanguageTest, TheDialogOpensAtTodayAndItsConfirmedMomentReachesTheControllerClock) {
    TimeAndLanguage* page = shownPage();
    ASSERT_NE(page, nullptr);
    click(page->changeTimeButton());
    ASSERT_NE(page->timeDialog(), nullptr);
    ASSERT_NE(page->hourEdit(), nullptr);
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_EQ(page->selectedDate(), now.date());
    // Compared as minutes of the day, 08:30 being 8 * 60 + 30 = 510. The dialog took its moment a
    // little before now was read, so a minute may have turned in between.
    EXPECT_LE(std::abs(page->hourEdit()->getText().toInt() * 60 + page->minuteEdit()->getText().toInt() -
                       (now.time().hour() * 60 + now.time().minute())),
              2);
    // A lone "0" is allowed, for midnight and the full hour; "07" is not.
    EXPECT_FALSE(page->hourEdit()->getText().startsWith('0') && page->hourEdit()->getText().size() > 1)
        << "no leading zero";

    page->hourEdit()->setText("7");
    page->minuteEdit()->setText("5");
    // Leaves only what the confirmation sends for drainCommands to return.
    sim_->clearCommands();
    page->timeDialog()->save();
    const std::map<std::string, std::string> taken = drainCommands();
    ASSERT_EQ(taken.count("setDataTime"), 1u) << "the confirmed moment is sent";
    // Only the two time fields were edited, so the date is still today's and the moment is 07:05
    // local time.
    const QDateTime expected(now.date(), QTime(7, 5), Qt::LocalTime);
    // The member arrives as text and is read as a double, which holds seconds since the epoch
    // exactly, so the cast loses nothing.
    EXPECT_EQ(static_cast<long long>(memberElement(taken.at("setDataTime"), 0)), expected.toSecsSinceEpoch());
    // Once the controller took it, the page says so.
    ASSERT_TRUE(waitFor([] { return pendingTips() == 1; }));
    EXPECT_EQ(TipWindow::getInstance()->findChild<QTextEdit*>()->toPlainText(),
              qobjectTr("The controller clock was set to %1.").arg(expected.toString("yyyy-MM-dd hh:mm")));
    TipWindow::getInstance()->clearDialogItems();
    EXPECT_EQ(page->selectedTime(), QTime(7, 5));
    // Deferred deletes are not carried out by a plain processEvents at this level, so they are
    // sent explicitly; only then are the dialog's editors gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page->hourEdit(), nullptr) << "the dialog took its editors with it";

    // A second opening gets new editors at the current moment again.
    click(page->changeTimeButton());
    ASSERT_NE(page->hourEdit(), nullptr);
    EXPECT_NE(page->selectedTime(), QTime(7, 5));
    // A moment that is none is refused aloud, and nothing is sent.
    page->hourEdit()->setText("99");
    // Without this the command of the first opening would still be in the record and be counted
    // below.
    sim_->clearCommands();
    page->timeDialog()->save();
    EXPECT_EQ(drainCommands().count("setDataTime"), 0u);
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(TipWindow::getInstance()->findChild<QTextEdit*>()->toPlainText(),
              qobjectTr("The controller clock could not be set."));
}

TEST_F(TimeAndLanguageTest, TheDialogShowsTheWholeMonthAndBothTimeFieldsWithoutAScroll) {
    // Over the pendant's window the form dialog takes seven tenths of its 1053 x 600.
    QPointer<MainWindow> window = new MainWindow(testApp());
    window->show();
    // The dialog is measured against the operator window, so the size checks mean something only
    // if the Controller has taken this window as its own.
    ASSERT_EQ(Controller::getInstance()->operatorWindow(), window.data());
    TimeAndLanguage* page = shownPage();
    ASSERT_NE(page, nullptr);
    click(page->changeTimeButton());
    CreateDialogs* dialog = page->timeDialog();
    ASSERT_NE(dialog, nullptr);
    QCoreApplication::processEvents();
    auto* calendar = dialog->findChild<BaseCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    auto* scroll = dialog->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // The viewport is the visible part of the scroll area; its rectangle starts at 0, 0.
    const QRect seen = scroll->viewport()->rect();
    for (QWidget* part : std::initializer_list<QWidget*>{calendar, page->hourEdit(), page->minuteEdit()}) {
        SCOPED_TRACE(part->metaObject()->className());
        // Brings each part into the viewport's coordinates. In a view 300 high, a part at 250 with
        // a height of 60 ends at 310 and fails, although it is partly visible.
        const QRect placed(part->mapTo(scroll->viewport(), QPoint(0, 0)), part->size());
        EXPECT_TRUE(seen.contains(placed))
            << "it lies at " << placed.y() << "+" << placed.height() << " in a view of " << seen.height();
    }
    // A maximum of 0 means the content has nothing left to scroll to, which also covers parts not
    // named in the loop.
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(dialog->height(), window->height()) << "no taller than the pendant's screen";
    dialog->closeDialog();
    // The QPointer does not own the window, so it is closed through the Controller, after the
    // dialog that lies over it.
    Controller::getInstance()->closeMainWindow();
}

TEST_F(TimeAndLanguageTest, TheTimestampIsTheLocalMomentInTheSystemZone) {
    TimeAndLanguage* page = shownPage();
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* zone;
        long long expected;  // 2026-03-01 08:30 local
    };
    // The same wall clock time comes earlier in the east: Shanghai, 8 hours ahead of UTC, gives
    // 1772325000, and New York, 5 hours behind on that winter date, gives 1772371800.
    const Case cases[] = {{"UTC", 1772353800LL},
                          {"Asia/Shanghai", 1772353800LL - 8 * 3600},
                          {"America/New_York", 1772353800LL + 5 * 3600}};
    for (const Case& c : cases) {
        // Lives for one turn of the loop, so each zone is undone before the next is set.
        ZoneOverride zone(c.zone);
        EXPECT_EQ(page->convertToTimestamp(2026, 3, 1, 8, 30), c.expected) << c.zone;
    }
    // Impossible dates and times give -1 and are not rolled over into 2 March or the next
    // midnight.
    EXPECT_EQ(page->convertToTimestamp(2026, 2, 30, 8, 30), -1) << "no such day";
    EXPECT_EQ(page->convertToTimestamp(2026, 3, 1, 24, 0), -1) << "no such hour";
}

TEST_F(TimeAndLanguageTest, UseIsEnabledOnlyForTheLanguageNotInForce) {
    GlobalConfig* config = GlobalConfig::getInstance();
    const QVariant saved = config->getValue({"global", "language"});
    TimeAndLanguage* page = shownPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->useButton()->isEnabled()) << "nothing chosen yet";
    // The language's own tab, where the operator finds the languages and the button.
    clickTab(page, 1);
    struct Case {
        int stored;
        int index;
        bool enabled;
    };
    // The stored number is the button's index plus 1, so the button is disabled where index + 1
    // equals stored: 1 with index 0, and 2 with index 1. The indexes alternate, so every tap after
    // the first changes the choice.
    const Case cases[] = {{1, 0, false}, {1, 1, true}, {2, 0, true}, {2, 1, false}};
    for (const Case& c : cases) {
        // The page is not told of this change, so it must look up the stored language when a
        // button is tapped.
        config->setValue({"global", "language"}, c.stored);
        testsupport::tap(page->languageGroup()->managedAt(c.index));
        EXPECT_EQ(page->useButton()->isEnabled(), c.enabled) << c.stored << " " << c.index;
    }
    // The question first; "cancel" stores nothing.
    config->setValue({"global", "language"}, 1);
    // The loop left index 1 chosen; going to 0 first makes the next tap a real change, judged
    // against the language stored just now.
    testsupport::tap(page->languageGroup()->managedAt(0));
    testsupport::tap(page->languageGroup()->managedAt(1));
    click(page->useButton());
    ASSERT_EQ(pendingTips(), 1);
    ASSERT_TRUE(answerTip(false));
    EXPECT_EQ(config->getValue({"global", "language"}).toInt(), 1);
    // Nothing was saved to the file in this test, so restoring the value in memory is enough.
    config->setValue({"global", "language"}, saved);
}

TEST_F(TimeAndLanguageTest, ALanguageThatCannotBeStoredIsReportedAndNothingRestarts) {
    GlobalConfig* config = GlobalConfig::getInstance();
    const QVariant saved = config->getValue({"global", "language"});
    config->setValue({"global", "language"}, 1);
    // The file holds it too, whatever an earlier test left there: the refused store must keep it.
    ASSERT_TRUE(config->saveFile());
    TimeAndLanguage* page = shownPage();
    ASSERT_NE(page, nullptr);
    // The language's own tab, where the operator finds the languages and the button.
    clickTab(page, 1);
    testsupport::tap(page->languageGroup()->managedAt(1));
    click(page->useButton());
    ASSERT_EQ(pendingTips(), 1);
    {
        // A full disk: no file may grow past a few bytes.
        const FileSizeLimit full(16);
        answerTip(true);
    }
    EXPECT_EQ(config->getValue({"global", "language"}).toInt(), 1);
    // Memory and file are checked separately: a failed store must neither leave the new language
    // in memory nor damage the file that was there.
    EXPECT_EQ(GlobalConfig::loadJson(config->filePath()).value("global").toObject().value("language").toInt(),
              1);
    EXPECT_EQ(Controller::getInstance()->getLoginWidget(), nullptr) << "no restart";
    // The question was answered and is gone, so the one message left is the report of the failure.
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(TipWindow::getInstance()->findChild<QTextEdit*>()->toPlainText(),
              qobjectTr("The language could not be stored; it stays as it is."));
    config->setValue({"global", "language"}, saved);
}

}  // namespace

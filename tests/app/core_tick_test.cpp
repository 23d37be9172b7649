/*
 * Checks the tick model and the worker thread base class. The tick tests call onTimeout directly,
 * so a minute of ticks needs no waiting, and a recorder notes each signal with the number of the
 * call that caused it. Ticks count only while MainWidgetState::loadMainWidget is true. The thread
 * test uses real time and watches a counter that the worker raises on each pass.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include <QStringList>

#include <gtest/gtest.h>

#include "app/core/globaltimermodel.h"
#include "app/core/mainwidgetstate.h"
#include "app/core/threadwrapper.h"
#include "tests/support/waituntil.h"

namespace {

// Records every signal of the tick with the tick it came on.
struct TickRecorder {
    // The connections have no receiver object and hold this recorder's address, so the model must
    // not tick after the recorder is gone.
    explicit TickRecorder(GlobalTimerModel& model) : model_(model) {
        const auto add = [this](const char* name) {
            return [this, name] { seen.append(QString("%1@%2").arg(name).arg(tick)); };
        };
        QObject::connect(&model, &GlobalTimerModel::timeToArrive_100ms, add("arrive"));
        QObject::connect(&model, &GlobalTimerModel::timer100_signals, add("100"));
        QObject::connect(&model, &GlobalTimerModel::timer200_signals, add("200"));
        QObject::connect(&model, &GlobalTimerModel::timer500_signals, add("500"));
        QObject::connect(&model, &GlobalTimerModel::timer1000_signals, add("1000"));
        QObject::connect(&model, &GlobalTimerModel::timer2000_signals, add("2000"));
        QObject::connect(&model, &GlobalTimerModel::timerminute_signals, add("minute"));
    }
    void run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // Raised before the call, so tags start at 1, and raised even when the model ignores
            // the tick.
            ++tick;
            model_.onTimeout();
        }
    }
    // The $ keeps a query for tick 100 from also returning entries tagged @1000.
    QStringList at(int t) const { return seen.filter(QRegExp(QString("@%1$").arg(t))); }

    GlobalTimerModel& model_;
    int tick = 0;
    QStringList seen;
};

// The flag is static and outlives a test, so the destructor puts it back even when an assertion
// leaves the test early.
struct MainWidgetShown {
    MainWidgetShown() { MainWidgetState::loadMainWidget = true; }
    ~MainWidgetShown() { MainWidgetState::loadMainWidget = false; }
};

TEST(CoreGlobalTimerModel, SignalsComeInTheirOrderTickByTick) {
    MainWidgetShown shown;
    GlobalTimerModel model;
    TickRecorder rec(model);
    rec.run(60000);
    struct Row {
        int tick;
        QStringList signalsThere;
    };
    // Each entry gives the signals in the order they must come. 500 is no multiple of 200, so the
    // 200 signal is missing there, while 1000 has both.
    const Row rows[] = {
        {99, {}},
        {150, {}},
        {100, {"arrive@100", "100@100"}},
        {200, {"arrive@200", "100@200", "200@200"}},
        {500, {"arrive@500", "100@500", "500@500"}},
        {1000, {"arrive@1000", "100@1000", "200@1000", "500@1000", "1000@1000"}},
        {2000, {"arrive@2000", "100@2000", "200@2000", "500@2000", "1000@2000", "2000@2000"}},
        {60000,
         {"arrive@60000", "100@60000", "200@60000", "500@60000", "1000@60000", "2000@60000", "minute@60000"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(rec.at(row.tick).join(' ').toStdString(), row.signalsThere.join(' ').toStdString())
            << row.tick;
    }
    const struct {
        const char* name;
        int count;
    } totals[] = {{"arrive@", 600}, {"100@", 600}, {"200@", 300}, {"500@", 120},
                  {"1000@", 60},    {"2000@", 30}, {"minute@", 1}};
    for (const auto& total : totals) {
        // The names keep their @, otherwise "100" would also count the "1000" entries.
        EXPECT_EQ(rec.seen.filter(QRegExp(QString("^") + total.name)).size(), total.count) << total.name;
    }
}

TEST(CoreGlobalTimerModel, HiddenMainWindowHoldsTheCountAndArrivalKeepsItsPhase) {
    GlobalTimerModel model;
    TickRecorder rec(model);
    rec.run(500);  // main window not shown: nothing counted
    EXPECT_TRUE(rec.seen.isEmpty());
    EXPECT_EQ(model.tickCount(), 0u);

    MainWidgetShown shown;
    rec.run(150);  // counted ticks 1..150
    MainWidgetState::loadMainWidget = false;
    rec.run(1000);
    MainWidgetState::loadMainWidget = true;
    model.resetTimeToArrive();  // at counted tick 150
    // Counted tick 200 is call 1700 and brings the 100 and 200 signals. The arrival was restarted
    // at 150, so it comes at counted tick 250, which is call 1750.
    rec.run(100);               // counted 151..250
    // Tags are call numbers: calls 501-650 and 1651-1750 were counted.
    EXPECT_EQ(rec.seen.join(' ').toStdString(), "arrive@600 100@600 100@1700 200@1700 arrive@1750");
}

class CountingThread : public ThreadWrapper {
public:
    CountingThread() : ThreadWrapper(nullptr, 5) {}
    // The loop calls process on this class, so it has to end before the members of this class are
    // destroyed.
    ~CountingThread() override { stopLoop(); }
    std::atomic<int> passes{0};

protected:
    void process() override { ++passes; }
};

using testsupport::waitUntil;

TEST(CoreThreadWrapper, RunsOnlyWhileResumed) {
    auto thread = ThreadWrapper::create<CountingThread>();
    EXPECT_TRUE(thread->isRunning()) << "the loop runs from construction on";
    EXPECT_TRUE(thread->isPaused());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(thread->passes.load(), 0) << "created paused";

    thread->resume();
    ASSERT_TRUE(waitUntil([&] { return thread->passes.load() >= 3; }));
    thread->pause();
    const int atPause = thread->passes.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_LE(thread->passes.load(), atPause + 1) << "at most the pass that had already begun";

    thread->resume();
    // One pass may still have finished after the pause, so three more prove that the loop really
    // went on.
    ASSERT_TRUE(waitUntil([&] { return thread->passes.load() >= atPause + 3; }));
    thread.reset();  // ends while running; a hang here fails on the test's time limit
}

}  // namespace

// The program editor page: one tap's row refresh on a 3,000-row module with its line numbers,
// pointer column and cursor state (goal: at most 10 ms), on a statement row and in an If block;
// one pass of the 100 ms pointer refresh against controller-sim (goal: at most 5 ms on the GUI
// thread), with the cursor following the run pointer and without.
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <chrono>
#include "benchrun.h"

#include "app/core/logmanager.h"
#include "app/core/mainwidgetstate.h"
#include "catalog/orders/ordermodel.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"
#include "pages/editor/codepointer.h"
#include "tests/pages/editor/editorpagefixture.h"

namespace {

QString largeModule() {
    QStringList lines{QStringLiteral("Func main()")};
    while (lines.size() < 2998) {
        lines << QStringLiteral("    If n == 1 Then")
              << QStringLiteral("        MoveL P1, V200, Zone0, Tool0;") << QStringLiteral("    Endif")
              << QStringLiteral("    n = n + 1;");
    }
    lines << QStringLiteral("Endfunc") << QString();
    return lines.join('\n');
}

void BM_RowRefreshOfATap(benchmark::State& state) {
    MainWidgetState::loadMainWidget = true;
    OrderModel::getInstance()->buildOrders();
    // A page without registration and side panel: the refresh and the cursor state alone.
    CodeEditerGroup page(nullptr, 1);
    page.resize(800, 480);
    page.editor()->loadCodeText(largeModule());
    // Column 5 of row 1501 is the If of a block, of row 1502 the order of a linear move; four rows
    // on is a row of the same kind. Each tap moves the cursor there and back, as a finger does.
    const int row = static_cast<int>(state.range(0));
    const int expected = row == 1501 ? 4 : 2;
    const auto tapRow = [&page](int at) {
        QTextCursor cursor(page.editor()->document()->findBlockByNumber(at));
        cursor.setPosition(cursor.position() + 5);
        page.editor()->setTextCursor(cursor);
        page.updateCodeRow();
    };
    tapRow(row);
    if (page.codeCursor() != expected) {
        state.SkipWithError("unexpected cursor state");
        return;
    }
    bool far = false;
    for (auto _ : state) {
        far = !far;
        tapRow(far ? row + 4 : row);
        if (page.codeCursor() != expected ||
            page.editor()->textCursor().blockNumber() != (far ? row + 4 : row)) {
            state.SkipWithError("the tap did not move the row");
            break;
        }
    }
}
BENCHMARK(BM_RowRefreshOfATap)->Arg(1501)->Arg(1502)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_RowRefreshOfATap, benchrun::timeAtMost(10), "one tap's row refresh on a 3,000-row module");

// The editor page tests' set-up made outside a test run: a compiled project with the main module
// M1 of the motion thread T1, the link to controller-sim on a free port with the controller running,
// every right held; a shown page of kind 0 with M1 open while the program runs, so that the page
// reads its pointers on every tick.
class PointerPassPage : public EditorPageTest {
public:
    bool start() {
        // The fixture moves the log into its own sink.
        LogManager::getInstance()->init(0);
        SetUp();
        if (HasFailure()) {
            return false;
        }
        RbParaModel::getInstance()->updateRobotStatus(5, "1");
        page_ = openPage(0);
        first_ = firstRowOf("M1");
        return !HasFailure() && first_ >= 0 && page_->isPointerRealTime();
    }
    void stop() { TearDown(); }
    // The controller's run and motion pointers moved to the row of M1, in the status image.
    bool moveTo(int row) {
        setControllerRows(first_ + row, first_ + row);
        return !HasFailure();
    }
    CodeEditerGroup* page() const { return page_; }
    using EditorPageTest::tick;

private:
    void TestBody() override {}

    CodeEditerGroup* page_ = nullptr;
    int first_ = -1;
};

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

// Timed: the tick's reads of both pointers from the status image, the pointer column's update and,
// with the follow switch on, the cursor's move and the row refresh; then the repaints it asked
// for. Not timed: the link thread's work of bringing the stand-in's new rows into the status image.
// The pointers move between the linear move on row 1 and the circular move on row 5.
void BM_PointerPassOfATick(benchmark::State& state) {
    MainWidgetState::loadMainWidget = true;
    PointerPassPage setup;
    if (!setup.start()) {
        setup.stop();
        state.SkipWithError("no compiled project on a linked controller-sim");
        return;
    }
    const bool follow = state.range(0) != 0;
    RbParaModel::getInstance()->setPointerFollow(follow);
    CodeEditerGroup* page = setup.page();
    PaintCounter counter;
    // Every paint of the process: the pointer markers, and with the follow switch the editor too.
    QCoreApplication::instance()->installEventFilter(&counter);
    int passes = 0;
    for (auto _ : state) {
        const int row = passes++ % 2 == 0 ? 5 : 1;
        if (!setup.moveTo(row)) {
            state.SkipWithError("the stand-in's rows did not reach the status image");
            break;
        }
        const auto begin = std::chrono::steady_clock::now();
        PointerPassPage::tick();
        QCoreApplication::sendPostedEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        if (page->runRow() != row || page->motionRow() != row ||
            (follow && page->editor()->getCurRow() != row)) {
            state.SkipWithError("the pointers did not follow the controller");
            break;
        }
    }
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    QCoreApplication::instance()->removeEventFilter(&counter);
    setup.stop();
}
BENCHMARK(BM_PointerPassOfATick)
    ->ArgName("follow")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_PointerPassOfATick, benchrun::cpuAtMost(5),
              "one pass of the 100 ms pointer refresh, GUI thread");

}  // namespace

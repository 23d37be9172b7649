// The parameter table's rebuild per robot model and its row lookups.
// Goals, as each label states them: rebuild <= 50 ms, a tap that changes the robot model;
// rowsOfGroupSixAxis <= 10 us, looked up on every grid refresh; findRowSixAxis <= 10 us, looked up
// on every grid refresh; readSixAxisFromMemory <= 5 ms, the model's own part of a page refresh;
// readSixAxisFromStandIn <= 50 ms, a tap that opens a parameter page; statusAndMessagePoll <= 1 ms,
// a hundredth of the 100 ms tick it runs on.
#include <benchmark/benchmark.h>

#include "benchrun.h"

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>

#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "sim/controllersim.h"
#include "tests/support/linkdoubles.h"

namespace {

// One rebuild for the robot type code of the first argument; the second loads the Chinese
// translation first.
void rebuild(benchmark::State& state) {
    const qint16 code = static_cast<qint16>(state.range(0));
    QTranslator chinese;
    const bool translated = state.range(1) != 0;
    if (translated) {
        if (!chinese.load(QStringLiteral(TOLVANE_PROGRAM_DIR "/Tolvane_zh_CN.qm"))) {
            state.SkipWithError("no Chinese translation built");
            return;
        }
        QCoreApplication::installTranslator(&chinese);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildParamTable(code));
    }
    state.counters["rows"] = static_cast<double>(paramTable().size());
    if (translated) {
        QCoreApplication::removeTranslator(&chinese);
    }
    state.SetLabel("goal: <= 50 ms, a tap that changes the robot model");
}
BENCHMARK(rebuild)
    ->ArgsProduct({{1, 2, 4, 5, 6, 10, 13, 14, 15}, {0, 1}})
    ->ArgNames({"code", "chinese"})
    ->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(rebuild, benchrun::timeAtMost(50), "a tap that changes the robot model");

void rowsOfGroupSixAxis(benchmark::State& state) {
    RbParaModel model;
    model.changeRobotType(6, true);
    for (auto _ : state) {
        QVector<RobotPara*> rows;
        benchmark::DoNotOptimize(model.rowsOfGroup(QStringLiteral("JointDecTimeMax"), rows));
    }
    state.SetLabel("goal: <= 10 us, looked up on every grid refresh");
}
BENCHMARK(rowsOfGroupSixAxis)->Unit(benchmark::kMicrosecond);
BENCHRUN_GOAL(rowsOfGroupSixAxis, benchrun::timeAtMost(0.01), "looked up on every grid refresh");

void findRowSixAxis(benchmark::State& state) {
    RbParaModel model;
    model.changeRobotType(6, true);
    for (auto _ : state) {
        RobotPara* row = nullptr;
        benchmark::DoNotOptimize(model.findRow(QStringLiteral("JointDecTimeMax"), QStringLiteral("J6"), row));
    }
    state.SetLabel("goal: <= 10 us, looked up on every grid refresh");
}
BENCHMARK(findRowSixAxis)->Unit(benchmark::kMicrosecond);
BENCHRUN_GOAL(findRowSixAxis, benchrun::timeAtMost(0.01), "looked up on every grid refresh");

// A link that answers register reads from a status image in memory: the model's own cost.
class ImageLink : public testsupport::OfflineLink {
public:
    ImageLink() : image_(2 * 8192, '\0') {}
    int ReadCoil(std::uint32_t, std::uint32_t count, std::vector<std::uint8_t>& out, std::uint32_t) override {
        out.assign(count, 0);
        return ResultCode::Success;
    }
    int WriteCoil(std::uint32_t, const std::vector<std::uint8_t>&, std::uint32_t) override {
        return ResultCode::Success;
    }
    int ReadRegister(std::uint32_t address, std::uint32_t count, std::string& out, std::uint32_t) override {
        const std::size_t at = 2 * static_cast<std::size_t>(address);
        if (at + count > image_.size()) {
            return ResultCode::LinkReadFailed;
        }
        out.assign(image_, at, count);
        return ResultCode::Success;
    }
    int WriteRegister(std::uint32_t, const std::string&, std::uint32_t) override {
        return ResultCode::Success;
    }

private:
    std::string image_;
};

// Every group of the six-axis table, loaded once, then read as text per iteration.
struct SixAxisGroups {
    RbParaModel model;
    std::vector<QVector<RobotPara*>> groups;
    int rows = 0;

    SixAxisGroups() {
        model.changeRobotType(6, true);
        QStringList names;
        for (const RobotPara& row : paramTable()) {
            if (!row.key.isEmpty() && !names.contains(row.group)) {
                names << row.group;
            }
        }
        for (const QString& name : names) {
            QVector<RobotPara*> list;
            model.getDataSub(name, list, 2);
            // Rows without a variable stop a list read; the pages read them nowhere either.
            list.erase(
                std::remove_if(list.begin(), list.end(), [](RobotPara* r) { return r->key.isEmpty(); }),
                list.end());
            rows += list.size();
            groups.push_back(list);
        }
    }
    int readAll() {
        int code = ResultCode::Success;
        for (QVector<RobotPara*>& list : groups) {
            const int c = model.getDataSub(QString(), list, 2);
            if (c != ResultCode::Success) {
                code = c;
            }
        }
        return code;
    }
};

// Reads every group of the six-axis table per iteration; the rows and the time per row.
void measureSixAxisReads(benchmark::State& state) {
    SixAxisGroups six;
    for (auto _ : state) {
        if (six.readAll() != ResultCode::Success) {
            state.SkipWithError("a read failed");
            break;
        }
    }
    state.counters["rows"] = six.rows;
    state.counters["per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * six.rows,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void readSixAxisFromMemory(benchmark::State& state) {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    ImageLink image;
    MurakRobot::IGeneralEthernet* real = robot->link();
    robot->link() = &image;
    // The rows are read from the status image: one cycle of the link fills it.
    MurakRobot::CmdMgr* mailbox = robot->cmdMgr();
    mailbox->setLinkUp(true);
    mailbox->reloadBlocksNext();
    if (mailbox->pump() != ResultCode::Success) {
        mailbox->setLinkUp(false);
        robot->link() = real;
        state.SkipWithError("the image could not be read");
        return;
    }
    measureSixAxisReads(state);
    mailbox->setLinkUp(false);
    robot->link() = real;
    state.SetLabel("goal: <= 5 ms, the model's own part of a page refresh");
}
BENCHMARK(readSixAxisFromMemory)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(readSixAxisFromMemory, benchrun::timeAtMost(5), "the model's own part of a page refresh");

// controller-sim on a free loopback port with the pendant's link connected to it.
class StandIn {
public:
    StandIn()
        : controller_(quietOptions()), link_(MurakRobot::RobotLinkHolder::getInstance().getRobot()->link()) {
        if (!controller_.start()) {
            return;
        }
        link_->SetNetworkAddress("127.0.0.1");
        link_->SetNetworkPort(controller_.port());
        linked_ = link_->Init() == ResultCode::Success && link_->Connect() == ResultCode::Success;
        // The link's first cycle: the status image the model reads from.
        linked_ = linked_ && MurakRobot::RobotLinkHolder::getInstance().getRobot()->cmdMgr()->pump() ==
                                 ResultCode::Success;
    }
    ~StandIn() {
        link_->Release();
        controller_.stop();
    }
    bool linked() const { return linked_; }

private:
    static sim::SimOptions quietOptions() {
        sim::SimOptions options;
        options.quiet = true;
        return options;
    }
    sim::ControllerSim controller_;
    MurakRobot::IGeneralEthernet* link_;
    bool linked_ = false;
};

void readSixAxisFromStandIn(benchmark::State& state) {
    StandIn standIn;
    if (!standIn.linked()) {
        state.SkipWithError("no link to controller-sim");
        return;
    }
    measureSixAxisReads(state);
    state.SetLabel("goal: <= 50 ms, a tap that opens a parameter page");
}
BENCHMARK(readSixAxisFromStandIn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHRUN_GOAL(readSixAxisFromStandIn, benchrun::timeAtMost(50), "a tap that opens a parameter page");

// The status refresh pass of the tool bar's grid (twelve rows) and one poll of an empty message
// block, against controller-sim on loopback.
void statusAndMessagePoll(benchmark::State& state) {
    StandIn standIn;
    if (!standIn.linked()) {
        state.SkipWithError("no link to controller-sim");
        return;
    }
    RbParaModel model;
    model.changeRobotType(6, true);
    const bool message = state.range(0) != 0;
    const int rows[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 15, 17};
    for (auto _ : state) {
        if (message) {
            quint16 kind = 0;
            quint16 thread = 0;
            benchmark::DoNotOptimize(model.readControllerMessage(kind, thread));
        } else {
            for (int id : rows) {
                QString text;
                if (model.getOneData(id, text, 6) == ResultCode::Success) {
                    model.updateRobotStatus(id, text);
                }
            }
        }
    }
    state.SetLabel("goal: <= 1 ms, a hundredth of the 100 ms tick it runs on");
}
BENCHMARK(statusAndMessagePoll)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("message")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHRUN_GOAL(statusAndMessagePoll, benchrun::timeAtMost(1), "a hundredth of the 100 ms tick it runs on");

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return benchrun::runBenchmarks(&argc, argv);
}

// The images of a download against the stand-in on loopback: the code images of five threads
// holding 150 KB of code (read from the module files, compared with the controller's digest),
// writing those blocks, the variable image of both files rebuilt and written, and a whole
// download from the controller's answer to the request bit cleared.
// Goals, as each label states them: BM_BuildCodeImagesFiveThreads150KB <= 50 ms;
// BM_WriteCodeBlocks150KB <= 500 ms; BM_SyncVariableBaseInfoBothFiles <= 500 ms;
// BM_DownloadAnswerToRequestCleared <= 1 s.
#include <benchmark/benchmark.h>

#include "benchrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>

#include "app/core/globalconfig.h"
#include "catalog/datatypecatalog.h"
#include "program/image/program.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "sim/controllersim.h"

namespace {

constexpr int kThreads = 5;
constexpr int kThreadBytes = 30000;  // five of them: 150 KB of code
constexpr int kPoints = 200;

QByteArray moduleText(int thread, int targetBytes) {
    QByteArray text = "Func main" + QByteArray::number(thread) + "()\n";
    const QByteArray line = "    MoveL P1, V100, Z10, Tool0, User User0 ;\n";
    while (text.size() + line.size() + 9 < targetBytes) {
        text += line;
    }
    return text + "Endfunc\n";
}

// A project of five threads (T1 the motion thread) of one module each, 200 point variables
// declared, and the pendant's link connected to a stand-in of its own.
class DownloadImages {
public:
    DownloadImages() {
        sim::SimOptions options;
        options.quiet = true;
        controller_ = std::make_unique<sim::ControllerSim>(options);
        std::string error;
        if (!controller_->start(&error)) {
            error_ = error;
            return;
        }
        GlobalConfig::getInstance()->setValue({"global", "project"}, QStringLiteral("project1"));
        RobotRaskModel::setDefaultProgramFolder(dir_.path());
        RobotRaskModel* store = RobotRaskModel::getInstance();
        const QString project = store->getCurProjectPath();
        for (int t = 1; t <= kThreads; ++t) {
            const QString thread = QStringLiteral("T%1").arg(t);
            QDir(project).mkpath(thread);
            store->addThreadToJson(project, {thread, t == 1 ? "1" : "0", "1", "1"});
            QFile file(project + "/" + thread + "/M" + QString::number(t));
            file.open(QIODevice::WriteOnly);
            file.write(moduleText(t, kThreadBytes));
        }
        model_ = ProgramDataModel::getInstance();
        model_->initVarTypeTable();
        model_->initDefaultInitValues();
        if (!model_->loadVarFiles()) {
            error_ = "the variable files do not open";
            return;
        }
        for (int i = 0; i < kPoints; ++i) {
            model_->jsonFileInsertVariable("Points", QStringLiteral("P%1").arg(i + 100), 1, {"0", "0", "0"},
                                           QVariantList{model_->typeDefaultInitValue("Points")}, 0);
        }
        link_ = MurakRobot::RobotLinkHolder::getInstance().getRobot()->link();
        link_->SetNetworkAddress("127.0.0.1");
        link_->SetNetworkPort(controller_->port());
        // The pendant sends state commands (the handshake's request bit among them) only to a
        // controller that has answered: one read, as the link thread's first cycle makes it.
        std::string word;
        if (link_->Init() != 50001 || link_->Connect() != 50001 ||
            link_->ReadRegister(0, 1, word, 128) != 50001) {
            error_ = "no link to the stand-in";
        }
    }
    ~DownloadImages() {
        if (link_ != nullptr) {
            link_->Release();
        }
        controller_->stop();
        delete ProgramDataModel::getInstance();
        ProgramDataModel::resetInstance();
        delete RobotRaskModel::getInstance();
        RobotRaskModel::resetInstance();
    }
    const std::string& error() const { return error_; }
    ProgramDataModel* model() const { return model_; }

private:
    QTemporaryDir dir_;
    std::unique_ptr<sim::ControllerSim> controller_;
    ProgramDataModel* model_ = nullptr;
    MurakRobot::IGeneralEthernet* link_ = nullptr;
    std::string error_;
};

void BM_BuildCodeImagesFiveThreads150KB(benchmark::State& state) {
    DownloadImages images;
    if (!images.error().empty()) {
        state.SkipWithError(images.error().c_str());
        return;
    }
    images.model()->buildCodeImages();
    MurakRobot::Program::getInstance()->SyncCodeToPLC();
    for (auto _ : state) {
        if (!images.model()->buildCodeImages()) {
            state.SkipWithError("the controller does not hold the code");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kThreads * kThreadBytes);
    state.SetLabel("five threads, 150 KB of code, digest equal; goal: <= 50 ms");
}
BENCHMARK(BM_BuildCodeImagesFiveThreads150KB)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_BuildCodeImagesFiveThreads150KB, benchrun::timeAtMost(50),
              "five threads, 150 KB of code, digest equal");

void BM_WriteCodeBlocks150KB(benchmark::State& state) {
    DownloadImages images;
    if (!images.error().empty()) {
        state.SkipWithError(images.error().c_str());
        return;
    }
    MurakRobot::Program* program = MurakRobot::Program::getInstance();
    for (auto _ : state) {
        images.model()->buildCodeImages();
        program->chearMD5Code({});  // the digest blanked: every block is written again
        if (program->SyncCodeToPLC() != 50001) {
            state.SkipWithError("the code write failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kThreads * kThreadBytes);
    state.SetLabel("build, then five blocks and the digest written; goal: <= 500 ms");
}
BENCHMARK(BM_WriteCodeBlocks150KB)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_WriteCodeBlocks150KB, benchrun::timeAtMost(500), "five blocks and the digest written");

void BM_SyncVariableBaseInfoBothFiles(benchmark::State& state) {
    DownloadImages images;
    if (!images.error().empty()) {
        state.SkipWithError(images.error().c_str());
        return;
    }
    for (auto _ : state) {
        if (images.model()->syncVariableBaseInfo(-1) != 50001) {
            state.SkipWithError("the variable write failed");
            break;
        }
    }
    const MurakRobot::Program* program = MurakRobot::Program::getInstance();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * program->varImageSize());
    state.counters["image_bytes"] = program->varImageSize();
    state.counters["records"] = program->recordCount();
    state.SetLabel("goal: <= 500 ms");
}
BENCHMARK(BM_SyncVariableBaseInfoBothFiles)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_SyncVariableBaseInfoBothFiles, benchrun::timeAtMost(500),
              "the variable image of both files written");

// Sends the queued commands, as the link thread would.
void drainMailbox() {
    MurakRobot::CmdMgr* mailbox = MurakRobot::RobotLinkHolder::getInstance().getRobot()->cmdMgr();
    for (int i = 0; i < 64 && mailbox->queue()->size() > 0 && mailbox->pump() == 50001; ++i) {
    }
}

// The step of the handshake with everything in it: the variable image, five code blocks and the
// digest, isCompile and the two 20 ms pauses, timed from the poll that saw the
// answer to the clearing command taken by the stand-in.
void BM_DownloadAnswerToRequestCleared(benchmark::State& state) {
    DownloadImages images;
    if (!images.error().empty()) {
        state.SkipWithError(images.error().c_str());
        return;
    }
    ProgramDataModel* model = images.model();
    model->init();
    // As the link thread: the queued commands every millisecond, and every 10 ms a cycle that reads
    // the status image, where the model's poll sees the answer.
    QTimer pump;
    QElapsedTimer sinceCycle;
    sinceCycle.start();
    QObject::connect(&pump, &QTimer::timeout, [&sinceCycle] {
        if (sinceCycle.elapsed() >= 10) {
            sinceCycle.restart();
            MurakRobot::RobotLinkHolder::getInstance().getRobot()->cmdMgr()->pump();
        }
        drainMailbox();
    });
    pump.start(1);
    // The module lines only fill the blocks, they do not compile: the project counts as held, so
    // no download compiles (and there are no run rows to send).
    model->setCodeSynch(true);
    using Clock = std::chrono::steady_clock;
    Clock::time_point answered;
    // Connected after the model's own poll: the time the answer was seen.
    QObject::connect(model->findChild<QTimer*>(QStringLiteral("ProgramDataModel::m_syncTimer")),
                     &QTimer::timeout, [&answered] { answered = Clock::now(); });
    MurakRobot::Program* program = MurakRobot::Program::getInstance();
    for (auto _ : state) {
        program->chearMD5Code({});  // every block is written again
        drainMailbox();
        MurakRobot::RobotLinkHolder::getInstance().getRobot()->cmdMgr()->pump();  // the image as it stands
        if (model->downProject(-1, false) != 50001) {
            state.SkipWithError("the download failed");
            break;
        }
        drainMailbox();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - answered).count());
    }
    state.SetLabel("five threads, 150 KB of code, 200 points; two 20 ms pauses included; goal: <= 1 s");
}
BENCHMARK(BM_DownloadAnswerToRequestCleared)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_DownloadAnswerToRequestCleared, benchrun::timeAtMost(1000),
              "a whole download from the answer to the request cleared");

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The types' fields: without them no point encodes, and the download refuses the image.
    buildDataTypeTable();
    return benchrun::runBenchmarks(&argc, argv);
}

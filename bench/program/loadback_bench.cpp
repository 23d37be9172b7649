// A load of the variables back from the stand-in on loopback: a full variable area (2,594 Int
// records fill the image area) rebuilt into Data.json, which is written once per load through the
// checked write. Beside it the floor: a raw read of the same registers over the same link (size
// word, type table, records), nothing decoded and nothing written. The operator waits for the
// load on the GUI thread. Goal: the load within 1.5 x the raw read.
#include <benchmark/benchmark.h>

#include "benchrun.h"
#include "intrecords.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/core/globalconfig.h"
#include "program/image/program.h"
#include "program/image/programlayout.h"
#include "program/image/programlink.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "sim/controllersim.h"

namespace {

// As many one-element Int records (60 bytes each) as the image area holds behind its type table.
constexpr int kRecords =
    (MurakRobot::ProgramArea::kMaxImageBytes - MurakRobot::ProgramArea::kTypeTableBytes) / (56 + 4);

// An image of Int variables of one element each, as a pendant's own store lays it out.
QByteArray fullImage() {
    MurakRobot::Program source;
    addIntRecords(source, kRecords, 1, "n");
    source.RecaculateVarOffset();
    QByteArray image;
    source.buildVarImage(image);
    return image;
}

class LoadBack {
public:
    LoadBack() {
        sim::SimOptions options;
        options.quiet = true;
        controller_ = std::make_unique<sim::ControllerSim>(options);
        std::string error;
        if (!controller_->start(&error)) {
            error_ = error;
            return;
        }
        image_ = fullImage();
        if (!controller_->seedVariableImage(std::vector<uint8_t>(image_.begin(), image_.end()))) {
            error_ = "the image does not fit the stand-in's area";
            return;
        }
        GlobalConfig::getInstance()->setValue({"global", "project"}, QStringLiteral("project1"));
        RobotRaskModel::setDefaultProgramFolder(dir_.path());
        RobotRaskModel::getInstance();
        model_ = ProgramDataModel::getInstance();
        model_->initVarTypeTable();
        model_->initDefaultInitValues();
        if (!model_->loadVarFiles()) {
            error_ = "the variable files do not open";
            return;
        }
        link_ = MurakRobot::RobotLinkHolder::getInstance().getRobot()->link();
        link_->SetNetworkAddress("127.0.0.1");
        link_->SetNetworkPort(controller_->port());
        if (link_->Init() != 50001 || link_->Connect() != 50001) {
            error_ = "no link to the stand-in";
        }
    }
    ~LoadBack() {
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
    MurakRobot::IGeneralEthernet* link() const { return link_; }
    int imageBytes() const { return image_.size(); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<sim::ControllerSim> controller_;
    QByteArray image_;
    ProgramDataModel* model_ = nullptr;
    MurakRobot::IGeneralEthernet* link_ = nullptr;
    std::string error_;
};

// The image read back and checked, Data.json rebuilt from its 2,594 records and written once.
void BM_LoadFullVariableAreaIntoDataJson(benchmark::State& state) {
    LoadBack load;
    if (!load.error().empty()) {
        state.SkipWithError(load.error().c_str());
        return;
    }
    MurakRobot::Program* program = MurakRobot::Program::getInstance();
    for (auto _ : state) {
        if (program->loadFromPLC() != 50001 || !program->varImageFault().isEmpty() ||
            load.model()->loadJsonData(0, *program) != 50001) {
            state.SkipWithError("the load failed");
            break;
        }
    }
    state.counters["records"] = program->recordCount();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * load.imageBytes());
    state.SetLabel("read, checked, decoded, Data.json written once");
}
// Five repetitions each of at least 0.3 s, whatever ctest's shorter minimum, their means
// compared: one load alone swings with the machine's load.
BENCHMARK(BM_LoadFullVariableAreaIntoDataJson)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHRUN_GOAL(BM_LoadFullVariableAreaIntoDataJson,
              benchrun::timeRatioAtMost("BM_RawReadOfTheSameRegisters", 1.5),
              "a full variable area loaded back, against a raw read of its registers");

// The floor: the registers the load reads, read raw over the same link and dropped.
void BM_RawReadOfTheSameRegisters(benchmark::State& state) {
    LoadBack load;
    if (!load.error().empty()) {
        state.SkipWithError(load.error().c_str());
        return;
    }
    namespace ProgramArea = MurakRobot::ProgramArea;
    const std::uint32_t records =
        static_cast<std::uint32_t>(load.imageBytes()) - ProgramArea::kTypeTableBytes;
    for (auto _ : state) {
        std::string bytes;
        const bool read = load.link()->ReadRegister(ProgramArea::kSizeWordRegister, 4, bytes,
                                                    ProgramArea::kArea) == 50001 &&
                          load.link()->ReadRegister(ProgramArea::kImageRegister, ProgramArea::kTypeTableBytes,
                                                    bytes, ProgramArea::kArea) == 50001 &&
                          load.link()->ReadRegister(ProgramArea::kRecordsRegister, records, bytes,
                                                    ProgramArea::kArea) == 50001;
        if (!read || bytes.size() != records) {
            state.SkipWithError("the raw read failed");
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * load.imageBytes());
    state.SetLabel("size word, type table and records read raw");
}
BENCHMARK(BM_RawReadOfTheSameRegisters)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHRUN_GOAL(BM_RawReadOfTheSameRegisters, benchrun::yardstick(),
              "the floor of BM_LoadFullVariableAreaIntoDataJson");

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return benchrun::runBenchmarks(&argc, argv);
}

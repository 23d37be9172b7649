// Whole downloads of a small project into controller-sim: what reaches the stand-in and in which
// order, the selection bits, an unchanged code digest, an image too large, an extended-I/O
// change, a refusal at each step, a second download inside the wait and the scheduled download.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>
#include <QTimer>
#include <algorithm>

#include "../recordedbox.h"
#include "app/core/globaltimermodel.h"
#include "catalog/alarmcatalog.h"
#include "handshakefixture.h"
#include "program/image/program.h"
#include "tests/support/waituntil.h"

namespace {

using MurakRobot::Program;

void freshImage() {
    if (Program::hasInstance()) {
        delete Program::getInstance();
        Program::resetInstance();
    }
}

// project1 with the motion thread T2 (M2 holding main) and T10 (M10); the thread table lists T10
// first, so T10 takes slot 0 and T2 slot 1. Opened and compiled by the process-wide model, the
// run pointer on the first row of main.
class Download : public Handshake {
protected:
    static void SetUpTestSuite() { buildAlarmTable(); }
    void SetUp() override {
        freshImage();
        Handshake::SetUp();
        ASSERT_TRUE(QDir(projectPath() + "/T1").removeRecursively());
        ASSERT_TRUE(QDir(projectPath()).mkpath("T2"));
        ASSERT_TRUE(QDir(projectPath()).mkpath("T10"));
        ASSERT_TRUE(writeFile(projectPath() + "/T2/M2", "Func main()\nEndfunc\n"));
        ASSERT_TRUE(writeFile(projectPath() + "/T10/M10", "Func main10()\nEndfunc\n"));
        RobotRaskModel* store = RobotRaskModel::getInstance();
        ASSERT_EQ(store->addThreadToJson(projectPath(), {"T10", "0", "0", "1"}), 50001);
        ASSERT_EQ(store->addThreadToJson(projectPath(), {"T2", "1", "1", "1"}), 50001);
        useProcessModel();
        QString errors;
        ProgramDataModel::setCompileErrorSink([&errors](const QString& text) { errors = text; });
        model_->initProject("project1", projectPath(), ProgramDataModel::CompileShowErrors);
        ProgramDataModel::setCompileErrorSink({});
        ASSERT_EQ(errors, "");
        ASSERT_EQ(model_->getRunThreadName(), "T2");
        model_->setRunPointer("T2", "M2", 1);
        reset();
    }
    void TearDown() override {
        Handshake::TearDown();
        freshImage();
    }
    static bool has(const Order& order, const std::string& part) {
        return std::find(order.begin(), order.end(), part) != order.end();
    }
};

// Every slot's block is written, the empty ones too, between the voided and the new code digest.
// clang-format off
const Order kWholeDownload{"plcRunStop=1",
                           "image",
                           "size",
                           "digest",
                           "code digest",
                           "block 0",
                           "block 1",
                           "block 2",
                           "block 3",
                           "block 4",
                           "code digest",
                           "prgRow=[0,1,0,0,0]",
                           "plcRunStop=7",
                           "isCompile=1",
                           "plcRunStop=6"};
// clang-format on

TEST_F(Download, EverythingReachesTheControllerInOrderAndTheProjectIsHeld) {
    QSignalSpy downs(model_.get(), &ProgramDataModel::projectDown);
    EXPECT_EQ(model_->downProject(-1, false), 50001);
    EXPECT_EQ(applied(), kWholeDownload);
    EXPECT_EQ(plcRunStop(), 4) << "bit 2 survives the clearing of bit 0";
    EXPECT_EQ(sim_.controller.integer("isCompile"), 1);
    EXPECT_EQ(sim_.controller.integer("prgRow", 1), 1) << "T2's row in T2's slot";
    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(downs.at(0).at(0).toInt(), -1);
    EXPECT_TRUE(model_->getProjectSynch());
    EXPECT_FALSE(model_->getCodeChange());
    EXPECT_EQ(model_->getVarIsSynced(), -1);
    EXPECT_EQ(model_->syncedRunPointers(), model_->runPointers());
    EXPECT_TRUE(tips_.isEmpty());

    // The controller holds this code now: the second download writes no code blocks.
    reset();
    EXPECT_EQ(model_->downProject(-1, false), 50001);
    const Order again = applied();
    EXPECT_FALSE(has(again, "block 0") || has(again, "block 1") || has(again, "code digest"));
    EXPECT_TRUE(has(again, "prgRow=[0,1,0,0,0]"));
    EXPECT_TRUE(has(again, "isCompile=1"));
    EXPECT_TRUE(model_->getProjectSynch());
}

TEST_F(Download, TheSelectionBitsDecideWhatIsWritten) {
    const struct {
        int bits;
        bool variables;
        bool code;
        int varSynced;
        bool held;
    } cases[] = {
        {1, false, true, 0, false},
        {2, true, false, 1, false},
        {4, true, false, 2, false},
        // The code sent by the first case is still the controller's: both files make it whole.
        {6, true, false, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        model_->setVarIsSynced(0);
        model_->setCodeChange(true);
        reset();
        EXPECT_EQ(model_->downProject(c.bits, false), 50001);
        const Order order = applied();
        EXPECT_EQ(has(order, "image"), c.variables);
        EXPECT_EQ(has(order, "digest"), c.variables);
        EXPECT_EQ(has(order, "block 1"), c.code);
        EXPECT_EQ(has(order, "prgRow=[0,1,0,0,0]"), c.code) << "run rows come with the code";
        EXPECT_TRUE(has(order, "isCompile=1"));
        // Bit 2 of the run rows sent before stays set around the request.
        EXPECT_EQ(order.front(), c.bits == 1 ? "plcRunStop=1" : "plcRunStop=5");
        EXPECT_EQ(order.back(), "plcRunStop=6");
        EXPECT_EQ(model_->getVarIsSynced(), c.varSynced);
        EXPECT_EQ(model_->getProjectSynch(), c.held);
    }
    reset();
    EXPECT_EQ(model_->downProject(0, false), 50001);
    EXPECT_TRUE(applied().empty()) << "nothing selected, nothing written";
}

const QString kFail = "DownProjectFail";
const QString kNoAnswer = "The controller did not take the download request within 22 tries.";

TEST_F(Download, AnImageTooLargeWritesNothing) {
    // 2700 points of 60 bytes each pass the 156,000 bytes of the image.
    QVariantList points;
    for (int i = 0; i < 2700; ++i) {
        points << model_->typeDefaultInitValue("Points");
    }
    ASSERT_TRUE(model_->jsonFileInsertVariable("Points", "Many", 1, {"2700", "0", "0"}, points, 0));
    EXPECT_EQ(model_->downProject(-1, false), 50002);
    EXPECT_EQ(applied(), kRequestAndClear) << "nothing of the program area is written";
    ASSERT_EQ(tips_.size(), 1);
    EXPECT_TRUE(tips_[0].startsWith(kFail + "\nThe variables need an image of ")) << tips_[0].toStdString();
    EXPECT_TRUE(tips_[0].endsWith(" bytes; the controller holds at most 155968 bytes. Nothing was written."))
        << tips_[0].toStdString();
    EXPECT_FALSE(model_->getProjectSynch());
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A thread beyond its code block: the compile names it with its size and the limit, and the
// download refuses before anything reaches the stand-in, also when no compile runs first; the
// controller keeps the program it held.
TEST_F(Download, AThreadBeyondItsCodeBlockIsRefusedAndTheControllerKeepsItsProgram) {
    ASSERT_EQ(model_->downProject(-1, false), 50001);
    applied();  // the last clear of the handshake reaches the stand-in before what follows
    const std::string held = sim_.controller.codeDigest();
    const QByteArray big = "Func main()\n" + QByteArray("    WaitTime 100 ;\n").repeated(2500) + "Endfunc\n";
    ASSERT_EQ(big.size(), 47520);
    ASSERT_TRUE(writeFile(projectPath() + "/T2/M2", big));
    model_->setCodeChange(true);
    QString errors;
    ProgramDataModel::setCompileErrorSink([&errors](const QString& text) { errors = text; });
    reset();
    EXPECT_EQ(model_->downProject(-1, false), 50002);
    ProgramDataModel::setCompileErrorSink({});
    EXPECT_TRUE(errors.contains("Thread=T2: its code of 47520 bytes exceeds the 39719 bytes a thread holds."))
        << errors.toStdString();
    EXPECT_TRUE(applied().empty());

    model_->setCodeSynch(true);  // as if the compile had been skipped
    reset();
    EXPECT_EQ(model_->downProject(-1, false), 50002);
    EXPECT_TRUE(applied().empty());
    EXPECT_EQ(tips_,
              QStringList{kFail + "\nThe code of thread T2 has 47520 bytes; a thread holds at most 39719 "
                                  "bytes."});
    EXPECT_EQ(sim_.controller.codeDigest(), held);
    EXPECT_FALSE(model_->getProjectSynch());
}

// A download refused at block 1 leaves the code digest void: back at the texts the controller
// held before, the next download writes every block, and what loads back is those texts.
TEST_F(Download, ADownloadThatStopsPartWayLeavesTheCodeUnsynchronised) {
    const QString m2 = projectPath() + "/T2/M2";
    const QString m10 = projectPath() + "/T10/M10";
    ASSERT_EQ(model_->downProject(-1, false), 50001);
    const QByteArray a2 = fileBytes(m2);
    const QByteArray a10 = fileBytes(m10);
    ASSERT_TRUE(writeFile(m2, "Func main()\n    // B\nEndfunc\n"));
    ASSERT_TRUE(writeFile(m10, "Func main10()\n    // B\nEndfunc\n"));
    model_->setCodeChange(true);
    sim_.controller.refuseWrites(136, 120000, 139999, 1);
    EXPECT_EQ(model_->downProject(-1, false), 50002);
    sim_.controller.clearRefusals();
    EXPECT_EQ(sim_.controller.codeDigest(), std::string(32, ' '));

    ASSERT_TRUE(writeFile(m2, a2));
    ASSERT_TRUE(writeFile(m10, a10));
    model_->setCodeChange(true);
    reset();
    EXPECT_EQ(model_->downProject(-1, false), 50001);
    const Order order = applied();
    for (const char* block : {"block 0", "block 1", "block 2", "block 3", "block 4"}) {
        EXPECT_TRUE(has(order, block)) << block;
    }
    EXPECT_TRUE(model_->getProjectSynch());

    ASSERT_TRUE(writeFile(m2, "Func main()\n    // C\nEndfunc\n"));
    ASSERT_EQ(model_->loadProject(1, false), 50001);
    EXPECT_EQ(fileBytes(m2), a2);
    EXPECT_EQ(fileBytes(m10), a10);
}

TEST_F(Download, AChangedExtendedIOListSendsEverything) {
    QSignalSpy downs(model_.get(), &ProgramDataModel::projectDown);
    // One module with eight inputs and eight outputs appeared.
    ASSERT_TRUE(sim_.controller.setVariable("externIO", "[526336]"));
    ASSERT_EQ(LinkPump::refresh(), 50001);
    EXPECT_EQ(model_->downProject(2, false), 50001);
    const Order order = applied();
    EXPECT_TRUE(has(order, "block 1")) << "the Data.json selection became everything";
    EXPECT_TRUE(has(order, "prgRow=[0,1,0,0,0]"));
    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(downs.at(0).at(0).toInt(), -1);

    // The parameter model is the process's own and remembers the module: the next test's fresh
    // stand-in has none, and its first download would count that as a change and send everything.
    ASSERT_TRUE(sim_.controller.setVariable("externIO", "[0]"));
    ASSERT_EQ(LinkPump::refresh(), 50001);
    RbParaModel::getInstance()->updateExtendedIO(0);
    EXPECT_TRUE(RbParaModel::getInstance()->readExtendedIO().isEmpty());
}

// A refusal at each step: no step after the refused one is sent (no run rows, no isCompile after
// a refused code write), and the request bit is cleared.
TEST_F(Download, ARefusalAtAnyStepStopsTheStepsAfterIt) {
    const uint32_t word = variableRegister("plcRunStop");
    enum Refusal { NoAnswer, RequestWord, Image, Blocks, CodeDigest, RunRow };
    const Order upToImage{"plcRunStop=1", "image", "size", "digest"};
    Order upToVoid = upToImage;
    upToVoid.push_back("code digest");
    Order upToBlocks = upToVoid;
    for (const char* block : {"block 0", "block 1", "block 2", "block 3", "block 4"}) {
        upToBlocks.push_back(block);
    }
    Order upToCodeDigest = upToBlocks;
    upToCodeDigest.push_back("code digest");
    const auto cleared = [](Order order) {
        order.push_back("plcRunStop=2");
        return order;
    };
    const struct {
        const char* name;
        Refusal refusal;
        Order order;
        QStringList tips;
    } cases[] = {
        {"no answer",
         NoAnswer,
         kRequestUnanswered,
         {"Sync tag no response.\n" + kNoAnswer, kFail + "\n" + kNoAnswer}},
        {"request word unreadable", RequestWord, {}, {"Write SyncTag fail.", kFail}},
        {"image refused", Image, kRequestAndClear, {kFail}},
        {"a block refused", Blocks, cleared(upToVoid), {kFail}},
        {"voiding the code digest refused", CodeDigest, cleared(upToImage), {kFail}},
        {"run row that does not translate", RunRow, cleared(upToCodeDigest), {kFail}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshParams();
        sim_.controller.setVariable("plcRunStop", "0");
        sim_.controller.setDownloadAnswer(
            c.refusal == NoAnswer ? std::nullopt : std::optional<sim::ControllerSim::Duration>(0));
        model_->setRunPointer("T2", c.refusal == RunRow ? "Gone" : "M2", 1);
        model_->setCodeChange(true);
        ASSERT_EQ(LinkPump::refresh(), 50001);  // the link's cycle shows the word
        reset();
        switch (c.refusal) {
            case RequestWord:
                // The word changes and the link's read of it is refused: the image cannot vouch for it.
                sim_.controller.refuseReads(128, word, word, 1);
                sim_.controller.setVariable("plcRunStop", "8");
                EXPECT_NE(LinkPump::refresh(), 50001);
                break;
            case Image:
                sim_.controller.refuseWrites(136, 22000, 99983, 1);
                break;
            case Blocks:
                sim_.controller.refuseWrites(136, 100000, 199999, 1);
                break;
            case CodeDigest:
                sim_.controller.refuseWrites(136, 99984, 99999, 1);
                break;
            default:
                break;
        }
        EXPECT_NE(model_->downProject(-1, false), 50001);
        EXPECT_EQ(tips_, c.tips);
        EXPECT_FALSE(model_->getProjectSynch());
        EXPECT_EQ(applied(), c.order);
        EXPECT_FALSE(sim_.controller.integer("isCompile") == 1);
        sim_.controller.clearRefusals();
    }
}

TEST_F(Download, ASecondDownloadInsideTheWaitIsRefused) {
    sim_.controller.setDownloadAnswer(std::nullopt);
    int second = 0;
    onTick([&] {
        if (ProgramDataModelProbe::syncTimerNum(*model_) == 1 && second == 0) {
            second = model_->downProject(-1, false);
            sim_.controller.setVariable("plcRunStop", "3");
        }
    });
    EXPECT_EQ(model_->downProject(-1, false), 50001);
    EXPECT_EQ(second, 50002);
    EXPECT_EQ(tips_, QStringList{kFail + "\nA load or download is under way; try again once it has ended."})
        << "the refused one's message";
    EXPECT_EQ(applied(), kWholeDownload) << "one request, one clear";
    EXPECT_TRUE(model_->getProjectSynch());
}

// The request taken, then every read of the word refused: the wait ends after as many tries as
// an unanswered one, and says so. The link's cut after the deadline ends a wait that would not.
TEST_F(Download, AWordThatCannotBeReadAnyMoreEndsTheWait) {
    const uint32_t word = variableRegister("plcRunStop");
    sim_.controller.setDownloadAnswer(std::nullopt);
    onTick([&] {
        if (ProgramDataModelProbe::syncTimerNum(*model_) == 1) {
            sim_.controller.refuseReads(128, word, word, 0);
        }
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [this] { sim_.link->Disconnect(); });
    guard.start(testsupport::kDeadlineMs);
    bool ran = false;
    EXPECT_NE(model_->stopRunningThread([&](int) { return ran = true; }, 6, true), 50001);
    EXPECT_TRUE(guard.isActive()) << "the wait ended by itself";
    guard.stop();
    EXPECT_FALSE(ran);
    EXPECT_EQ(tips_, QStringList{"Sync tag no response.\n" + kNoAnswer});
    sim_.controller.clearRefusals();
}

// On the next 100-tick the download runs and its notice goes; what the operator has open stays.
// A failure shows its own message, once.
TEST_F(Download, AScheduledDownloadRunsOnTheNextTickAndClosesItsNotice) {
    RecordedBox box;
    QSignalSpy downs(model_.get(), &ProgramDataModel::projectDown);
    GlobalTimerModel* timer = GlobalTimerModel::getInstance();
    const QString notice = "3|Project is downing......";

    EXPECT_EQ(model_->downCurProject(), 50001);
    EXPECT_EQ(box.pending(), QStringList{notice});
    EXPECT_TRUE(applied().empty()) << "nothing before the tick";
    bool cancelled = false;
    RobotRaskModel::showDialog(
        4, "elsewhere", "an operator's question", [&cancelled] { cancelled = true; }, [] {}, "cancel",
        "affirm");
    emit timer->timer100_signals();
    ASSERT_TRUE(waitFor([&] { return downs.size() == 1; }));
    EXPECT_EQ(downs.at(0).at(0).toInt(), -1);
    EXPECT_EQ(box.pending(), QStringList{"4|an operator's question"});
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(applied(), kWholeDownload);

    box.forget();
    reset();
    emit timer->timer100_signals();
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.shown().isEmpty()) << "the task ran once";

    sim_.link->Disconnect();
    EXPECT_EQ(model_->downProject(4, true), 50001);
    emit timer->timer100_signals();
    ASSERT_TRUE(waitFor([&] { return box.shown().size() == 2; }));
    QCoreApplication::processEvents();
    const QString fail = "5|" + kFail;
    EXPECT_EQ(box.shown(), QStringList({notice, fail}));
    EXPECT_EQ(box.pending(), QStringList{fail});
    EXPECT_EQ(downs.size(), 1);
}

// A download, the project edited, then everything loaded back: the module files are the ones sent,
// the thread table keeps its slots' threads and the project is held again.
TEST_F(Download, LoadedBackAfterADownloadTheModuleFilesAreUnchanged) {
    auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    ASSERT_EQ(model_->downProject(-1, false), 50001);
    const QString m2 = projectPath() + "/T2/M2";
    const QString m10 = projectPath() + "/T10/M10";
    const QByteArray sentM2 = bytes(m2);
    const QByteArray sentM10 = bytes(m10);

    ASSERT_TRUE(writeFile(m2, "Func main()\nWait 1;\nEndfunc\n"));
    ASSERT_TRUE(QFile::remove(m10));
    ASSERT_EQ(model_->loadProject(-1, false), 50001);
    EXPECT_EQ(bytes(m2), sentM2);
    EXPECT_EQ(bytes(m10), sentM10);
    EXPECT_EQ(RobotRaskModel::getInstance()->listSubDirs(projectPath()), (QStringList{"T2", "T10"}));
    QVector<QStringList> rows;
    RobotRaskModel::getInstance()->getThreadInfoList(rows);
    const QVector<QStringList> table{{"T10", "0", "0", "1"}, {"T2", "1", "1", "1"}};
    EXPECT_EQ(rows, table);
    EXPECT_TRUE(model_->getProjectSynch());
    EXPECT_FALSE(model_->getCodeChange());
}

// The bytes the stand-in holds in its program area from the register on.
QByteArray heldBytes(const sim::ControllerSim& controller, uint32_t reg, int bytes) {
    QByteArray held;
    for (const uint16_t word : controller.registers(136, reg, static_cast<uint32_t>((bytes + 1) / 2))) {
        held.append(static_cast<char>(word & 0xFF)).append(static_cast<char>(word >> 8));
    }
    return held.left(bytes);
}

// The types of a variable file that hold variables: the load writes every type, one without
// variables as an empty text.
QJsonObject variablesOf(const QByteArray& file) {
    QJsonObject held = QJsonDocument::fromJson(file).object();
    for (const QString& type : held.keys()) {
        if (!held.value(type).isObject() || held.value(type).toObject().isEmpty()) {
            held.remove(type);
        }
    }
    return held;
}

bool stopTaken(const sim::ControllerSim& controller) {
    for (const sim::AppliedCommand& command : controller.commands()) {
        for (const auto& member : command.members) {
            if (member.first == "startStop" && member.second == "0") {
                return true;
            }
        }
    }
    return false;
}

// Beside a controller whose replies come late, served by the pendant's own link thread: while
// the link work runs, the GUI thread's timers tick and the stop key's press goes through.
class SlowController : public Download {
protected:
    // A small project: two variables and one input and one output, so that a slow row stays short.
    void beforeInit() override {
        ASSERT_TRUE(
            writeFile(projectPath() + "/Data.json",
                      R"({"Int": {"ErrNo": {"Attribute": ["0"], "Dim": ["0", "0", "0"], "Value": [["0"]]}},
 "Zone": {"Zone0": {"Attribute": ["1"], "Dim": ["0", "0", "0"], "Value": [["0", "0", "0"]]}}})"));
        ASSERT_TRUE(writeFile(
            RobotRaskModel::getInstance()->getRootPath() + "/IOData.json",
            R"({"DI": {"X0": {"Attribute": ["1"], "Dim": ["0", "0", "0"], "Value": [["0", "X0", "0", "0"]]}},
 "DO": {"Y0": {"Attribute": ["1"], "Dim": ["0", "0", "0"], "Value": [["0", "Y0", "0"]]}}, "TPDI": {}})"));
    }
    void SetUp() override {
        Download::SetUp();
        pump_.stop();
        MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
        ASSERT_EQ(sim_.link->StartDaemon(), 50001);
        ASSERT_TRUE(waitFor([robot] { return robot->cmdMgr()->linkUp(); }));
        ticker_.setInterval(10);
        QObject::connect(&ticker_, &QTimer::timeout, [this] {
            if (!model_->isTransferring()) {
                return;
            }
            ++ticks_;
            if (pressStop_ && !pressed_ && ticks_ == 3) {
                // As the drawn stop key does it.
                RbParaModel::getInstance()->programRunControl(2, nullptr);
                pressed_ = true;
            }
            if (pressed_ && !stopInTime_) {
                stopInTime_ = stopTaken(sim_.controller);
            }
        });
        ticker_.start();
    }
    // Every reply of the stand-in waits this long.
    void replyAfter(int ms) {
        sim_.controller.setReplyDelay(sim::ControllerSim::Duration(ms));
        sim_.controller.setFault(sim::Fault::DelayReply, ms > 0);
    }
    void TearDown() override {
        ticker_.stop();
        sim_.controller.setFault(sim::Fault::DelayReply, false);
        sim_.link->StopDaemon();
        Download::TearDown();
    }
    // A transfer about to start: no ticks, no press yet.
    void watch(bool pressStop) {
        ticks_ = 0;
        pressed_ = false;
        stopInTime_ = false;
        pressStop_ = pressStop;
        sim_.controller.clearCommands();
    }

    QTimer ticker_;
    int ticks_ = 0;
    bool pressStop_ = false;
    bool pressed_ = false;
    bool stopInTime_ = false;
};

TEST_F(SlowController, LoadAndDownloadCompleteByteForByteWhileTheScreenStaysLive) {
    const QString m2 = projectPath() + "/T2/M2";
    const QString m10 = projectPath() + "/T10/M10";
    const QString dataJson = projectPath() + "/Data.json";
    const std::string blank(32, ' ');
    for (const int delay : {0, 100, 300}) {
        SCOPED_TRACE(delay);
        // The controller holds nothing of this project: the whole of it goes.
        ASSERT_TRUE(sim_.controller.setProgramDigests(blank, blank));
        replyAfter(delay);
        // At once the transfer may end before a press could; a slow one must let it through.
        watch(delay > 0);
        ASSERT_EQ(model_->downProject(-1, false), 50001);
        EXPECT_TRUE(tips_.isEmpty()) << tips_.join('|').toStdString();
        if (delay > 0) {
            EXPECT_GT(ticks_, 2) << "the GUI thread's timer ticked during the download";
            EXPECT_TRUE(pressed_);
            EXPECT_TRUE(stopInTime_) << "the stop reached the controller before the download ended";
        }
        Program* program = Program::getInstance();
        const std::vector<QByteArray> blocks = program->buildCodeBlocks();
        ASSERT_EQ(blocks.size(), 5u);
        for (int slot = 0; slot < 5; ++slot) {
            const QByteArray& block = blocks[static_cast<std::size_t>(slot)];
            EXPECT_EQ(heldBytes(sim_.controller, 100000 + 20000 * slot, block.size()), block)
                << "block " << slot;
        }
        QByteArray image;
        program->buildVarImage(image);
        EXPECT_EQ(heldBytes(sim_.controller, 22000, image.size()), image);
        EXPECT_EQ(sim_.controller.codeDigest(), program->codeDigest().toStdString());
        EXPECT_EQ(sim_.controller.variableDigest(), program->varDigest().toStdString());
        EXPECT_TRUE(model_->getProjectSynch());

        // Edited since, and loaded back: the files are the ones sent.
        const QByteArray sentM2 = fileBytes(m2);
        const QByteArray sentM10 = fileBytes(m10);
        const QByteArray sentData = fileBytes(dataJson);
        ASSERT_TRUE(writeFile(m2, "Func main()\nEndfunc\nFunc other()\nEndfunc\n"));
        ASSERT_TRUE(QFile::remove(m10));
        watch(delay > 0);
        ASSERT_EQ(model_->loadProject(-1, false), 50001);
        EXPECT_TRUE(tips_.isEmpty()) << tips_.join('|').toStdString();
        if (delay > 0) {
            EXPECT_GT(ticks_, 2) << "the GUI thread's timer ticked during the load";
            EXPECT_TRUE(pressed_);
            EXPECT_TRUE(stopInTime_) << "the stop reached the controller before the load ended";
        }
        EXPECT_EQ(fileBytes(m2), sentM2);
        EXPECT_EQ(fileBytes(m10), sentM10);
        EXPECT_EQ(variablesOf(fileBytes(dataJson)), variablesOf(sentData));
        EXPECT_TRUE(model_->getProjectSynch());
    }
}

// A scheduled download at 300 ms a reply: its notice can tell how far the transfer has come, the
// figure only grows, and the notice goes when the download is done.
TEST_F(SlowController, AScheduledDownloadsNoticeTellsHowFarItHasCome) {
    RecordedBox box;
    QSignalSpy downs(model_.get(), &ProgramDataModel::projectDown);
    const std::string blank(32, ' ');
    ASSERT_TRUE(sim_.controller.setProgramDigests(blank, blank));
    replyAfter(300);
    EXPECT_EQ(model_->downCurProject(), 50001);
    ASSERT_EQ(box.pending(), QStringList{"3|Project is downing......"});
    const std::function<int()> progress = box.progressOf(box.messages().front().id);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress(), -1) << "nothing under way yet";
    // Read as the box reads it: by a timer of the GUI thread, while the download runs.
    std::vector<int> seen;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        const int now = progress();
        if (now >= 0 && (seen.empty() || seen.back() != now)) {
            seen.push_back(now);
        }
    });
    reader.start(20);
    emit GlobalTimerModel::getInstance()->timer100_signals();
    ASSERT_TRUE(waitFor([&] { return downs.size() == 1; }, 120000));
    reader.stop();
    EXPECT_GE(seen.size(), 3u) << "the figure moved while the transfer ran";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LT(seen.front(), 100);
    EXPECT_TRUE(waitFor([&] { return box.pending().isEmpty(); })) << box.pending().join('|').toStdString();
    EXPECT_EQ(box.shown(), QStringList{"3|Project is downing......"}) << "no failure box";
}

// The start-up's read of the controller's image still under way when a download begins: the
// download waits for it, and the controller gets the project's values, not the ones it held.
TEST_F(SlowController, ADownloadBesideTheStartUpsImageReadWritesTheProjectsValues) {
    const QString dataJson = projectPath() + "/Data.json";
    const std::string blank(32, ' ');
    ASSERT_TRUE(sim_.controller.setProgramDigests(blank, blank));
    ASSERT_EQ(model_->downProject(-1, false), 50001);  // the controller holds Zone0 0, 0, 0
    ASSERT_EQ(model_->setVarInitValue("Zone0", "Zone", {"1", "2", "3"}), 50001);
    const QByteArray sentData = fileBytes(dataJson);
    replyAfter(100);
    watch(false);
    Program* program = Program::getInstance();
    ASSERT_TRUE(program->loadFromPLCInBackground({}));
    ASSERT_EQ(model_->downProject(-1, false), 50001);
    EXPECT_TRUE(tips_.isEmpty()) << tips_.join('|').toStdString();
    EXPECT_FALSE(program->backgroundReadRunning());

    replyAfter(0);
    ASSERT_EQ(model_->loadProject(-1, false), 50001);
    EXPECT_EQ(variablesOf(fileBytes(dataJson)), variablesOf(sentData))
        << "Zone0 1, 2, 3 reached the controller";
}

// The handshake asks the controller itself: at 300 ms a reply, it still completes; never
// answered, it gives up after 22 answered polls and names them.
TEST_F(SlowController, TheHandshakeCountsAnsweredPollsNotTime) {
    replyAfter(300);
    bool ran = false;
    EXPECT_EQ(model_->stopRunningThread([&](int) { return ran = true; }, 6, true), 50001);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(tips_.isEmpty());

    EXPECT_TRUE(sim_.controller.waitUntil([this] { return plcRunStop() == 0; })) << "the request is cleared";
    sim_.controller.setDownloadAnswer(std::nullopt);
    ran = false;
    reset();
    EXPECT_EQ(model_->stopRunningThread([&](int) { return ran = true; }, 6, true), 50002);
    EXPECT_FALSE(ran);
    EXPECT_EQ(model_->answeredPolls(), 22);
    EXPECT_EQ(tips_, QStringList{"Sync tag no response.\n" + kNoAnswer});
    EXPECT_TRUE(sim_.controller.waitUntil([this] { return plcRunStop() == 0; })) << "the request is cleared";
}

// A Points field "abc" and a Float "1e40" would go as zeros: the download names each element
// and asks; cancel, or no one to ask, writes nothing; affirm writes them as zeros.
TEST_F(Download, UnencodableValuesAreNamedAndAskedForBeforeAnythingIsWritten) {
    QVariantList point = model_->typeDefaultInitValue("Points").toList();
    ASSERT_EQ(point.size(), 18);
    point[1] = "abc";
    ASSERT_TRUE(model_->jsonFileInsertVariable("Points", "Pbad", 1, {"0", "0", "0"}, QVariantList{point}, 0));
    ASSERT_TRUE(model_->jsonFileInsertVariable("Float", "Fbad", 1, {"2", "0", "0"},
                                               QVariantList{QVariantList{"1"}, QVariantList{"1e40"}}, 0));
    model_->setCodeChange(true);
    reset();

    EXPECT_EQ(model_->downProject(-1, false), 50002) << "no one to ask";
    EXPECT_TRUE(applied().empty());

    QStringList asked;
    int answer = 0;  // 0 cancel, 1 affirm
    RobotRaskModel::setDialogSink([&](int, const QString&, const QString& text, std::function<void()> cancel,
                                      std::function<void()> affirm, const QString&, const QString&) {
        asked << text;
        // Answered later, from the event loop, as the operator would.
        QTimer::singleShot(0, [answer, cancel, affirm] { answer == 1 ? affirm() : cancel(); });
    });
    reset();
    EXPECT_EQ(model_->downProject(-1, false), 50002);
    EXPECT_TRUE(applied().empty()) << "cancel writes nothing";
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0],
              "These values cannot be encoded and would reach the controller as 0:\n"
              "Fbad, element 2, field value: \"1e40\"\n"
              "Pbad, element 1, field Y_J2: \"abc\"\n"
              "Download anyway?");
    EXPECT_EQ(tips_, QStringList{kFail + "\nNothing was written."});

    answer = 1;
    asked.clear();
    reset();
    EXPECT_EQ(model_->downProject(-1, false), 50001);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(has(applied(), "image"));
    EXPECT_TRUE(model_->getProjectSynch());
    RobotRaskModel::setDialogSink({});
}

}  // namespace

// The images a download writes into the stand-in's program area: which variable files a
// selection sends and how the synchronised bits end, what leaves the image, the code blocks in
// thread-table slots with their module tables, and when the project counts as held.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>
#include <string>

#include "modelprobe.h"
#include "program/image/program.h"
#include "simlink.h"
#include "tests/program/checker/casefolder.h"
#include "tests/program/image/fixture.h"

namespace {

using MurakRobot::Program;

bool holds(const MurakRobot::NameSet& names, const char* name) {
    return names.count(QByteArray(name)) == 1;
}

// CaseFolder's project (threads T1 and T2, the case variables declared), a program image of its
// own and a connected stand-in whose program area starts blank.
class CodeImages : public ::testing::Test {
protected:
    void SetUp() override {
        freshImage();
        folder_ = std::make_unique<CaseFolder>("T1", "M1", true);
        ASSERT_TRUE(folder_->valid());
        model_ = ProgramDataModel::getInstance();
        sim_ = std::make_unique<SimLink>();
        ASSERT_TRUE(sim_->connected);
        sim_->controller.clearRequests();
    }
    void TearDown() override {
        sim_.reset();
        folder_.reset();
        freshImage();
    }

    static void freshImage() {
        if (Program::hasInstance()) {
            delete Program::getInstance();
            Program::resetInstance();
        }
    }
    static Program& image() { return *Program::getInstance(); }
    int code(const char* type) const { return model_->varTypeEntry(type).code; }
    // The stand-in's variable image read back into an image of its own.
    std::unique_ptr<Program> controllerImage() const {
        auto held = std::make_unique<Program>();
        EXPECT_EQ(held->loadFromPLC(), 50001);
        return held;
    }
    size_t writeRequests() const {
        size_t count = 0;
        for (const sim::ReceivedRequest& request : sim_->controller.requests()) {
            count += request.function == 33 ? 1 : 0;
        }
        return count;
    }
    static QString projectPath() { return RobotRaskModel::getInstance()->getCurProjectPath(); }
    static bool writeModule(const QString& thread, const QString& module, const QByteArray& text) {
        QDir().mkpath(projectPath() + "/" + thread);
        QFile file(projectPath() + "/" + thread + "/" + module);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    }

    std::unique_ptr<CaseFolder> folder_;
    ProgramDataModel* model_ = nullptr;
    std::unique_ptr<SimLink> sim_;
};

TEST_F(CodeImages, TheSelectionDecidesWhichFilesReachTheControllerAndWhichBitsAreSynced) {
    struct Case {
        int bits;
        int before;
        bool data;  // the types of Data.json reach the stand-in
        bool io;    // those of IOData.json
        int after;
    };
    const Case cases[] = {
        {1, 0, true, false, 1}, {2, 0, false, true, 2},  {2, 1, false, true, 3},
        {3, 0, true, true, 3},  {-1, 0, true, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bits " << c.bits << " after " << c.before);
        freshImage();
        model_->setVarIsSynced(c.before);
        EXPECT_TRUE(model_->synchronousProgramData(c.bits, false));
        EXPECT_EQ(model_->getVarIsSynced(), c.after);
        const auto held = controllerImage();
        EXPECT_EQ(holds(held->getVarNames(code("Int")), "A"), c.data);
        EXPECT_EQ(holds(held->getVarNames(code("Points")), "P1"), c.data);
        EXPECT_EQ(holds(held->getVarNames(code("DO")), "Y9"), c.io);
        EXPECT_EQ(holds(held->getVarNames(code("DI")), "X1"), c.io);
        EXPECT_EQ(sim_->controller.variableDigest(),
                  Program::md5Hex(model_->varDigestText().toUtf8()).toStdString());
    }

    programtest::LogCapture log;
    sim_->controller.clearRequests();
    EXPECT_TRUE(model_->synchronousProgramData(0, true));
    EXPECT_TRUE(log.contains("[ProgramDataModel::stopRunningThreadProgramData] bits = 0,extend = true"));
    EXPECT_EQ(writeRequests(), 0u);
    EXPECT_EQ(model_->getVarIsSynced(), -1) << "nothing selected, nothing changed";
}

// A type the file no longer holds as an object: Data.json's leaves the image, IOData.json's
// stays with a warning.
TEST_F(CodeImages, ATypeWhoseObjectIsGoneLeavesTheImageOnlyForDataJson) {
    ASSERT_TRUE(model_->synchronousProgramData(-1, false));
    ASSERT_TRUE(holds(image().getVarNames(code("Points")), "P1"));
    ProgramDataModelProbe::varFile(*model_, 0).setValue({"Points"}, QString(), false);
    ProgramDataModelProbe::varFile(*model_, 1).setValue({"DO"}, QString(), false);

    programtest::LogCapture log;
    EXPECT_TRUE(model_->synchronousProgramData(-1, false));
    EXPECT_TRUE(image().getVarNames(code("Points")).empty());
    EXPECT_EQ(image().typeEntry(code("Points")), MurakRobot::TypeEntry{});
    EXPECT_TRUE(log.contains("[ProgramDataModel::syncVariableBaseInfo] isObject false;"));
    const auto held = controllerImage();
    EXPECT_TRUE(held->getVarNames(code("Points")).empty());
    EXPECT_TRUE(holds(held->getVarNames(code("Speed")), "V100"));
    EXPECT_TRUE(holds(held->getVarNames(code("DO")), "Y9")) << "an I/O type is never dropped";
}

// A variable deleted from the project leaves the controller with the next write of its file.
TEST_F(CodeImages, NamesTheModelNoLongerDeclaresLeaveTheImage) {
    ASSERT_TRUE(model_->synchronousProgramData(-1, false));
    ASSERT_TRUE(model_->delVariable("Int", "n", false));
    ASSERT_TRUE(model_->delVariable("DO", "Y9", false));

    ASSERT_TRUE(model_->synchronousProgramData(1, false));
    auto held = controllerImage();
    EXPECT_FALSE(holds(held->getVarNames(code("Int")), "n"));
    EXPECT_TRUE(holds(held->getVarNames(code("Int")), "i"));
    EXPECT_TRUE(holds(held->getVarNames(code("DO")), "Y9")) << "IOData.json was not selected";

    ASSERT_TRUE(model_->synchronousProgramData(2, false));
    held = controllerImage();
    EXPECT_FALSE(holds(held->getVarNames(code("DO")), "Y9"));
    EXPECT_TRUE(holds(held->getVarNames(code("DO")), "Y0"));
}

TEST_F(CodeImages, AnImageTooLargeIsRefusedBeforeAnythingIsWritten) {
    // 2700 points of 60 bytes pass the 155,968 bytes of the image area.
    QVariantList points;
    for (int i = 0; i < 2700; ++i) {
        points << model_->typeDefaultInitValue("Points");
    }
    ASSERT_TRUE(model_->jsonFileInsertVariable("Points", "Pbig", 1, {"2700", "0", "0"}, points, 0));
    sim_->controller.clearRequests();

    programtest::LogCapture log;
    EXPECT_EQ(model_->syncVariableBaseInfo(-1), 50002);
    EXPECT_FALSE(model_->synchronousProgramData(1, false));
    EXPECT_TRUE(log.contains("[ProgramDataModel::synchronousProgramData] Sync Data.json fail.ret = 50002"));
    EXPECT_EQ(model_->getVarIsSynced(), 0);
    EXPECT_EQ(writeRequests(), 0u);
    EXPECT_EQ(sim_->controller.variableDigest(), std::string(32, ' '));
}

// The stand-in refuses the image: the variable step fails, no file counts as synced and the
// controller keeps its old digest (it goes last).
TEST_F(CodeImages, ARefusedImageWriteFailsTheVariablePart) {
    sim_->controller.refuseWrites(136, 22000, 22000, 0);
    programtest::LogCapture log;
    EXPECT_FALSE(model_->synchronousProgramData(-1, false));
    EXPECT_TRUE(log.contains("[ProgramDataModel::synchronousProgramData] Sync Data.json fail.ret = "));
    EXPECT_EQ(model_->getVarIsSynced(), 0);
    EXPECT_EQ(sim_->controller.variableDigest(), std::string(32, ' '));
}

// Threads T1, T2 and T10: the thread table puts T10 (slot 1) before T2 (slot 2) although the
// folders list T2 first. T2's main module Z2 leads its text although A2 is listed first.
class CodeBlocks : public CodeImages {
protected:
    void SetUp() override {
        CodeImages::SetUp();
        ASSERT_EQ(RobotRaskModel::getInstance()->addThreadToJson(projectPath(), {"T10", "0", "0", "1"}),
                  50001);
        ASSERT_TRUE(writeModule("T1", "M1", "Func main()\nEndfunc\n"));
        ASSERT_TRUE(writeModule("T2", "A2", "Func sub()\n  i = 1\nEndfunc\n"));
        ASSERT_TRUE(writeModule("T2", "Z2", "Func main()\nEndfunc"));  // the line is closed in the text
        ASSERT_TRUE(writeModule("T10", "M10", "Func work()\nEndfunc\n"));
        ASSERT_TRUE(writeModule("T10", kLongModule, "Func work2()\nEndfunc\n"));
    }
    static constexpr const char* kLongModule = "M234567890123456789012";  // 22 bytes
};

TEST_F(CodeBlocks, ThreadsTakeTheirThreadTableSlotsWithTheirModuleTables) {
    EXPECT_FALSE(model_->buildCodeImages()) << "the stand-in starts with a blank code digest";
    EXPECT_EQ(model_->getThreadIndex("T1"), 0);
    EXPECT_EQ(model_->getThreadIndex("T10"), 1);
    EXPECT_EQ(model_->getThreadIndex("T2"), 2);
    ASSERT_EQ(image().SyncCodeToPLC(), 50001);

    Program held;
    ASSERT_EQ(held.loadCodeFromPLC(), 50001);
    QStringList threads;
    held.getThreadNames(threads);
    EXPECT_EQ(threads, QStringList({"T1", "T10", "T2"}));
    QStringList modules;
    held.getModuleNames("T2", modules);
    EXPECT_EQ(modules, QStringList({"Z2", "A2"}));
    struct Row {
        const char* thread;
        const char* module;
        int slot;
        int first;
        int last;
    };
    const Row rows[] = {
        {"T1", "M1", 0, 0, 1},
        {"T2", "Z2", 2, 0, 1},
        {"T2", "A2", 2, 2, 4},
        {"T10", "M10", 1, 0, 1},
        {"T10", "M2345678901234567890", 1, 2, 3},  // the name's first 20 bytes
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.thread) + "/" + r.module);
        int slot = -1;
        int first = -1;
        int last = -1;
        ASSERT_TRUE(held.findModule(r.thread, r.module, slot, first, last));
        EXPECT_EQ(slot, r.slot);
        EXPECT_EQ(first, r.first);
        EXPECT_EQ(last, r.last);
    }
    QByteArray text;
    ASSERT_TRUE(held.getModuleCode("T2", "A2", text));
    EXPECT_EQ(text, QByteArray("Func sub()\n  i = 1\nEndfunc\n"));
    std::uint16_t type = 9;
    std::uint16_t runTime = 9;
    std::uint16_t enable = 9;
    ASSERT_TRUE(held.getThreadInfo("T10", type, runTime, enable));
    EXPECT_EQ(type, 0);
    EXPECT_EQ(runTime, 0);
    EXPECT_EQ(enable, 1);

    EXPECT_TRUE(model_->buildCodeImages()) << "the controller holds exactly this code";
    ASSERT_TRUE(writeModule("T2", "A2", "Func sub()\n  i = 2\nEndfunc\n"));
    EXPECT_FALSE(model_->buildCodeImages());
}

// A thread with more modules than its header holds: its block stays empty, the threads behind
// it keep their slots, and the code never counts as held.
TEST_F(CodeBlocks, AThreadThatDoesNotFitKeepsTheOthersInTheirSlots) {
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(writeModule("T10", QString("S%1").arg(i), "Func s()\nEndfunc\n"));
    }
    programtest::LogCapture log;
    EXPECT_FALSE(model_->buildCodeImages());
    EXPECT_TRUE(log.contains("[ProgramDataModel::buildCodeImages] thread T10 does not fit its code block"));
    ASSERT_EQ(image().SyncCodeToPLC(), 50001);
    EXPECT_FALSE(model_->buildCodeImages()) << "T10's code is not at the controller";

    Program held;
    ASSERT_EQ(held.loadCodeFromPLC(), 50001);
    QStringList threads;
    held.getThreadNames(threads);
    EXPECT_EQ(threads, QStringList({"T1", "T2"}));
    int slot = -1;
    int first = -1;
    int last = -1;
    ASSERT_TRUE(held.findModule("T2", "A2", slot, first, last));
    EXPECT_EQ(slot, 2);
}

TEST_F(CodeBlocks, HeldOnlyWithTheCodeDigestAndBothVariableBits) {
    model_->buildCodeImages();
    ASSERT_EQ(image().SyncCodeToPLC(), 50001);
    struct Case {
        int varIsSynced;
        bool held;
    };
    const Case cases[] = {{-1, true}, {3, true}, {7, true}, {1, false}, {2, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.varIsSynced);
        model_->setCodeSynch(false);
        model_->setVarIsSynced(c.varIsSynced);
        model_->updateCodeSynch();
        EXPECT_EQ(model_->getProjectSynch(), c.held);
    }

    model_->setCodeSynch(true);
    ASSERT_TRUE(writeModule("T1", "M1", "Func main()\n  i = 3\nEndfunc\n"));
    model_->updateCodeSynch();
    EXPECT_FALSE(model_->getProjectSynch()) << "the controller's code differs now";
    EXPECT_EQ(model_->getVarIsSynced(), -1);
}

}  // namespace

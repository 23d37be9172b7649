// Loading the open project back from the controller-sim: which code blocks replace the thread
// folders, what a refused or failed load leaves, the variable files, the signals and the
// question with its scheduled load.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "../filesizelimit.h"
#include "../recordedbox.h"
#include "app/core/globaltimermodel.h"
#include "app/core/projectwatcher.h"
#include "modelfixture.h"
#include "modelprobe.h"
#include "program/image/program.h"
#include "program/image/programlayout.h"
#include "simlink.h"

namespace {

struct BlockModule {
    const char* name;
    int firstLine;
    int lastLine;
};

// One thread's code block as the controller holds it: header, text, zero byte.
struct Block {
    int slot;
    QByteArray name;
    int type;
    int runTime;
    std::vector<BlockModule> modules;
    QByteArray text;
};

std::vector<uint8_t> blockBytes(const Block& block) {
    MurakRobot::CodeBlockHeader header;
    header.name = block.name;
    header.blockSize = MurakRobot::ProgramArea::kCodeHeaderBytes + block.text.size();
    header.enable = 1;
    header.type = static_cast<std::uint16_t>(block.type);
    header.runTime = static_cast<std::uint16_t>(block.runTime);
    header.lineCount = static_cast<std::uint16_t>(block.text.count('\n'));
    for (std::size_t i = 0; i < block.modules.size(); ++i) {
        header.modules[i] = {QString::fromUtf8(block.modules[i].name),
                             static_cast<std::uint16_t>(block.modules[i].firstLine),
                             static_cast<std::uint16_t>(block.modules[i].lastLine)};
    }
    const auto record = header.toRecord();
    // Sized once, the text's end zero: GCC 12 misreads an insert behind the record as a write out
    // of bounds.
    std::vector<uint8_t> bytes(record.size() + static_cast<std::size_t>(block.text.size()) + 1, 0);
    std::copy(block.text.begin(), block.text.end(), std::copy(record.begin(), record.end(), bytes.begin()));
    return bytes;
}

const QByteArray kMainText = "Func main()\nEndfunc\n";
const QByteArray kTwoModules = "Func main()\nEndfunc\nFunc work()\nEndfunc\n";
// A name the controller's bytes hold that reads back as another (no UTF-8).
const QByteArray kBadName = "\xff\xfeT";

Block motionThread(int slot, const char* name, const char* module = "Main") {
    return {slot, name, 1, 1, {{module, 0, 1}}, kMainText};
}

// The process-wide model over project1 (T1 with M1), a stand-in linked, and the message box's
// two sinks recorded.
class LoadBackTest : public ModelFixture {
protected:
    LoadBackTest() { singleton_ = true; }
    void SetUp() override {
        ASSERT_TRUE(sim_.connected);
        ModelFixture::SetUp();
        box_ = std::make_unique<RecordedBox>();
    }
    void TearDown() override {
        box_.reset();
        ModelFixture::TearDown();
        // The next test starts from a pendant that holds nothing of this controller.
        delete MurakRobot::Program::getInstance();
        MurakRobot::Program::resetInstance();
    }

    void seed(const std::vector<Block>& blocks) {
        for (const Block& block : blocks) {
            ASSERT_TRUE(sim_.controller.seedCodeBlock(block.slot, blockBytes(block)));
        }
    }
    // "thread/module" of every module file below the project folder, in order.
    QStringList layout() const {
        QStringList entries;
        RobotRaskModel* store = RobotRaskModel::getInstance();
        for (const QString& thread : store->listSubDirs(projectPath())) {
            for (const QString& module : store->listFiles(projectPath() + "/" + thread)) {
                entries << thread + "/" + module;
            }
        }
        return entries;
    }
    QByteArray fileBytes(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QString ioDataPath() const { return dir_.path() + "/project/IOData.json"; }
    void tick() {
        emit GlobalTimerModel::getInstance()->timer100_signals();
        QCoreApplication::processEvents();
    }

    // The messages without actions, and those with (questions, notices of work under way).
    std::vector<RecordedBox::Message> tips() const { return box_->fromSink(false); }
    std::vector<RecordedBox::Message> dialogs() const { return box_->fromSink(true); }

    SimLink sim_;
    std::unique_ptr<RecordedBox> box_;
};

TEST_F(LoadBackTest, NothingSelectedDoesNothing) {
    sim_.controller.clearRequests();
    EXPECT_EQ(model_->loadProject(0, false), 50001);
    EXPECT_EQ(model_->loadProject(0, true), 50001);
    tick();
    EXPECT_TRUE(tips().empty());
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(sim_.controller.requests().empty());
    EXPECT_EQ(layout(), QStringList{"T1/M1"});
}

TEST_F(LoadBackTest, AControllerWithoutThreadsLeavesTheFoldersAlone) {
    QSignalSpy loaded(model_.get(), &ProgramDataModel::projectLoad);
    EXPECT_EQ(model_->loadCode(), 52100);
    EXPECT_EQ(model_->loadProject(-1, false), 52100);
    EXPECT_EQ(layout(), QStringList{"T1/M1"});
    EXPECT_EQ(fileBytes(projectPath() + "/T1/M1"), kMainText);
    EXPECT_TRUE(model_->projectWatcher()->watchedFiles().contains(projectPath() + "/T1/M1"))
        << "watched again after the failure";
    EXPECT_EQ(loaded.count(), 0);
}

// A refused block read ends the load with the read's code before anything is deleted.
TEST_F(LoadBackTest, ARefusedBlockReadDeletesNothing) {
    seed({motionThread(0, "Weld")});
    sim_.controller.refuseReads(136, 100000, 199999, 0);
    EXPECT_EQ(model_->loadProject(-1, false), 50102);
    EXPECT_EQ(layout(), QStringList{"T1/M1"});
    EXPECT_EQ(fileBytes(projectPath() + "/T1/M1"), kMainText);
}

struct CodeCase {
    const char* what;
    std::vector<Block> blocks;
    int result;
    QStringList layout;              // empty: the project as it was (T1/M1)
    const char* variable = nullptr;  // a variable's name registered before
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.what;
}

class LoadCodeCases : public LoadBackTest, public ::testing::WithParamInterface<CodeCase> {};

// Every readable thread is checked as creating it would check it before the project's threads
// go; a header that cannot be read is skipped, and the last thread or module decides the result.
TEST_P(LoadCodeCases, ReplacesTheThreadsOnlyWhenEveryThreadCanBeCreated) {
    const CodeCase& c = GetParam();
    if (c.variable != nullptr) {
        ProgramDataModelProbe::globalNames(*model_).insert(c.variable);
    }
    seed(c.blocks);
    EXPECT_EQ(model_->loadCode(), c.result);
    const QStringList expected = c.layout.isEmpty() ? QStringList{"T1/M1"} : c.layout;
    EXPECT_EQ(layout(), expected);
    if (c.layout.isEmpty()) {
        EXPECT_EQ(fileBytes(projectPath() + "/T1/M1"), kMainText);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LoadBack, LoadCodeCases,
    ::testing::Values(
        CodeCase{"a bad header then a good one",
                 {motionThread(0, kBadName), motionThread(1, "Weld")},
                 50001,
                 {"Weld/Main"}},
        CodeCase{"a good one then a bad header",
                 {motionThread(0, "Weld"), motionThread(1, kBadName)},
                 52101,
                 {"Weld/Main"}},
        CodeCase{"no header readable", {motionThread(0, kBadName)}, 52101, {}},
        CodeCase{"the project's own names come back", {motionThread(0, "T1", "M1")}, 50001, {"T1/M1"}},
        CodeCase{"two threads, two modules",
                 {motionThread(0, "Weld"), {1, "Aux", 0, 0, {{"A1", 0, 1}, {"A2", 2, 3}}, kTwoModules}},
                 50001,
                 {"Aux/A1", "Aux/A2", "Weld/Main"}},
        // A module whose lines lie past its block is a damaged area: nothing is loaded.
        CodeCase{"an unreadable module last",
                 {{0, "Weld", 1, 1, {{"Main", 0, 1}, {"Gone", 4, 9}}, kTwoModules}},
                 52103,
                 {}},
        // A module without text ends the line before it starts, also as the block's first.
        CodeCase{"an empty module first",
                 {{0, "Weld", 1, 1, {{"Empty", 0, 65535}, {"Main", 0, 1}}, kMainText}},
                 50001,
                 {"Weld/Empty", "Weld/Main"}},
        CodeCase{"an empty module last",
                 {{0, "Weld", 1, 1, {{"Main", 0, 1}, {"Empty", 2, 1}}, kMainText}},
                 50001,
                 {"Weld/Empty", "Weld/Main"}},
        CodeCase{"a thread of empty modules only",
                 {{0, "Weld", 1, 1, {{"Empty", 0, 65535}, {"Other", 0, 65535}}, ""}},
                 50001,
                 {"Weld/Empty", "Weld/Other"}},
        CodeCase{"an empty module past the block",
                 {{0, "Weld", 1, 1, {{"Main", 0, 1}, {"Gone", 3, 2}}, kMainText}},
                 52103,
                 {}},
        CodeCase{"two motion threads", {motionThread(0, "Weld"), motionThread(1, "Cut", "Other")}, 50668, {}},
        CodeCase{"a motion thread run at boot", {{0, "Weld", 1, 0, {{"Main", 0, 1}}, kMainText}}, 50668, {}},
        CodeCase{"a thread name no identifier", {motionThread(0, "9T")}, 52027, {}},
        CodeCase{"a thread named like a variable", {motionThread(0, "Counter")}, 52028, {}, "Counter"},
        CodeCase{"a thread named like the project", {motionThread(0, "project1")}, 52028, {}},
        CodeCase{"a module beginning with main", {motionThread(0, "Weld", "mainPart")}, 52026, {}},
        CodeCase{"a module named like a thread",
                 {motionThread(0, "Weld"), {1, "Aux", 0, 0, {{"Weld", 0, 1}}, kMainText}},
                 52028,
                 {}}));

TEST_F(LoadBackTest, LoadedThreadsGetTheirTextAndSettings) {
    seed({motionThread(0, "Weld"), {1, "Aux", 2, 30, {{"A1", 0, 1}, {"A2", 2, 3}}, kTwoModules}});
    ASSERT_EQ(model_->loadCode(), 50001);
    EXPECT_EQ(fileBytes(projectPath() + "/Aux/A1"), "Func main()\nEndfunc\n");
    EXPECT_EQ(fileBytes(projectPath() + "/Aux/A2"), "Func work()\nEndfunc\n");
    QVector<QStringList> rows;
    RobotRaskModel::getInstance()->getThreadInfoList(rows);
    const QVector<QStringList> expected{{"Aux", "2", "30", "1"}, {"Weld", "1", "1", "1"}};
    EXPECT_EQ(rows, expected) << "T1 left the thread table";
    EXPECT_EQ(model_->getProjectCode()->getThreadNames(), (QStringList{"Weld", "Aux"})) << "in slot order";
}

// Code alone: no variable image read, no variable file rewritten, but the digest of the variables
// held is written where the controller's differs; the project is compiled.
TEST_F(LoadBackTest, CodeOnlyKeepsTheVariableFilesButWritesTheirDigest) {
    seed({motionThread(0, "Weld")});
    ASSERT_TRUE(sim_.controller.setProgramDigests(std::string(32, 'x'), std::string(32, 'y')));
    const QByteArray data = fileBytes(projectPath() + "/Data.json");
    const QByteArray ioData = fileBytes(ioDataPath());
    QSignalSpy loaded(model_.get(), &ProgramDataModel::projectLoad);
    QSignalSpy io(model_.get(), &ProgramDataModel::forceUpdateIO);
    QSignalSpy compiled(model_.get(), &ProgramDataModel::compileDone);
    QSignalSpy renamed(RobotRaskModel::getInstance(), &RobotRaskModel::changeProjetcName);
    sim_.controller.clearRequests();

    ASSERT_EQ(model_->loadProject(1, false), 50001);
    for (const sim::ReceivedRequest& request : sim_.controller.requests()) {
        EXPECT_FALSE(request.area == 136 && request.address >= 21998 && request.address < 99984)
            << "read of the variable image at " << request.address;
    }
    EXPECT_EQ(fileBytes(projectPath() + "/Data.json"), data);
    EXPECT_EQ(fileBytes(ioDataPath()), ioData);
    EXPECT_EQ(QString::fromStdString(sim_.controller.variableDigest()),
              MurakRobot::Program::md5Hex(model_->varDigestText().toUtf8()));
    EXPECT_EQ(layout(), QStringList{"Weld/Main"});
    EXPECT_EQ(compiled.count(), 1);
    EXPECT_EQ(io.count(), 0);
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.at(0).at(0).toInt(), 1);
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toString(), "project1");
}

// IOData.json alone: the controller's image read and that file rewritten, the I/O pages told, no
// compile, bit 1 of the variable state set.
TEST_F(LoadBackTest, IODataAloneRewritesThatFileWithoutACompile) {
    const QByteArray data = fileBytes(projectPath() + "/Data.json");
    const QByteArray ioData = fileBytes(ioDataPath());
    QSignalSpy io(model_.get(), &ProgramDataModel::forceUpdateIO);
    QSignalSpy compiled(model_.get(), &ProgramDataModel::compileDone);
    model_->setVarIsSynced(0);
    ASSERT_EQ(model_->loadProject(4, false), 50001);
    EXPECT_EQ(fileBytes(projectPath() + "/Data.json"), data);
    EXPECT_NE(fileBytes(ioDataPath()), ioData) << "the stand-in's X and Y signals";
    EXPECT_EQ(model_->getVarIsSynced() & 3, 2);
    EXPECT_EQ(io.count(), 1);
    EXPECT_EQ(compiled.count(), 0);
    EXPECT_EQ(layout(), QStringList{"T1/M1"});
}

// The download's images of a compiled project written to the stand-in, the project then edited:
// loading everything back restores its module files, and the compile finds it held.
TEST_F(LoadBackTest, AFullLoadOfWhatWasSentRestoresTheProjectAndItIsHeld) {
    ASSERT_EQ(RobotRaskModel::getInstance()->addThreadToJson(projectPath(), {"T1", "1", "1", "1"}), 50001);
    ASSERT_TRUE(
        writeFile(projectPath() + "/T1/M2", "Func work()\nCall sub();\nEndfunc\nFunc sub()\nEndfunc\n"));
    model_->setCodeChange(true);
    ASSERT_TRUE(model_->compileCode(0));
    const QByteArray m1 = fileBytes(projectPath() + "/T1/M1");
    const QByteArray m2 = fileBytes(projectPath() + "/T1/M2");
    ASSERT_NE(m2.indexOf("    Call sub();"), -1) << "formatted by the compile";
    model_->buildCodeImages();
    ASSERT_EQ(MurakRobot::Program::getInstance()->SyncCodeToPLC(), 50001);
    ASSERT_EQ(model_->syncVariableBaseInfo(-1), 50001);

    ASSERT_TRUE(QFile::remove(projectPath() + "/T1/M2"));
    ASSERT_TRUE(writeFile(projectPath() + "/T1/M1", "Func main()\nWait 1;\nEndfunc\n"));
    QSignalSpy loaded(model_.get(), &ProgramDataModel::projectLoad);
    QSignalSpy io(model_.get(), &ProgramDataModel::forceUpdateIO);
    ASSERT_EQ(model_->loadProject(-1, false), 50001);
    EXPECT_EQ(layout(), (QStringList{"T1/M1", "T1/M2"}));
    EXPECT_EQ(fileBytes(projectPath() + "/T1/M1"), m1);
    EXPECT_EQ(fileBytes(projectPath() + "/T1/M2"), m2);
    EXPECT_TRUE(model_->getProjectSynch());
    EXPECT_FALSE(model_->getCodeChange());
    EXPECT_EQ(model_->getVarIsSynced(), -1);
    EXPECT_EQ(io.count(), 1);
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.at(0).at(0).toInt(), -1);
}

// A load of both variable files asks the size word once, and what it reckoned beforehand is what
// it moved: the notice's figure stands at 100 % when the load is done.
TEST_F(LoadBackTest, ALoadReadsTheSizeWordOnceAndItsFigureEndsWhole) {
    ASSERT_EQ(model_->syncVariableBaseInfo(-1), 50001);
    int figure = -2;
    QObject::connect(model_.get(), &ProgramDataModel::projectLoad, model_.get(), [this, &figure](int) {
        const auto progress = model_->transferProgress();
        figure = progress != nullptr ? progress->percent() : -3;
    });
    sim_.controller.clearRequests();

    ASSERT_EQ(model_->loadProject(6, false), 50001);
    int sizeWordReads = 0;
    for (const sim::ReceivedRequest& request : sim_.controller.requests()) {
        sizeWordReads += request.area == MurakRobot::ProgramArea::kArea &&
                         request.address == MurakRobot::ProgramArea::kSizeWordRegister;
    }
    EXPECT_EQ(sizeWordReads, 1);
    EXPECT_EQ(figure, 100);
}

QMap<QString, QByteArray> filesBelow(const QString& folder);

// A module made empty (as the new-module button makes it), beside others and as the thread's last:
// downloaded and loaded back, each comes back with its own text, the empty ones empty.
TEST_F(LoadBackTest, AnEmptyModuleGoesDownAndComesBackEmpty) {
    const struct {
        const char* what;
        QList<QPair<QString, QByteArray>> modules;  // beside the main module M1
    } cases[] = {
        {"an empty module last", {{"Module2", ""}}},
        {"an empty module between two", {{"A2", ""}, {"B3", "Func work()\nEndfunc\n"}}},
        {"two empty modules", {{"C2", ""}, {"D3", ""}}},  // names of their own: the model keeps those made
    };
    RobotRaskModel* store = RobotRaskModel::getInstance();
    ASSERT_EQ(store->addThreadToJson(projectPath(), {"T1", "1", "1", "1"}), 50001);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& module : store->listFiles(projectPath() + "/T1")) {
            if (module != "M1") {
                ASSERT_TRUE(QFile::remove(projectPath() + "/T1/" + module));
            }
        }
        for (const auto& module : c.modules) {
            if (module.second.isEmpty()) {
                ASSERT_EQ(store->createModule(projectPath() + "/T1", "T1", module.first, QString(), true),
                          50001);
            } else {
                ASSERT_TRUE(writeFile(projectPath() + "/T1/" + module.first, module.second));
            }
        }
        model_->setCodeChange(true);
        ASSERT_TRUE(model_->compileCode(0)) << "an empty module compiles as made";
        const QMap<QString, QByteArray> sent = filesBelow(projectPath() + "/T1");
        model_->buildCodeImages();
        ASSERT_EQ(MurakRobot::Program::getInstance()->SyncCodeToPLC(), 50001);
        ASSERT_EQ(model_->syncVariableBaseInfo(-1), 50001);

        ASSERT_TRUE(writeFile(projectPath() + "/T1/M1", "Func main()\nWait 1;\nEndfunc\n"));
        box_->forget();
        ASSERT_EQ(model_->loadProject(-1, false), 50001);
        EXPECT_EQ(filesBelow(projectPath() + "/T1"), sent);
        EXPECT_TRUE(tips().empty()) << tips()[0].text.toStdString();
        EXPECT_TRUE(model_->getProjectSynch());
    }
}

// A refused module is named in the operator's language with what to do, without line numbers.
TEST_F(LoadBackTest, ARefusedModuleIsNamedInTheOperatorsLanguage) {
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QString(TOLVANE_PROGRAM_DIR) + "/Tolvane_zh_CN.qm"));
    const struct {
        const char* what;
        QTranslator* translator;
        QString fault;
    } cases[] = {
        {"English", nullptr,
         "LoadProjectFail\nThe controller's program area is damaged: module A2 of thread Aux is damaged; "
         "download the project again"},
        {"Chinese", &chinese,
         QString::fromUtf8("加载工程失败\n控制器的程序区已损坏：线程 Aux 的模块 A2 已损坏，请重新下载工程")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.translator != nullptr) {
            ASSERT_TRUE(QCoreApplication::installTranslator(c.translator));
        }
        seed({motionThread(0, "Weld"), {1, "Aux", 0, 0, {{"A1", 0, 1}, {"A2", 2, 40}}, kTwoModules}});
        box_->forget();
        ASSERT_EQ(model_->loadProject(-1, true), 50001);
        tick();
        if (c.translator != nullptr) {
            QCoreApplication::removeTranslator(c.translator);
        }
        ASSERT_EQ(tips().size(), 1u);
        EXPECT_EQ(tips()[0].text, c.fault);
        EXPECT_EQ(layout(), QStringList{"T1/M1"});
    }
}

// Every file below the program folder with its bytes.
QMap<QString, QByteArray> filesBelow(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

// The program area checked whole before anything is written: headers that lie about their text,
// module lines past the block and a variable image that does not fill its size word are refused,
// the project byte for byte as it was, and the operator told what is wrong.
TEST_F(LoadBackTest, ADamagedProgramAreaIsRefusedWithTheProjectAsItWas) {
    const std::vector<uint16_t> sizeWord = sim_.controller.registers(136, 21998, 2);
    ASSERT_EQ(sizeWord.size(), 2u);
    const uint32_t imageSize = sizeWord[0] | (uint32_t(sizeWord[1]) << 16);
    std::vector<uint8_t> image;
    for (uint16_t word : sim_.controller.registers(136, 22000, (imageSize + 1) / 2)) {
        image.push_back(uint8_t(word & 0xFF));
        image.push_back(uint8_t(word >> 8));
    }
    image.resize(imageSize);
    const struct {
        const char* what;
        std::function<void()> damage;
        int result;
        const char* fault;
    } rows[] = {
        {"a block size past its text",
         [&] {
             std::vector<uint8_t> block = blockBytes(motionThread(0, "Weld"));
             block[20] = uint8_t(block[20] + 100);  // the size word of the header, low byte
             ASSERT_TRUE(sim_.controller.seedCodeBlock(0, block));
         },
         52101, "thread Weld is damaged; download the project again"},
        {"a block size outside its block",
         [&] {
             std::vector<uint8_t> block = blockBytes(motionThread(0, "Weld"));
             block[22] = 0x01;  // 65536 and more
             ASSERT_TRUE(sim_.controller.seedCodeBlock(0, block));
         },
         52101, "thread Weld is damaged; download the project again"},
        {"module lines past the block",
         [&] {
             seed({motionThread(0, "Weld"), {1, "Aux", 0, 0, {{"A1", 0, 1}, {"A2", 2, 40}}, kTwoModules}});
         },
         52103, "module A2 of thread Aux is damaged; download the project again"},
        {"a size word that cuts the last record",
         [&] {
             seed({motionThread(0, "Weld")});
             ASSERT_TRUE(sim_.controller.seedVariableImage(image, imageSize - 8));
         },
         50002, "the program data in the controller is damaged; download the project again"},
        {"a size word past the records",
         [&] {
             seed({motionThread(0, "Weld")});
             ASSERT_TRUE(sim_.controller.seedVariableImage(image, imageSize + 60));
         },
         50002, "the program data in the controller is damaged; download the project again"},
        {"a variable image with records past its type table",
         [&] {
             seed({motionThread(0, "Weld")});
             std::vector<uint8_t> longer = image;
             longer.insert(longer.end(), 8, 0);
             ASSERT_TRUE(sim_.controller.seedVariableImage(longer));
         },
         50002, "the program data in the controller is damaged; download the project again"},
        {"a variable image that fails its digest",
         [&] {
             seed({motionThread(0, "Weld")});
             ASSERT_TRUE(sim_.controller.setProgramDigests(std::string(32, 'x'), std::string(32, ' ')));
         },
         50002,
         "the program data in the controller is not the one downloaded last; download the project again"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(sim_.controller.seedVariableImage(image));
        ASSERT_TRUE(sim_.controller.setProgramDigests(std::string(32, ' '), std::string(32, ' ')));
        for (int slot = 0; slot < 5; ++slot) {
            ASSERT_TRUE(sim_.controller.seedCodeBlock(slot, std::vector<uint8_t>(280, 0)));
        }
        row.damage();
        const QMap<QString, QByteArray> before = filesBelow(dir_.path());
        EXPECT_EQ(model_->loadProject(-1, false), row.result);
        EXPECT_EQ(filesBelow(dir_.path()), before);
        EXPECT_EQ(layout(), QStringList{"T1/M1"});

        box_->forget();
        ASSERT_EQ(model_->loadProject(-1, true), 50001);
        tick();
        ASSERT_EQ(tips().size(), 1u);
        EXPECT_TRUE(tips()[0].text.startsWith("LoadProjectFail\nThe controller's program area is damaged: "))
            << tips()[0].text.toStdString();
        EXPECT_TRUE(tips()[0].text.contains(row.fault)) << tips()[0].text.toStdString();
        EXPECT_EQ(filesBelow(dir_.path()), before);
    }
}

// A load that runs out of space leaves the project, its variable files and IOData.json as they
// were; with room again the same load goes through.
TEST_F(LoadBackTest, ALoadOntoAFullDiskChangesNothing) {
    const QByteArray big = QByteArray("Func main()\n") +
                           QByteArray("    // ").append(QByteArray(70, 'x')).append('\n').repeated(300) +
                           "Endfunc\n";
    seed({{0, "Weld", 1, 1, {{"Main", 0, 301}}, big},
          {1, "Aux", 0, 0, {{"A1", 0, 1}, {"A2", 2, 3}}, kTwoModules}});
    const QMap<QString, QByteArray> before = filesBelow(dir_.path());
    for (const int bits : {-1, 1}) {
        SCOPED_TRACE(bits);
        int result = 0;
        {
            FileSizeLimit full(4096);
            result = model_->loadProject(bits, false);
        }
        EXPECT_NE(result, 50001);
        EXPECT_EQ(filesBelow(dir_.path()), before);
        EXPECT_EQ(layout(), QStringList{"T1/M1"});
        EXPECT_EQ(model_->getProjectCode()->getThreadNames(), QStringList{"T1"});
    }
    ASSERT_EQ(model_->loadProject(-1, false), 50001);
    EXPECT_EQ(layout(), (QStringList{"Aux/A1", "Aux/A2", "Weld/Main"}));
    EXPECT_EQ(fileBytes(projectPath() + "/Weld/Main"), big);
    for (const QString& name :
         QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        EXPECT_FALSE(name.startsWith('.')) << "left beside the root: " << name.toStdString();
    }
}

TEST_F(LoadBackTest, AffirmWithAVariableImageLoadsOnTheNextTick) {
    seed({motionThread(0, "Weld")});
    QSignalSpy loaded(model_.get(), &ProgramDataModel::projectLoad);
    model_->askLoadProject();
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0].kind, 3);
    EXPECT_EQ(dialogs()[0].title, "LoadProject");
    EXPECT_EQ(dialogs()[0].text, "Do you want to LoadProject?");
    EXPECT_EQ(dialogs()[0].cancelText, "cancel");
    EXPECT_EQ(dialogs()[0].affirmText, "affirm");
    ASSERT_TRUE(dialogs()[0].affirm);

    ASSERT_TRUE(box_->answer(true));
    ASSERT_EQ(dialogs().size(), 2u);
    EXPECT_EQ(dialogs()[1].kind, 3);
    EXPECT_EQ(dialogs()[1].text, "Project is loading......");
    EXPECT_TRUE(dialogs()[1].cancelText.isEmpty() && dialogs()[1].affirmText.isEmpty());
    EXPECT_EQ(box_->pending(), QStringList{"3|Project is loading......"});
    EXPECT_EQ(layout(), QStringList{"T1/M1"}) << "nothing before the tick";

    emit GlobalTimerModel::getInstance()->timer100_signals();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 20000);
    EXPECT_EQ(loaded.at(0).at(0).toInt(), -1);
    EXPECT_EQ(layout(), QStringList{"Weld/Main"});
    EXPECT_TRUE(box_->pending().isEmpty()) << "the notice went when the load was over";
    EXPECT_TRUE(tips().empty());
    tick();
    EXPECT_EQ(loaded.count(), 1) << "one tick, one load";
}

TEST_F(LoadBackTest, AffirmWithoutAVariableImageShowsTheFailure) {
    seed({motionThread(0, "Weld")});
    ASSERT_TRUE(sim_.controller.seedVariableImage({}, 0));
    model_->askLoadProject();
    ASSERT_EQ(dialogs().size(), 1u);
    ASSERT_TRUE(box_->answer(true));
    tick();
    EXPECT_EQ(dialogs().size(), 1u) << "no load scheduled";
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0].kind, 5);
    EXPECT_EQ(tips()[0].title, "LoadProject");
    EXPECT_EQ(tips()[0].text, "LoadProjectFail");
    EXPECT_EQ(tips()[0].affirmText, "affirm");
    EXPECT_EQ(layout(), QStringList{"T1/M1"});
}

// A scheduled load takes only its own connection of the tick: another one keeps its tick. When it
// fails its notice goes and its failure shows once; what the operator has open meanwhile stays.
TEST_F(LoadBackTest, AScheduledLoadThatFailsClosesItsNoticeAndShowsItsFailureOnce) {
    QSignalSpy loaded(model_.get(), &ProgramDataModel::projectLoad);
    int otherTicks = 0;
    QObject::connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer100_signals, model_.get(),
                     [&otherTicks] { ++otherTicks; });
    bool cancelled = false;
    EXPECT_EQ(model_->loadProject(-1, true), 50001);
    RobotRaskModel::showDialog(
        4, "elsewhere", "an operator's question", [&cancelled] { cancelled = true; }, [] {}, "cancel",
        "affirm");
    emit GlobalTimerModel::getInstance()->timer100_signals();
    QTRY_COMPARE_WITH_TIMEOUT(tips().size(), 1u, 20000);
    tick();
    EXPECT_EQ(tips().size(), 1u) << "one tick, one load";
    EXPECT_EQ(otherTicks, 2) << "the other connection kept its ticks";
    EXPECT_EQ(tips()[0].kind, 5);
    EXPECT_EQ(tips()[0].text, "LoadProjectFail");
    EXPECT_EQ(tips()[0].affirmText, "ok");
    EXPECT_EQ(box_->pending(), (QStringList{"4|an operator's question", "5|LoadProjectFail"}));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_EQ(layout(), QStringList{"T1/M1"});
}

}  // namespace

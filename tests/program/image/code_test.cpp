// The code area: blocks, digest, run settings and reading the blocks back.
#include <gtest/gtest.h>

#include <cstring>

#include "fixture.h"

namespace programtest {
namespace {

using MurakRobot::ModuleEntry;
using MurakRobot::Program;
using MurakRobot::ThreadSyncInfo;

// Register of slot 0's block in area 136. Slot n starts at 100000 + n * 20000, so slot 2 is at
// 140000. The digest's 32 bytes fill the 16 registers just below, 99984 to 99999.
constexpr uint32_t kBlock0 = 100000;

std::vector<ModuleEntry> modules(std::initializer_list<ModuleEntry> list) {
    return std::vector<ModuleEntry>(list);
}

// Two threads: main with modules m1 (lines 0-1) and m2 (2-4), and t2 with one module.
void twoThreads(Program& program) {
    program.clearCode();
    // After the name come slot, type, run time and enable flag, while the header stores enable
    // first. main has 1 for both enable and type, so only t2, with 0 and 2, shows a mix-up of the
    // two. A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(
        program.setCodeEntry("main", 0, 1, 10, 1, modules({{"m1", 0, 1}, {"m2", 2, 4}}), "a\nb\nc\nd\ne\n"),
        50001);
    ASSERT_EQ(program.setCodeEntry("t2", 1, 2, 20, 0, modules({{"only", 0, 0}}), "x\n"), 50001);
}

std::vector<uint32_t> writeAddresses(const std::vector<sim::ReceivedRequest>& writes) {
    std::vector<uint32_t> out;
    for (const auto& w : writes) {
        out.push_back(w.address);
    }
    return out;
}

TEST(CodeBlocks, HeadersAndBlocks) {
    Program program;
    twoThreads(program);
    const std::vector<QByteArray> blocks = program.buildCodeBlocks();
    ASSERT_EQ(blocks.size(), 5u);
    const QByteArray& first = blocks[0];
    // The header takes 280 bytes: 40 bytes of fields and ten module entries of 24. Ten text bytes
    // and one zero follow, which makes 291, while the size field holds 290 because it leaves the
    // zero out.
    ASSERT_EQ(first.size(), 280 + 10 + 1);
    EXPECT_EQ(first.left(5), QByteArray("main\0", 5));
    EXPECT_EQ(MurakRobot::linkbytes::u32At(first.constData() + 20), 290u) << "block size";
    EXPECT_EQ(first.mid(24, 8), QByteArray(8, '\0'));
    EXPECT_EQ(first.mid(32, 8), hex("0100 0100 0a00 0500")) << "enable, type, runTime, lines";
    EXPECT_EQ(first.mid(40, 24), QByteArray("m1") + QByteArray(18, '\0') + hex("0000 0100"));
    EXPECT_EQ(first.mid(64, 24), QByteArray("m2") + QByteArray(18, '\0') + hex("0200 0400"));
    EXPECT_EQ(first.mid(88, 192), QByteArray(192, '\0')) << "entries after the last module";
    EXPECT_EQ(first.mid(280), QByteArray("a\nb\nc\nd\ne\n\0", 11));
    // Slots without a thread still give a block, a zeroed header with no text, so a sync
    // overwrites whatever an earlier program left in their headers.
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(blocks[i], QByteArray(280, '\0')) << i;
    }

    program.clearCode();
    ASSERT_EQ(program.setCodeEntry("A", 0, 0, 0, 1, {}, "A"), 50001);
    ASSERT_EQ(program.setCodeEntry("B", 1, 0, 0, 1, {}, "B"), 50001);
    ASSERT_EQ(program.setCodeEntry("t", 2, 0, 0, 1, {}, "one\ntwo\nthree\n"), 50001);
    QString name;
    EXPECT_TRUE(program.getThreadName(2, name));
    EXPECT_EQ(name, QString("t"));
    EXPECT_EQ(MurakRobot::linkbytes::u16At(program.buildCodeBlocks()[2].constData() + 38), 3)
        << "three lines";
    // name still holds t from slot 2, so the empty result shows that a failed lookup clears its
    // output.
    EXPECT_FALSE(program.getThreadName(3, name));
    EXPECT_TRUE(name.isEmpty());
}

TEST(CodeBlocks, EntriesThatDoNotFitAreRefused) {
    Program program;
    std::vector<ModuleEntry> eleven(11, ModuleEntry{"m", 0, 0});
    struct Case {
        const char* name;
        int slot;
        size_t modules;
        int textBytes;
        int result;
    };
    // A slot has 20000 registers, or 40000 bytes: 280 for the header, 39719 for text and 1 for the
    // closing zero. One text byte more would run into the next slot. An eleventh module entry
    // would run past byte 280, where the text begins, and slots go from 0 to 4.
    for (const Case& c :
         {Case{"text of 39,719 bytes", 0, 1, 39719, 50001}, Case{"text of 39,720 bytes", 0, 1, 39720, 50002},
          Case{"ten modules", 1, 10, 10, 50001}, Case{"eleven modules", 1, 11, 10, 50002},
          Case{"slot 5", 5, 1, 10, 50002}, Case{"slot -1", -1, 1, 10, 50002}}) {
        SCOPED_TRACE(c.name);
        program.clearCode();
        const std::vector<ModuleEntry> list(eleven.begin(), eleven.begin() + static_cast<long>(c.modules));
        EXPECT_EQ(program.setCodeEntry("t", c.slot, 0, 0, 1, list, QByteArray(c.textBytes, 'x')), c.result);
        QString name;
        EXPECT_EQ(program.getThreadName(c.slot, name), c.result == 50001) << "nothing kept on a refusal";
    }
}

TEST_F(LinkedTest, SyncWritesBlocksThenDigestOnlyWhenChanged) {
    twoThreads(program);
    controller->clearRequests();
    ASSERT_EQ(program.SyncCodeToPLC(), 50001);
    // The digest covers the slots' texts joined in slot order, without headers or closing zeros.
    const QString digest = Program::md5Hex("a\nb\nc\nd\ne\nx\n");
    EXPECT_EQ(program.codeDigest(), digest);
    EXPECT_EQ(controller->codeDigest(), digest.toStdString());

    std::vector<uint32_t> starts;
    const auto w = writes();
    for (uint32_t a : writeAddresses(w)) {
        // Picks out the requests that begin a block and passes over others, such as those to the
        // digest. Addresses below the first block are excluded first because the unsigned
        // subtraction would wrap for 99984.
        if (a >= kBlock0 && (a - kBlock0) % 20000 == 0) {
            starts.push_back(a);
        }
    }
    EXPECT_EQ(starts, (std::vector<uint32_t>{100000, 120000, 140000, 160000, 180000})) << "all five blocks";
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.front().address, 99984u) << "the old digest is voided first";
    EXPECT_EQ(w.back().address, 99984u) << "the digest comes last";
    const std::vector<QByteArray> blocks = program.buildCodeBlocks();
    EXPECT_EQ(area136(kBlock0, static_cast<size_t>(blocks[0].size())), blocks[0]);
    EXPECT_EQ(area136(120000, static_cast<size_t>(blocks[1].size())), blocks[1]);

    controller->clearRequests();
    EXPECT_TRUE(program.isCodeSynced());
    ASSERT_EQ(program.SyncCodeToPLC(), 50001);
    EXPECT_TRUE(writes().empty()) << "the controller holds this digest";
}

// A download that stops part way leaves no digest that could match the blocks it left behind.
TEST_F(LinkedTest, RefusedBlockWriteLeavesTheDigestVoid) {
    twoThreads(program);
    // A digest other than blanks is put in place first, so the 32 blanks found after the failure
    // must come from the sync voiding it.
    ASSERT_TRUE(controller->setProgramDigests(std::string(32, ' '), std::string(32, 'o')));
    controller->refuseWrites(136, 140000, 159999, 1);
    controller->clearRequests();
    EXPECT_EQ(program.SyncCodeToPLC(), 50103);
    EXPECT_EQ(controller->codeDigest(), std::string(32, ' '));
    for (uint32_t a : writeAddresses(writes())) {
        EXPECT_LE(a, 140000u) << "nothing after the refused block";
    }
    reconnect();
    // Blanks match no hex digest, so this sync cannot take the partial download for a current one.
    EXPECT_EQ(program.SyncCodeToPLC(), 50001);
    EXPECT_EQ(controller->codeDigest(), program.codeDigest().toStdString());
}

TEST_F(LinkedTest, ClearingTheCodeDigestWritesDigestThenWordsByKind) {
    std::map<int, ThreadSyncInfo> threads;
    threads[0] = ThreadSyncInfo{"main", 1, 2, 30};
    threads[2] = ThreadSyncInfo{"t3", 0, 4, 50};
    ASSERT_TRUE(controller->setProgramDigests(std::string(32, ' '), std::string(32, 'd')));
    controller->clearRequests();
    ASSERT_EQ(program.chearMD5Code(threads), 50001);
    EXPECT_EQ(controller->codeDigest(), std::string(32, ' '));
    // The map key is the slot, so keys 0 and 2 reach the blocks at 100000 and 140000. Enable, type
    // and run time lie 16, 17 and 18 registers in, which are bytes 32, 34 and 36 of the header.
    // They are written kind by kind for both threads: enable, run time, type.
    EXPECT_EQ(writeAddresses(writes()),
              (std::vector<uint32_t>{99984, 100016, 140016, 100018, 140018, 100017, 140017}));
    EXPECT_EQ(controller->registers(136, 100016, 3), (std::vector<uint16_t>{1, 2, 30}));
    EXPECT_EQ(controller->registers(136, 140016, 3), (std::vector<uint16_t>{0, 4, 50}));
    EXPECT_TRUE(log.contains("[Program::chearMD5Var] md5Code_ = " + std::string(32, ' ')));

    // The digest, two enable words and the run time of slot 0 pass. The refused run time of slot 2
    // is the fifth request, and the type words are not sent.
    controller->refuseWrites(136, 140018, 140018, 1);
    controller->clearRequests();
    EXPECT_EQ(program.chearMD5Code(threads), 50103);
    EXPECT_EQ(writes().size(), 5u) << "stops at the first failing word";
}

TEST_F(LinkedTest, BlocksReadBack) {
    twoThreads(program);
    ASSERT_EQ(program.SyncCodeToPLC(), 50001);
    Program loaded;
    ASSERT_EQ(loaded.loadCodeFromPLC(), 50001);
    QStringList names;
    EXPECT_TRUE(loaded.getThreadNames(names));
    // The zeroed headers of slots 2 to 4 read back as no thread, so just two names come out.
    EXPECT_EQ(names, (QStringList{"main", "t2"}));
    uint16_t type = 0, runTime = 0, enable = 0;
    ASSERT_TRUE(loaded.getThreadInfo("t2", type, runTime, enable));
    EXPECT_EQ(type, 2);
    EXPECT_EQ(runTime, 20);
    EXPECT_EQ(enable, 0);
    EXPECT_FALSE(loaded.getThreadInfo("none", type, runTime, enable));
    ASSERT_TRUE(loaded.getModuleNames("main", names));
    EXPECT_EQ(names, (QStringList{"m1", "m2"}));
    EXPECT_FALSE(loaded.getModuleNames("none", names));
    EXPECT_TRUE(names.isEmpty());

    struct Case {
        const char* thread;
        const char* module;
        bool found;
        QByteArray text;
    };
    // Line ranges include both ends, so m1 with 0 to 1 gives two lines. A module is looked up
    // within its own thread: m1 exists in main but is not found under t2.
    for (const Case& c :
         {Case{"main", "m1", true, "a\nb\n"}, Case{"main", "m2", true, "c\nd\ne\n"},
          Case{"t2", "only", true, "x\n"}, Case{"t2", "m1", false, {}}, Case{"none", "m1", false, {}}}) {
        SCOPED_TRACE(std::string(c.thread) + "/" + c.module);
        QByteArray text;
        EXPECT_EQ(loaded.getModuleCode(c.thread, c.module, text), c.found);
        EXPECT_EQ(text, c.text) << "cut at the block size, nothing of the registers after it";
    }
    int slot = -1, first = -1, last = -1;
    ASSERT_TRUE(loaded.findModule("main", "m2", slot, first, last));
    EXPECT_EQ(std::vector<int>({slot, first, last}), std::vector<int>({0, 2, 4}));
}

TEST_F(LinkedTest, ModuleLinesWithinTheText) {
    ASSERT_EQ(program.setCodeEntry("t", 0, 0, 0, 1,
                                   modules({{"mid", 2, 3},
                                            {"tail", 4, 5},
                                            {"past", 5, 6},
                                            {"back", 4, 2},
                                            {"empty", 3, 2},
                                            {"emptyLast", 6, 5},
                                            {"emptyPast", 7, 6}}),
                                   "a\nb\nc\nd\ne\nf"),
              50001);
    QByteArray text;
    ASSERT_TRUE(program.getModuleCode("t", "mid", text));
    EXPECT_EQ(text, QByteArray("c\nd\n"));
    ASSERT_TRUE(program.getModuleCode("t", "tail", text));
    EXPECT_EQ(text, QByteArray("e\nf")) << "the last line may go without a newline";
    EXPECT_FALSE(program.getModuleCode("t", "past", text));
    EXPECT_FALSE(program.getModuleCode("t", "back", text));
    // A module without text: the range of no lines where it starts (its last line the one before).
    text = "stale";
    ASSERT_TRUE(program.getModuleCode("t", "empty", text));
    EXPECT_TRUE(text.isEmpty());
    ASSERT_TRUE(program.getModuleCode("t", "emptyLast", text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(program.getModuleCode("t", "emptyPast", text));
}

// A block as the controller may hold it: a header with the given size and line count, a text.
std::vector<uint8_t> rawBlock(const char* name, uint32_t blockSize, uint16_t lines, const QByteArray& text) {
    // The header in a plain buffer: GCC 12 takes a write through QByteArray::data() after a
    // replace for one into the array's shared header.
    char header[280] = {};
    std::memcpy(header, name, strlen(name));
    MurakRobot::linkbytes::putU32At(header + 20, blockSize);
    MurakRobot::linkbytes::putU16At(header + 38, lines);
    std::memcpy(header + 40, "m1", 2);
    MurakRobot::linkbytes::putU16At(header + 62, 0);
    return vectorOf(QByteArray(header, sizeof header) + text);
}

// A header that lies about its text refuses the whole area: nothing of it is taken, and the
// blocks held before stay.
TEST_F(LinkedTest, DamagedBlocksRefuseTheAreaAndKeepWhatWasHeld) {
    const QByteArray text = "l1\nl2\n";
    struct Case {
        const char* name;
        uint32_t blockSize;
        uint16_t lines;
        int result;
        bool kept;
    };
    // The text is 6 bytes, so the true size is 280 + 6 = 286. With 283 just l1 and its newline
    // fit, one line short of the two claimed. A line count of 0 is not taken as damage: the load
    // succeeds and gets no thread from the slot.
    const Case cases[] = {
        {"sound", 286, 2, 50001, true},
        {"block size 0", 0, 2, 52101, false},
        {"block size 50,000", 50000, 2, 52101, false},
        {"block size inside the header", 100, 2, 52101, false},
        {"block size past the text", 300, 2, 52101, false},
        {"no lines", 286, 0, 50001, false},
        {"more lines than the text holds", 286, 3, 52101, false},
        {"lines past the block size", 283, 2, 52101, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever follows the text in the registers, a zero byte after a while.
        QByteArray after = "junk\n\n\n";
        // The zero lands at byte 286 + 7 = 293, inside the claimed 300 bytes, so the text ends
        // before the size says. In the other cases the newlines after the text must not make up
        // for a missing third line.
        if (c.blockSize == 300) {
            after += QByteArray(1, '\0') + "more";
        }
        ASSERT_TRUE(controller->seedCodeBlock(0, rawBlock("t", c.blockSize, c.lines, text + after)));
        Program loaded;
        // Slot 3 is filled here and not on the controller, so a load that succeeds must drop it
        // and a refused one must leave it.
        loaded.setCodeEntry("held", 3, 0, 1, 1, {{"h", 0, 0}}, "x\n");
        QString fault;
        ASSERT_EQ(loaded.loadCodeFromPLC(&fault), c.result);
        EXPECT_EQ(fault.isEmpty(), c.result == 50001) << fault.toStdString();
        QString name;
        EXPECT_EQ(loaded.getThreadName(0, name), c.kept);
        EXPECT_EQ(loaded.getThreadName(3, name), c.result != 50001) << "a refused area keeps what was held";
        QByteArray module;
        EXPECT_EQ(loaded.getModuleCode("t", "m1", module), c.kept);
        if (c.kept) {
            EXPECT_EQ(module, QByteArray("l1\n"));
        }
    }

    twoThreads(program);
    // This is the start of slot 3's block. A failed read returns 50102, apart from the 52101 of
    // damaged contents.
    controller->refuseReads(136, 160000, 160000, 1);
    EXPECT_EQ(program.loadCodeFromPLC(), 50102);
    QString name;
    EXPECT_TRUE(program.getThreadName(1, name)) << "a failed read keeps the blocks";
}

}  // namespace
}  // namespace programtest

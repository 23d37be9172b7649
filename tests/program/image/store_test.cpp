// The variable store, its image and digest, and the per-variable exchange with the controller.
#include <gtest/gtest.h>

#include "fixture.h"
#include "program/image/programlayout.h"

#include <cstdint>
#include <map>

namespace programtest {
namespace {

using MurakRobot::NameSet;
using MurakRobot::Program;
using MurakRobot::TypeEntry;
using MurakRobot::VarHeader;

const QByteArray kLongName = "abcdefghijklmnopqrs";  // 19 bytes

// Int A1, A10, A2; a Bool with a 19-byte name; a lone DO.
void smallStore(Program& program) {
    // The three names go in backwards, so the order A1, A10, A2 in the image comes from sorting by
    // bytes and not from insertion.
    storeVariable(program, 0, "A2", {{"2"}});
    storeVariable(program, 0, "A10", {{"10"}});
    storeVariable(program, 0, "A1", {{"1"}});
    storeVariable(program, 2, kLongName, {{"1"}, {"0"}});
    storeVariable(program, 11, "Y0", {{"1", "lamp", "3"}});
}

// The position is a byte offset, and four bytes must follow it, since nothing here checks the
// length.
uint32_t u32(const QByteArray& bytes, int at) {
    return MurakRobot::linkbytes::u32At(bytes.constData() + at);
}

TEST_F(LinkedTest, SmallStoreImageByteForByte) {
    smallStore(program);
    // Counts, offsets and sizes are settled here, so each test that builds or sends an image makes
    // this call first.
    ASSERT_TRUE(program.RecaculateVarOffset());
    QByteArray image;
    program.buildVarImage(image);
    // 276 table bytes, three Int records of 60, a Bool of 60, a DO of 80.
    ASSERT_EQ(image.size(), 276 + 3 * 60 + 60 + 80);
    EXPECT_EQ(program.varImageSize(), static_cast<uint32_t>(image.size()));

    struct Entry {
        int code;
        uint32_t count, offset, size;
    };
    // The table is indexed by type code, so type 11 has its entry at byte 132. Offsets count from
    // the start of the image, table included. Code 1 has no variables, and its entry is all zero.
    for (const Entry& e :
         {Entry{0, 3, 276, 180}, Entry{2, 1, 456, 60}, Entry{11, 1, 516, 80}, Entry{1, 0, 0, 0}}) {
        SCOPED_TRACE(e.code);
        EXPECT_EQ(u32(image, e.code * 12), e.count);
        EXPECT_EQ(u32(image, e.code * 12 + 4), e.offset);
        EXPECT_EQ(u32(image, e.code * 12 + 8), e.size);
    }
    // back and forward are byte distances to the neighbouring records of the same type, with 0 at
    // either end: A10 at 336 has A1 60 bytes before it and A2 60 bytes after. Its register is
    // 22000 + 336 / 2 = 22168.
    struct Record {
        const char* name;
        int at;
        uint32_t back, forward, reg;
        QByteArray value;
    };
    const Record records[] = {
        {"A1", 276, 0, 60, 22138, hex("01000000")},
        {"A10", 336, 60, 60, 22168, hex("0a000000")},
        {"A2", 396, 60, 0, 22198, hex("02000000")},
        {kLongName.constData(), 456, 0, 0, 22228, hex("0100 0000")},
        {"Y0", 516, 0, 0, 22258, hex("0100") + QByteArray("lamp") + QByteArray(16, '\0') + hex("0300")},
    };
    for (const Record& r : records) {
        SCOPED_TRACE(r.name);
        const QByteArray name(r.name);
        EXPECT_EQ(image.mid(r.at, name.size()), name);
        // The name field is 20 bytes wide and filled up with zeros, 17 of them for A10.
        EXPECT_EQ(image.mid(r.at + name.size(), 20 - name.size()), QByteArray(20 - name.size(), '\0'));
        EXPECT_EQ(u32(image, r.at + 40), r.back);
        EXPECT_EQ(u32(image, r.at + 44), r.forward);
        EXPECT_EQ(image.mid(r.at + 56, r.value.size()), r.value);
        uint32_t reg = 0;
        // The type code comes from the record itself, so the address lookup below also checks
        // bytes 48 and 49.
        const int type = MurakRobot::linkbytes::u16At(image.constData() + r.at + 48);
        ASSERT_EQ(program.getVarStartAddr(type, name, reg), 50001);
        EXPECT_EQ(reg, r.reg);
    }
    EXPECT_EQ(image[456 + 19], '\0') << "a 19-byte name keeps its zero byte";
    EXPECT_EQ(u32(image, 516 + 20), 80u) << "record size";
    EXPECT_EQ(MurakRobot::linkbytes::u16At(image.constData() + 516 + 24), 1) << "attribute";

    // buildVarRecords gives the same bytes without the 276-byte table in front.
    QByteArray records2;
    program.buildVarRecords(records2);
    EXPECT_EQ(records2, image.mid(276));
}

TEST_F(LinkedTest, SyncWritesImageThenSizeThenDigest) {
    smallStore(program);
    ASSERT_TRUE(program.RecaculateVarOffset());
    // With false the call compares and remembers the new digest but sends nothing; syncVarToPLC
    // writes it later.
    EXPECT_FALSE(program.syncVarMD5("table description", false)) << "the stand-in starts with 32 blanks";
    EXPECT_EQ(controller->variableDigest(), std::string(32, ' ')) << "no write without the flag";
    // Earlier requests are dropped so that the write list below holds the sync alone.
    controller->clearRequests();
    ASSERT_EQ(program.syncVarToPLC(), 50001);

    QByteArray image;
    program.buildVarImage(image);
    EXPECT_EQ(area136(22000, static_cast<size_t>(image.size())), image);
    // The size takes two registers, low word first: 596 bytes give 596 and 0.
    EXPECT_EQ(controller->registers(136, 21998, 2),
              (std::vector<uint16_t>{static_cast<uint16_t>(image.size()), 0}));
    EXPECT_EQ(controller->variableDigest(), Program::md5Hex("table description").toStdString());

    const auto w = writes();
    ASSERT_GE(w.size(), 3u);
    EXPECT_EQ(w.front().address, 22000u);
    EXPECT_EQ(w[w.size() - 2].address, 21998u);
    EXPECT_EQ(w.back().address, 21982u);
    // The last two writes are size and digest, so the loop stops before them. With the digest
    // last, a sync that breaks off leaves the old one in place and the next comparison still sees
    // a difference.
    for (size_t i = 0; i + 2 < w.size(); ++i) {
        EXPECT_GE(w[i].address, 22000u) << "image chunks come first";
    }
    EXPECT_TRUE(program.syncVarMD5("table description", true));
}

TEST_F(LinkedTest, FailedSizeWriteKeepsTheControllersDigest) {
    smallStore(program);
    ASSERT_TRUE(program.RecaculateVarOffset());
    // The old digest differs from both blanks and the new one, so either an erased or an early
    // written digest would show.
    ASSERT_TRUE(controller->setProgramDigests(std::string(32, 'o'), std::string(32, ' ')));
    program.syncVarMD5("new table", false);
    controller->refuseWrites(136, 21998, 21999, 1);
    EXPECT_EQ(program.syncVarToPLC(), 50103);
    EXPECT_EQ(controller->variableDigest(), std::string(32, 'o'));
    reconnect();
    // The digest remembered by syncVarMD5 survives the failed attempt, so the retry needs no
    // second call.
    EXPECT_EQ(program.syncVarToPLC(), 50001);
    EXPECT_EQ(controller->variableDigest(), Program::md5Hex("new table").toStdString());
}

// The image area holds 155968 bytes, or 77984 registers, and so ends just before register 99984.
// With 17790 elements the sum is 276 + 120056 + 35636 = 155968, an exact fit; one more element
// adds 2 bytes and is refused.
TEST(ProgramStore, ImageLimitEndsWhereTheCodeDigestBegins) {
    // Two Bool records: 276 + (56 + 120000) + (56 + 2 m).
    struct Case {
        int lastElements;
        uint32_t imageBytes;
        bool fits;
    };
    for (const Case& c :
         {Case{17790, 155968, true}, Case{17791, 155970, false}, Case{17805, 155998, false}}) {
        SCOPED_TRACE(c.imageBytes);
        Program program;
        LogCapture log;
        ASSERT_EQ(program.storeVar(makeHeader(2, "big", 60000), QList<QByteArray>{QByteArray(120000, '\1')}),
                  50001);
        ASSERT_EQ(program.storeVar(makeHeader(2, "last", c.lastElements),
                                   QList<QByteArray>{QByteArray(2 * c.lastElements, '\0')}),
                  50001);
        EXPECT_EQ(program.RecaculateVarOffset(), c.fits);
        // Past the limit the reported size stays at 155968, and the real sum is found in the log
        // line alone.
        EXPECT_EQ(program.varImageSize(), c.fits ? c.imageBytes : 155968u);
        EXPECT_EQ(log.contains("[Program::RecaculateVarOffset] sum_offset = " + std::to_string(c.imageBytes)),
                  !c.fits);
        EXPECT_EQ(program.typeEntry(2).count, 2u) << "the table is computed all the same";
    }
}

TEST(ProgramStore, Operations) {
    Program program;
    smallStore(program);
    EXPECT_EQ(program.typeCount(), 23) << "an entry per code from construction";

    EXPECT_EQ(program.getVarNames(0), (NameSet{"A1", "A10", "A2"}));
    EXPECT_EQ(Program::diffVarNames({"A1", "B", "C"}, {"A1", "C"}), (NameSet{"B"}));
    // Empty and unknown names are skipped and do not turn the result false.
    EXPECT_TRUE(program.removeVars(0, {"A1", "", "missing", "A10", "A2"}));
    EXPECT_TRUE(program.getVarMap(0).empty());
    ASSERT_TRUE(program.RecaculateVarOffset());
    EXPECT_EQ(program.typeEntry(0).count, 0u) << "a type emptied keeps its entry";
    EXPECT_EQ(program.typeEntry(0).size, 0u);

    // Unlike removing the names one by one, this drops the type's entry as well, so 23 entries
    // become 22.
    EXPECT_EQ(program.clearVarType(2), 50001);
    EXPECT_EQ(program.typeCount(), 22);
    EXPECT_EQ(program.clearVarType(2), 50002) << "nothing stored any more";
    EXPECT_EQ(program.updateTypeEntry(2, 70000, 5, 80000), 50001);
    EXPECT_EQ(program.typeEntry(2), (TypeEntry{70000, 0, 80000}))
        << "a new entry starts at offset 0; u32 fields";
    // The entry exists by now, so the offset passed in is taken over.
    EXPECT_EQ(program.updateTypeEntry(2, 1, 100000, 2), 50001);
    EXPECT_EQ(program.typeEntry(2), (TypeEntry{1, 100000, 2}));

    // An empty name is refused, and so is an element count of zero in the next call.
    EXPECT_EQ(program.storeVar(makeHeader(0, "", 1), QList<QByteArray>{hex("00000000")}), 50002);
    EXPECT_EQ(program.storeVar(makeHeader(0, "n", 0), QList<QByteArray>{}), 50002);
    EXPECT_EQ(program.storeVar(makeHeader(0, "abcdefghijklmnopqrst", 1), QList<QByteArray>{hex("00000000")}),
              50002)
        << "a name of 20 bytes has no room for its zero byte";
    // This overload takes elements as fixed 24-byte arrays and joins them, so two DO elements make
    // 48 bytes.
    std::vector<std::array<uint8_t, 24>> elements(2);
    elements[1][0] = 1;
    EXPECT_EQ(program.storeVar(makeHeader(11, "Y1", 2), elements), 50001);
    EXPECT_EQ(program.getVarMap(11).at("Y1").image.size(), 48);

    struct SizeCase {
        int type;
        int size;
        bool changed;
    };
    // Types 0 and 12 count as changed when the new size differs from the record size. Types 7 and
    // 19 get equal sizes here, 116 and 120, and are still reported as changed.
    for (const SizeCase& c : {SizeCase{0, 60, false}, SizeCase{0, 64, true}, SizeCase{12, 82, false},
                              SizeCase{7, 116, true}, SizeCase{19, 120, true}}) {
        VarHeader h = makeHeader(c.type, "v", 1);
        h.recordSize = c.type == 0 ? 60 : (c.type == 12 ? 82 : c.size);
        EXPECT_EQ(Program::isVarSizeChanged(h, c.size), c.changed) << c.type << " " << c.size;
    }
}

// Each element's value equals its position, so the returned bytes tell which one was picked.
TEST(ProgramStore, GetVarByIndices) {
    Program program;
    VarHeader h = makeHeader(0, "grid", 6);
    h.dim = {2, 3, 1};
    ASSERT_EQ(
        program.storeVar(h, QList<QByteArray>{hex("00000000 01000000 02000000 03000000 04000000 05000000")}),
        50001);
    struct Case {
        std::vector<int> indices;
        int result;
        QByteArray image;
    };
    // No indices return the whole variable; otherwise exactly three are needed. The first counts
    // from 1, so {2, 1, 1} gives element 1. It may exceed its dimension of 2 while the position
    // stays within the six elements: {6, 1, 1} gives element 5, but {7, 1, 1} is refused.
    const Case cases[] = {
        {{}, 50001, hex("00000000 01000000 02000000 03000000 04000000 05000000")},
        {{3, 0, 0}, 50001, hex("00000000")},
        {{2, 1, 1}, 50001, hex("01000000")},
        {{6, 1, 1}, 50001, hex("05000000")},
        {{7, 1, 1}, 50002, {}},
        {{1, 1, 3}, 50002, {}},
        {{1, 3, 1}, 50001, hex("02000000")},
        {{1, 1}, 50002, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.indices));
        VarHeader out;
        QByteArray image;
        EXPECT_EQ(program.getVar(0, "grid", c.indices, out, image), c.result);
        EXPECT_EQ(image, c.image);
    }
    VarHeader out;
    QByteArray image;
    EXPECT_EQ(program.getVar(1, "grid", {}, out, image), 50002);
    EXPECT_EQ(program.getVar(0, "none", {}, out, image), 50002);
}

TEST_F(LinkedTest, OneVariableWrittenAndReadBack) {
    smallStore(program);
    ASSERT_TRUE(program.RecaculateVarOffset());
    program.syncVarMD5("small", false);
    ASSERT_EQ(program.syncVarToPLC(), 50001);

    ASSERT_EQ(program.writeVarToPLC(0, "A10", hex("2a000000")), 50001);
    // The value starts 28 registers, or 56 header bytes, after the start of the record.
    EXPECT_EQ(area136(22168 + 28, 4), hex("2a000000"));
    VarHeader header;
    QByteArray image;
    ASSERT_EQ(program.readVarFromPLC(0, "A10", header, image), 50001);
    EXPECT_EQ(image, hex("2a000000"));
    EXPECT_EQ(header.name, QByteArray("A10"));
    EXPECT_EQ(program.getVarMap(0).at("A10").image, hex("2a000000")) << "stored while automatic sync is off";

    program.setAutoSync(true);
    // Changes the value behind the program's back, so the next read shows whether the local copy
    // follows.
    ASSERT_TRUE(controller->setRegisters(136, 22168 + 28, {7, 0}));
    ASSERT_EQ(program.readVarFromPLC(0, "A10", header, image), 50001);
    EXPECT_EQ(image, hex("07000000"));
    EXPECT_EQ(program.getVarMap(0).at("A10").image, hex("2a000000")) << "left to the periodic refresh";

    // The controller's record at that register holds another variable.
    ASSERT_TRUE(controller->setRegisters(136, 22168, {'Z'}));
    // Both directions compare the name in the controller's record first, so a stale address cannot
    // overwrite or return another variable.
    EXPECT_EQ(program.writeVarToPLC(0, "A10", hex("01000000")), 50002);
    EXPECT_EQ(program.readVarFromPLC(0, "A10", header, image), 50002);
    EXPECT_EQ(program.writeVarToPLC(0, "missing", hex("01000000")), 50002);
    EXPECT_TRUE(log.contains("[Program::GetIOValue] not find var=missing in m_varTypeString"));

    // An element count from the controller that reaches past the image area.
    ASSERT_TRUE(controller->setRegisters(136, 22168, {'A' | ('1' << 8), '0'}));
    // The name A10 was just restored, low byte first, so the name check passes and the refusal
    // comes from the count.
    ASSERT_TRUE(controller->setRegisters(136, 22168 + 26, {0xFFFF}));
    ASSERT_TRUE(controller->setRegisters(136, 22168 + 25, {0xFFFF}));
    controller->clearRequests();
    EXPECT_EQ(program.readVarFromPLC(0, "A10", header, image), 50002);
    EXPECT_EQ(requests().size(), 1u) << "only the header was read";
}

// Only the elements given are written, each where the controller's record holds it; a position
// past the controller's elements or an image of another size writes nothing at all.
TEST_F(LinkedTest, ElementsWrittenAloneLeaveTheOthersAsTheControllerHoldsThem) {
    storeVariable(program, 0, "n3", {{"1"}, {"2"}, {"3"}});
    ASSERT_TRUE(program.RecaculateVarOffset());
    program.syncVarMD5("n3", false);
    ASSERT_EQ(program.syncVarToPLC(), 50001);
    std::uint32_t reg = 0;
    ASSERT_EQ(program.getVarStartAddr(0, "n3", reg), 50001);
    const std::uint32_t values = reg + VarHeader::kBytes / 2;
    // The controller's own change of element 0, which the pendant has not read.
    ASSERT_TRUE(controller->setRegisters(136, values, {70, 0}));
    struct Case {
        const char* name;
        std::map<int, QByteArray> elements;
        int result;
        QByteArray after;
    };
    // The cases run in order on one controller, so each expected image builds on the one before.
    // The value 70 is 46 in hex and must survive throughout. In the third case element 1 is valid
    // but 3 is not, and neither is written: the whole set is checked before the first write.
    const Case cases[] = {
        {"the last element", {{2, hex("2a000000")}}, 50001, hex("46000000 02000000 2a000000")},
        {"two of them",
         {{1, hex("05000000")}, {2, hex("06000000")}},
         50001,
         hex("46000000 05000000 06000000")},
        {"past the elements",
         {{1, hex("07000000")}, {3, hex("08000000")}},
         50002,
         hex("46000000 05000000 06000000")},
        {"before the first", {{-1, hex("07000000")}}, 50002, hex("46000000 05000000 06000000")},
        {"an image of another size", {{1, hex("0700")}}, 50002, hex("46000000 05000000 06000000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(program.writeVarElementsToPLC(0, "n3", c.elements), c.result);
        EXPECT_EQ(area136(values, 12), c.after);
    }
}

TEST_F(LinkedTest, DigestsAgainstTheController) {
    EXPECT_EQ(Program::md5Hex("AB"), QString("b86fc6b051f63d73de262d4c34e3a0a9"));
    EXPECT_TRUE(program.checkMD5(21982, QString(32, ' ')));
    // The length counts too: 31 blanks do not match the 32 held.
    EXPECT_FALSE(program.checkMD5(21982, QString(31, ' ')));
    // The result tells whether the digests matched before the call, so it is false even though the
    // new digest is then written.
    EXPECT_TRUE(program.syncVarMD5("vars", true) == false);
    EXPECT_EQ(controller->variableDigest(), Program::md5Hex("vars").toStdString());
    // Blanks both the controller's digest and the local one.
    program.chearMD5Var();
    EXPECT_EQ(controller->variableDigest(), std::string(32, ' '));
    EXPECT_EQ(program.varDigest(), QString(32, ' '));
    EXPECT_TRUE(log.contains("[Program::chearMD5Var] md5Var_ = " + std::string(32, ' ')));

    link->Disconnect();
    EXPECT_FALSE(program.checkMD5(21982, QString(32, ' '))) << "not connected";
}

}  // namespace
}  // namespace programtest

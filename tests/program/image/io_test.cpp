// The I/O words of DO, DI, TPDI and Bool variables in the controller's image.
#include <gtest/gtest.h>

#include <functional>

#include "fixture.h"

namespace programtest {
namespace {

using MurakRobot::Program;

// Puts one variable of each served type on the controller, plus an Int that these I/O operations
// refuse. A record is a 56-byte header, 28 registers, then the value word at +28. DO, DI and TPDI
// have ten remark registers from +29, DO and DI the function word at +39, and DI the simulation
// word at +40.
class IoWords : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        storeVariable(program, 0, "i", {{"0"}});
        storeVariable(program, 2, "b", {{"0"}});
        storeVariable(program, 11, "do", {{"0", "", "0"}});
        storeVariable(program, 12, "di", {{"0", "", "0", "0"}});
        storeVariable(program, 14, "tp", {{"0", ""}});
        ASSERT_TRUE(program.RecaculateVarOffset());
        program.syncVarMD5("io", false);
        ASSERT_EQ(program.syncVarToPLC(), 50001);
        // The download above made requests of its own, which the tests must not count.
        controller->clearRequests();
    }
    uint32_t recordRegister(int type) {
        static const std::map<int, QByteArray> names = {
            {0, "i"}, {2, "b"}, {11, "do"}, {12, "di"}, {14, "tp"}};
        uint32_t reg = 0;
        // The address is that of the record's header, so callers add 28 or more to reach a value.
        EXPECT_EQ(program.getVarStartAddr(type, names.at(type), reg), 50001);
        return reg;
    }
};

TEST_F(IoWords, EachOperationOnEachTypeCode) {
    struct Operation {
        const char* name;
        std::function<int(Program&, int, const QByteArray&)> call;
        std::vector<int> types;  // the codes it serves
        uint8_t function;        // the one request it makes
        uint32_t offset;         // register after the record's first
        const char* refusal;     // log line for the other codes
    };
    bool on = true;
    // Each row gives the codes served, the function of the first request and its place in the
    // record. The refusal texts share one prefix whichever operation was called, so the list of
    // types after it is what differs.
    const Operation operations[] = {
        {"GetIOValue",
         [&](Program& p, int t, const QByteArray& n) { return p.GetIOValue(t, n, on); },
         {2, 11, 12, 14},
         32,
         28,
         "[Program::GetIOValue] varType is not DI,DO,TPDI,BOOL; type = "},
        {"SetIOValue",
         [](Program& p, int t, const QByteArray& n) { return p.SetIOValue(t, n, true); },
         {2, 11, 12, 14},
         33,
         28,
         "[Program::GetIOValue] varType is not DI,DO,TPDI,BOOL; type = "},
        {"setIOFunc",
         [](Program& p, int t, const QByteArray& n) { return p.setIOFunc(t, n, 7); },
         {11, 12},
         33,
         39,
         "[Program::GetIOValue] varType is not DI,DO; type = "},
        {"setIORemark",
         [](Program& p, int t, const QByteArray& n) { return p.setIORemark(t, n, "abcd"); },
         {11, 12, 14},
         33,
         29,
         "[Program::GetIOValue] varType is not DI,DO,TPDI; type = "},
        {"setDISim",
         [](Program& p, int t, const QByteArray& n) { return p.setDISim(t, n, true); },
         {12},
         33,
         40,
         "[Program::GetIOValue] varType is not DI; type = "},
    };
    const std::map<int, QByteArray> names = {{0, "i"}, {2, "b"}, {11, "do"}, {12, "di"}, {14, "tp"}};
    for (const Operation& op : operations) {
        for (const auto& [type, name] : names) {
            SCOPED_TRACE(std::string(op.name) + " on code " + std::to_string(type));
            const bool served = std::find(op.types.begin(), op.types.end(), type) != op.types.end();
            // The address is looked up before the requests are cleared, so that the lookup cannot
            // add to those being judged.
            const uint32_t reg = recordRegister(type);
            controller->clearRequests();
            log.clear();
            EXPECT_EQ(op.call(program, type, name), served ? 50001 : 50002);
            const auto seen = requests();
            if (!served) {
                EXPECT_TRUE(seen.empty()) << "refused before any register access";
                EXPECT_TRUE(log.contains(op.refusal + std::to_string(type)));
                continue;
            }
            // An odd remark ends with a read of the register its last byte shares.
            ASSERT_GE(seen.size(), 1u);
            EXPECT_EQ(seen[0].function, op.function);
            EXPECT_EQ(seen[0].address, reg + op.offset);
        }
    }
    // setIOFunc wrote 7 and setDISim wrote 1 into neighbouring words, with a remark written in
    // between into the registers just before them. Each must have left the others alone.
    EXPECT_EQ(controller->registers(136, recordRegister(12) + 39, 2), (std::vector<uint16_t>{7, 1}))
        << "function and simulation of the DI";
}

TEST_F(IoWords, ValueWords) {
    const uint32_t doValue = recordRegister(11) + 28;
    bool on = true;
    struct Case {
        uint16_t word;
        bool on;
    };
    // A word of 2 reads as off, so being non-zero is not enough to count as on.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        ASSERT_TRUE(controller->setRegisters(136, doValue, {c.word}));
        EXPECT_EQ(program.GetIOValue(11, "do", on), 50001);
        EXPECT_EQ(on, c.on) << c.word;
    }

    const uint32_t tp = recordRegister(14);
    // Fills the remark with a pattern so that a write reaching beyond the value word would show.
    // The single request counted below also proves that no read goes with the write.
    ASSERT_TRUE(controller->setRegisters(136, tp + 29, std::vector<uint16_t>(10, 0x4141)));
    controller->clearRequests();
    ASSERT_EQ(program.SetIOValue(14, "tp", true), 50001);
    EXPECT_EQ(writes().size(), 1u);
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_EQ(controller->registers(136, tp + 28, 11),
              (std::vector<uint16_t>{1, 0x4141, 0x4141, 0x4141, 0x4141, 0x4141, 0x4141, 0x4141, 0x4141,
                                     0x4141, 0x4141}))
        << "only the value word";
    ASSERT_EQ(program.SetIOValue(14, "tp", false), 50001);
    EXPECT_EQ(controller->registers(136, tp + 28, 1), std::vector<uint16_t>{0});
    EXPECT_EQ(program.getVarMap(14).at("tp").image.left(2), hex("0000")) << "the store is not changed";

    Program empty;
    // The log tells two refusals apart: a store that has nothing of the type, and a known type
    // without that name.
    EXPECT_EQ(empty.SetIOValue(2, "b", true), 50002);
    EXPECT_TRUE(log.contains("[Program::SetIOValue] not find type in m_varTypeString"));
    EXPECT_EQ(program.SetIOValue(2, "nob", true), 50002);
    EXPECT_TRUE(log.contains("[Program::SetIOValue] not find var=nob in m_varTypeString"));
    EXPECT_EQ(program.GetIOValue(12, "nodi", on), 50002);
    EXPECT_FALSE(on);
}

TEST_F(IoWords, RemarksByLength) {
    const uint32_t remark = recordRegister(11) + 29;
    struct Case {
        const char* name;
        QString text;
        std::vector<uint16_t> registers;  // the remark's ten registers and the function word after them
    };
    const uint16_t kept = 0xFFFF;
    // The low byte of a register comes first, so abc and its zero give 0x6261, 0x0063. For abcd
    // the zero is the fifth byte and shares the third register with a byte that must stay, giving
    // 0xFF00. Twenty bytes fill the field and leave no room for a zero, and longer text is cut
    // there so that it cannot reach the function word.
    const Case cases[] = {
        {"3 bytes: two registers",
         "abc",
         {0x6261, 0x0063, kept, kept, kept, kept, kept, kept, kept, kept, 0}},
        {"4 bytes: the zero keeps its register's high byte",
         "abcd",
         {0x6261, 0x6463, 0xFF00, kept, kept, kept, kept, kept, kept, kept, 0}},
        {"20 bytes: no zero",
         QString(20, QLatin1Char('z')),
         {0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0}},
        {"21 bytes: the first 20",
         QString(20, QLatin1Char('z')) + "!",
         {0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0x7a7a, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilled for each case, since the registers would otherwise still show the remark of the
        // case before.
        ASSERT_TRUE(controller->setRegisters(136, remark, std::vector<uint16_t>(10, kept)));
        ASSERT_EQ(program.setIORemark(11, "do", c.text), 50001);
        EXPECT_EQ(controller->registers(136, remark, 11), c.registers);
    }
}

}  // namespace
}  // namespace programtest

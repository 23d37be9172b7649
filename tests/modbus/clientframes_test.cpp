// Requests leave as byte-exact frames and their confirmations are taken apart correctly.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "modbustestsupport.h"

namespace {

// One exchange between client and peer. The test runs call, compares the frame that reached the
// peer with request, and expects result as the return value; the peer answers with replyPdu.
struct FrameCase {
    std::string name;
    std::function<int(modbus_context*)> call;
    Bytes request;  // after the transaction identifier
    // Starts at the function code. responseTo() combines it with the request to make the full
    // response.
    Bytes replyPdu;
    int result;
    // Looks at the decoded data and may be empty. Writes leave it so, because their confirmations
    // bring no data back.
    std::function<void()> check;
};

// The calls decode into these shared buffers, and a later case overwrites them, so a check must
// run straight after its own call. Bits take one byte each here.
uint8_t frameBits[16];
uint16_t frameRegs[128];
uint8_t frameBytes[32];

// The register values 1000 to 1063, high byte first, so 1000 (0x03E8) becomes 3, 0xE8. They must
// stay equal to the source array that the 64-register write fills.
Bytes values64() {
    Bytes out;
    for (int i = 0; i < 64; ++i) {
        out.push_back(uint8_t((1000 + i) >> 8));
        out.push_back(uint8_t((1000 + i) & 0xFF));
    }
    return out;
}

// Takes the first part by value, so the caller's bytes stay unchanged while the copy grows.
Bytes concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Called once by the peer's script and once by the test body. The two lists are matched by
// position only, so the order must be the same on every call.
std::vector<FrameCase> frameCases() {
    // Gives 0x88005205, because 136 is 0x88 and 20997 is 0x5205. The unsigned suffix matters: 136
    // shifted by 24 does not fit a signed 32-bit int.
    const uint32_t keepAlive = (136u << 24) + 20997;
    std::vector<FrameCase> cases;
    // After the transaction identifier come two zero bytes for the protocol, two for the length,
    // the unit 255 and the function code. The length counts from the unit on: 1 + 1 + 4 address
    // bytes + 2 count bytes = 8.
    cases.push_back({"read_registers_ext_keep_alive_word",
                     [=](modbus_context* c) { return modbus_read_registers_ext(c, keepAlive, 1, frameRegs); },
                     {0, 0, 0, 8, 255, 32, 0x88, 0x00, 0x52, 0x05, 0, 1},
                     {32, 2, 0x12, 0x34},
                     1,
                     [] { EXPECT_EQ(frameRegs[0], 0x1234); }});
    // The 64 registers make 128 data bytes, which is the byte count before them. The length is 1 +
    // 1 + 4 + 2 + 1 + 128 = 137.
    cases.push_back({"write_registers_ext_64",
                     [](modbus_context* c) {
                         uint16_t src[64];
                         for (int i = 0; i < 64; ++i) {
                             src[i] = uint16_t(1000 + i);
                         }
                         return modbus_write_registers_ext(c, 0x80000000u, 64, src);
                     },
                     concat({0, 0, 0, 137, 255, 33, 0x80, 0, 0, 0, 0, 64, 128}, values64()),
                     {33, 0x80, 0, 0, 0, 0, 64},
                     64,
                     nullptr});
    // Nine bits need two reply bytes, lowest bit first: 10100101 unpacks to 1, 0, 1, 0, 0, 1, 0,
    // 1, and the ninth bit is the lowest of the second byte.
    cases.push_back({"read_bits_ext_9",
                     [](modbus_context* c) { return modbus_read_bits_ext(c, (13u << 24) | 5, 9, frameBits); },
                     {0, 0, 0, 8, 255, 30, 13, 0, 0, 5, 0, 9},
                     {30, 2, 0b10100101, 0b1},
                     9,
                     [] {
                         const uint8_t expected[9] = {1, 0, 1, 0, 0, 1, 0, 1, 1};
                         for (int i = 0; i < 9; ++i) {
                             EXPECT_EQ(frameBits[i], expected[i]) << "bit " << i;
                         }
                     }});
    // A non-zero source byte counts as a set bit, so the 7 is sent as 1. Bits 0 and 7 make 0x81,
    // and bit 9 makes 0x02 in the second byte.
    cases.push_back({"write_bits_ext_10",
                     [](modbus_context* c) {
                         const uint8_t src[10] = {1, 0, 0, 0, 0, 0, 0, 7, 0, 1};
                         return modbus_write_bits_ext(c, 0x0D000000u, 10, src);
                     },
                     {0, 0, 0, 11, 255, 31, 13, 0, 0, 0, 0, 10, 2, 0x81, 0x02},
                     {31, 13, 0, 0, 0, 0, 10},
                     10,
                     nullptr});
    // Unpacked from the lowest bit, 110 gives 0, 1, 1.
    cases.push_back({"read_bits_1",
                     [](modbus_context* c) { return modbus_read_bits(c, 0x13, 3, frameBits); },
                     {0, 0, 0, 6, 255, 1, 0, 0x13, 0, 3},
                     {1, 1, 0b110},
                     3,
                     [] {
                         EXPECT_EQ(frameBits[0], 0);
                         EXPECT_EQ(frameBits[1], 1);
                         EXPECT_EQ(frameBits[2], 1);
                     }});
    cases.push_back({"read_input_bits_2",
                     [](modbus_context* c) { return modbus_read_input_bits(c, 2, 1, frameBits); },
                     {0, 0, 0, 6, 255, 2, 0, 2, 0, 1},
                     {2, 1, 1},
                     1,
                     [] { EXPECT_EQ(frameBits[0], 1); }});
    // Registers travel high byte first, so 0x02, 0x2B becomes 0x022B. The 4 in the reply counts
    // bytes, not registers.
    cases.push_back({"read_registers_3",
                     [](modbus_context* c) { return modbus_read_registers(c, 0x6B, 2, frameRegs); },
                     {0, 0, 0, 6, 255, 3, 0, 0x6B, 0, 2},
                     {3, 4, 0x02, 0x2B, 0x00, 0x64},
                     2,
                     [] {
                         EXPECT_EQ(frameRegs[0], 0x022B);
                         EXPECT_EQ(frameRegs[1], 0x0064);
                     }});
    cases.push_back({"read_input_registers_4",
                     [](modbus_context* c) { return modbus_read_input_registers(c, 8, 1, frameRegs); },
                     {0, 0, 0, 6, 255, 4, 0, 8, 0, 1},
                     {4, 2, 0, 10},
                     1,
                     [] { EXPECT_EQ(frameRegs[0], 10); }});
    // A set coil is sent as 0xFF00, not as 1, and the confirmation repeats the request.
    cases.push_back({"write_bit_5",
                     [](modbus_context* c) { return modbus_write_bit(c, 0xAC, 1); },
                     {0, 0, 0, 6, 255, 5, 0, 0xAC, 0xFF, 0x00},
                     {5, 0, 0xAC, 0xFF, 0x00},
                     1,
                     nullptr});
    cases.push_back({"write_register_6",
                     [](modbus_context* c) { return modbus_write_register(c, 1, 3); },
                     {0, 0, 0, 6, 255, 6, 0, 1, 0, 3},
                     {6, 0, 1, 0, 3},
                     1,
                     nullptr});
    // The first eight values set bits 0, 2, 3, 6 and 7, which is 1 + 4 + 8 + 64 + 128 = 0xCD. The
    // last two give 0x01.
    cases.push_back({"write_bits_15",
                     [](modbus_context* c) {
                         const uint8_t src[10] = {1, 0, 1, 1, 0, 0, 1, 1, 1, 0};
                         return modbus_write_bits(c, 0x13, 10, src);
                     },
                     {0, 0, 0, 9, 255, 15, 0, 0x13, 0, 10, 2, 0xCD, 0x01},
                     {15, 0, 0x13, 0, 10},
                     10,
                     nullptr});
    // The confirmation repeats only address and count, without the values, and the count becomes
    // the return value.
    cases.push_back({"write_registers_16",
                     [](modbus_context* c) {
                         const uint16_t src[2] = {0x000A, 0x0102};
                         return modbus_write_registers(c, 1, 2, src);
                     },
                     {0, 0, 0, 11, 255, 16, 0, 1, 0, 2, 4, 0, 0x0A, 1, 2},
                     {16, 0, 1, 0, 2},
                     2,
                     nullptr});
    // The caller allows 2 bytes but the reply holds 3. The return value is the full 3, and only
    // the two bytes that fit are checked.
    cases.push_back({"report_slave_id_17",
                     [](modbus_context* c) { return modbus_report_slave_id(c, 2, frameBytes); },
                     {0, 0, 0, 2, 255, 17},
                     {17, 3, 7, 0xFF, 9},
                     3,
                     [] {
                         EXPECT_EQ(frameBytes[0], 7);
                         EXPECT_EQ(frameBytes[1], 0xFF);
                     }});
    // In the reply, 6 is the length of all that follows, and 5 covers the reference type 6 plus
    // four data bytes. The result counts registers, so it is 2, while the buffer receives four
    // bytes in wire order.
    cases.push_back({"read_file_record_20",
                     [](modbus_context* c) { return modbus_read_file_record(c, 4, 1, 2, frameBytes); },
                     {0, 0, 0, 10, 255, 20, 7, 6, 0, 4, 0, 1, 0, 2},
                     {20, 6, 5, 6, 0xDE, 0xAD, 0xBE, 0xEF},
                     2,
                     [] {
                         EXPECT_EQ(frameBytes[0], 0xDE);
                         EXPECT_EQ(frameBytes[3], 0xEF);
                     }});
    // One register is two source bytes. With the seven bytes that describe the record, the byte
    // count is 9.
    cases.push_back({"write_file_record_21",
                     [](modbus_context* c) {
                         const uint8_t src[2] = {0x06, 0xAF};
                         return modbus_write_file_record(c, 4, 7, 1, src);
                     },
                     {0, 0, 0, 12, 255, 21, 9, 6, 0, 4, 0, 7, 0, 1, 0x06, 0xAF},
                     {21, 9, 6, 0, 4, 0, 7, 0, 1, 0x06, 0xAF},
                     1,
                     nullptr});
    // The two masks follow the address in argument order, and the confirmation repeats the whole
    // request.
    cases.push_back({"mask_write_register_22",
                     [](modbus_context* c) { return modbus_mask_write_register(c, 4, 0xF2, 0x25); },
                     {0, 0, 0, 8, 255, 22, 0, 4, 0, 0xF2, 0, 0x25},
                     {22, 0, 4, 0, 0xF2, 0, 0x25},
                     1,
                     nullptr});
    // The call names the write range first, but the frame carries the read range first: 3 and 2,
    // then 0x0E and 1. The reply holds only the registers read.
    cases.push_back({"write_and_read_registers_23",
                     [](modbus_context* c) {
                         const uint16_t src[1] = {0x00FF};
                         return modbus_write_and_read_registers(c, 0x0E, 1, src, 3, 2, frameRegs);
                     },
                     {0, 0, 0, 13, 255, 23, 0, 3, 0, 2, 0, 0x0E, 0, 1, 2, 0, 0xFF},
                     {23, 4, 0, 0xFE, 0x0A, 0xCD},
                     2,
                     [] {
                         EXPECT_EQ(frameRegs[0], 0x00FE);
                         EXPECT_EQ(frameRegs[1], 0x0ACD);
                     }});
    return cases;
}

}  // namespace

TEST(ModbusClientFrames, EachRequestIsByteExactAndItsConfirmationIsTaken) {
    ScriptedPeer peer([&](PeerConnection& c, int) {
        std::vector<FrameCase> cases = frameCases();
        for (const FrameCase& fc : cases) {
            Bytes request = c.readFrame();
            // An empty frame means that no further request came, so the script ends instead of
            // answering it.
            if (request.empty()) {
                return;
            }
            // Recorded before the reply goes out, so by the time a call returns its request is
            // already in the list and the test need not wait for it.
            peer.record(request);
            c.send(responseTo(request, fc.replyPdu));
        }
        // Keeps the script going for up to two seconds after the last reply, so it does not end
        // while the client is still taking that confirmation.
        c.readFrame(std::chrono::milliseconds(2000));
    });
    // Declared after the peer and therefore destroyed before it, so the client side goes first.
    ContextPtr ctx = connectedClient(peer.port());
    ASSERT_TRUE(ctx);

    std::vector<FrameCase> cases = frameCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(cases[i].call(ctx.get()), cases[i].result) << modbus_strerror(errno);
        auto requests = peer.requests();
        // Stops the test if a request is missing or was sent twice; the lines below index the list
        // with i.
        ASSERT_EQ(requests.size(), i + 1);
        // Transaction identifiers count from 1.
        EXPECT_EQ((requests[i][0] << 8) | requests[i][1], int(i + 1));
        EXPECT_EQ(afterTid(requests[i]), cases[i].request);
        // Calling an empty std::function throws, so cases without a check are skipped.
        if (cases[i].check) {
            cases[i].check();
        }
    }
}

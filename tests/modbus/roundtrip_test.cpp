// Our client against our server side: every code lands in the mapping and comes back.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "modbustestsupport.h"
#include "testserver.h"

namespace {

// One named exchange. It gets the client context and the server's own mapping, so it can compare
// what went over the wire with what the tables hold.
struct RoundTripCase {
    std::string name;
    // Runs the exchange; returns an empty text when it behaved, else what went wrong.
    std::function<std::string(modbus_context*, modbus_mapping*)> run;
};

// Gives an empty text on a match, else one such as "write: -1 != 64" followed by the errno text.
// Call it right after the request, since errno is read here and means something only when that
// request failed.
std::string expectEq(long actual, long expected, const char* what) {
    if (actual == expected) {
        return {};
    }
    return std::string(what) + ": " + std::to_string(actual) + " != " + std::to_string(expected) +
           " (errno " + modbus_strerror(errno) + ")";
}

// The cases run in this order on one connection and one mapping, so values written by one are
// still there for the next. A new case should use addresses that the others do not rely on being
// zero, or set them itself first.
std::vector<RoundTripCase> roundTripCases() {
    return {
        {"write_then_read_registers_ext_33_32",
         [](modbus_context* c, modbus_mapping* m) {
             uint16_t src[64];
             for (int i = 0; i < 64; ++i) {
                 // Each register gets its own value, so a shifted or swapped one is noticed. Index
                 // 63 holds 0xA000 + 63, which is 0xA03F and lands in register 163.
                 src[i] = uint16_t(0xA000 + i);
             }
             std::string e = expectEq(modbus_write_registers_ext(c, 100, 64, src), 64, "write");
             if (!e.empty())
                 return e;
             // Looks at the table directly, since a wrong address used by both the write and the
             // read would cancel out in the comparison below.
             if (m->registers[100] != 0xA000 || m->registers[163] != 0xA03F)
                 return std::string("table not written");
             uint16_t dest[64] = {};
             e = expectEq(modbus_read_registers_ext(c, 100, 64, dest), 64, "read");
             if (!e.empty())
                 return e;
             return std::memcmp(src, dest, sizeof(src)) == 0 ? std::string()
                                                             : std::string("read back differs");
         }},
        {"write_then_read_bits_ext_31_30",
         [](modbus_context* c, modbus_mapping* m) {
             uint8_t src[128];
             for (int i = 0; i < 128; ++i) {
                 // Every third bit is on: entries 0 and 3 go to bits 7 and 10, entry 1 leaves bit
                 // 8 off. The period of three does not line up with bytes, so a mistake in packing
                 // shows.
                 src[i] = uint8_t((i % 3) == 0);
             }
             std::string e = expectEq(modbus_write_bits_ext(c, 7, 128, src), 128, "write");
             if (!e.empty())
                 return e;
             if (m->bits[7] != 1 || m->bits[8] != 0 || m->bits[10] != 1)
                 return std::string("table not written");
             uint8_t dest[128] = {};
             e = expectEq(modbus_read_bits_ext(c, 7, 128, dest), 128, "read");
             if (!e.empty())
                 return e;
             return std::memcmp(src, dest, sizeof(src)) == 0 ? std::string()
                                                             : std::string("read back differs");
         }},
        {"read_coils_1_and_write_bit_5",
         [](modbus_context* c, modbus_mapping* m) {
             std::string e = expectEq(modbus_write_bit(c, 3, 1), 1, "write_bit");
             if (!e.empty())
                 return e;
             if (m->bits[3] != 1)
                 return std::string("bit not set");
             uint8_t dest[5] = {};
             e = expectEq(modbus_read_bits(c, 0, 5, dest), 5, "read_bits");
             if (!e.empty())
                 return e;
             // Bit 2 is expected to be off, which holds because the ext case before this one
             // starts at bit 7.
             return dest[3] == 1 && dest[2] == 0 ? std::string() : std::string("bits differ");
         }},
        {"write_bits_15_and_read_discrete_inputs_2",
         [](modbus_context* c, modbus_mapping* m) {
             // Ten bits need two bytes in the request, the second only partly used.
             const uint8_t src[10] = {1, 1, 0, 0, 1, 0, 1, 0, 0, 1};
             std::string e = expectEq(modbus_write_bits(c, 20, 10, src), 10, "write_bits");
             if (!e.empty())
                 return e;
             if (std::memcmp(m->bits + 20, src, 10) != 0)
                 return std::string("bits not written");
             // Discrete inputs are read-only in Modbus, so the test sets the value straight in the
             // mapping. No request is under way at this point.
             m->inputBits[4] = 1;
             uint8_t dest[6] = {};
             e = expectEq(modbus_read_input_bits(c, 0, 6, dest), 6, "read_input_bits");
             if (!e.empty())
                 return e;
             return dest[4] == 1 && dest[5] == 0 ? std::string() : std::string("input bits differ");
         }},
        {"write_register_6_registers_16_read_3_4",
         [](modbus_context* c, modbus_mapping* m) {
             std::string e = expectEq(modbus_write_register(c, 2, 0xBEEF), 1, "write_register");
             if (!e.empty())
                 return e;
             const uint16_t src[3] = {1, 2, 3};
             e = expectEq(modbus_write_registers(c, 3, 3, src), 3, "write_registers");
             if (!e.empty())
                 return e;
             uint16_t dest[4] = {};
             // Reads registers 2 to 5 in one go: 0xBEEF from the single write, then 1, 2, 3 from
             // the block written at 3, so dest[3] must be 3.
             e = expectEq(modbus_read_registers(c, 2, 4, dest), 4, "read_registers");
             if (!e.empty())
                 return e;
             if (dest[0] != 0xBEEF || dest[3] != 3)
                 return std::string("registers differ");
             m->inputRegisters[1] = 77;
             e = expectEq(modbus_read_input_registers(c, 0, 2, dest), 2, "read_input_registers");
             if (!e.empty())
                 return e;
             return dest[1] == 77 ? std::string() : std::string("input register differs");
         }},
        {"mask_write_22",
         [](modbus_context* c, modbus_mapping* m) {
             m->registers[4] = 0x12;
             // The result is (value AND and-mask) OR (or-mask AND NOT and-mask): 0x12 & 0xF2 is
             // 0x12, 0x25 & 0x0D is 0x05, together 0x17.
             std::string e = expectEq(modbus_mask_write_register(c, 4, 0xF2, 0x25), 1, "mask");
             if (!e.empty())
                 return e;
             return expectEq(m->registers[4], 0x17, "masked register");
         }},
        {"write_and_read_23_writes_first",
         [](modbus_context* c, modbus_mapping*) {
             const uint16_t src[2] = {9, 8};
             uint16_t dest[3] = {};
             // Writes 9 and 8 to registers 11 and 12, then reads 10 to 12 in the same request.
             // dest[1] and dest[2] hold the new values only if the server writes before it reads.
             std::string e = expectEq(modbus_write_and_read_registers(c, 11, 2, src, 10, 3, dest), 3, "rw");
             if (!e.empty())
                 return e;
             return dest[1] == 9 && dest[2] == 8 ? std::string() : std::string("read did not see the write");
         }},
        {"report_slave_id_17",
         [](modbus_context* c, modbus_mapping*) {
             uint8_t dest[8] = {};
             std::string e = expectEq(modbus_report_slave_id(c, 8, dest), 2, "report");
             if (!e.empty())
                 return e;
             return dest[0] == 255 && dest[1] == 0xFF ? std::string() : std::string("identity differs");
         }},
        {"out_of_table_is_exception_2",
         [](modbus_context* c, modbus_mapping*) {
             uint16_t dest[2];
             // The table has 1000 registers, so 999 is the last valid address and a quantity of 2
             // reaches one past it.
             std::string e = expectEq(modbus_read_registers_ext(c, 999, 2, dest), -1, "read");
             if (!e.empty())
                 return e;
             return expectEq(errno, MODBUS_ERR_ILLEGAL_DATA_ADDRESS, "errno");
         }},
        {"unknown_function_is_exception_1",
         [](modbus_context* c, modbus_mapping*) {
             const uint8_t raw[] = {255, 0x2B, 0x0E, 0x01, 0x00};
             // The raw bytes start with the unit identifier, and six header bytes go in front: 6 +
             // 5 is 11 sent.
             std::string e = expectEq(modbus_send_raw_request(c, raw, sizeof(raw)), 11, "send");
             if (!e.empty())
                 return e;
             uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
             // An exception reply has 7 header bytes, a function code and an exception code, 9 in
             // all.
             e = expectEq(modbus_receive_confirmation(c, rsp), 9, "confirmation");
             if (!e.empty())
                 return e;
             // An exception repeats the function code with its top bit set: 0x2B + 0x80 is 0xAB.
             return rsp[7] == 0xAB && rsp[8] == 1 ? std::string() : std::string("not exception 1");
         }},
    };
}

}  // namespace

TEST(ModbusRoundTrip, OurClientAgainstOurServer) {
    // The order of these locals matters: they are destroyed in reverse, so the client closes
    // first, the server goes next and the mapping it was given is freed last.
    MappingPtr mapping(modbus_mapping_new(1000, 16, 1000, 16));
    ASSERT_TRUE(mapping);
    TestServer server(mapping.get());
    ContextPtr ctx = connectedClient(server.port());
    ASSERT_TRUE(ctx);
    for (const RoundTripCase& rc : roundTripCases()) {
        // A case reports failure through its text, so comparing with an empty string prints the
        // reason next to the case name.
        EXPECT_EQ(rc.run(ctx.get(), mapping.get()), "") << rc.name;
    }
}

TEST(ModbusRoundTrip, AreaInTheTopByteSelectsTheTable) {
    // 128 << 24 does not fit a signed int, so the shift is done unsigned and the start address
    // becomes a negative int with the same 32 bits.
    const int area128 = int(128u << 24);
    MappingPtr mapping(modbus_mapping_new_start_address(int(13u << 24), 8, 0, 0, area128, 5000, 0, 0));
    ASSERT_TRUE(mapping);
    // Tables are indexed from their start address: entry 3000 answers to address (128 << 24) +
    // 3000.
    mapping->registers[3000] = 0x0102;
    TestServer server(mapping.get());
    ContextPtr ctx = connectedClient(server.port());
    ASSERT_TRUE(ctx);

    uint16_t value = 0;
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), (128u << 24) + 3000, 1, &value), 1);
    EXPECT_EQ(value, 0x0102);
    // The same offset under another top byte lies outside the 5000 registers that start at 128 <<
    // 24, so it must be refused, not mapped onto them.
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), (136u << 24) + 3000, 1, &value), -1);
    EXPECT_EQ(errno, MODBUS_ERR_ILLEGAL_DATA_ADDRESS);
    const uint8_t on = 1;
    EXPECT_EQ(modbus_write_bits_ext(ctx.get(), 13u << 24, 1, &on), 1);
    // The bit table starts at 13 << 24, so that address is entry 0.
    EXPECT_EQ(mapping->bits[0], 1);
}

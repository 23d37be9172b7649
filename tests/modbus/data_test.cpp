// Bits to bytes and back, floats in register pairs.

#include <gtest/gtest.h>

#include "modbus/modbus.h"

TEST(ModbusData, BitsAndBytes) {
    uint8_t bits[20] = {};
    // The lowest bit goes first: 0xA5 is 1010 0101, so index 2 gets 1, index 3 gets 0 and index 9
    // gets the top bit, 1.
    modbus_set_bits_from_byte(bits, 2, 0xA5);
    const uint8_t expected[8] = {1, 0, 1, 0, 0, 1, 0, 1};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(bits[2 + i], expected[i]) << i;
    }
    // The entries next to the eight written ones must still be zero.
    EXPECT_EQ(bits[0] + bits[1] + bits[10], 0);

    uint8_t many[20] = {};
    const uint8_t bytes[2] = {0x0F, 0x03};
    // Ten bits from index 1: 0x0F fills 1 to 8, the two low bits of 0x03 fill 9 and 10, and index
    // 11 stays 0.
    modbus_set_bits_from_bytes(many, 1, 10, bytes);
    const uint8_t expectedMany[12] = {0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(many[i], expectedMany[i]) << i;
    }

    struct Case {
        int index;
        unsigned count;
        uint8_t result;
    };
    const uint8_t source[12] = {1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1};
    // {1, 12} asks for more than a byte holds and gets eight bits: 1 0 1 0 0 0 0 1 from index 1
    // sets bits 0, 2 and 7, hence 0x85.
    const Case cases[] = {{0, 8, 0x0B}, {0, 0, 0}, {0, 3, 0x03}, {1, 12, 0x85}, {8, 4, 0x0F}};
    for (const Case& c : cases) {
        EXPECT_EQ(modbus_get_byte_from_bits(source, c.index, c.count), c.result) << c.index << "/" << c.count;
    }
}

TEST(ModbusData, FloatsInRegisterPairs) {
    struct Case {
        const char* name;
        void (*set)(float, uint16_t*);
        float (*get)(const uint16_t*);
        uint16_t r0, r1;
    };
    // 12.5 is 0x41480000, -1.5 is 0xBFC00000.
    const Case cases[] = {
        {"plain", modbus_set_float, modbus_get_float, 0x0000, 0x4148},
        {"lh", modbus_set_float_lh, modbus_get_float_lh, 0x0000, 0x4148},
        {"hl", modbus_set_float_hl, modbus_get_float_hl, 0x4148, 0x0000},
        {"lh_swapped", modbus_set_float_lh_swapped, modbus_get_float_lh_swapped, 0x0000, 0x4841},
        {"hl_swapped", modbus_set_float_hl_swapped, modbus_get_float_hl_swapped, 0x4841, 0x0000},
    };
    for (const Case& c : cases) {
        // One half of 12.5 is zero, so registers that began as zero would hide a setter that skips
        // one.
        uint16_t regs[2] = {0xFFFF, 0xFFFF};
        c.set(12.5f, regs);
        EXPECT_EQ(regs[0], c.r0) << c.name;
        EXPECT_EQ(regs[1], c.r1) << c.name;
        EXPECT_EQ(c.get(regs), 12.5f) << c.name;
        c.set(-1.5f, regs);
        EXPECT_EQ(c.get(regs), -1.5f) << c.name;
    }
    uint16_t mixed[2];
    modbus_set_float_hl_swapped(-1.5f, mixed);
    EXPECT_EQ(mixed[0], 0xC0BF);
    EXPECT_EQ(mixed[1], 0x0000);
}

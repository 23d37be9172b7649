// Bit and byte helpers, floats in register pairs.

#include <cstring>

#include "modbus/modbus.h"

namespace {

uint32_t floatBits(float value) {
    // Copying the bytes keeps the bit pattern; a pointer cast would break the aliasing rules.
    uint32_t u;
    std::memcpy(&u, &value, sizeof(u));
    return u;
}

float bitsFloat(uint32_t u) {
    float value;
    std::memcpy(&value, &u, sizeof(value));
    return value;
}

uint16_t swap16(uint16_t v) {
    // The shift works on a promoted int, so the cast drops the bits above 15: 0x1234 becomes
    // 0x3412.
    return uint16_t((v >> 8) | (v << 8));
}

}  // namespace

// Lowest bit first, one bit per dest entry: 0x05 gives 1,0,1,0,0,0,0,0, so dest needs eight
// entries from index on.
void modbus_set_bits_from_byte(uint8_t* dest, int index, uint8_t value) {
    for (int i = 0; i < 8; ++i) {
        dest[index + i] = (value >> i) & 1;
    }
}

void modbus_set_bits_from_bytes(uint8_t* dest, int index, unsigned int count, const uint8_t* tab) {
    for (unsigned int i = 0; i < count; ++i) {
        // Bit i sits in byte i / 8: with count 10, the last two entries come from the low bits of
        // tab[1].
        dest[index + int(i)] = (tab[i / 8] >> (i % 8)) & 1;
    }
}

uint8_t modbus_get_byte_from_bits(const uint8_t* src, int index, unsigned int count) {
    if (count > 8) {
        count = 8;
    }
    uint8_t value = 0;
    for (unsigned int i = 0; i < count; ++i) {
        // Any nonzero entry counts as a set bit; with count below 8 the upper bits stay 0.
        value |= uint8_t((src[index + int(i)] ? 1u : 0u) << i);
    }
    return value;
}

float modbus_get_float_lh(const uint16_t* src) {
    // Low word first: 1.0f (0x3F800000) is read from {0x0000, 0x3F80}. Widening before the shift
    // keeps it unsigned.
    return bitsFloat(uint32_t(src[0]) | (uint32_t(src[1]) << 16));
}

float modbus_get_float(const uint16_t* src) {
    return modbus_get_float_lh(src);
}

float modbus_get_float_hl(const uint16_t* src) {
    return bitsFloat((uint32_t(src[0]) << 16) | uint32_t(src[1]));
}

float modbus_get_float_lh_swapped(const uint16_t* src) {
    return bitsFloat(uint32_t(swap16(src[0])) | (uint32_t(swap16(src[1])) << 16));
}

float modbus_get_float_hl_swapped(const uint16_t* src) {
    return bitsFloat((uint32_t(swap16(src[0])) << 16) | uint32_t(swap16(src[1])));
}

void modbus_set_float_lh(float value, uint16_t* dest) {
    const uint32_t u = floatBits(value);
    dest[0] = uint16_t(u & 0xFFFF);
    dest[1] = uint16_t(u >> 16);
}

// Must keep the same word order as modbus_get_float, or values no longer survive a round trip.
void modbus_set_float(float value, uint16_t* dest) {
    modbus_set_float_lh(value, dest);
}

void modbus_set_float_hl(float value, uint16_t* dest) {
    const uint32_t u = floatBits(value);
    dest[0] = uint16_t(u >> 16);
    dest[1] = uint16_t(u & 0xFFFF);
}

void modbus_set_float_lh_swapped(float value, uint16_t* dest) {
    const uint32_t u = floatBits(value);
    dest[0] = swap16(uint16_t(u & 0xFFFF));
    dest[1] = swap16(uint16_t(u >> 16));
}

// High word first, bytes swapped within each register: 1.0f is stored as {0x803F, 0x0000}.
void modbus_set_float_hl_swapped(float value, uint16_t* dest) {
    const uint32_t u = floatBits(value);
    dest[0] = swap16(uint16_t(u >> 16));
    dest[1] = swap16(uint16_t(u & 0xFFFF));
}

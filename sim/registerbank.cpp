/*
 * Stores an address area as 16-bit registers and one byte per coil, and offers them as single
 * values, 32-bit pairs or byte spans. Single accesses outside the tables read as 0 or false and
 * write nothing. Byte spans are checked as a whole by holds before a register is touched, so a
 * refused write changes nothing.
 */
#include "sim/registerbank.h"

#include <algorithm>

namespace sim {

RegisterBank::RegisterBank(uint32_t registerCount, uint32_t bitCount)
    : registers_(registerCount, 0), bits_(bitCount, 0) {}

uint16_t RegisterBank::reg(uint32_t index) const {
    return index < registers_.size() ? registers_[index] : 0;
}

void RegisterBank::setReg(uint32_t index, uint16_t value) {
    if (index < registers_.size()) {
        registers_[index] = value;
    }
}

uint32_t RegisterBank::u32(uint32_t index) const {
    // Registers 0x5678 and 0x1234, in that order, give 0x12345678.
    return static_cast<uint32_t>(reg(index)) | (static_cast<uint32_t>(reg(index + 1)) << 16);
}

void RegisterBank::setU32(uint32_t index, uint32_t value) {
    setReg(index, static_cast<uint16_t>(value & 0xFFFF));
    setReg(index + 1, static_cast<uint16_t>(value >> 16));
}

bool RegisterBank::bit(uint32_t index) const {
    return index < bits_.size() && bits_[index] != 0;
}

void RegisterBank::setBit(uint32_t index, bool on) {
    if (index < bits_.size()) {
        bits_[index] = on ? 1 : 0;
    }
}

bool RegisterBank::holds(uint32_t first, size_t byteCount) const {
    // Rounds up, so 5 bytes need 3 registers. The 64-bit sums keep a large first or byteCount from
    // wrapping round to a span that seems to fit.
    const uint64_t registersNeeded = (static_cast<uint64_t>(byteCount) + 1) / 2;
    return static_cast<uint64_t>(first) + registersNeeded <= registers_.size();
}

std::vector<uint8_t> RegisterBank::readBytes(uint32_t first, size_t byteCount) const {
    std::vector<uint8_t> out;
    // An empty result can mean a span out of range or a byteCount of 0; callers that must tell
    // them apart can ask holds.
    if (!holds(first, byteCount)) {
        return out;
    }
    out.resize(byteCount);
    for (size_t i = 0; i < byteCount; ++i) {
        const uint16_t word = registers_[first + i / 2];
        out[i] = static_cast<uint8_t>((i % 2 == 0) ? (word & 0xFF) : (word >> 8));
    }
    return out;
}

std::string RegisterBank::readText(uint32_t first, size_t byteCount) const {
    const std::vector<uint8_t> bytes = readBytes(first, byteCount);
    // Built from the full span, so zero bytes stay in the text and the caller has to cut at them.
    return std::string(bytes.begin(), bytes.end());
}

bool RegisterBank::writeBytes(uint32_t first, const void* data, size_t byteCount) {
    if (!holds(first, byteCount)) {
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < byteCount; ++i) {
        // Each byte replaces its own half and keeps the other: 0x41 then 0x42 leave 0x4241.
        uint16_t& word = registers_[first + i / 2];
        if (i % 2 == 0) {
            word = static_cast<uint16_t>((word & 0xFF00) | bytes[i]);
        } else {
            word = static_cast<uint16_t>((word & 0x00FF) | (bytes[i] << 8));
        }
    }
    return true;
}

bool RegisterBank::fillBytes(uint32_t first, uint8_t value, size_t byteCount) {
    const std::vector<uint8_t> bytes(byteCount, value);
    return writeBytes(first, bytes.data(), byteCount);
}

}  // namespace sim

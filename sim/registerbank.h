#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// The registers and coils of one address area of the controller. The Modbus mapping of the
// area is laid over these tables, so what a client writes lands here and what the
// controller changes here is what the next read returns.
// Register bytes follow the link's convention: register k of a span is bytes 2k (low) and
// 2k + 1 (high), so a span of registers reads as a little-endian byte string.
class RegisterBank {
public:
    RegisterBank(uint32_t registerCount, uint32_t bitCount);

    uint32_t registerCount() const { return static_cast<uint32_t>(registers_.size()); }
    uint32_t bitCount() const { return static_cast<uint32_t>(bits_.size()); }
    uint16_t* registerTable() { return registers_.data(); }
    uint8_t* bitTable() { return bits_.data(); }

    uint16_t reg(uint32_t index) const;
    void setReg(uint32_t index, uint16_t value);
    uint32_t u32(uint32_t index) const;  // lower register holds the low word
    void setU32(uint32_t index, uint32_t value);
    bool bit(uint32_t index) const;
    void setBit(uint32_t index, bool on);

    // Whether n bytes starting at register first lie inside the bank.
    bool holds(uint32_t first, size_t byteCount) const;
    // Out-of-range spans read as empty and are not written.
    std::vector<uint8_t> readBytes(uint32_t first, size_t byteCount) const;
    std::string readText(uint32_t first, size_t byteCount) const;
    // An odd count replaces only the low byte of the last register.
    bool writeBytes(uint32_t first, const void* data, size_t byteCount);
    bool fillBytes(uint32_t first, uint8_t value, size_t byteCount);

private:
    std::vector<uint16_t> registers_;
    std::vector<uint8_t> bits_;
};

}  // namespace sim

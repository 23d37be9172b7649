#pragma once

// The controller's registers carry little-endian words and double words: read out of the bytes a
// register read returned, and written into the bytes of a register write or an area's image. Used
// by the link's sources and by the program area's records.

#include <cstddef>
#include <cstdint>
#include <string>

namespace MurakRobot {
namespace linkbytes {

inline std::uint16_t u16At(const char* at) {
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

inline std::uint32_t u32At(const char* at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(at[i]);
    }
    return value;
}

inline std::uint16_t u16At(const std::string& bytes, std::size_t at) {
    return u16At(bytes.data() + at);
}

inline std::uint32_t u32At(const std::string& bytes, std::size_t at) {
    return u32At(bytes.data() + at);
}

inline void putU16At(char* at, std::uint16_t value) {
    at[0] = static_cast<char>(value & 0xFF);
    at[1] = static_cast<char>(value >> 8);
}

inline void putU32At(char* at, std::uint32_t value) {
    putU16At(at, static_cast<std::uint16_t>(value & 0xFFFF));
    putU16At(at + 2, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace linkbytes
}  // namespace MurakRobot

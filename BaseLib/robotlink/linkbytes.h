#pragma once

// The controller's registers carry little-endian words and double words; read out of the bytes a
// register read returned. Included by the link's sources only.

#include <cstddef>
#include <cstdint>
#include <string>

namespace MurakRobot {
namespace linkbytes {

inline std::uint16_t u16At(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

inline std::uint32_t u32At(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

}  // namespace linkbytes
}  // namespace MurakRobot

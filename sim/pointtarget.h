#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sim {

// The move-target record the pendant writes at the address the controller publishes in
// rbPointAddr: 72 bytes, little-endian, the 18 elements of a Points value with the motion way in
// the word between Tool and the external axes, then the arch heights and the Z limit.
struct PointTarget {
    static constexpr std::size_t kBytes = 72;

    std::array<float, 6> axes{};  // X_J1 .. RX_J6: joint angles when coord is 5, else X Y Z RZ RY RX
    int16_t cf1 = 0;
    int16_t cf4 = 0;
    int16_t cf6 = 0;
    uint16_t hand = 0;
    uint16_t coord = 0;
    uint16_t user = 0;
    uint16_t tool = 0;
    int16_t moveWay = 0;  // 1 MoveJ, 2 MoveL, 3 JumpJ, 4 JumpL, 5 Jump
    std::array<float, 5> ext{};
    float archS = 0;
    float archE = 0;
    float limZ = 0;

    // False, leaving the target as it is, for other than 72 bytes.
    bool decode(const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> encode() const;
};

}  // namespace sim

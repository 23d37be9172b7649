/*
 * Converts a move target to and from its 72-byte record: 6 floats, 8 words, 5 floats and 3 floats,
 * or 24 + 16 + 20 + 12 bytes. The order of the calls in decode and encode is the record layout, so
 * a change to one needs the same change in the other. Both go through get and put, which shift
 * bytes and so do not depend on the host's byte order.
 */
#include "sim/pointtarget.h"

#include <cstring>

namespace sim {

namespace {
template <typename T>
T get(const std::vector<uint8_t>& bytes, std::size_t& at) {
    // Bytes 00 00 80 3F give 0x3F800000, which is 1.0 as a float. Nothing here checks the length;
    // decode does so beforehand.
    uint32_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bits |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    }
    at += sizeof(T);
    T value;
    if constexpr (sizeof(T) == 4) {
        std::memcpy(&value, &bits, sizeof value);
    } else {
        // Narrowed first, because copying two bytes straight out of the 32-bit value would take
        // the wrong half on a big-endian host.
        const auto half = static_cast<uint16_t>(bits);
        std::memcpy(&value, &half, sizeof value);
    }
    return value;
}

template <typename T>
void put(std::vector<uint8_t>& bytes, T value) {
    uint32_t bits = 0;
    if constexpr (sizeof(T) == 4) {
        std::memcpy(&bits, &value, sizeof value);
    } else {
        uint16_t half = 0;
        std::memcpy(&half, &value, sizeof value);
        bits = half;
    }
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
}
}  // namespace

bool PointTarget::decode(const std::vector<uint8_t>& bytes) {
    if (bytes.size() != kBytes) {
        return false;
    }
    std::size_t at = 0;
    for (float& axis : axes) {
        axis = get<float>(bytes, at);
    }
    cf1 = get<int16_t>(bytes, at);
    cf4 = get<int16_t>(bytes, at);
    cf6 = get<int16_t>(bytes, at);
    hand = get<uint16_t>(bytes, at);
    coord = get<uint16_t>(bytes, at);
    user = get<uint16_t>(bytes, at);
    tool = get<uint16_t>(bytes, at);
    moveWay = get<int16_t>(bytes, at);
    for (float& axis : ext) {
        axis = get<float>(bytes, at);
    }
    archS = get<float>(bytes, at);
    archE = get<float>(bytes, at);
    limZ = get<float>(bytes, at);
    return true;
}

std::vector<uint8_t> PointTarget::encode() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(kBytes);
    for (float axis : axes) {
        put(bytes, axis);
    }
    // The type of the loop variable sets the width: put deduces T from it, and an int would write
    // four bytes.
    for (int16_t value : {cf1, cf4, cf6}) {
        put(bytes, value);
    }
    for (uint16_t value : {hand, coord, user, tool}) {
        put(bytes, value);
    }
    put(bytes, moveWay);
    for (float axis : ext) {
        put(bytes, axis);
    }
    for (float value : {archS, archE, limZ}) {
        put(bytes, value);
    }
    return bytes;
}

}  // namespace sim

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "robotlink/linklayout.h"
#include "robotlink/registermap.h"
#include "sim/registerbank.h"

namespace sim {

// Where a named controller variable lies, as the link's register map gives it.
using VariablePlace = MurakRobot::RegisterInfo;

// The status image as the controller holds it: holding registers 3000 to 4547 of area 128,
// the status block (bytes 0 to 555) and the parameter block (556 to 3095), each led by a
// u32 change counter that moves whenever the block changes.
class StatusImage {
public:
    static constexpr uint32_t kFirstRegister = MurakRobot::Layout::kImageRegister;
    static constexpr uint32_t kImageBytes = MurakRobot::Layout::kImageSize;
    static constexpr uint32_t kParamOffset = MurakRobot::Layout::kParamBlockOffset;
    static constexpr uint32_t kLastRegister = kFirstRegister + kImageBytes / 2 - 1;

    enum class Block { Status, Parameters };

    explicit StatusImage(RegisterBank& bank) : bank_(bank) {}

    // Looks the name up in the link's register map.
    static bool find(const std::string& name, VariablePlace& place);
    static int elementWidth(MurakRobot::ValueType elementType);  // 0 for a text
    static int elementCount(const VariablePlace& place);
    static bool isText(const VariablePlace& place);
    static Block blockOf(const VariablePlace& place);
    static uint32_t registerOf(const VariablePlace& place) { return kFirstRegister + place.offset / 2; }

    // Turns a JSON value into the variable's new bytes, starting from its current bytes: a
    // scalar takes a number (or true/false for integers) within the element's range, an
    // array takes a JSON array of at most its element count (elements not given keep their
    // value), a text a string of at most its size. False with the reason otherwise.
    bool encode(const VariablePlace& place, const rapidjson::Value& value, std::vector<uint8_t>& bytes,
                std::string& why) const;

    std::vector<uint8_t> load(const VariablePlace& place) const;
    void store(const VariablePlace& place, const std::vector<uint8_t>& bytes);

    // Element access for the controller's own behaviour; out-of-range indexes read 0 and
    // write nothing.
    double real(const VariablePlace& place, int index = 0) const;
    int64_t integer(const VariablePlace& place, int index = 0) const;
    uint64_t unsignedInteger(const VariablePlace& place, int index = 0) const;
    void setReal(const VariablePlace& place, double value, int index = 0);
    void setInteger(const VariablePlace& place, int64_t value, int index = 0);
    std::string text(const VariablePlace& place) const;

    uint32_t counter(Block block) const;
    void moveCounter(Block block);
    std::vector<uint8_t> bytes() const { return bank_.readBytes(kFirstRegister, kImageBytes); }

private:
    RegisterBank& bank_;
};

}  // namespace sim

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sim/registerbank.h"

namespace sim {

enum class SignalKind : uint32_t {
    Y = 11,  // outputs
    X = 12,  // inputs
};

// The controller's published tables of X and Y signal names in area 136. The header of a
// kind lies at register 22000 + 6 * kind: entry count (u32), byte offset of the first entry
// from register 22000 (u32), entry size in bytes (u32). An entry holds the name (zero
// padded, always followed by a zero byte), at byte 44 the distance to the next entry, at
// byte 56 (register + 28) the signal's value word and at byte 80 (register + 40) its
// simulation word. Each kind has a region of its own, so relaying one leaves the other.
class SignalTables {
public:
    static constexpr uint32_t kBaseRegister = 22000;
    static constexpr uint32_t kNameBytes = 44;
    static constexpr uint32_t kMaxNameLength = kNameBytes - 1;
    static constexpr uint32_t kDistanceByte = 44;
    static constexpr uint32_t kValueByte = 56;
    static constexpr uint32_t kSimulationByte = 80;
    static constexpr uint32_t kEntryBytes = 96;
    static constexpr uint32_t kMaxEntries = 128;
    static constexpr uint32_t kFirstRegionByte = 256;  // past the headers of kinds 0 to 20
    static constexpr uint32_t kRegionBytes = kEntryBytes * kMaxEntries;
    // Registers area 136 needs to hold both regions.
    static constexpr uint32_t kRegistersNeeded = kBaseRegister + (kFirstRegionByte + 2 * kRegionBytes) / 2;

    explicit SignalTables(RegisterBank& bank) : bank_(bank) {}

    static std::vector<std::string> defaultNames(SignalKind kind);
    static uint32_t headerRegister(SignalKind kind) {
        return kBaseRegister + 6 * static_cast<uint32_t>(kind);
    }

    // Lays the table of one kind out anew; every value and simulation word starts at 0.
    // Refuses (and changes nothing) for more than kMaxEntries names, an empty name or one
    // longer than kMaxNameLength bytes.
    bool setNames(SignalKind kind, const std::vector<std::string>& names, std::string* why = nullptr);
    const std::vector<std::string>& names(SignalKind kind) const;

    // Register of the value word of the first entry whose whole name equals name; -1 when
    // there is none. The simulation word is 12 registers further.
    int64_t valueRegister(SignalKind kind, const std::string& name) const;

private:
    uint32_t regionByte(SignalKind kind) const;

    RegisterBank& bank_;
    std::map<SignalKind, std::vector<std::string>> names_;
};

}  // namespace sim

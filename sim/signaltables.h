#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "robotlink/linklayout.h"
#include "sim/registerbank.h"

namespace sim {

// Signal kinds by the type code of their program variables.
enum class SignalKind : uint32_t {
    Y = 11,  // digital outputs (DO)
    X = 12,  // digital inputs (DI)
};

// The controller publishes its X and Y signals as DI and DO records of the program variable
// image in area 136, the image a pendant also writes on a download:
//   register 21998: u32 image size in bytes;
//   register 22000: the type table, 23 entries of 12 bytes (record count, byte offset of
//                   the first record from register 22000, bytes of all records of the type);
//   register 22138 on: the records, by ascending type code; each a 56-byte header (name at
//                   byte 0, zero padded; record size at 20; attribute 1 at 24; Dim 0, 0, 0;
//                   distances to the previous and next record of the type at bytes 40 and 44;
//                   type code at 48, element size at 50, element count at 52) and one element:
//                   value word at element byte 0 (register + 28), remark at 2, function at
//                   22 and, for DI, the simulation switch at 24 (register + 40).
// Lookups read what the registers hold, so an image written by a client is found as well.
class SignalTables {
public:
    static constexpr uint32_t kSizeRegister = MurakRobot::ProgramArea::kSizeWordRegister;
    static constexpr uint32_t kImageRegister = MurakRobot::ProgramArea::kImageRegister;
    static constexpr uint32_t kTypeCount = MurakRobot::ProgramArea::kTypeCodes;
    static constexpr uint32_t kTypeTableBytes = MurakRobot::ProgramArea::kTypeTableBytes;
    static constexpr uint32_t kHeaderBytes = MurakRobot::ProgramArea::kRecordHeaderBytes;
    static constexpr uint32_t kNameBytes = MurakRobot::ProgramArea::kNameBytes;
    static constexpr uint32_t kMaxNameLength = kNameBytes - 1;  // a zero byte always ends the name
    static constexpr uint32_t kValueByte = 56;
    static constexpr uint32_t kSimulationByte = 80;
    static constexpr uint32_t kMaxEntries = 900;  // per kind: both kinds stay within the image limit
    // Bytes the image may take: it stays below the code blocks.
    static constexpr uint32_t kImageLimit =
        (MurakRobot::ProgramArea::kCodeBlockRegister - kImageRegister) * 2;

    explicit SignalTables(RegisterBank& bank) : bank_(bank) {}

    // X0..X7, X10..X15 or Y0..Y7, Y10..Y17 (octal numbers), in name order.
    static std::vector<std::string> defaultNames(SignalKind kind);
    static uint32_t headerRegister(SignalKind kind) {
        return kImageRegister + MurakRobot::ProgramArea::kTypeEntryBytes / 2 * static_cast<uint32_t>(kind);
    }
    static uint32_t elementBytes(SignalKind kind) { return kind == SignalKind::X ? 26 : 24; }

    // Lays the records of one kind out anew, in the order given, each value word and switch
    // 0; the other kind keeps its records and words. The image is written as a whole (other
    // type codes end up empty). Refuses, changing nothing, more than kMaxEntries names, an
    // empty name or one longer than kMaxNameLength bytes.
    bool setNames(SignalKind kind, const std::vector<std::string>& names, std::string* why = nullptr);
    std::vector<std::string> names(SignalKind kind) const;

    // Register of the value word of the first record of the kind whose whole name is name; -1
    // when there is none. The simulation word is 12 registers further.
    int64_t valueRegister(SignalKind kind, const std::string& name) const;

private:
    struct Record {
        std::string name;
        std::vector<uint8_t> element;
    };
    // The records of a kind as the registers hold them; the walk stays inside the image.
    std::vector<std::pair<uint32_t, Record>> walk(SignalKind kind) const;

    RegisterBank& bank_;
};

}  // namespace sim

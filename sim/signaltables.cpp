/*
 * Reads and rebuilds the signal tables that lie in the register bank as one image: a table of
 * 12-byte entries by type code, then the records of each kind, chained by byte distances. walk
 * follows a chain and is the base of names and valueRegister. setNames uses it as well, to carry
 * over the kind it is not replacing, and then writes a whole new image. Offsets in the image are
 * in bytes and are halved to get registers.
 */
#include "sim/signaltables.h"

#include <algorithm>

namespace sim {

namespace {
// Overwrites two bytes in place, low byte first, and drops what lies above 16 bits. The vector
// must already reach past at + 1.
void putU16(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

void putU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    putU16(bytes, at, value & 0xFFFF);
    putU16(bytes, at + 2, value >> 16);
}
}  // namespace

std::vector<std::string> SignalTables::defaultNames(SignalKind kind) {
    // The panel's 14 inputs and 16 outputs, numbered in octal: X0 to X7, X10 to X15, Y0 to Y17.
    const char letter = kind == SignalKind::X ? 'X' : 'Y';
    const int count = kind == SignalKind::X ? 14 : 16;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // The octal digits are written as a decimal number: i = 8 gives 1 * 10 + 0, so X10, and i
        // = 13 gives X15.
        names.push_back(letter + std::to_string(i / 8 * 10 + i % 8));
    }
    // The order in which a pendant writes them: by their bytes, X1 before X10 before X2.
    std::sort(names.begin(), names.end());
    return names;
}

// Returns each record with the register it starts at. Counts, offsets and distances come from the
// bank and may hold anything, so the walk is bounded by kMaxEntries and by the end of the image
// area.
std::vector<std::pair<uint32_t, SignalTables::Record>> SignalTables::walk(SignalKind kind) const {
    std::vector<std::pair<uint32_t, Record>> records;
    const uint32_t header = headerRegister(kind);
    const uint32_t count = std::min(bank_.u32(header), kMaxEntries);
    const uint32_t elementSize = elementBytes(kind);
    const uint32_t end = kImageRegister + kImageLimit / 2;
    // 64 bits wide, so adding a large distance from the bank cannot wrap back into the area.
    uint64_t r = kImageRegister + bank_.u32(header + 2) / 2;
    // The complete record, header and element, has to fit before the end, or the walk stops
    // without reading it.
    for (uint32_t i = 0; i < count && r + (kHeaderBytes + elementSize) / 2 <= end; ++i) {
        const auto at = static_cast<uint32_t>(r);
        const std::string field = bank_.readText(at, kNameBytes);
        // The name ends at the first zero byte; a field without one is taken whole.
        Record record{field.substr(0, field.find('\0')), bank_.readBytes(at + kHeaderBytes / 2, elementSize)};
        records.emplace_back(at, std::move(record));
        // Register 22 of the record is its byte 44, where setNames puts the distance to the next
        // record; 0 marks the last one.
        const uint32_t distance = bank_.u32(at + 22);
        if (distance == 0) {
            break;
        }
        r += distance / 2;
    }
    return records;
}

std::vector<std::string> SignalTables::names(SignalKind kind) const {
    std::vector<std::string> list;
    for (const auto& entry : walk(kind)) {
        list.push_back(entry.second.name);
    }
    return list;
}

// Gives the bank register of the signal's value, the first match if a name occurs twice. The
// result is signed and 64 bits wide so that -1 cannot be mistaken for a register.
int64_t SignalTables::valueRegister(SignalKind kind, const std::string& name) const {
    for (const auto& entry : walk(kind)) {
        if (entry.second.name == name) {
            return entry.first + kValueByte / 2;
        }
    }
    return -1;
}

// Replaces the complete list of one kind, and its elements start at zero even for names that were
// there before. The other kind keeps its names and elements. All names are checked first, so a
// refusal leaves the bank as it was.
bool SignalTables::setNames(SignalKind kind, const std::vector<std::string>& names, std::string* why) {
    auto refuse = [why](const std::string& reason) {
        if (why) {
            *why = reason;
        }
        return false;
    };
    if (names.size() > kMaxEntries) {
        return refuse("more than " + std::to_string(kMaxEntries) + " signals");
    }
    for (const std::string& name : names) {
        if (name.empty() || name.size() > kMaxNameLength) {
            return refuse("signal name \"" + name + "\" empty or longer than " +
                          std::to_string(kMaxNameLength) + " bytes");
        }
    }

    // Both lists are built before anything is written, because the new image covers the records
    // that walk reads, and the other kind's records may move.
    std::vector<Record> y;
    std::vector<Record> x;
    for (SignalKind k : {SignalKind::Y, SignalKind::X}) {
        std::vector<Record>& list = k == SignalKind::Y ? y : x;
        if (k == kind) {
            for (const std::string& name : names) {
                list.push_back({name, std::vector<uint8_t>(elementBytes(k), 0)});
            }
        } else {
            for (auto& entry : walk(k)) {
                list.push_back(std::move(entry.second));
            }
        }
    }

    // Type codes ascend, so the DO records come before the DI records.
    std::vector<uint8_t> image(kTypeTableBytes, 0);
    for (SignalKind k : {SignalKind::Y, SignalKind::X}) {
        const std::vector<Record>& list = k == SignalKind::Y ? y : x;
        const uint32_t elementSize = elementBytes(k);
        const uint32_t recordSize = kHeaderBytes + elementSize;
        const size_t entry = static_cast<size_t>(k) * 12;
        putU32(image, entry, static_cast<uint32_t>(list.size()));
        // The size of the image so far is the offset of this kind's first record, as its records
        // are appended next.
        putU32(image, entry + 4, list.empty() ? 0 : static_cast<uint32_t>(image.size()));
        putU32(image, entry + 8, static_cast<uint32_t>(list.size() * recordSize));
        for (size_t i = 0; i < list.size(); ++i) {
            std::vector<uint8_t> record(recordSize, 0);
            std::copy(list[i].name.begin(), list[i].name.end(), record.begin());
            // As a download writes a plain variable: attribute 1, no Dim values.
            putU32(record, 20, recordSize);
            putU16(record, 24, 1);
            // Distances back and forward: three records of size S get 0, S, S here and S, S, 0 in
            // the next field.
            putU32(record, 40, i == 0 ? 0 : recordSize);
            putU32(record, 44, i + 1 == list.size() ? 0 : recordSize);
            putU16(record, 48, static_cast<uint32_t>(k));
            putU16(record, 50, elementSize);
            putU16(record, 52, 1);
            std::copy(list[i].element.begin(), list[i].element.end(), record.begin() + kHeaderBytes);
            image.insert(image.end(), record.begin(), record.end());
        }
    }
    // Older records may remain behind a shorter image, but the new counts and distances no longer
    // lead to them.
    bank_.writeBytes(kImageRegister, image.data(), image.size());
    bank_.setU32(kSizeRegister, static_cast<uint32_t>(image.size()));
    return true;
}

}  // namespace sim

// The X and Y signal operations of the SDK's robot: the controller publishes, in area 136, a table
// of signal names per kind with each signal's value word and simulation word beside its name.
// Nothing is cached: every call walks the table afresh.
#ifdef MURAK_ROBOT_SDK

#include <algorithm>
#include <cstring>
#include <string>

#include "robotlink/igeneralethernet.h"
#include "robotlink/linkbytes.h"
#include "robotlink/linklayout.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"

namespace MurakRobot {

namespace {

constexpr std::uint32_t kSignalArea = ProgramArea::kArea;
constexpr std::uint32_t kImageSizeRegister = ProgramArea::kSizeWordRegister;
constexpr std::uint32_t kSignalTableRegister = ProgramArea::kImageRegister;
constexpr std::uint32_t kProgramAreaEnd = ProgramArea::kAreaRegisters;
// Records are read in blocks of this many bytes (four requests), several records at a time.
constexpr std::uint32_t kBlockBytes = 512;
constexpr std::uint32_t kEntryBytes = ProgramArea::kRecordHeaderBytes;
constexpr std::uint32_t kNextEntryOffset = ProgramArea::kNextDistanceOffset;
// The value word follows the 56 bytes of the entry; the simulation word is 12 registers further on.
constexpr std::uint32_t kValueWordRegister = kEntryBytes / 2;
constexpr std::uint32_t kSimuWordDistance = 12;

using linkbytes::u32At;

bool validName(const char* name, char letter) {
    return name != nullptr && name[0] == letter;
}

}  // namespace

std::string uint16ToBytes(std::uint16_t value) {
    std::string bytes(2, '\0');
    bytes[0] = static_cast<char>(value & 0xFF);
    bytes[1] = static_cast<char>(value >> 8);
    return bytes;
}

namespace {

// Reads the type table's entry of a kind (12 bytes).
int readTableHeader(IGeneralEthernet* net, std::uint32_t kind, std::string& header) {
    if (net == nullptr) {
        return ResultCode::LinkNoContext;
    }
    const int result = net->ReadRegister(kSignalTableRegister + ProgramArea::kTypeEntryBytes / 2 * kind,
                                         ProgramArea::kTypeEntryBytes, header, kSignalArea);
    if (result != ResultCode::Success) {
        return result;
    }
    return header.size() < 8 ? int(ResultCode::LinkReadFailed) : int(ResultCode::Success);
}

}  // namespace

int Robot::signalCount(std::uint32_t kind, std::uint32_t& count) {
    std::string header;
    const int result = readTableHeader(link(), kind, header);
    if (result == ResultCode::Success) {
        count = u32At(header, 0);
    }
    return result;
}

int Robot::findSignalRegister(std::uint32_t kind, const std::string& name, std::uint32_t& reg) {
    IGeneralEthernet* net = link();
    std::string header;
    int result = readTableHeader(net, kind, header);
    if (result != ResultCode::Success) {
        return result;
    }
    const std::uint32_t count = u32At(header, 0);
    if (count == 0) {
        return ResultCode::SignalTableEmpty;
    }
    if (name.empty() || name.size() > kEntryBytes) {
        return ResultCode::SignalNotInTable;
    }
    // The count and the offsets come from the controller: the walk stays inside the image its
    // size word gives (and inside the program area), and reads the records in blocks.
    std::string sizeWord;
    result = net->ReadRegister(kImageSizeRegister, 4, sizeWord, kSignalArea);
    if (result != ResultCode::Success) {
        return result;
    }
    const std::uint64_t imageEnd =
        std::min<std::uint64_t>(kSignalTableRegister + u32At(sizeWord, 0) / 2, kProgramAreaEnd);
    std::uint64_t entry = kSignalTableRegister + u32At(header, 4) / 2;
    std::string block;
    std::uint64_t blockStart = 0;
    for (std::uint32_t pass = 0; pass < count; ++pass) {
        // The record and the words beside it lie inside the image.
        if (entry + kValueWordRegister + kSimuWordDistance >= imageEnd) {
            break;
        }
        if (block.empty() || entry < blockStart || entry + kEntryBytes / 2 > blockStart + block.size() / 2) {
            blockStart = entry;
            const std::uint64_t bytes = std::min<std::uint64_t>(kBlockBytes, 2 * (imageEnd - entry));
            result = net->ReadRegister(static_cast<std::uint32_t>(entry), static_cast<std::uint32_t>(bytes),
                                       block, kSignalArea);
            if (result != ResultCode::Success) {
                return result;
            }
        }
        const char* record = block.data() + 2 * (entry - blockStart);
        // The whole name must match: the byte after it ends the entry's name.
        if (std::memcmp(record, name.data(), name.size()) == 0 &&
            (name.size() == kEntryBytes || record[name.size()] == '\0')) {
            reg = static_cast<std::uint32_t>(entry) + kValueWordRegister;
            return ResultCode::Success;
        }
        const std::uint32_t step = u32At(std::string(record, kEntryBytes), kNextEntryOffset) / 2;
        if (step == 0) {
            break;
        }
        entry += step;
    }
    return ResultCode::SignalNotInTable;
}

int Robot::readSignal(std::uint32_t kind, char letter, const char* name, std::uint16_t& value) {
    if (!validName(name, letter)) {
        return ResultCode::SignalNameInvalid;
    }
    std::uint32_t reg = 0;
    int result = findSignalRegister(kind, name, reg);
    if (result != ResultCode::Success) {
        return result;
    }
    std::string bytes;
    result = link()->ReadRegister(reg, 2, bytes, kSignalArea);
    if (result != ResultCode::Success || bytes.size() < 2) {
        value = 0;
        return result != ResultCode::Success ? result : int(ResultCode::LinkReadFailed);
    }
    value = linkbytes::u16At(bytes, 0);
    return ResultCode::Success;
}

int Robot::writeSignal(std::uint32_t kind, char letter, const char* name, std::uint32_t wordOffset,
                       std::uint16_t value) {
    if (!validName(name, letter)) {
        return ResultCode::SignalNameInvalid;
    }
    std::uint32_t reg = 0;
    const int result = findSignalRegister(kind, name, reg);
    if (result != ResultCode::Success) {
        return result;
    }
    return link()->WriteRegister(reg + wordOffset, uint16ToBytes(value), kSignalArea);
}

int Robot::getXSignal(const char* name, std::uint16_t& value) {
    return readSignal(Robot::kSignalKindX, 'X', name, value);
}

int Robot::getYSignal(const char* name, std::uint16_t& value) {
    return readSignal(Robot::kSignalKindY, 'Y', name, value);
}

int Robot::setXSignal(const char* name, int value) {
    return writeSignal(Robot::kSignalKindX, 'X', name, 0, static_cast<std::uint16_t>(value & 0xFFFF));
}

int Robot::setYSignal(const char* name, int value) {
    return writeSignal(Robot::kSignalKindY, 'Y', name, 0, static_cast<std::uint16_t>(value & 0xFFFF));
}

int Robot::setXSignalSimu(const char* name, int value) {
    const std::uint16_t on = (value & 0xFFFF) == 1 ? 1 : 0;
    return writeSignal(Robot::kSignalKindX, 'X', name, kSimuWordDistance, on);
}

}  // namespace MurakRobot

#endif  // MURAK_ROBOT_SDK

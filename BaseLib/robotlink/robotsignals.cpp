// The X and Y signal operations of the SDK's robot: the controller publishes, in area 136, a table
// of signal names per kind with each signal's value word and simulation word beside its name.
// Nothing is cached: every call walks the table afresh.
#ifdef MURAK_ROBOT_SDK

#include <cstring>
#include <string>

#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"

namespace MurakRobot {

namespace {

constexpr std::uint32_t kSignalArea = 136;
constexpr std::uint32_t kSignalTableRegister = 22000;
constexpr std::uint32_t kSignalKindX = 12;
constexpr std::uint32_t kSignalKindY = 11;
constexpr std::uint32_t kEntryBytes = 56;
constexpr std::uint32_t kNextEntryOffset = 44;
// The value word follows the 56 bytes of the entry; the simulation word is 12 registers further on.
constexpr std::uint32_t kValueWordRegister = kEntryBytes / 2;
constexpr std::uint32_t kSimuWordDistance = 12;
// The table lies inside area 136 above register 22000; a walk never leaves the 16-bit register space.
constexpr std::uint32_t kLastRegister = 0xFFFF;

std::uint32_t u32At(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

bool validName(const char* name, char letter) { return name != nullptr && name[0] == letter; }

}  // namespace

std::string uint16ToBytes(std::uint16_t value) {
    std::string bytes(2, '\0');
    bytes[0] = static_cast<char>(value & 0xFF);
    bytes[1] = static_cast<char>(value >> 8);
    return bytes;
}

int Robot::findSignalRegister(std::uint32_t kind, const std::string& name, std::uint32_t& reg) {
    IGeneralEthernet* net = link();
    if (net == nullptr) {
        return ResultCode::LinkNoContext;
    }
    std::string header;
    int result = net->ReadRegister(kSignalTableRegister + 6 * kind, 12, header, kSignalArea);
    if (result != ResultCode::Success) {
        return result;
    }
    if (header.size() < 8) {
        return ResultCode::LinkReadFailed;
    }
    const std::uint32_t count = u32At(header, 0);
    if (count == 0) {
        return ResultCode::SignalTableEmpty;
    }
    if (name.empty() || name.size() > kEntryBytes) {
        return ResultCode::SignalNotInTable;
    }
    std::uint32_t entry = kSignalTableRegister + u32At(header, 4) / 2;
    // The count comes from the controller: the walk is bounded by the registers that exist.
    for (std::uint32_t pass = 0; pass < count; ++pass) {
        if (entry + kSimuWordDistance + kValueWordRegister > kLastRegister) {
            break;
        }
        std::string bytes;
        if (net->ReadRegister(entry, kEntryBytes, bytes, kSignalArea) != ResultCode::Success) {
            bytes.clear();
        }
        bytes.resize(kEntryBytes, '\0');
        // The whole name must match: the byte after it ends the entry's name.
        if (std::memcmp(bytes.data(), name.data(), name.size()) == 0 &&
            (name.size() == kEntryBytes || bytes[name.size()] == '\0')) {
            reg = entry + kValueWordRegister;
            return ResultCode::Success;
        }
        const std::uint32_t step = u32At(bytes, kNextEntryOffset) / 2;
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
    value = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                       (static_cast<unsigned char>(bytes[1]) << 8));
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

int Robot::getXSignal(const char* name, std::uint16_t& value) { return readSignal(kSignalKindX, 'X', name, value); }

int Robot::getYSignal(const char* name, std::uint16_t& value) { return readSignal(kSignalKindY, 'Y', name, value); }

int Robot::setXSignal(const char* name, int value) {
    return writeSignal(kSignalKindX, 'X', name, 0, static_cast<std::uint16_t>(value & 0xFFFF));
}

int Robot::setYSignal(const char* name, int value) {
    return writeSignal(kSignalKindY, 'Y', name, 0, static_cast<std::uint16_t>(value & 0xFFFF));
}

int Robot::setXSignalSimu(const char* name, int value) {
    const std::uint16_t on = (value & 0xFFFF) == 1 ? 1 : 0;
    return writeSignal(kSignalKindX, 'X', name, kSimuWordDistance, on);
}

}  // namespace MurakRobot

#endif  // MURAK_ROBOT_SDK

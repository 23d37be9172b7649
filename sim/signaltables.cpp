#include "sim/signaltables.h"

namespace sim {

std::vector<std::string> SignalTables::defaultNames(SignalKind kind) {
    const char letter = kind == SignalKind::X ? 'X' : 'Y';
    std::vector<std::string> names;
    for (int i = 0; i < 16; ++i) {
        names.push_back(letter + std::to_string(i));
    }
    return names;
}

uint32_t SignalTables::regionByte(SignalKind kind) const {
    return kFirstRegionByte + (kind == SignalKind::X ? 0 : kRegionBytes);
}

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

    const uint32_t region = regionByte(kind);
    const uint32_t firstRegister = kBaseRegister + region / 2;
    bank_.fillBytes(firstRegister, 0, kRegionBytes);
    for (size_t i = 0; i < names.size(); ++i) {
        const uint32_t entry = firstRegister + static_cast<uint32_t>(i) * (kEntryBytes / 2);
        bank_.writeBytes(entry, names[i].data(), names[i].size());
        bank_.setU32(entry + kDistanceByte / 2, kEntryBytes);
    }
    const uint32_t header = headerRegister(kind);
    bank_.setU32(header, static_cast<uint32_t>(names.size()));
    bank_.setU32(header + 2, region);
    bank_.setU32(header + 4, kEntryBytes);
    names_[kind] = names;
    return true;
}

const std::vector<std::string>& SignalTables::names(SignalKind kind) const {
    static const std::vector<std::string> none;
    const auto it = names_.find(kind);
    return it == names_.end() ? none : it->second;
}

int64_t SignalTables::valueRegister(SignalKind kind, const std::string& name) const {
    const std::vector<std::string>& list = names(kind);
    const uint32_t firstRegister = kBaseRegister + regionByte(kind) / 2;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == name) {
            return firstRegister + static_cast<int64_t>(i) * (kEntryBytes / 2) + kValueByte / 2;
        }
    }
    return -1;
}

}  // namespace sim

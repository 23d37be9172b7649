/*
 * Turns the register table into a map searched by variable name and answers lookups from it. The
 * first call of RegisterMap::instance() runs buildMap(), and registerGroup and registerInfo then
 * search that one constant map. The register number and element count of a row are not carried
 * over, so code that needs them must read kRegisterRows.
 */
#include "robotlink/registermap.h"

#include "robotlink/linklayout.h"

namespace MurakRobot {

namespace {

std::map<std::string, RegisterInfo> buildMap() {
    std::map<std::string, RegisterInfo> map;
    for (const RegisterRow& row : kRegisterRows) {
        RegisterInfo info;
        info.offset = row.offset;
        info.size = row.size;
        info.group = row.group;
        info.elementType = row.type;
        info.array = row.isArray();
        // emplace keeps the first entry if a name occurs twice, which matches findRegisterRow.
        map.emplace(std::string(row.name), info);
    }
    return map;
}

// Built during static initialisation so that no lookup ever pays for it; instance() also
// serves callers that run before this translation unit is initialised.
[[maybe_unused]] const std::map<std::string, RegisterInfo>& gEarlyMap = RegisterMap::instance();

}  // namespace

const std::map<std::string, RegisterInfo>& RegisterMap::instance() {
    // The language runs this initialiser once, even when several threads make the first call
    // together.
    static const std::map<std::string, RegisterInfo> map = buildMap();
    return map;
}

int registerGroup(const std::string& name) {
    const auto& map = RegisterMap::instance();
    auto it = map.find(name);
    return it == map.end() ? 0 : it->second.group;
}

bool registerInfo(const std::string& name, bool& array, ValueType& elementType, int& offset, int& size) {
    const auto& map = RegisterMap::instance();
    auto it = map.find(name);
    if (it == map.end()) {
        return false;
    }
    array = it->second.array;
    elementType = it->second.elementType;
    offset = it->second.offset;
    size = it->second.size;
    return true;
}

int statusImageSize() {
    return Layout::kImageSize;
}

}  // namespace MurakRobot

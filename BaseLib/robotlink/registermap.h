#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "robotlink/registertable.h"
#include "robotlink/value.h"

namespace MurakRobot {

// Where a named variable lies in the status image and how a write of it is sent.
struct RegisterInfo {
    std::int32_t offset = 0;
    std::int32_t size = 0;
    std::int32_t group = 0;
    ValueType elementType = ValueType::None;
    bool array = false;
};

// The process-wide lookup from variable name to its place, built once from kRegisterRows.
class RegisterMap {
public:
    static const std::map<std::string, RegisterInfo>& instance();
};

// Group code of the named variable; 0 for an unknown name and for every read-only variable.
int registerGroup(const std::string& name);

// Fills the outputs and returns true when the name is known; leaves them alone otherwise.
bool registerInfo(const std::string& name, bool& array, ValueType& elementType, int& offset, int& size);

// Length of the status image as this side knows it.
int statusImageSize();

}  // namespace MurakRobot

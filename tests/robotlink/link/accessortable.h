#pragma once

// Every accessor of the area objects as a row the tests can loop over: made from the same
// accessor lists as the classes, so a new variable is tested without touching the tests.

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "robotlink/axis.h"
#include "robotlink/basehighinfo.h"
#include "robotlink/controll.h"
#include "robotlink/extra.h"
#include "robotlink/handwheel.h"
#include "robotlink/programmgr.h"
#include "robotlink/robot.h"
#include "robotlink/statemgr.h"
#include "robotlink/tool.h"
#include "robotlink/weld.h"
#include "robotlink/work.h"

namespace linktest {

using MurakRobot::Robot;

struct Accessor {
    std::string cls;
    std::string name;  // the variable, as the command and the register map name it
    int group = 0;
    int count = 0;  // elements of an array, bytes of a text; 0 for a scalar
    bool text = false;
    // Sets a sample value (elements: how many for an array or text; ignored for scalars).
    std::function<int(Robot&, int variant, int elements)> set;
    // The JSON text of that sample value.
    std::function<std::string(int variant, int elements)> json;
    // The getter's result as bytes: a scalar or array as it lies in the image, a text as is.
    std::function<std::string(Robot&)> get;
};

// The accessors with a setter, class by class in slot order.
const std::vector<Accessor>& settableAccessors();

// The read-only status values.
const std::vector<Accessor>& statusGetters();

}  // namespace linktest

/*
 * Pure arithmetic without stored state: a caller keeps the mode or speed and passes it back for
 * the next step.
 */
#include "app/main/jogrules.h"

#include <cstdlib>

namespace JogRules {

int axisForKey(int key, int mechanicalUnit, int coordinate) {
    if (mechanicalUnit == 1 || coordinate == 5) {
        // No swap here: key 8 gives axis 4 and key 10 axis 6.
        return key - 4;
    }
    if (key == 8) {
        return 6;
    }
    if (key == 10) {
        return 4;
    }
    return key - 4;
}

int axisLimit(int robotMechanical, int robotAxisCount) {
    return robotMechanical != 0 ? 5 : robotAxisCount;
}

int clampAxis(int axis, int limit) {
    if (std::abs(axis) > limit) {
        return axis > 0 ? limit : -limit;
    }
    return axis;
}

int nextJogMode(int jogMode) {
    const int next = jogMode + 1;
    return next > 3 ? 0 : next;
}

float stepJogSpeed(float speed, bool up) {
    float next = up ? speed + 5.0f : speed - 5.0f;
    // Steps up from 1 run 6, 11 and on to 96; then 101 is cut to 100.
    if (next > 100.0f) {
        next = 100.0f;
    }
    if (next < 1.0f) {
        next = 1.0f;
    }
    return next;
}

}  // namespace JogRules

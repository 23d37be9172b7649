#pragma once

// The pendant keys' arithmetic, kept apart from the application object so that its tables can
// be read (and checked) on their own.
namespace JogRules {

// Jog axis selected by axis key 5 to 10. In joint space (no external axis, coordinate not 5)
// the keys of the wrist rows are swapped: key 8 is axis 6 and key 10 is axis 4.
int axisForKey(int key, int mechanicalUnit, int coordinate);

// The highest axis that may be jogged: 5 for the external axis, else the robot's axis count.
int axisLimit(int robotMechanical, int robotAxisCount);

// An axis beyond the limit becomes the limit, keeping its sign.
int clampAxis(int axis, int limit);

// Jog modes 0 to 3 in turn.
int nextJogMode(int jogMode);

// Jog speed plus or minus 5, kept within 1 to 100.
float stepJogSpeed(float speed, bool up);

}  // namespace JogRules

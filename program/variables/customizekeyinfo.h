#pragma once

#include <QString>

// The assignment of one user key (index 1 to 4, the pendant keys TPDI13 to TPDI16), as the
// configuration holds it under "CustomizeKey"/"btn_%1". Passed by value.
struct CustomizeKeyInfo {
    enum Type { None = 0, BoolVar = 1, DigitalOutput = 2, PointerToMain = 3 };
    enum Func { SetOnPress = 0, ResetOnPress = 1, ToggleOnPress = 2, FollowKey = 3 };

    QString name;
    int index = 0;
    int type = None;
    int mode = 0;  // 1: allowed in every robot mode; 0: not in Auto
    int func = SetOnPress;
    QString note;
    QString object;  // name of the variable or output
};

#pragma once

#include <QString>

// One user-assignable pendant key as the configuration holds it ("CustomizeKey"/"btn_%1").
struct CustomizeKeyRecord {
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

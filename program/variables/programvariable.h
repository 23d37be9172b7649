#pragma once

#include <QMetaType>

// What happened to a program variable, as announced by ProgramDataModel::ProgramVariableOperation.
enum ProgramVariable : int {
    ProgramVariable_Change = 0,
    ProgramVariable_Delete = 1,
    ProgramVariable_Add = 2,
    ProgramVariable_DeleteQuiet = 3,  // deleted with the caller's notice flag clear
};

Q_DECLARE_METATYPE(ProgramVariable)

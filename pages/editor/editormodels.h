#pragma once

#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

// The models the editor's project and routine pages drive, by a short name.
namespace editormodels {

// The project store: the project folders and the current project.
inline RobotRaskModel* store() {
    return RobotRaskModel::getInstance();
}

// The current project's program data: variables, routines, threads.
inline ProgramDataModel* programModel() {
    return ProgramDataModel::getInstance();
}

}  // namespace editormodels

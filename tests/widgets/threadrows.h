#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

// Where thread T1 of the open project stands in the code the controller gets: its thread index and the
// first row of one of its modules in the thread's text. The thread's text is loaded once when it is not
// known yet; -1 when not found.
namespace threadrows {

inline int indexOfT1() {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    if (model->getThreadIndex("T1") < 0) {
        QString code;
        EXPECT_EQ(RobotRaskModel::getInstance()->loadAllModuleContent(0, "T1", code), 50001);
    }
    return model->getThreadIndex("T1");
}

inline int firstRowOf(const QString& module) {
    for (const ModuleRowRange& range :
         ProgramDataModel::getInstance()->moduleRowRanges().value(indexOfT1())) {
        if (range.moduleName == module) {
            return range.firstRow;
        }
    }
    return -1;
}

}  // namespace threadrows

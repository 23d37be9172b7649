#pragma once

#include <QString>

// The four names that place a code-tree node: project, thread, module, routine.
struct ComponentNames {
    QString projectName;
    QString threadName;
    QString moduleName;
    QString functionName;

    // The name of one level (0 project ... 3 routine).
    QString& at(int level) {
        switch (level) {
            case 0:
                return projectName;
            case 1:
                return threadName;
            case 2:
                return moduleName;
            default:
                return functionName;
        }
    }

    bool operator==(const ComponentNames& other) const {
        return projectName == other.projectName && threadName == other.threadName &&
               moduleName == other.moduleName && functionName == other.functionName;
    }
    bool operator!=(const ComponentNames& other) const { return !(*this == other); }
};

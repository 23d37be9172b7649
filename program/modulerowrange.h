#pragma once

#include <QString>

// One module inside its thread's joined code text: rows counted from 0 by line feeds.
struct ModuleRowRange {
    QString threadName;
    QString moduleName;
    int firstRow = 0;
    int lastRow = 0;
};

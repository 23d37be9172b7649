#pragma once

#include <QString>

// One alarm catalogue entry: message, cause and remedy, translated, possibly holding "%1".
struct AlarmText {
    int code = 0;
    QString info;
    QString cause;
    QString method;
};

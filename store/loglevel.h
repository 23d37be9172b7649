#pragma once

#include <QMetaType>

// The level of an event record.
enum LOGLEVEL : int {
    LOGLEVEL_INFO = 0,
    LOGLEVEL_WARN = 1,
    LOGLEVEL_ERROR = 2,
};

Q_DECLARE_METATYPE(LOGLEVEL)

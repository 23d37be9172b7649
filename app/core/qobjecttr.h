#pragma once

// Texts kept in tables and marked with QT_TRANSLATE_NOOP("QObject", ...) are translated when they
// are shown, through this one helper.

#include <QCoreApplication>
#include <QString>

inline QString qtr(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

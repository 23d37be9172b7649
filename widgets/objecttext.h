#pragma once

// The page bases' texts live in the translation file's common "QObject" context.

#include <QCoreApplication>
#include <QString>

namespace widgettexts {

inline QString text(const char* source) {
    return QCoreApplication::translate("QObject", source);
}

}  // namespace widgettexts

#pragma once

#include <QLatin1String>
#include <QString>

// The program data's type kinds the variable pages treat apart, by type name.
namespace vartypekinds {

// An input or output bit the controller owns: its value is read live, never written from a page.
inline bool isIOType(const QString& type) {
    return type == QLatin1String("DI") || type == QLatin1String("DO") || type == QLatin1String("TPDI");
}

// A signal group: the controller holds signal numbers, the pages show point names.
inline bool isSignalType(const QString& type) {
    return type == QLatin1String("SignalGi") || type == QLatin1String("SignalGo");
}

}  // namespace vartypekinds

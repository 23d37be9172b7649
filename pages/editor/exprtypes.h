#pragma once

#include <QString>

// The data types an expression field tells apart, by the names the program data writes.
namespace exprtypes {

inline const QString kString = QStringLiteral("String");
inline const QString kInt = QStringLiteral("Int");
inline const QString kFloat = QStringLiteral("Float");

}  // namespace exprtypes

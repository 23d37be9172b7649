#pragma once

// The type names of the I/O variables, as IOData.json and the variable tables write them.

#include <QString>

namespace iotypes {

inline const QString kDI = QStringLiteral("DI");
inline const QString kDO = QStringLiteral("DO");
inline const QString kTPDI = QStringLiteral("TPDI");

}  // namespace iotypes

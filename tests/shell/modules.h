#pragma once

#include <QString>

// Module texts the shell's tests write into their projects.
namespace shelltests {

// The smallest main module a thread can run.
inline const QString kMain = QStringLiteral("Func main()\nEndfunc\n");

}  // namespace shelltests

#pragma once

#include <QString>
#include <QStringList>

// The project table's row of a project folder of the root: its change time
// ("yyyy-MM-dd hh:mm:ss"), the name, and its size ("%1.%2Kb": whole kilobytes, then the bytes
// left over). A name that is no project name reads neither time nor size.
QStringList projectRowTexts(const QString& name);

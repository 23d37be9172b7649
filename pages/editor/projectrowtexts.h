#pragma once

#include <QString>
#include <QStringList>

// The project table's row of a project folder of the root: its change time
// ("yyyy-MM-dd hh:mm:ss"), the name, and its size ("%1.%2Kb": whole kilobytes, then the bytes
// left over). A name that is no project name reads neither time nor size.
QStringList projectRowTexts(const QString& name);

// Why a project was not created, pasted, copied or imported under the name, for the result code
// of the store: the project limit, a copy that could not be written whole (a full disk), or a
// name that is taken or no project name.
QString projectFailureText(int code, const QString& name);

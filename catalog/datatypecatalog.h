#pragma once

#include <QStringList>
#include <QVector>

#include "catalog/datatypefield.h"

// The built-in data types of the robot language and their members, rebuilt after every language
// change so that the labels follow the installed translation. GUI thread only.

// Replaces the catalogue by the built-in types, labels translated now.
void buildDataTypeTable();

// All type names in the catalogue's key order (by UTF-16 code units, case-sensitive).
QStringList dataTypeNames();

// A copy of the members of the type named exactly `typeName`; empty when there is none.
QVector<DataTypeField> dataTypeFields(const QString& typeName);

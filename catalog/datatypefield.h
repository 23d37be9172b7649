#pragma once

#include <QString>

// One member of a data type of the robot language. Everything but the index is text, as the
// value fields and the program-data model read it.
struct DataTypeField {
    int index = 0;
    QString member;  // written after the dot of a variable reference, matched with case
    QString label;   // translated display label
    QString unit;
    QString value;
    QString defaultValue;
    QString minimum;  // empty: the full range of the element type
    QString maximum;
    QString elementType;
};

#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The model's copy of one variable: type name, name, attribute, the three "Dim" texts and the
// value, a list with one entry per element (the element's field texts, or a bare text).
struct VarInfo {
    QString type;
    QString name;
    int attribute = 0;
    QStringList dims;
    QVariant value;
};

// Where a type's variables live: its code in the controller image and its file
// (0 Data.json, 1 IOData.json).
struct VarTypeEntry {
    int code = 0;
    int file = 0;
};

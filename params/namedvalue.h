#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// A read or write request for one element of one controller variable, without a table row.
struct NamedValue {
    QString type;   // element type text, as in RobotPara::type
    QString value;  // filled by reads, set by the caller before writes
    QString name;   // controller variable name
    bool isArray = false;
    qint16 index = 0;  // 0 for a scalar

    NamedValue() = default;
    NamedValue(const QString& name, const QString& type, const QString& value = QString(),
               bool isArray = false, qint16 index = 0)
        : type(type), value(value), name(name), isArray(isArray), index(index) {}
};

// One variable's part of a batch write: a run of requests that starts at element 0.
struct PackedWrite {
    QString key;
    QVector<NamedValue> elements;
};

Q_DECLARE_METATYPE(NamedValue)

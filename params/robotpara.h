#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// One parameter row: binds one element of one controller variable to its label, group, unit,
// element type, default, choices, limits and the control that edits it.
struct RobotPara {
    qint16 id = 0;
    QString group;
    QString name;
    QString unit;  // for button groups the style name of their buttons
    QString type;  // element type text: "uint16", "int16", "uint32", "int32", "uint64", "int64", "float"
    QString defaultValue;  // empty when the row has none
    QStringList options;   // one empty text when the row has no choices
    QString minValue;      // empty when unlimited
    QString maxValue;      // empty when unlimited
    QString value;         // current value text
    qint16 widgetType = 0;
    QString key;  // controller variable name
    bool isArray = false;
    qint16 index = 0;  // element of an array key; 0 for a scalar

    RobotPara() = default;
    // A row that addresses one element of one controller variable without a table row.
    RobotPara(const QString& key, const QString& type, const QString& value, bool isArray, qint16 index);
    // A dialog's own input field.
    RobotPara(const QString& name, qint16 widgetType, const QString& type, const QString& defaultValue,
              const QStringList& options, const QString& unit);

    bool operator==(const RobotPara& other) const;
    bool operator!=(const RobotPara& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(RobotPara)

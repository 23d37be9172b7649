/*
 * Builds parameter rows that stand outside the table, either bound to one element of a controller
 * variable or as an input field with an empty key, and compares rows; members a constructor does
 * not set keep their header defaults, such as id 0.
 */
#include "params/robotpara.h"

RobotPara::RobotPara(const QString& key, const QString& type, const QString& value, bool isArray,
                     qint16 index)
    : type(type), value(value), key(key), isArray(isArray), index(index) {}

RobotPara::RobotPara(const QString& name, qint16 widgetType, const QString& type, const QString& defaultValue,
                     const QStringList& options, const QString& unit)
    : name(name),
      unit(unit),
      type(type),
      defaultValue(defaultValue),
      options(options),
      widgetType(widgetType) {}

bool RobotPara::operator==(const RobotPara& other) const {
    // Values and limits compare as text, so "1" and "1.0" make two rows differ.
    return id == other.id && group == other.group && name == other.name && unit == other.unit &&
           type == other.type && defaultValue == other.defaultValue && options == other.options &&
           minValue == other.minValue && maxValue == other.maxValue && value == other.value &&
           widgetType == other.widgetType && key == other.key && isArray == other.isArray &&
           index == other.index;
}

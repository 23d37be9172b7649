#pragma once

#include <QCoreApplication>
#include <QString>

// A caption's colon and a unit's brackets in the screen's language: the Chinese screen writes
// them full-width, the English one as ASCII.
inline QString withColon(const QString& caption) {
    return caption + QCoreApplication::translate("QObject", ":", "after a caption");
}

// "caption: text", the colon and its space in the screen's language.
inline QString withCaption(const QString& caption, const QString& text) {
    return QCoreApplication::translate("QObject", "%1: %2", "a caption and its text").arg(caption, text);
}

// "name(unit)" as the parameter rows and the data type members show it.
inline QString withUnit(const QString& name, const QString& unit) {
    return QCoreApplication::translate("QObject", "%1(%2)", "a name with its unit").arg(name, unit);
}

inline QString withUnitAndColon(const QString& name, const QString& unit) {
    return withColon(withUnit(name, unit));
}

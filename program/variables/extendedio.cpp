// The extended I/O modules' variables and the signal numbers of SignalGi and SignalGo values.

#include <limits>

#include "program/model/programdatamodel.h"

namespace {

constexpr quint32 kModuleFactor = 10000;
const QString kExpMark = QStringLiteral("<EXP>");

// Kind of the signal type: inputs (0) unless it is the output type.
quint16 signalKind(const QString& type) {
    return type == QLatin1String("SignalGo") ? 1 : 0;
}

bool isDecimal(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ProgramDataModel::numberToExtIOName(quint16 kind, quint32 number, QString& text) {
    text.clear();
    if (kind > 1) {
        return false;
    }
    if (number == 0) {
        text = kExpMark;
        return true;
    }
    if (number < kModuleFactor) {
        return false;
    }
    text = QString::number(number / kModuleFactor) + QLatin1Char('_') + QLatin1Char(kind == 0 ? 'X' : 'Y') +
           QString::number(number % kModuleFactor);
    return true;
}

bool ProgramDataModel::extIONameToNumber(const QString& text, quint32& number) {
    if (text.isEmpty()) {
        return false;
    }
    if (text == kExpMark) {
        number = 0;
        return true;
    }
    const QStringList parts = text.split(QLatin1Char('_'));
    if (parts.size() != 2 || !isDecimal(parts.at(0)) || !isDecimal(parts.at(1).mid(1))) {
        return false;
    }
    bool moduleOk = false;
    bool pointOk = false;
    const quint64 module = parts.at(0).toULongLong(&moduleOk);
    const quint64 point = parts.at(1).mid(1).toULongLong(&pointOk);
    // A number that does not fit would wrap into another module's point.
    if (!moduleOk || !pointOk || module > std::numeric_limits<quint32>::max() / kModuleFactor ||
        module * kModuleFactor + point > std::numeric_limits<quint32>::max()) {
        return false;
    }
    number = static_cast<quint32>(module * kModuleFactor + point);
    return true;
}

QString ProgramDataModel::getSignalDisplayText(const QString& type, const QString& text) {
    if (text.isEmpty()) {
        return QString();
    }
    QStringList names;
    for (const quint32 number : extractNumbers(text)) {
        QString name;
        numberToExtIOName(signalKind(type), number, name);
        names << name;
    }
    return QLatin1Char('[') + names.join(QLatin1Char(',')) + QLatin1Char(']');
}

QVariantList ProgramDataModel::getSignalDisplayValue(const QString& type, const QVariant& value) {
    QVariantList texts;
    if (value.userType() != QMetaType::QVariantList) {
        return texts;
    }
    for (const QVariant& element : value.toList()) {
        QString name;
        numberToExtIOName(signalKind(type), element.toUInt(), name);
        texts << name;
    }
    return texts;
}

QList<quint32> ProgramDataModel::extractNumbers(const QString& text) {
    QList<quint32> numbers;
    int i = 0;
    while (i < text.size()) {
        if (!isDecimal(text.mid(i, 1))) {
            ++i;
            continue;
        }
        int end = i;
        while (end < text.size() && isDecimal(text.mid(end, 1))) {
            ++end;
        }
        bool ok = false;
        const quint32 number = text.mid(i, end - i).toUInt(&ok);
        numbers << (ok ? number : 0);
        i = end;
    }
    return numbers;
}

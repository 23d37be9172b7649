// The extended I/O modules' variables and the signal numbers of SignalGi and SignalGo values.

#include <QPair>
#include <QSet>
#include <QVector>
#include <limits>

#include "app/core/log.h"
#include "program/model/programdatamodel.h"
#include "program/variables/iotypes.h"
#include "robotlink/resultcode.h"

namespace {

// A signal number is module * 10000 + point, so 20009 is point 9 of module 2.
constexpr quint32 kModuleFactor = 10000;
// Stands for signal number 0 in both directions of the conversion.
const QString kExpMark = QStringLiteral("<EXP>");
using iotypes::kDI;
using iotypes::kDO;

// "X2_11" for input 9 of module 2: the point in octal digits.
QString extIOName(QChar letter, int module, int point) {
    return letter + QString::number(module) + QLatin1Char('_') + QString::number(point, 8);
}

// Kind of the signal type: inputs (0) unless it is the output type.
quint16 signalKind(const QString& type) {
    return type == QLatin1String("SignalGo") ? 1 : 0;
}

// Accepts plain ASCII digits only. It guards the conversions below because toUInt would also take
// a leading plus sign or surrounding spaces.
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

// The end of the run of at most three characters from `first` to `last` that starts at `at`;
// `at` itself where none starts there.
int runEnd(const QString& text, int at, int end, QChar first, QChar last) {
    int i = at;
    while (i < end && i - at < 3 && text.at(i) >= first && text.at(i) <= last) {
        ++i;
    }
    return i;
}

}  // namespace

// Accepts the letter, one to three decimal digits, an underscore and one to three octal digits.
// "X2_11" passes; "X2_18" fails because the octal run stops at the 8, before the end of the name.
bool ProgramDataModel::isModulePointName(const QString& name, QChar letter) {
    int end = name.size();
    // One trailing line feed is tolerated and left out of the match.
    if (end > 0 && name.at(end - 1) == QLatin1Char('\n')) {
        --end;
    }
    // The shortest point name has four characters, such as "X1_0". The length test also keeps
    // at(0) off an empty name.
    if (end < 4 || name.at(0) != letter) {
        return false;
    }
    const int module = runEnd(name, 1, end, QLatin1Char('0'), QLatin1Char('9'));
    // An index still at 1 means that no digit followed the letter; the test against end keeps at()
    // inside the text.
    if (module == 1 || module >= end || name.at(module) != QLatin1Char('_')) {
        return false;
    }
    const int point = runEnd(name, module + 1, end, QLatin1Char('0'), QLatin1Char('7'));
    return point > module + 1 && point == end;
}

// Brings the predefined names and their variables in line with the given modules: it builds the
// expected point names, drops the module points not among them, then creates what is new. An empty
// list makes every predefined module point stale.
void ProgramDataModel::changeExtendedIO(const QList<ExternIOData>& modules) {
    registerExtendedIONames();
    QSet<QString> expected;
    for (const ExternIOData& module : modules) {
        for (int i = 0; i < module.inputs; ++i) {
            expected.insert(extIOName(QLatin1Char('X'), module.module, i));
        }
        for (int i = 0; i < module.outputs; ++i) {
            expected.insert(extIOName(QLatin1Char('Y'), module.module, i));
        }
    }
    // A reference, so the removals and insertions below change the model's own map.
    QMap<QString, QString>& predefined = m_varUseTypeModel.predefVars();
    QVector<QPair<QString, QString>> stale;  // {type, name} in name order
    for (auto it = predefined.constBegin(); it != predefined.constEnd(); ++it) {
        if (expected.contains(it.key())) {
            continue;
        }
        // Whole names of module points only: an operator's "Xin_1" is no module's point and must
        // survive a module change.
        if ((it.value() == kDI && isModulePointName(it.key(), QLatin1Char('X'))) ||
            (it.value() == kDO && isModulePointName(it.key(), QLatin1Char('Y')))) {
            stale.append({it.value(), it.key()});
        }
    }
    // Removed only after the search, as taking entries out inside that loop would invalidate its
    // iterator. The names leave the map whatever the link state.
    for (const auto& entry : stale) {
        predefined.remove(entry.second);
    }
    if (linkState_ == TCPState_Run) {
        for (const auto& entry : stale) {
            delVariable(entry.first, entry.second, true);
        }
        LOG_DEBUG("[ProgramDataModel::changeExtendedIO] delData size = {}", stale.size());
    } else {
        // The variables stay; the next update with a running link registers and deletes them.
        LOG_WARN("[ProgramDataModel::changeExtendedIO] TCPState False; delData size = {}", stale.size());
    }
    LOG_DEBUG("[ProgramDataModel::changeExtendedIO] delData size = {}", stale.size());

    const QStringList dims{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    auto create = [&](const QString& type, const QString& name, const QStringList& row) {
        // Entered even when the variable already exists, so that the map covers every point of the
        // modules.
        predefined.insert(name, type);
        // A name in use (an existing point keeps its row) is not created again.
        if (checkName(name, false) == ResultCode::Success) {
            insertVariable(type, name, 0, dims, QVariantList{QVariant(row)}, true);
        }
    };
    // The fields are value, remark and function; an input's row has the simulation flag as a
    // fourth.
    const QStringList doRow{QStringLiteral("0"), QString(), QStringLiteral("0")};
    const QStringList diRow{QStringLiteral("0"), QString(), QStringLiteral("0"), QStringLiteral("0")};
    for (const ExternIOData& module : modules) {
        for (int i = 0; i < module.outputs; ++i) {
            create(kDO, extIOName(QLatin1Char('Y'), module.module, i), doRow);
        }
        for (int i = 0; i < module.inputs; ++i) {
            create(kDI, extIOName(QLatin1Char('X'), module.module, i), diRow);
        }
    }
}

// Turns 20009 into "2_X9" for kind 0 and "2_Y9" for kind 1. Unlike in the variable names, the
// module comes first and the point is decimal. The text is left empty whenever false is returned.
bool ProgramDataModel::numberToExtIOName(quint16 kind, quint32 number, QString& text) {
    text.clear();
    if (kind > 1) {
        return false;
    }
    // Must come before the range test, which would refuse 0 along with 1 to 9999, the numbers
    // without a module.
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

// Inverse of numberToExtIOName: "2_X9" gives 20009. The character before the point is skipped,
// since the number does not hold the kind. On failure the caller's number stays untouched.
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
    // Parsed in 64 bits so that the range test sees the true value: "429496_X7295" gives
    // 4294967295, the largest number that fits, and "429496_X7296" is refused.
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

// For SignalGi, "[20009,0]" becomes "[2_X9,<EXP>]". A number without a name leaves an empty item,
// so the others keep their positions.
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

// An element that does not convert to a number counts as 0 and shows as the mark; a value that is
// no list gives an empty result.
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

// Text that is no number, or a number without a name such as "5", comes back unchanged.
QString ProgramDataModel::signalNameOf(const QString& type, const QString& text) {
    bool ok = false;
    const quint32 number = text.trimmed().toUInt(&ok);
    QString name;
    if (ok && numberToExtIOName(signalKind(type), number, name)) {
        return name;
    }
    return text;
}

// Normalises an item to a number text: "007" gives "7" and "2_X9" gives "20009". Anything else, a
// digit run too large for 32 bits included, gives "0".
QString ProgramDataModel::signalNumberOf(const QString& text) {
    const QString item = text.trimmed();
    if (isDecimal(item)) {
        bool ok = false;
        const quint32 number = item.toUInt(&ok);
        if (ok) {
            return QString::number(number);
        }
    }
    quint32 number = 0;
    if (!extIONameToNumber(item, number)) {
        number = 0;
    }
    return QString::number(number);
}

// Every character that is no digit separates numbers, so brackets, commas and minus signs are
// dropped.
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
        // A run that does not fit becomes 0 instead of being left out, which keeps the later
        // numbers at their positions.
        numbers << (ok ? number : 0);
        i = end;
    }
    return numbers;
}

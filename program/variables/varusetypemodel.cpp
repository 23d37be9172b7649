/*
 * Keeps tables from variable name to type and answers questions about them in the other direction,
 * by scanning for the names of a type. initPredefVars fills the prefix and predefined tables, and
 * the name and type queries then read them. The two type lists are built on first request and kept
 * once they are not empty, so the tables must be filled before the first request. Changes of the
 * used types are passed on through this object's own signal.
 */
#include "program/variables/varusetypemodel.h"

#include "catalog/datatypecatalog.h"

namespace {
// Type -> prefix of the automatic variable names, in table order.
const std::pair<const char*, const char*> kNamePrefixes[] = {
    {"Int", "num"},         {"Bool", "bool"},         {"Float", "fnum"},        {"String", "str"},
    {"Speed", "Speed"},     {"Zone", "Zone"},         {"Tool", "Tool"},         {"User", "User"},
    {"Points", "P"},        {"Arch", "Arch"},         {"Seamdata", "seam"},     {"Welddata", "weld"},
    {"Weavedata", "weave"}, {"SignalGo", "SignalGo"}, {"SignalGi", "SignalGi"},
};

const char* const kSpeedNames[] = {"V5",   "V10",   "V30",   "V50",   "V100",  "V200", "V500",
                                   "V800", "V1000", "V1500", "V2000", "V3000", "V4000"};
const char* const kZoneNames[] = {"Zone0", "Zone10", "Zone30", "Zone50", "Zone100"};

// The table maps name to type, so finding a type's names means a full scan. The map is sorted by
// key, which gives the result its name order.
QStringList namesOfType(const QMap<QString, QString>& table, const QString& type) {
    if (type.isEmpty()) {
        return table.keys();
    }
    QStringList names;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.value() == type) {
            names << it.key();
        }
    }
    return names;
}
}  // namespace

VarUseTypeModel::VarUseTypeModel(QObject* parent)
    : QObject(parent),
      m_usedVarType(QStringLiteral("VarUseTypeModel::m_usedVarType"), QStringList()),
      m_untrackedTypes{"DI", "DO", "TPDI", "Tool", "User"},
      m_operators{"+", "-", "*", "/", "=", "==", "<", "<=", ">", ">=", "!=", "!"} {
    // Signal is connected to signal, so listeners need only this object and not the member behind
    // it.
    connect(&m_usedVarType, &ObserverStringList::changeData, this, &VarUseTypeModel::changeUsedVarType);
}

void VarUseTypeModel::initPredefVars() {
    for (const auto& [type, prefix] : kNamePrefixes) {
        m_namePrefix.insert(QString::fromLatin1(type), QString::fromLatin1(prefix));
    }
    m_predefVars.insert(QStringLiteral("true"), QStringLiteral("Bool"));
    m_predefVars.insert(QStringLiteral("false"), QStringLiteral("Bool"));
    m_predefVars.insert(QStringLiteral("PosFound"), QStringLiteral("Bool"));
    m_predefVars.insert(QStringLiteral("ErrNo"), QStringLiteral("Int"));
    m_predefVars.insert(QStringLiteral("FindPos"), QStringLiteral("Points"));
    for (const char* name : kSpeedNames) {
        m_predefVars.insert(QString::fromLatin1(name), QStringLiteral("Speed"));
    }
    for (const char* name : kZoneNames) {
        m_predefVars.insert(QString::fromLatin1(name), QStringLiteral("Zone"));
    }
    // The last number is included: Arch with 5 gives Arch0 to Arch5, six names.
    const auto numbered = [this](const QString& type, int last) {
        for (int i = 0; i <= last; ++i) {
            m_predefVars.insert(getNamePrefix(type) + QString::number(i), type);
        }
    };
    numbered(QStringLiteral("Arch"), 5);
    numbered(QStringLiteral("Tool"), 19);
    numbered(QStringLiteral("User"), 17);
    // The controller numbers its inputs and outputs in octal: X0-X7, X10-X15.
    for (int i = 0; i <= 13; ++i) {
        m_predefVars.insert(QStringLiteral("X") + QString::number(i, 8), QStringLiteral("DI"));
    }
    // Base 8 turns 7 into Y7, 8 into Y10 and 15 into Y17, so no name contains the digit 8 or 9.
    for (int i = 0; i <= 15; ++i) {
        m_predefVars.insert(QStringLiteral("Y") + QString::number(i, 8), QStringLiteral("DO"));
    }
    for (int i = 1; i <= 21; ++i) {
        m_predefVars.insert(QStringLiteral("TPDI") + QString::number(i), QStringLiteral("TPDI"));
    }
}

// A type without a prefix of its own serves as its prefix: Points gives P, DO gives DO.
QString VarUseTypeModel::getNamePrefix(const QString& type) const {
    if (type.isEmpty()) {
        return QString();
    }
    return m_namePrefix.value(type, type);
}

QStringList VarUseTypeModel::getPredefVarNames(const QString& type) const {
    return namesOfType(m_predefVars, type);
}

QStringList VarUseTypeModel::getExtraVarNames(const QString& type) const {
    return namesOfType(m_extraVars, type);
}

// Walks the map by variable name, so Arch0 puts Arch first and ErrNo puts Int second. A type added
// to the map after the list is kept does not appear in it.
QStringList VarUseTypeModel::getSystemTypeList() {
    if (!m_systemTypes.isEmpty()) {
        return m_systemTypes;
    }
    QStringList types;
    for (const QString& type : m_predefVars) {
        if (!types.contains(type)) {
            types << type;
        }
    }
    m_systemTypes = types;
    return types;
}

QStringList VarUseTypeModel::getTypeList() {
    // Emptiness marks the list as not yet built; if no type has several fields, each call scans
    // the catalogue again.
    if (m_structTypes.isEmpty()) {
        for (const QString& type : dataTypeNames()) {
            if (dataTypeFields(type).size() > 1) {
                m_structTypes << type;
            }
        }
    }
    return m_structTypes;
}

void VarUseTypeModel::clearUsedVarType() {
    m_usedVarType.set(QStringList());
}

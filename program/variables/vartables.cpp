// ProgramDataModel: the variable files, the type table and the default values of the types.

#include "app/core/log.h"
#include "catalog/datatypecatalog.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

namespace {
struct TypeRow {
    const char* name;
    int code;
    // Index understood by varFile: 0 is the project's Data.json, 1 the shared IOData.json.
    int file;
};

// In the order the table is filled; the codes are shared with the controller image.
const TypeRow kVarTypes[] = {
    {"Points", 7, 0},     {"Tool", 6, 0},    {"Speed", 4, 0},       {"Zone", 5, 0},
    {"Arch", 13, 0},      {"User", 15, 0},   {"Seamdata", 16, 0},   {"Welddata", 17, 0},
    {"Weavedata", 18, 0}, {"String", 19, 0}, {"ProcessOut", 20, 0}, {"Int", 0, 0},
    {"Float", 1, 0},      {"Bool", 2, 0},    {"SignalGo", 21, 0},   {"SignalGi", 22, 0},
    {"DO", 11, 1},        {"DI", 12, 1},     {"TPDI", 14, 1},
};
}  // namespace

// Must run before variables are read by type: getVarValue and getVarsOfType return an invalid
// value for a type that is not in this table yet.
void ProgramDataModel::initVarTypeTable() {
    systemVarNames_[QStringLiteral("Points")].insert(QStringLiteral("Here"));
    m_varUseTypeModel.initPredefVars();
    for (const TypeRow& row : kVarTypes) {
        varTypeTable_.insert(QString::fromLatin1(row.name), VarTypeEntry{row.code, row.file});
    }
}

VarTypeEntry ProgramDataModel::varTypeEntry(const QString& type) const {
    return varTypeTable_.value(type);  // unknown: code 0 in Data.json
}

void ProgramDataModel::initDefaultInitValues() {
    for (const QString& type : dataTypeNames()) {
        defaultInitValues_.insert(type, typeDefaultInitValue(type));
    }
}

// Builds a flat list with one entry per catalogue field, in catalogue order. A field without a
// default still takes its place, so positions match the fields; a type without fields gives an
// empty list.
QVariant ProgramDataModel::typeDefaultInitValue(const QString& type) const {
    QVariantList value;
    for (const DataTypeField& field : dataTypeFields(type)) {
        value << (field.defaultValue.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(field.defaultValue));
    }
    return QVariant(value);
}

// The sync and code-change marks are set before loading, so they stay set even when loading fails.
// A failure on Data.json returns at once, and IOData.json is then not loaded.
bool ProgramDataModel::loadVarFiles() {
    setVarIsSynced(0);
    setCodeChange(true);
    RobotRaskModel* store = RobotRaskModel::getInstance();
    // A file that does not parse is kept aside and named to the operator.
    const auto load = [](RobotParaBaseJson& json, const QString& path, const QString& defaultPath) {
        const bool loaded = json.loadData(path, defaultPath);
        // Reporting does not depend on the load result: a file can be reported although loadData
        // succeeded. When the damaged file was only kept, the second argument is empty.
        if (!json.movedAside().isEmpty() || json.damagedKept()) {
            RobotRaskModel::reportMovedAside(path, json.movedAside());
        }
        return loaded;
    };
    if (!load(dataJson_, store->getCurProjectPath() + QStringLiteral("/Data.json"),
              QStringLiteral(":/config/dataDefault.json"))) {
        return false;
    }
    // One table of I/O variables beside the projects serves them all.
    return load(ioDataJson_, store->getRootPath() + QStringLiteral("/IOData.json"),
                QStringLiteral(":/config/IODefault.json"));
}

// The pointer refers to a member of this model, so callers must not delete it. Any index but 0 and
// 1 gives null, which callers have to check.
RobotParaBaseJson* ProgramDataModel::varFile(int file) {
    switch (file) {
        case 0:
            return &dataJson_;
        case 1:
            return &ioDataJson_;
        default:
            return nullptr;
    }
}

bool ProgramDataModel::setValues(const QStringList& keys, const QStringList& names,
                                 const QVariantList& values, int file) {
    RobotParaBaseJson* json = varFile(file);
    // The null test comes first, so an unknown file index ends in the same logged failure as a
    // refused write. The number logged is the file index.
    if (json == nullptr || !json->setValues(keys, names, values, true)) {
        LOG_ERROR("[ProgramDataModel::setValues] fail; type = {}", file);
        return false;
    }
    return true;
}

// The keys form a path into the file: {Points} reaches a whole type, {Points, P1} one variable and
// {Points, P1, Dim} its dimensions. An unknown file index gives an invalid value.
QVariant ProgramDataModel::getJsonValue(const QStringList& keys, int file) {
    RobotParaBaseJson* json = varFile(file);
    return json != nullptr ? json->getValue(keys, QVariant()) : QVariant();
}

QVariant ProgramDataModel::getVarsOfType(const QString& type) {
    if (type.isEmpty() || !varTypeTable_.contains(type)) {
        return QVariant();
    }
    return getJsonValue({type}, varTypeTable_.value(type).file);
}

// Returns either exactly three texts or none: a missing Dim, one that is no list and one of
// another length all give an empty list, so callers may index 0 to 2 after an emptiness test.
QStringList ProgramDataModel::getVarDim(const QString& name, const QString& type) {
    const QString varType = type.isEmpty() ? getVarType(name, false, false) : type;
    if (varType.isEmpty()) {
        LOG_ERROR("[ProgramDataModel::getVarDim] Var={}'s VarType Is Empty", name);
        return {};
    }
    const QVariant dims = getJsonValue({varType, name, QStringLiteral("Dim")}, varTypeEntry(varType).file);
    const QVariantList list = dims.toList();
    if (dims.type() != QVariant::List || list.size() != 3) {
        return {};
    }
    QStringList texts;
    for (const QVariant& dim : list) {
        texts << dim.toString();
    }
    return texts;
}

bool ProgramDataModel::addSystemVarNames(const QString& type, const QStringList& names) {
    if (type.isEmpty()) {
        return false;
    }
    // The index operator creates the set for a new type, so the type gets an entry even when no
    // usable name follows. Repeated names collapse in the set.
    QSet<QString>& set = systemVarNames_[type];
    for (const QString& name : names) {
        if (!name.isEmpty()) {
            set.insert(name);
        }
    }
    return true;
}

// With types given, their order decides: a name held by two of them yields the one listed first.
// Without types every set is searched; no match gives an empty text.
QString ProgramDataModel::findSystemVarType(const QString& name, const QStringList& types) const {
    if (types.isEmpty()) {
        for (auto it = systemVarNames_.constBegin(); it != systemVarNames_.constEnd(); ++it) {
            if (it.value().contains(name)) {
                return it.key();
            }
        }
        return QString();
    }
    for (const QString& type : types) {
        const auto it = systemVarNames_.constFind(type);
        if (it != systemVarNames_.constEnd() && it.value().contains(name)) {
            return type;
        }
    }
    return QString();
}

// A name held under several types is listed once. The sets are unordered, so callers must not rely
// on the order of the result.
QStringList ProgramDataModel::allSystemVarNames() const {
    QStringList names;
    for (const QSet<QString>& set : systemVarNames_) {
        for (const QString& name : set) {
            if (!names.contains(name)) {
                names << name;
            }
        }
    }
    return names;
}

// An empty type means all types, while an unknown one gives an empty list and, unlike
// addSystemVarNames, adds no entry.
QStringList ProgramDataModel::systemVarNamesOf(const QString& type) const {
    if (type.isEmpty()) {
        return allSystemVarNames();
    }
    return systemVarNames_.value(type).values();
}

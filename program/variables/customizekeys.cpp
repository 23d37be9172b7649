// The four user-assignable pendant keys, kept in the configuration under "CustomizeKey".

#include "app/core/globalconfig.h"
#include "program/model/programdatamodel.h"

namespace {

const QString kKeysObject = QStringLiteral("CustomizeKey");

QStringList keyPath(int index) {
    return {kKeysObject, QStringLiteral("btn_%1").arg(index)};
}

// A save of one key descends into this object only when it exists; otherwise the key's values
// would replace the whole object. Put in memory only.
void ensureKeysObject(GlobalConfig* config) {
    if (config->getValue({kKeysObject}).userType() != QMetaType::QVariantMap) {
        config->insertValue(kKeysObject, QVariantMap());
    }
}

}  // namespace

CustomizeKeyInfo ProgramDataModel::getCustomizeKeys(int index) {
    CustomizeKeyInfo info;
    info.name = tr("MatrixKey%1").arg(index);
    info.index = index;
    GlobalConfig* config = GlobalConfig::getInstance();
    const QStringList path = keyPath(index);
    if (!config->getValue(path, QVariant()).isValid()) {
        ensureKeysObject(config);
        return info;
    }
    auto field = [&](const char* name) { return config->getValue(path + QStringList{name}, QVariant()); };
    info.note = field("note").toString();
    // type and mode are unsigned in the file: a negative number is out of range as well.
    const qint64 type = field("type").toLongLong();
    info.type = type < 0 || type > 3 ? CustomizeKeyInfo::None : static_cast<int>(type);
    const qint64 mode = field("mode").toLongLong();
    info.mode = static_cast<int>(mode);
    if (mode < 0 || mode > 1) {
        info.type = CustomizeKeyInfo::None;
    }
    info.object = field("object").toString();
    info.func = field("func").toInt();
    // A function outside the four, a negative one included, leaves the key without one.
    if (info.func < 0 || info.func > 3) {
        info.type = CustomizeKeyInfo::None;
    }
    return info;
}

bool ProgramDataModel::saveCustomizeKey(const CustomizeKeyInfo& info) {
    GlobalConfig* config = GlobalConfig::getInstance();
    ensureKeysObject(config);
    const bool set =
        config->setValues(keyPath(info.index), {"name", "note", "type", "mode", "object", "func"},
                          {info.name, info.note, info.type, info.mode, info.object, info.func});
    // A key counts as saved only once the file holds it (a full disk refuses the write).
    return set && config->saveFile();
}

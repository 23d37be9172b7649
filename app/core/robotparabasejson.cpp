#include "app/core/robotparabasejson.h"

#include <QFile>
#include <QFileInfo>

#include "app/core/globalconfig.h"
#include "app/core/log.h"

namespace {
const QFile::Permissions kSharedReadWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                            QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup;
}

RobotParaBaseJson::RobotParaBaseJson(const QString& path, QObject* parent)
    : QObject(parent), filePath_(QStringLiteral("RobotParaBaseJson::filePath_"), QString()) {
    loadData(path, QString());
}

bool RobotParaBaseJson::loadData(const QString& path, const QString& defaultPath) {
    bool present = false;
    if (QFileInfo(path).isFile()) {
        present = !GlobalConfig::loadJson(path).isEmpty();
    }
    if (!present) {
        LOG_WARN("[RobotParaBaseJson::loadData] filePath = {};defaultFilePath = {};", path, defaultPath);
        if (defaultPath.isEmpty()) {
            return false;
        }
        if (QFileInfo::exists(path)) {
            QFile::remove(path);
        }
        if (!QFile::copy(defaultPath, path)) {
            return false;
        }
    }
    if (!QFile::setPermissions(path, kSharedReadWrite)) {
        return false;
    }
    filePath_.set(path);
    root_ = GlobalConfig::loadJson(path);
    return true;
}

QVariant RobotParaBaseJson::getValue(const QStringList& keys, const QVariant& defaultValue) const {
    return GlobalConfig::getValueIn(root_, keys, defaultValue);
}

bool RobotParaBaseJson::setValue(const QStringList& keys, const QVariant& value, bool save) {
    const bool set = GlobalConfig::setValueIn(root_, keys, value);
    if (set && save) {
        return GlobalConfig::save(filePath_.value(), root_);
    }
    return set;
}

bool RobotParaBaseJson::setValues(const QStringList& keys, const QStringList& names,
                                  const QVariantList& values, bool save) {
    const bool set = GlobalConfig::setValuesIn(root_, keys, names, values);
    if (set && save) {
        return GlobalConfig::save(filePath_.value(), root_);
    }
    return set;
}

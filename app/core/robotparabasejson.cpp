#include "app/core/robotparabasejson.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>

#include "app/core/checkedfile.h"
#include "app/core/globalconfig.h"
#include "app/core/log.h"

namespace {
const QFile::Permissions kSharedReadWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                            QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup;

enum class FileState { Missing, Empty, Held, Damaged };

// A file that holds an object leaves it in `held`: it is read and parsed once.
FileState fileState(const QString& path, QJsonObject& held) {
    if (!QFileInfo(path).isFile()) {
        return FileState::Missing;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FileState::Missing;  // unreadable: nothing can be kept of it, nor moved safely
    }
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty()) {
        return FileState::Empty;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        return FileState::Damaged;
    }
    held = doc.object();
    return held.isEmpty() ? FileState::Empty : FileState::Held;
}
}  // namespace

RobotParaBaseJson::RobotParaBaseJson(const QString& path, QObject* parent)
    : QObject(parent), filePath_(QStringLiteral("RobotParaBaseJson::filePath_"), QString()) {
    loadData(path, QString());
}

bool RobotParaBaseJson::loadData(const QString& path, const QString& defaultPath) {
    movedAside_.clear();
    damagedKept_ = false;
    // Until a file is loaded nothing is held, so no save can reach an earlier file.
    const auto fail = [this] {
        root_ = QJsonObject();
        filePath_.set(QString());
        return false;
    };
    QJsonObject held;
    const FileState state = fileState(path, held);
    if (state == FileState::Damaged) {
        if (defaultPath.isEmpty()) {
            LOG_ERROR("[RobotParaBaseJson::loadData] filePath = {} does not parse; no default", path);
            damagedKept_ = true;
            return fail();
        }
        movedAside_ = CheckedFile::moveAside(path);
        if (movedAside_.isEmpty()) {
            LOG_ERROR("[RobotParaBaseJson::loadData] filePath = {} does not parse and cannot be moved aside",
                      path);
            damagedKept_ = true;
            return fail();
        }
        LOG_WARN(
            "[RobotParaBaseJson::loadData] filePath = {} does not parse; moved to {}, the default {} takes "
            "its place",
            path, movedAside_, defaultPath);
    }
    if (state != FileState::Held) {
        LOG_WARN("[RobotParaBaseJson::loadData] filePath = {};defaultFilePath = {};", path, defaultPath);
        if (defaultPath.isEmpty()) {
            return fail();
        }
        QString error;
        if (!CheckedFile::copy(defaultPath, path, CheckedFile::Mode::Replace, &error)) {
            LOG_ERROR("[RobotParaBaseJson::loadData] copy of {} to {} failed: {}", defaultPath, path, error);
            return fail();
        }
    }
    if (!QFile::setPermissions(path, kSharedReadWrite)) {
        return fail();
    }
    filePath_.set(path);
    // A file used as it was is not read again; a copy of the default is read from where it lies.
    root_ = state == FileState::Held ? held : GlobalConfig::loadJson(path);
    return true;
}

QVariant RobotParaBaseJson::getValue(const QStringList& keys, const QVariant& defaultValue) const {
    return GlobalConfig::getValueIn(root_, keys, defaultValue);
}

QStringList RobotParaBaseJson::memberNames(const QStringList& keys) const {
    QJsonValue current(root_);
    for (const QString& key : keys) {
        current = current.toObject().value(key);
    }
    QStringList names = current.toObject().keys();
    // The order of a QVariantMap's keys, which callers have always been given.
    std::sort(names.begin(), names.end());
    return names;
}

bool RobotParaBaseJson::save() {
    if (!GlobalConfig::save(filePath_.value(), root_)) {
        LOG_ERROR("[RobotParaBaseJson::save] write of {} failed; the file keeps its old content",
                  filePath_.value());
        return false;
    }
    return true;
}

bool RobotParaBaseJson::setValue(const QStringList& keys, const QVariant& value, bool save) {
    const QJsonObject held = root_;
    const bool set = GlobalConfig::setValueIn(root_, keys, value);
    if (set && save) {
        return saveOrRestore(held);
    }
    return set;
}

bool RobotParaBaseJson::setValues(const QStringList& keys, const QStringList& names,
                                  const QVariantList& values, bool save) {
    const QJsonObject held = root_;
    const bool set = GlobalConfig::setValuesIn(root_, keys, names, values);
    if (set && save) {
        return saveOrRestore(held);
    }
    return set;
}

bool RobotParaBaseJson::saveOrRestore(const QJsonObject& held) {
    // What is held stays what the file holds: a change that could not be written is undone.
    if (!save()) {
        root_ = held;
        return false;
    }
    return true;
}

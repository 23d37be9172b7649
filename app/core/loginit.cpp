/*
 * Brings up logging in two steps: the console logger first, then the file logger chosen by the
 * "log" section of GlobalConfig, which must be loaded before this runs. The section is unpacked
 * into variant maps, and the small helpers turn missing members into empty text or 0. A failure on
 * the way returns before the configured level is applied.
 */
#include "app/core/loginit.h"

#include <cstdint>

#include <QDir>
#include <QJsonValue>
#include <QVariantMap>

#include "app/core/globalconfig.h"
#include "app/core/logmanager.h"
#include "robotlink/resultcode.h"

namespace {
QVariantMap asMap(const QVariant& value) {
    if (value.canConvert<QJsonValue>()) {
        const QJsonValue json = value.value<QJsonValue>();
        return json.isObject() ? json.toObject().toVariantMap() : QVariantMap();
    }
    return value.type() == QVariant::Map ? value.toMap() : QVariantMap();
}

QString textMember(const QVariantMap& map, const QString& key) {
    const QVariant value = map.value(key);
    return value.type() == QVariant::String ? value.toString() : QString();
}

std::uint32_t unsignedMember(const QVariantMap& map, const QString& key) {
    return map.contains(key) ? map.value(key).toUInt() : 0u;
}

// Local 8-bit text is what fopen and the narrow file names of the logging library take. An empty
// fileName leaves the folder itself, which cannot be opened as a log file, so the set-up returns
// false.
std::string fullPath(const QString& programFolder, const QString& fileName) {
    return (programFolder + QDir::separator() + fileName).toLocal8Bit().toStdString();
}
}  // namespace

bool logInitFromConfig(const QString& programFolder) {
    LogManager* const log = LogManager::getInstance();
    if (log->init(5) != ResultCode::Success) {
        return false;
    }
    const QVariantMap section = asMap(GlobalConfig::getInstance()->getTopValue(QStringLiteral("log")));
    const QString type = section.value(QStringLiteral("type")).toString();
    if (type.isEmpty()) {
        return false;
    }
    if (type == QLatin1String("daily")) {
        const QVariant daily = section.value(QStringLiteral("daily"));
        // toVariantMap has already turned nested objects into maps, so another type means the
        // settings are absent or malformed.
        if (daily.type() != QVariant::Map) {
            return false;
        }
        const QVariantMap m = daily.toMap();
        const auto hour = static_cast<std::uint16_t>(unsignedMember(m, QStringLiteral("hours")));
        const auto minute = static_cast<std::uint16_t>(unsignedMember(m, QStringLiteral("min")));
        const std::string path = fullPath(programFolder, textMember(m, QStringLiteral("file_path")));
        if (log->createDailyLogger(path, hour, minute) != ResultCode::Success) {
            return false;
        }
    } else if (type == QLatin1String("rotating")) {
        const QVariant rotating = section.value(QStringLiteral("rotating"));
        if (rotating.type() != QVariant::Map) {
            return false;
        }
        const QVariantMap m = rotating.toMap();
        const std::uint32_t maxSize = unsignedMember(m, QStringLiteral("max_size"));
        const auto maxFiles = static_cast<std::uint16_t>(unsignedMember(m, QStringLiteral("max_files")));
        const std::string path = fullPath(programFolder, textMember(m, QStringLiteral("file_path")));
        if (log->createRotatingLogger(path, maxSize, maxFiles) != ResultCode::Success) {
            return false;
        }
    }
    // Must follow the creation, since the level goes to the logger that is current now. A missing
    // level reads as 0, which is trace, the most verbose. An unknown type also arrives here, with
    // the console logger still current.
    log->setLevel(static_cast<std::uint16_t>(unsignedMember(section, QStringLiteral("level"))));
    return true;
}

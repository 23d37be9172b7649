#pragma once
// The shipped configuration copied into a benchmark's own folder, made writable and loaded from
// there: what a benchmark sets stays in its folder, away from the program's own configuration.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "app/core/globalconfig.h"

inline void loadShippedConfigIn(const QTemporaryDir& dir) {
    const QString config = dir.filePath(QStringLiteral("config.json"));
    QFile::copy(QStringLiteral(":/config/config.json"), config);
    QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner);
    GlobalConfig::getInstance()->load(config);
}

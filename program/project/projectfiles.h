#pragma once

#include <QDir>
#include <QFileDevice>
#include <QString>

// The files of a project folder beside its thread folders, and how the store's sources name
// paths in it.
namespace projectfiles {

// The project's variables and its thread table.
inline const QString kDataFile = QStringLiteral("Data.json");
inline const QString kProConfigFile = QStringLiteral("proConfig.json");
// The thread table's one key: thread name to [type, runTime, enable].
inline const QString kThreadInfo = QStringLiteral("ThreadInfo");

// Files the store creates or copies in: read and write for owner, user and group.
constexpr QFileDevice::Permissions kSharedReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                      QFileDevice::ReadGroup | QFileDevice::WriteGroup;

inline QString joinPath(const QString& parent, const QString& name) {
    return parent + QDir::separator() + name;
}

}  // namespace projectfiles

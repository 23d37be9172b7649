/*
 * Settles where the database file lies, copying the seed there when it is missing, and keeps the
 * path for getSQLPath. initSQLPath checks the application pointer and hands the program's folder
 * to initSQLPathIn, which does the work. path_ is set as the last step, so after a failure it
 * keeps its earlier value, empty at first.
 */
#include "app/core/sqlpath.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "app/core/log.h"

SQLPath::SQLPath(QObject* parent) : QObject(parent) {}

bool SQLPath::initSQLPath(const QCoreApplication* application, const QString& fileName,
                          const QString& resourcePath) {
    if (application == nullptr) {
        LOG_ERROR("[SQLPath::initSQLPath] QApplication Pointer Nullptr");
        return false;
    }
    return initSQLPathIn(QCoreApplication::applicationDirPath(), fileName, resourcePath);
}

bool SQLPath::initSQLPathIn(const QString& folder, const QString& fileName, const QString& resourcePath) {
    const QString path = folder + "/" + fileName;
    if (!QFileInfo::exists(path)) {
        const QFile::Permissions sharedReadWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                   QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup;
        // A file copied out of Qt resources is read-only, so write permission has to be added
        // before the database can be changed.
        if (!QFile::copy(resourcePath, path) || !QFile::setPermissions(path, sharedReadWrite)) {
            return false;
        }
    }
    path_ = path.toStdString();
    return true;
}

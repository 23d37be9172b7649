#include "app/core/filewatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

FileWatcher::FileWatcher(QObject* parent) : QObject(parent), watcher_(new QFileSystemWatcher(this)) {}

FileWatcher::~FileWatcher() {
    for (const QString& path : paths_) {
        watcher_->removePath(path);
    }
}

bool FileWatcher::addWatchFile(const QString& path, Callback callback) {
    if (paths_.count(path) != 0) {
        return false;
    }
    paths_.insert(path);
    // The watcher warns about and refuses paths that are no files on disk (":/..." included).
    if (path.startsWith(QLatin1Char(':')) || !QFileInfo(path).isFile() || !watcher_->addPath(path)) {
        paths_.erase(path);
        return false;
    }
    if (callback) {
        callback(readWholeFile(path));
    }
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this, path, callback](const QString& changed) {
        // Each callback hears of its own file only.
        if (changed != path) {
            return;
        }
        // A file saved by replacing it drops out of the watch; take the new one up again.
        if (QFileInfo(path).isFile() && !watcher_->files().contains(path)) {
            watcher_->addPath(path);
        }
        if (callback) {
            callback(readWholeFile(path));
        }
    });
    return true;
}

QString readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    const QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(bytes.constData(), end < 0 ? bytes.size() : end);
}

QString ensureDir(const QString& path) {
    if (!QDir(path).exists()) {
        QDir().mkpath(path);
    }
    return path;
}

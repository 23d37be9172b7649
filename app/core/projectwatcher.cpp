/*
 * Feeds one QFileSystemWatcher with the files found below a project folder and with that folder's
 * parent, and passes its two signals on through the handler slots. files_ is the list gathered by
 * setWatcherPath; pausing, resuming and partial clearing work from it, so a file created later
 * joins only when setWatcherPath runs again. folder_ remembers the parent and is emptied by a full
 * clear.
 */
#include "app/core/projectwatcher.h"

#include <QDir>
#include <QDirIterator>

#include "app/core/log.h"

ProjectWatcher::ProjectWatcher(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ProjectWatcher::handleDirectoryChanged,
            Qt::DirectConnection);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ProjectWatcher::handleFileChanged,
            Qt::DirectConnection);
}

ProjectWatcher::~ProjectWatcher() {
    clearWatcherPath(true);
}

void ProjectWatcher::setWatcherPath(const QString& path) {
    clearWatcherPath(folder_ != path);
    LOG_DEBUG("[ProjectWatcher::setWatcherPath] set watcher path={}.", path);
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!watcher_.addPath(file)) {
            LOG_ERROR("[ProjectWatcher::setWatcherPath] add watcher path={} fail.", file);
        }
        // Listed even when addPath failed, so a later resume tries the file again.
        if (!files_.contains(file)) {
            files_.append(file);
        }
    }
    if (folder_.isEmpty()) {
        // The parent is the text before the last slash: "/data/projects/p1" gives
        // "/data/projects". A path without a slash gives an empty folder, and then no folder is
        // watched.
        const int cut = path.lastIndexOf(QLatin1Char('/'));
        folder_ = cut < 0 ? QString() : path.left(cut);
        if (!folder_.isEmpty()) {
            watcher_.addPath(folder_);
        }
    }
}

void ProjectWatcher::clearWatcherPath(bool all) {
    if (all) {
        // Asks the watcher itself instead of files_, which takes in the projects folder too.
        // removePaths warns about an empty list, hence the check.
        const QStringList watched = watcher_.files() + watcher_.directories();
        if (!watched.isEmpty()) {
            watcher_.removePaths(watched);
        }
        folder_.clear();
    } else if (!files_.isEmpty()) {
        watcher_.removePaths(files_);
    }
    files_.clear();
}

void ProjectWatcher::setWatcherSwitch(bool on) {
    if (files_.isEmpty()) {
        return;
    }
    if (on) {
        watcher_.addPaths(files_);
    } else {
        // files_ keeps its entries while paused; they are what a resume adds back.
        watcher_.removePaths(files_);
    }
}

void ProjectWatcher::handleDirectoryChanged(const QString& path) {
    emit directoryChanged(path);
}

void ProjectWatcher::handleFileChanged(const QString& path) {
    emit fileChanged(path);
}

#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

// Watches every file of the open project folder, and the folder holding all projects, and
// re-announces each change the file system reports.
class ProjectWatcher : public QObject {
    Q_OBJECT
public:
    explicit ProjectWatcher(QObject* parent = nullptr);
    ~ProjectWatcher() override;

    void setWatcherPath(const QString& path);
    // all: every watched path and the projects folder; otherwise only the listed files.
    void clearWatcherPath(bool all);
    // Pauses (off) or resumes (on) the listed files; the projects folder stays watched.
    void setWatcherSwitch(bool on);

    QStringList watchedFiles() const { return files_; }
    QString watchedFolder() const { return folder_; }
    QStringList watcherPaths() const { return watcher_.files() + watcher_.directories(); }

signals:
    void directoryChanged(const QString& path);
    void fileChanged(const QString& path);

public slots:
    void handleDirectoryChanged(const QString& path);
    void handleFileChanged(const QString& path);

private:
    QFileSystemWatcher watcher_;
    QStringList files_;
    QString folder_;
};

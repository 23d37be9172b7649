#pragma once

#include <functional>
#include <set>

#include <QObject>
#include <QString>

class QFileSystemWatcher;

// Watches text files and hands their whole content to a callback: once when the watch starts
// and again after every change (the style sheet follows its file this way).
class FileWatcher : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const QString& text)>;

    explicit FileWatcher(QObject* parent = nullptr);
    ~FileWatcher() override;

    // False when the path is watched already or cannot be watched (missing, or in the
    // embedded resources); the callback is then not called.
    bool addWatchFile(const QString& path, Callback callback);

    bool isWatched(const QString& path) const { return paths_.count(path) != 0; }

private:
    QFileSystemWatcher* watcher_;
    std::set<QString> paths_;
};

// The whole file up to its first zero byte, each byte taken as one Latin-1 character; empty
// when it cannot be opened.
QString readWholeFile(const QString& path);

// Creates the folder with its missing parents when it does not exist; returns path.
QString ensureDir(const QString& path);

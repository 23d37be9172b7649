#pragma once

#include <QLocale>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "app/core/singleton.h"

// Behind the information, language, time and USB pages: language and version texts, the
// program's build date, the language restart, the USB disk and the controller clock.
class SyssettingModel : public QObject, public Singleton<SyssettingModel> {
    Q_OBJECT
public:
    SyssettingModel();

    QString getControllerDate();
    QString getControllerVersion();
    int getLanguage();
    // The locale of a language setting (2 English, every other value Chinese): month and weekday
    // names follow it.
    static QLocale languageLocale(int language);
    QString getCurUserName();
    QString getVersion(const QString& key);
    QString getBuildDate(const QString& format);
    bool setLanguage(int language);
    void reloadLanguage(bool closeMainWindow);
    bool isUdiskMounted();
    bool umountUdisk();
    int syncControllerTime(std::int64_t timestamp, bool write);
    // Writes the moment (seconds since 1970-01-01 UTC) to the controller's clock; the write's
    // result code, 50002 for -1. The pendant's own clock is never set.
    int setControllerTime(std::int64_t timestamp);
    int startAutoTime();

    // The texts composed from the controller's version words and build word.
    static QString controllerDateText(std::uint32_t buildWord);
    static QString controllerVersionText(std::uint16_t major, std::uint16_t sub, std::uint16_t bug,
                                         std::uint32_t buildWord);
    // Whether a mount table (as /proc/self/mounts reads) has a file system on the mount point.
    static bool mountTableHas(const QByteArray& table, const QByteArray& mountPoint);
    // The program's build moment from the compiler's texts ("Jan  5 2026", "09:03:07") in format.
    static QString buildDateText(const QString& compilerDate, const QString& compilerTime,
                                 const QString& format);

    // What became of one command run: whether it started, ended within the wait, and its exit
    // code (-1 when it did not end normally).
    struct CommandOutcome {
        bool started = false;
        bool finished = false;
        int exitCode = -1;
    };
    using CommandRunner =
        std::function<CommandOutcome(const QString& program, const QStringList& arguments, int waitMs)>;
    // Runs the commands of the USB operations; an empty runner restores the real process.
    void setCommandRunner(CommandRunner runner);
    // The mount table that isUdiskMounted reads; an empty path restores /proc/self/mounts.
    void setMountTablePath(const QString& path);
    // The mount point of the USB disk, the one place every USB operation takes it from; an empty
    // path restores /mnt/udisk.
    void setUdiskPath(const QString& path);
    QString udiskPath() const;

    static constexpr const char* kUdiskPath = "/mnt/udisk";
    static constexpr const char* kMountTable = "/proc/self/mounts";
    static constexpr int kShellWaitMs = 30000;

signals:
    void updateMenu();

private:
    CommandOutcome runProcess(const QString& program, const QStringList& arguments, int waitMs);

    QProcess process_;
    CommandRunner runner_;
    QString mountTablePath_;
    QString udiskPath_;
};

#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <cstdint>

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
    QString getCurUserName();
    QString getVersion(const QString& key);
    QString getBuildDate(const QString& format);
    bool setLanguage(int language);
    void reloadLanguage(bool closeMainWindow);
    bool isUdiskMounted();
    bool umountUdisk();
    int syncControllerTime(std::int64_t timestamp, bool write);
    int applyAutoTime();

    // The texts composed from the controller's version words and build word.
    static QString controllerDateText(std::uint32_t buildWord);
    static QString controllerVersionText(std::uint16_t major, std::uint16_t sub, std::uint16_t bug,
                                         std::uint32_t buildWord);
    // Whether a mount table (as /proc/self/mounts reads) has a file system on the mount point.
    static bool mountTableHas(const QByteArray& table, const QByteArray& mountPoint);

    static constexpr const char* kUdiskPath = "/mnt/udisk";
    static constexpr int kShellWaitMs = 30000;

signals:
    void updateMenu();

private:
    QProcess process_;
};

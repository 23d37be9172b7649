#pragma once

#include <memory>

#include <QObject>
#include <QString>

class QCoreApplication;

// The program's owner of the crash client: once a dump folder is set, a fatal error leaves one
// report in it and a line naming it on the standard error output.
class QBreakpadHandler : public QObject {
    Q_OBJECT
public:
    explicit QBreakpadHandler(QObject* parent = nullptr);
    ~QBreakpadHandler() override;

    // Arms the client on folder (relative: beside the program), creating it when missing.
    void setDumpPath(const QString& folder);
    QString dumpPath() const;
    bool isArmed() const;

    // Runs in the failing process after the report was tried; returns succeeded.
    static bool dumpCallback(const char* dumpFolder, const char* dumpId, void* context, bool succeeded);

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

// Arms crash reports in application folder + "/" + folderName. False for a null argument; true
// otherwise, also when the folder cannot be created. The handler lives until the process ends.
bool initCrashFile(const char* folderName, QCoreApplication* application);

/*
 * Arms a crash client on a dump folder and reports the outcome of a dump on standard error.
 * initCrashFile makes a single handler on its first valid call and passes the folder to
 * setDumpPath, which makes sure the folder exists before it replaces the CrashReporter. The
 * reporter is given dumpCallback, a static function that needs no object, so its context is null.
 */
#include "app/core/qbreakpadhandler.h"

#include <cstring>

#include <unistd.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

#include "app/core/crashreporter.h"

struct QBreakpadHandler::Private {
    std::unique_ptr<CrashReporter> reporter;
    QString folder;
};

QBreakpadHandler::QBreakpadHandler(QObject* parent) : QObject(parent), d_(std::make_unique<Private>()) {}

// Defaulted here, where Private is a complete type, because unique_ptr needs the full definition
// to delete it.
QBreakpadHandler::~QBreakpadHandler() = default;

void QBreakpadHandler::setDumpPath(const QString& folder) {
    QString absolute = folder;
    if (QDir::isRelativePath(absolute)) {
        // cleanPath resolves the dots: with the program in /opt/app, "../dumps" becomes
        // /opt/dumps.
        absolute = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + folder);
    }
    QDir().mkpath(absolute);
    // The folder's existence decides, not the result of mkpath. Returning here leaves an earlier
    // folder and its reporter in force.
    if (!QDir(absolute).exists()) {
        qDebug("Failed to set dump path which not exists: %s", absolute.toLocal8Bit().constData());
        return;
    }
    d_->folder = absolute;
    // The old client goes first, so the new one restores the original handlers when it goes.
    d_->reporter.reset();
    d_->reporter =
        std::make_unique<CrashReporter>(absolute.toLocal8Bit().toStdString(), &dumpCallback, nullptr);
}

QString QBreakpadHandler::dumpPath() const {
    return d_->folder;
}

bool QBreakpadHandler::isArmed() const {
    return d_->reporter != nullptr;
}

bool QBreakpadHandler::dumpCallback(const char* dumpFolder, const char* dumpId, void* context,
                                    bool succeeded) {
    (void)context;
    // The process is failing: compose the line in place and write it with one system call.
    char line[8192];
    line[0] = '\0';
    const char* parts[] = {succeeded ? "Succeed to write minidump" : "Failed to write minidump",
                           ", dump path: ",
                           dumpFolder,
                           "/",
                           dumpId,
                           "\n"};
    std::size_t used = 0;
    for (const char* part : parts) {
        // A null part is skipped. One byte is kept for the terminator, so at most 8191 characters
        // fit; a longer line is cut and loses its newline.
        for (std::size_t i = 0; part != nullptr && part[i] != '\0' && used + 1 < sizeof(line); ++i) {
            line[used++] = part[i];
        }
    }
    line[used] = '\0';
    ssize_t ignored = ::write(STDERR_FILENO, line, used);
    (void)ignored;
    return succeeded;
}

bool initCrashFile(const char* folderName, QCoreApplication* application) {
    if (folderName == nullptr || application == nullptr) {
        return false;
    }
    // Never freed: the client stays armed until the process ends.
    static QBreakpadHandler* handler = nullptr;
    // A later call reuses the handler and only moves it to the new folder.
    if (handler == nullptr) {
        handler = new QBreakpadHandler();
    }
    handler->setDumpPath(QCoreApplication::applicationDirPath() + "/" + QString::fromLocal8Bit(folderName));
    return true;
}

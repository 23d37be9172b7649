#pragma once

#include <QByteArray>
#include <QString>

// The one write of every file the program rewrites (configuration, settings, project files):
// through a temporary file beside it, unbuffered so a short write on a full disk shows in the
// count, and renamed into place only when whole. A failure leaves the old file as it was.
class CheckedFile {
public:
    enum class Mode { Replace, NewOnly };

    // False on any failure (the folder missing, NewOnly onto an existing file, a short write, a
    // failed commit); error then holds the reason for the log.
    static bool write(const QString& path, const QByteArray& bytes, Mode mode = Mode::Replace,
                      QString* error = nullptr);
    // A copy of a file (an embedded default too) through write.
    static bool copy(const QString& sourcePath, const QString& path, Mode mode = Mode::Replace,
                     QString* error = nullptr);
    // Moves a damaged file aside to "<name>.broken", or "<name>.broken2", "<name>.broken3"... when
    // earlier copies exist, so that none is lost. The new path, or empty when the move failed.
    static QString moveAside(const QString& path);
};

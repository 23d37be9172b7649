/*
 * Replaces files whole or not at all through QSaveFile, and renames damaged ones to a free name. A
 * copy is read fully into memory and then handed to write, so both go through the same checks.
 * Both pass the reason for a failure out only when the caller supplied a string for it.
 */
#include "app/core/checkedfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr int kMaxAsideCopies = 1000;

void setError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}
}  // namespace

bool CheckedFile::write(const QString& path, const QByteArray& bytes, Mode mode, QString* error) {
    if (mode == Mode::NewOnly && QFileInfo::exists(path)) {
        setError(error, QStringLiteral("file exists"));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setError(error, file.errorString());
        return false;
    }
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        setError(error, QStringLiteral("%1 of %2 bytes written: %3")
                            .arg(written)
                            .arg(bytes.size())
                            .arg(file.errorString()));
        file.cancelWriting();
        file.commit();  // drops the temporary file
        return false;
    }
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

bool CheckedFile::copy(const QString& sourcePath, const QString& path, Mode mode, QString* error) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        setError(error, source.errorString());
        return false;
    }
    const QByteArray bytes = source.readAll();
    // readAll returns whatever it got before an error, so without this check a partial read would
    // be written as a complete file.
    if (source.error() != QFileDevice::NoError) {
        setError(error, source.errorString());
        return false;
    }
    return write(path, bytes, mode, error);
}

QString CheckedFile::moveAside(const QString& path) {
    for (int i = 1; i <= kMaxAsideCopies; ++i) {
        const QString aside = path + QStringLiteral(".broken") + (i == 1 ? QString() : QString::number(i));
        // exists follows links and is false for a dangling one, so the link itself is tested too.
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink()) {
            continue;
        }
        // A failed rename ends the search; further names are tried only when one is taken.
        return QFile::rename(path, aside) ? aside : QString();
    }
    return QString();
}

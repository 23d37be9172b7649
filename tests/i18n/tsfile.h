#pragma once

#include <QString>
#include <QVector>
#include <ostream>

// One message of a Qt .ts file as lupdate writes it.
struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty for a finished one

    bool finished() const { return type.isEmpty() && !translation.isEmpty(); }
};

// The messages of the .ts file at `path`; empty when it cannot be read. `error` gets the reason.
QVector<TsMessage> readTsFile(const QString& path, QString* error = nullptr);

// Readable gtest messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

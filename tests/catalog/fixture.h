#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Reading the reference texts the catalogue tables are checked against.

// The lines of a file in the fixture folder, UTF-8.
QStringList fixtureLines(const QString& fileName);

// The texts between double quotes in `text`, in order.
QStringList quotedTexts(const QString& text);

// The cells of a table row "| a | b |", each without its surrounding blanks.
QStringList tableCells(const QString& row);

// Readable gtest messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

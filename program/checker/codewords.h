#pragma once

#include <QByteArray>
#include <QString>

#include "program/checker/codetoken.h"

// The text scanner's small tests, shared by the checker, the module formatter, the name rules and
// the program editor.
namespace codewords {

inline bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A byte a word of the robot language may start with or hold: a letter, a digit or '_'.
inline bool isWordByte(char c) {
    return isAsciiLetter(c) || isDigit(c) || c == '_';
}

// The line has a token at `index`.
inline bool hasToken(const CodeLine& line, int index) {
    return index >= 0 && index < line.size();
}

// The token at `index` exists and reads `word`; a token the line lacks never matches.
inline bool isWord(const CodeLine& line, int index, const QString& word) {
    return index >= 0 && index < line.size() && line[index].text == word;
}
inline bool isWord(const CodeLine& line, int index, const char* word) {
    return index >= 0 && index < line.size() && line[index].text == QLatin1String(word);
}

// The text begins with "OffsetC(", "OffsetJ(" or "Pallet(".
inline bool isPointFunction(const QString& text) {
    return text.startsWith(QLatin1String("OffsetC(")) || text.startsWith(QLatin1String("OffsetJ(")) ||
           text.startsWith(QLatin1String("Pallet("));
}

// The word scanned so far ends in "OffsetC(", "OffsetJ(" or "Pallet(": a point function's
// arguments follow.
inline bool endsWithPointFunction(const QByteArray& word) {
    return word.endsWith("OffsetC(") || word.endsWith("OffsetJ(") || word.endsWith("Pallet(");
}

// The blanks a line begins with, as QString::trimmed sees them.
inline int leadingBlanks(const QString& text) {
    int n = 0;
    while (n < text.size() && text.at(n).isSpace()) {
        ++n;
    }
    return n;
}

// A whole decimal number with an optional sign; a value beyond 64 bits saturates.
bool readWholeNumber(const QString& text, qint64& value);
// A decimal number with optional sign, fraction and exponent (no "inf", "nan" or hexadecimal).
bool readNumber(const QString& text, double& value);
// A constant of the controller's 32-bit Int: a whole decimal number with an optional sign.
bool readsAsInt(const QString& text);
// A constant of Float: a decimal number with optional sign, fraction and exponent.
bool readsAsFloat(const QString& text);
// The leading whole number of the text as the controller reads it: a sign and digits, 0 for a name.
qint64 leadingWholeValue(const QString& text);

}  // namespace codewords

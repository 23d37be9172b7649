#pragma once

#include <QString>

#include "program/checker/codetoken.h"

// Small text tests shared by the checker's sources.
namespace codewords {

constexpr int kSuccess = 50001;

inline bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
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

// A whole decimal number with an optional sign; a value beyond 64 bits saturates.
bool readWholeNumber(const QString& text, qint64& value);
// A decimal number with optional sign, fraction and exponent (no "inf", "nan" or hexadecimal).
bool readNumber(const QString& text, double& value);
// The leading whole number of the text as the controller reads it: a sign and digits, 0 for a name.
qint64 leadingWholeValue(const QString& text);

}  // namespace codewords

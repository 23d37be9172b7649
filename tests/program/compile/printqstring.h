#pragma once

// GoogleTest prints a QString that an expectation names as its text in quotes.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

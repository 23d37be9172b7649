#pragma once

#include <QString>

// The number check of the number fields.
class Number_LineEdit {
public:
    // Plain decimal numbers only: an optional leading minus, digits, at most one point between
    // digits. A refused text is logged.
    static bool checkStringIsNumber(const QString& text);
};

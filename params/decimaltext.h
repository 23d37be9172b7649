#pragma once

#include <QString>

// Number texts cut or rounded to at most `decimals` decimals, trailing zeros and a trailing point
// stripped; "0" for zero, the integer part for 0 decimals or a text without decimals. A text that
// is not a number reads as 0. Qt Core only, so the parameter and program models use them too.

// Cuts to the decimals (the digit after them is dropped, after rounding one place further).
// Returns whether the text was a number.
bool truncateDecimalText(QString& text, int decimals);
// Rounds to the decimals.
void roundDecimalText(QString& text, int decimals);

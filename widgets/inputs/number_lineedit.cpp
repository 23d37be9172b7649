/*
 * Checks a text character by character, stopping at the first one that breaks the number format,
 * and logs the refusal.
 */
#include "widgets/inputs/number_lineedit.h"

#include "app/core/log.h"

bool Number_LineEdit::checkStringIsNumber(const QString& text) {
    bool good = !text.isEmpty() && !text.startsWith(QLatin1Char('.'));
    int points = 0;
    for (int i = 0; good && i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The characters from '-' to '9' are '-', '.', '/' and the digits, so only the slash needs
        // its own test.
        if (c > QLatin1Char('9') || c < QLatin1Char('-') || c == QLatin1Char('/')) {
            good = false;
        } else if (c == QLatin1Char('-')) {
            good = i == 0;
        } else if (c == QLatin1Char('.')) {
            ++points;
            // Reading i - 1 stays in range because a leading point was refused before the loop.
            // "1.5" passes; "5.", "-.5" and "1.2.3" fail.
            good = points == 1 && i != text.size() - 1 && text.at(i - 1).isDigit();
        }
    }
    if (!good) {
        LOG_ERROR("[Number_LineEdit::checkStringIsNumber] Error in parameter type data;data = {}", text);
    }
    return good;
}

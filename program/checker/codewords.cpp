/*
 * Tests whether a text is written as a number and reads its value, with one digit scanner doing
 * the counting for every reader. The strict readers demand that the scan ends at the end of the
 * text and leave the caller's value alone when they return false, while the last function takes
 * whatever number leads the text.
 */
#include "program/checker/codewords.h"

#include <QLocale>

#include <limits>

namespace codewords {

namespace {

// Digits are added only below this bound, so v * 10 + 9 stays within 64 bits. A longer number
// stops at or above it, still far outside the 32-bit range that readsAsInt tests.
constexpr qint64 kSaturated = std::numeric_limits<qint64>::max() / 16;

// The index after an optional sign and a run of digits from `from`; `digits` counts them.
int scanDigits(const QString& text, int from, int& digits, qint64* value) {
    int i = from;
    digits = 0;
    qint64 v = 0;
    while (i < text.size() && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
        if (v < kSaturated) {
            v = v * 10 + (text[i].unicode() - '0');
        }
        ++digits;
        ++i;
    }
    if (value != nullptr) {
        *value = v;
    }
    return i;
}

int signLength(const QString& text) {
    return !text.isEmpty() && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) ? 1 : 0;
}

}  // namespace

bool readWholeNumber(const QString& text, qint64& value) {
    const int sign = signLength(text);
    int digits = 0;
    qint64 magnitude = 0;
    const int end = scanDigits(text, sign, digits, &magnitude);
    if (digits == 0 || end != text.size()) {
        return false;
    }
    value = sign == 1 && text[0] == QLatin1Char('-') ? -magnitude : magnitude;
    return true;
}

bool readNumber(const QString& text, double& value) {
    int i = signLength(text);
    int digits = 0;
    int fraction = 0;
    i = scanDigits(text, i, digits, nullptr);
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        i = scanDigits(text, i + 1, fraction, nullptr);
    }
    // Accepts "5." and ".5" but not "." or a lone sign.
    if (digits + fraction == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        int exponent = 0;
        const int afterSign =
            i + 1 +
            (i + 1 < text.size() && (text[i + 1] == QLatin1Char('-') || text[i + 1] == QLatin1Char('+')) ? 1
                                                                                                         : 0);
        i = scanDigits(text, afterSign, exponent, nullptr);
        if (exponent == 0) {
            return false;
        }
    }
    if (i != text.size()) {
        return false;
    }
    // The C locale reads "." as the decimal point whatever the system's language.
    value = QLocale::c().toDouble(text);
    return true;
}

bool readsAsInt(const QString& text) {
    qint64 value = 0;
    return readWholeNumber(text, value) && value >= std::numeric_limits<qint32>::min() &&
           value <= std::numeric_limits<qint32>::max();
}

bool readsAsFloat(const QString& text) {
    double value = 0;
    return readNumber(text, value);
}

// "-3.7" gives -3, "12ab" gives 12 and an empty text gives 0.
qint64 leadingWholeValue(const QString& text) {
    const int sign = signLength(text);
    int digits = 0;
    qint64 magnitude = 0;
    scanDigits(text, sign, digits, &magnitude);
    return sign == 1 && text[0] == QLatin1Char('-') ? -magnitude : magnitude;
}

}  // namespace codewords

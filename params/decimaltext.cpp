/*
 * Shortens decimal text in place, by cutting or by rounding; prepare settles zeros and whole
 * numbers, and finish strips the zeros left at the end of the rest.
 */
#include "params/decimaltext.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdint>

namespace {
// The steps both functions share; false when the text is already final.
bool prepare(QString& text, int decimals, double* value, int* kept, bool* ok) {
    const int point = text.indexOf(QLatin1Char('.'));
    *value = text.toDouble(ok);
    // Text that is not a number also parses as 0 and becomes "0"; only ok tells the two apart.
    if (*value == 0.0) {
        text = QStringLiteral("0");
        return false;
    }
    if (decimals == 0 || point < 0 || point == text.size() - 1) {
        text = QString::number(static_cast<std::int64_t>(*value));
        return false;
    }
    *kept = std::min(decimals, text.size() - point - 1);
    return true;
}

void finish(QString& text, QString formatted) {
    // Catches values that vanish at this precision: "-0.004" rounded to two decimals formats as
    // "-0.00" and becomes "0".
    if (formatted.toDouble() == 0.0) {
        text = QStringLiteral("0");
        return;
    }
    static const QRegularExpression trailingZeros(QStringLiteral("0+$"));
    formatted.remove(trailingZeros);
    if (formatted.endsWith(QLatin1Char('.'))) {
        formatted.chop(1);
    }
    text = formatted;
}
}  // namespace

bool truncateDecimalText(QString& text, int decimals) {
    double value = 0;
    int kept = 0;
    bool ok = false;
    if (prepare(text, decimals, &value, &kept, &ok)) {
        // One digit more than needed is formatted and then cut off: "2.789" with two decimals
        // gives "2.78", where rounding gives "2.79".
        QString formatted = QString::number(value, 'f', kept + 1);
        const int point = formatted.indexOf(QLatin1Char('.'));
        if (point >= 0) {
            formatted = formatted.left(point + kept + 1);
        } else {
            formatted = QString::number(value, 'f', kept);
        }
        finish(text, formatted);
    }
    return ok;
}

void roundDecimalText(QString& text, int decimals) {
    double value = 0;
    int kept = 0;
    bool ok = false;
    if (prepare(text, decimals, &value, &kept, &ok)) {
        finish(text, QString::number(value, 'f', kept));
    }
}

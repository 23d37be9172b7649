#include "params/valuetext.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using MurakRobot::Value;

// The longest leading decimal integer of the text: blanks skipped, one sign taken. False when no
// digit follows or the magnitude passes 64 bits.
bool leadingInteger(const std::string& text, bool& negative, std::uint64_t& magnitude) {
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string::npos) {
        return false;
    }
    negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t first = at;
    magnitude = 0;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        const std::uint64_t digit = static_cast<std::uint64_t>(text[at] - '0');
        if (magnitude > (kMax - digit) / 10) {
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    return at > first;
}

// An unsigned reading of `bits` bits: the number must lie in its range (a minus sign only on 0),
// so that nothing wraps around into another value.
bool unsignedReading(const std::string& text, int bits, std::uint64_t& out) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!leadingInteger(text, negative, magnitude)) {
        return false;
    }
    const std::uint64_t max =
        bits == 64 ? std::numeric_limits<std::uint64_t>::max() : (std::uint64_t{1} << bits) - 1;
    if (magnitude > max || (negative && magnitude != 0)) {
        return false;
    }
    out = magnitude;
    return true;
}

// A signed reading of `bits` bits: the number must lie in its range.
bool signedReading(const std::string& text, int bits, std::int64_t& out) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!leadingInteger(text, negative, magnitude)) {
        return false;
    }
    const std::uint64_t limit = std::uint64_t{1} << (bits - 1);  // |min|; max is one less
    if (magnitude > (negative ? limit : limit - 1)) {
        return false;
    }
    out = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

// The longest leading decimal floating-point number, in the C locale whatever the process uses.
bool floatReading(const std::string& text, float& out) {
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string::npos) {
        return false;
    }
    if (text[at] == '+' && at + 1 < text.size() && text[at + 1] != '-') {
        ++at;
    }
    const auto result = std::from_chars(text.data() + at, text.data() + text.size(), out);
    return result.ec == std::errc() && std::isfinite(out);
}

}  // namespace

TextConversion valueFromText(const QString& text, const QString& type, Value& out) {
    const std::string t = text.toStdString();
    std::uint64_t u = 0;
    std::int64_t s = 0;
    float f = 0;
    if (type == QLatin1String("uint16")) {
        if (!unsignedReading(t, 16, u)) {
            return TextConversion::NotANumber;
        }
        out = Value(static_cast<std::uint16_t>(u));
    } else if (type == QLatin1String("uint32")) {
        if (!unsignedReading(t, 32, u)) {
            return TextConversion::NotANumber;
        }
        out = Value(static_cast<std::uint32_t>(u));
    } else if (type == QLatin1String("uint64")) {
        if (!unsignedReading(t, 64, u)) {
            return TextConversion::NotANumber;
        }
        out = Value(u);
    } else if (type == QLatin1String("int16")) {
        if (!signedReading(t, 16, s)) {
            return TextConversion::NotANumber;
        }
        out = Value(static_cast<std::int16_t>(s));
    } else if (type == QLatin1String("int32")) {
        if (!signedReading(t, 32, s)) {
            return TextConversion::NotANumber;
        }
        out = Value(static_cast<std::int32_t>(s));
    } else if (type == QLatin1String("int64")) {
        if (!signedReading(t, 64, s)) {
            return TextConversion::NotANumber;
        }
        out = Value(s);
    } else if (type == QLatin1String("float")) {
        if (!floatReading(t, f)) {
            return TextConversion::NotANumber;
        }
        out = Value(f);
    } else {
        out = Value();
        return TextConversion::UnknownType;
    }
    return TextConversion::Converted;
}

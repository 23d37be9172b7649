// The value image of one element per type code, built from the element's field texts.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "program/image/program.h"
#include "robotlink/resultcode.h"

namespace MurakRobot {

namespace {

// Turns the field texts of an element into the bytes of its image and back, driven by one table of
// layouts indexed by type code. encodeValue lets putField write each text at its field's offset by
// Rule; decodeElement walks the same fields and lets showField make texts from the bytes by Show.
// A strict rule can refuse a text and with it the whole value, while a lenient one stores
// something for whatever it gets. elementSize takes its answer from the same table, so a changed
// layout changes both directions and also the walk in parseVarImage.
enum class Rule {
    IntLenient,   // i32
    U16Lenient,   // low 16 bits of a lenient integer
    I16Strict,    // low 16 bits of a strict integer
    U16Strict,    // low 16 bits of a strict integer
    RealStrict,   // f32
    RealLenient,  // f32
    U16FromReal,  // a lenient real cut toward zero, low 16 bits
    Remark,       // 20 bytes of text
    Text,         // 64 bytes of text
};

// How a field reads back as text.
enum class Show {
    I16,
    U16,
    I32,
    U32,
    F32,   // general format, six significant digits
    Text,  // up to the first zero byte, UTF-8
};

// Rule and Show work on the same bytes but may differ in sign. With U16Lenient and I16 the text
// "65535" is stored as FFFF and reads back as "-1".
struct Field {
    int offset;
    Rule rule;
    Show show;
};

// required must not be less than the number of fields, because encodeValue takes one text for each
// field without a further check. Each field must also end within bytes. Bytes that belong to no
// field stay zero, as the first 24 of code 6 do.
struct ElementLayout {
    int bytes;                  // element image size; for the repeated codes, bytes per field
    int required;               // fields the element needs at least
    bool repeated;              // every field is an element of its own (Int, Float, Bool)
    std::vector<Field> fields;  // by field position; fields past these are not used
    bool shown = true;          // false: the element reads back as no texts
};

// Fields of one kind at even distances: first 24, count 3 and step 2 give the offsets 24, 26 and
// 28.
std::vector<Field> run(int first, int count, int step, Rule rule, Show show) {
    std::vector<Field> fields;
    for (int i = 0; i < count; ++i) {
        fields.push_back({first + i * step, rule, show});
    }
    return fields;
}

// The order of the parts sets which text goes to which field. In code 7 the first run takes texts
// 0 to 5, the next 6 to 8, and the single field at offset 30 takes text 9.
std::vector<Field> join(std::initializer_list<std::vector<Field>> parts) {
    std::vector<Field> fields;
    for (const auto& part : parts) {
        fields.insert(fields.end(), part.begin(), part.end());
    }
    return fields;
}

// The controller's record of each type code, codes 0 to 22 in order.
const std::vector<ElementLayout>& layouts() {
    using R = Rule;
    using S = Show;
    // clang-format off
    static const std::vector<ElementLayout> table = {
        {4, 1, true, {{0, R::IntLenient, S::I32}}},                                       // 0 Int
        {4, 1, true, {{0, R::RealStrict, S::F32}}},                                       // 1 Float
        {2, 1, true, {{0, R::U16Lenient, S::I16}}},                                       // 2 Bool
        {24, 6, false, run(0, 6, 4, R::RealStrict, S::F32)},                              // 3
        {28, 7, false, run(0, 7, 4, R::RealStrict, S::F32)},                              // 4 Speed
        {12, 3, false,                                                                    // 5 Zone
         {{0, R::U16Lenient, S::I16}, {4, R::RealStrict, S::F32}, {8, R::U16Lenient, S::I16}}},
        {28, 1, false, {{24, R::U16Lenient, S::U16}}},                                    // 6 Tool
        {60, 18, false,                                                                   // 7 Points
         join({run(0, 6, 4, R::RealStrict, S::F32),
               run(24, 3, 2, R::I16Strict, S::I16),
               {{30, R::U16Strict, S::I16}},
               run(32, 3, 2, R::U16Lenient, S::I16),
               run(40, 5, 4, R::RealStrict, S::F32)})},
        {12, 3, false, run(0, 3, 4, R::RealStrict, S::F32), false},                       // 8
        {16, 4, false, run(0, 4, 4, R::RealStrict, S::F32), false},                       // 9
        {8, 4, false, run(0, 3, 2, R::U16Strict, S::U16), false},                         // 10
        {24, 3, false,                                                                    // 11 DO
         {{0, R::U16Lenient, S::I16}, {2, R::Remark, S::Text}, {22, R::U16Lenient, S::I16}}},
        {26, 4, false,                                                                    // 12 DI
         {{0, R::U16Lenient, S::I16},
          {2, R::Remark, S::Text},
          {22, R::U16Lenient, S::I16},
          {24, R::U16Lenient, S::I16}}},
        {12, 3, false, run(0, 3, 4, R::RealStrict, S::F32)},                              // 13 Arch
        {22, 2, false, {{0, R::U16Lenient, S::I16}, {2, R::Remark, S::Text}}},            // 14 TPDI
        {2, 1, false, {{0, R::U16Lenient, S::U16}}},                                      // 15 User
        {40, 10, false,                                                                   // 16 Seamdata
         join({run(0, 8, 4, R::RealLenient, S::F32),
               {{32, R::IntLenient, S::U32}, {36, R::RealLenient, S::F32}}})},
        {16, 4, false,                                                                    // 17 Welddata
         join({run(0, 3, 4, R::RealLenient, S::F32), {{12, R::U16FromReal, S::U16}}})},
        {32, 9, false,                                                                    // 18 Weavedata
         join({run(0, 2, 2, R::U16Lenient, S::U16),
               run(4, 6, 4, R::RealLenient, S::F32),
               {{28, R::U16Lenient, S::U16}}})},
        {64, 1, false, {{0, R::Text, S::Text}}},                                          // 19 String
        {16, 6, false,                                                                    // 20 ProcessOut
         {{0, R::U16Lenient, S::U16},
          {2, R::U16Lenient, S::U16},
          {4, R::RealLenient, S::F32},
          {8, R::IntLenient, S::U32},
          {12, R::U16Lenient, S::U16},
          {14, R::U16Lenient, S::U16}}},
        {32, 8, false, run(0, 8, 4, R::IntLenient, S::U32)},                              // 21 SignalGo
        {32, 8, false, run(0, 8, 4, R::IntLenient, S::U32)},                              // 22 SignalGi
    };
    // clang-format on
    return table;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Sign and digits after leading blanks; false without digits. The value saturates at the 32-bit
// limits and `fits` tells whether it had to.
bool readInteger(const QByteArray& text, std::int32_t& value, bool& fits) {
    const char* p = text.constData();
    const char* end = p + text.size();
    while (p < end && isBlank(*p)) {
        ++p;
    }
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::int64_t magnitude = 0;
    const char* digits = p;
    fits = true;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        // Stops the number from growing once it is past 2^32, so no count of digits can overflow
        // 64 bits. "99999999999" stands at 9999999999 after ten digits, the last digit is skipped,
        // and the value becomes 2147483647 with fits false.
        if (magnitude <= std::int64_t{1} << 32) {
            magnitude = magnitude * 10 + (*p - '0');
        }
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<std::int32_t>::max()) {
        value = std::numeric_limits<std::int32_t>::max();
        fits = false;
    } else if (signedValue < std::numeric_limits<std::int32_t>::min()) {
        value = std::numeric_limits<std::int32_t>::min();
        fits = false;
    } else {
        value = static_cast<std::int32_t>(signedValue);
    }
    // Whatever follows the digits is ignored: "12ab" gives 12 and "3.7" gives 3. A lone "-" gives
    // false and the value 0.
    return p != digits;
}

// The start of a decimal real after leading blanks and an optional plus sign.
const char* realStart(const QByteArray& text) {
    const char* p = text.constData();
    const char* end = p + text.size();
    while (p < end && isBlank(*p)) {
        ++p;
    }
    // std::from_chars takes no leading plus, so it is skipped here. Before a second sign it stays,
    // as "+-5" would otherwise pass as -5.
    if (p + 1 < end && *p == '+' && p[1] != '-' && p[1] != '+') {
        ++p;
    }
    return p;
}

// Gives 0 for text without a number and for one outside the range of a double, so "1e999" becomes
// 0, not infinity. "1e39" still fits a double and becomes infinity only in toFloat.
double lenientReal(const QByteArray& text) {
    const char* end = text.constData() + text.size();
    double value = 0;
    const auto result = std::from_chars(realStart(text), end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        return 0;
    }
    return result.ec == std::errc() ? value : 0;
}

// The limits are tested first because the cast of a double outside the float range is undefined.
// NaN fails both comparisons and goes through the cast.
float toFloat(double value) {
    if (value > FLT_MAX) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -FLT_MAX) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// Reads the text twice: as a double to judge the range, then straight as a float so that it is
// rounded once and not twice. "1e39" and "inf" are refused. "1e-50" passes the check, is too small
// for the second read and is stored as 0.
bool strictReal(const QByteArray& text, float& value) {
    const char* start = realStart(text);
    const char* end = text.constData() + text.size();
    double wide = 0;
    const auto checked = std::from_chars(start, end, wide, std::chars_format::general);
    if (checked.ec != std::errc() || !std::isfinite(wide) || std::fabs(wide) > FLT_MAX) {
        return false;
    }
    const auto direct = std::from_chars(start, end, value, std::chars_format::general);
    if (direct.ec != std::errc()) {
        value = static_cast<float>(wide);  // below the smallest f32: rounds toward 0
    }
    return true;
}

// Writes no closing zero. The image is zero-filled beforehand, so a shorter text ends at the first
// zero byte, while one that fills the width has none.
void putText(char* at, const QString& text, int width) {
    const QByteArray bytes = cutUtf8(text.toUtf8(), width);
    std::memcpy(at, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void putReal(char* at, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    linkbytes::putU32At(at, bits);
}

// Converts one field into its place; false when a strict rule finds no number in range.
bool putField(char* at, Rule rule, const QString& field) {
    const QByteArray text = field.toUtf8();
    std::int32_t integer = 0;
    bool fits = true;
    switch (rule) {
        case Rule::IntLenient:
            // The result is left aside on purpose of the rule: "abc" stores 0 and "3000000000"
            // stores the limit 2147483647.
            readInteger(text, integer, fits);
            linkbytes::putU32At(at, static_cast<std::uint32_t>(integer));
            return true;
        case Rule::U16Lenient:
            readInteger(text, integer, fits);
            // Only the low 16 bits are kept: "70000" becomes 4464 and "-1" becomes 65535.
            linkbytes::putU16At(at, static_cast<std::uint16_t>(integer));
            return true;
        case Rule::I16Strict:
        case Rule::U16Strict:
            // Refuses text without digits and numbers beyond 32 bits, not those beyond 16: "70000"
            // passes and is cut to 4464. Both strict integer rules store alike; the sign matters
            // only when showField reads the field back.
            if (!readInteger(text, integer, fits) || !fits) {
                return false;
            }
            linkbytes::putU16At(at, static_cast<std::uint16_t>(integer));
            return true;
        case Rule::RealStrict: {
            float value = 0;
            if (!strictReal(text, value)) {
                return false;
            }
            putReal(at, value);
            return true;
        }
        case Rule::RealLenient:
            putReal(at, toFloat(lenientReal(text)));
            return true;
        case Rule::U16FromReal: {
            const double value = std::trunc(lenientReal(text));
            // Bounded to the 32-bit range first, so that the cast to an integer is always defined;
            // infinity and NaN become 0. "-2.7" is cut to -2 and stored as 65534, while "1e10" is
            // bounded to 2147483647 and stored as 65535.
            const double bounded =
                std::isfinite(value) ? std::fmax(std::fmin(value, 2147483647.0), -2147483648.0) : 0;
            linkbytes::putU16At(at, static_cast<std::uint16_t>(static_cast<std::int64_t>(bounded)));
            return true;
        }
        case Rule::Remark:
            putText(at, field, 20);
            return true;
        case Rule::Text:
            putText(at, field, 64);
            return true;
    }
    return false;
}

// Must agree with the widths putField writes. A remark starts at offset 2 and the next field,
// where there is one, at 22, so a wider read would run into that field.
int textWidth(Rule rule) {
    return rule == Rule::Remark ? 20 : 64;
}

// Six digits do not carry every float: 1234567 shows as "1.23457e+06", and encoding that text
// again gives 1234570.
QString realText(float value) {
    return QString::number(static_cast<double>(value), 'g', 6);
}

QString showField(const char* at, const Field& field) {
    switch (field.show) {
        case Show::I16:
            return QString::number(static_cast<std::int16_t>(linkbytes::u16At(at)));
        case Show::U16:
            return QString::number(linkbytes::u16At(at));
        case Show::I32:
            return QString::number(static_cast<std::int32_t>(linkbytes::u32At(at)));
        case Show::U32:
            // Codes 16 and 20 to 22 store these fields by IntLenient, so a text "-1" comes back as
            // "4294967295".
            return QString::number(linkbytes::u32At(at));
        case Show::F32: {
            const std::uint32_t bits = linkbytes::u32At(at);
            float value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return realText(value);
        }
        case Show::Text:
            // Invalid bytes, as a multi-byte character cut at the field's end, become U+FFFD.
            return QString::fromUtf8(fieldName(at, textWidth(field.rule)));
    }
    return QString();
}

}  // namespace

// An unknown code gives 0, which would make a record look as if it had no value bytes;
// parseVarImage therefore checks the code before it asks.
int Program::elementSize(int type) {
    if (type < 0 || type >= ProgramArea::kTypeCodes) {
        return 0;
    }
    return layouts()[static_cast<std::size_t>(type)].bytes;
}

int Program::encodeValue(int type, const QStringList& fields, QByteArray& out, int* badField) {
    int unused = 0;
    int& bad = badField != nullptr ? *badField : unused;
    // Set before any check, so a refusal of the element as a whole, for its type code or too few
    // fields, leaves -1. unencodableElements then reports all fields instead of one.
    bad = -1;
    if (fields.isEmpty() || type < 0 || type >= ProgramArea::kTypeCodes) {
        return ResultCode::Failed;
    }
    const ElementLayout& layout = layouts()[static_cast<std::size_t>(type)];
    if (fields.size() < layout.required) {
        return ResultCode::Failed;
    }
    if (layout.repeated) {
        // Each text is an element of its own here, so three texts of code 0 make 12 bytes. They
        // are built aside, and a refused text leaves out as it was.
        QByteArray images(layout.bytes * fields.size(), '\0');
        for (int i = 0; i < fields.size(); ++i) {
            if (!putField(images.data() + i * layout.bytes, layout.fields[0].rule, fields[i])) {
                bad = i;
                return ResultCode::Failed;
            }
        }
        // Appends, unlike the other codes, which replace out: bytes the caller already had there
        // stay in front.
        out.append(images);
        return ResultCode::Success;
    }
    // The zero fill decides what lies between the fields. In code 5 bytes 2, 3, 10 and 11 are
    // written by no rule and stay 0.
    QByteArray image(layout.bytes, '\0');
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        const Field& field = layout.fields[i];
        // The field's position in the layout is also the position of its text, and so the number
        // reported in bad. Texts beyond the layout's fields are ignored.
        if (!putField(image.data() + field.offset, field.rule, fields[static_cast<int>(i)])) {
            bad = static_cast<int>(i);
            return ResultCode::Failed;
        }
    }
    out = image;
    return ResultCode::Success;
}

// Reads one element per call, also for the repeated codes, where it gives a single text. Codes 8
// to 10 are not shown and return false with texts empty, just like an unknown code.
bool Program::decodeElement(int type, const QByteArray& element, QStringList& texts) {
    texts.clear();
    if (type < 0 || type >= ProgramArea::kTypeCodes) {
        return false;
    }
    const ElementLayout& layout = layouts()[static_cast<std::size_t>(type)];
    if (!layout.shown) {
        return false;
    }
    // A short element reads as if zero-filled; bytes past the record are not looked at.
    QByteArray record(layout.bytes, '\0');
    std::memcpy(record.data(), element.constData(),
                static_cast<std::size_t>(std::min(element.size(), layout.bytes)));
    // The texts come out in the order encodeValue takes them in.
    for (const Field& field : layout.fields) {
        texts << showField(record.constData() + field.offset, field);
    }
    return true;
}

}  // namespace MurakRobot

/*
 * Translates between typed values and the little-endian bytes of a register bank, for variables
 * described by a VariablePlace (offset, size, element type, array or not). Writers load a
 * variable's bytes, change the elements concerned and hand the whole back to store(); readers load
 * and decode one element. encode() is the strict path, checking a JSON value and giving a reason
 * on refusal, but it only fills a buffer that the caller must store. The plain getters and setters
 * report no errors: a bad place or index reads as 0 and writes nothing. Storing does not move a
 * block's counter, which is a separate call.
 */
#include "sim/statusimage.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "robotlink/registertable.h"
#include "sim/commandtext.h"

namespace sim {

namespace {

using MurakRobot::ValueType;

bool isSigned(ValueType type) {
    return type == ValueType::Int8 || type == ValueType::Int16 || type == ValueType::Int32 ||
           type == ValueType::Int64;
}

bool isInteger(ValueType type) {
    // A range test, so it holds only while the integer types stand together in the enum from Int8
    // to UInt64.
    return type >= ValueType::Int8 && type <= ValueType::UInt64;
}

int64_t signedMin(int width) {
    // Width 2 gives -32768. Eight bytes are handled apart because the shifted 1 would land on the
    // sign bit.
    return width >= 8 ? std::numeric_limits<int64_t>::min() : -(int64_t{1} << (8 * width - 1));
}

int64_t signedMax(int width) {
    return width >= 8 ? std::numeric_limits<int64_t>::max() : (int64_t{1} << (8 * width - 1)) - 1;
}

uint64_t unsignedMax(int width) {
    // Width 1 gives 255. For eight bytes the shift would be by 64, which is undefined.
    return width >= 8 ? std::numeric_limits<uint64_t>::max() : (uint64_t{1} << (8 * width)) - 1;
}

// The element's bit pattern (two's complement for signed types) or false with the reason.
bool integerBits(const rapidjson::Value& v, ValueType type, int width, uint64_t& bits, std::string& why) {
    const bool sign = isSigned(type);
    // A JSON boolean is accepted for any integer type as 1 or 0, while realBits() refuses it.
    if (v.IsBool()) {
        bits = v.GetBool() ? 1 : 0;
        return true;
    }
    // Also true for non-negative numbers that fit 64 signed bits, so the unsigned branch below
    // sees only values above that range, which just an 8-byte unsigned type can hold.
    if (v.IsInt64()) {
        const int64_t s = v.GetInt64();
        const bool fits = sign ? (s >= signedMin(width) && s <= signedMax(width))
                               : (s >= 0 && static_cast<uint64_t>(s) <= unsignedMax(width));
        if (fits) {
            bits = static_cast<uint64_t>(s);
            return true;
        }
    } else if (v.IsUint64()) {
        const uint64_t u = v.GetUint64();
        if (!sign && u <= unsignedMax(width)) {
            bits = u;
            return true;
        }
    } else if (v.IsDouble()) {
        const double d = v.GetDouble();
        // Whole reals pass, so 3.0 is stored as 3 and 3.5 is refused. NaN differs from itself and
        // is refused here too.
        if (std::trunc(d) != d) {
            why = "a real for an integer";
            return false;
        }
        // The upper bound is the negated minimum because the largest int64 has no exact double and
        // rounds up to 2^63; comparing with that using <= would let an overflowing cast through.
        // For width 1 the test is -128 <= d < 128.
        if (sign && d >= static_cast<double>(signedMin(width)) &&
            d < -static_cast<double>(signedMin(width))) {
            const auto s = static_cast<int64_t>(d);
            if (s <= signedMax(width)) {
                bits = static_cast<uint64_t>(s);
                return true;
            }
        } else if (!sign && d >= 0 && d < 18446744073709551616.0) {
            // The bound above is 2^64, the first value that a uint64 cannot hold, so this cast is
            // defined.
            const auto u = static_cast<uint64_t>(d);
            if (u <= unsignedMax(width)) {
                bits = u;
                return true;
            }
        }
    } else {
        why = "not a number";
        return false;
    }
    // Reached by numbers of a usable kind that do not fit, such as 300 for an Int8.
    why = CommandText::compact(v) + " out of range";
    return false;
}

bool realBits(const rapidjson::Value& v, ValueType type, uint64_t& bits, std::string& why) {
    if (!v.IsNumber()) {
        why = "not a number";
        return false;
    }
    const double d = v.GetDouble();
    if (type == ValueType::Float) {
        // Checked before narrowing, since converting a double beyond the float range is undefined.
        // A Double is copied below without a range check.
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) {
            why = CommandText::compact(v) + " out of range";
            return false;
        }
        const float f = static_cast<float>(d);
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        // The float's pattern sits in the low 32 bits, which are the ones putBits() writes for
        // width 4.
        bits = u;
    } else {
        std::memcpy(&bits, &d, sizeof bits);
    }
    return true;
}

// Lowest byte first: 0x1234 with width 2 is stored as 34 12. Higher bits are cut off silently, and
// the caller must make sure that at + width lies inside the vector.
void putBits(std::vector<uint8_t>& bytes, size_t at, int width, uint64_t bits) {
    for (int i = 0; i < width; ++i) {
        bytes[at + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

uint64_t getBits(const std::vector<uint8_t>& bytes, size_t at, int width) {
    uint64_t bits = 0;
    for (int i = 0; i < width; ++i) {
        bits |= static_cast<uint64_t>(bytes[at + i]) << (8 * i);
    }
    return bits;
}

int64_t signExtend(uint64_t bits, int width) {
    if (width >= 8) {
        return static_cast<int64_t>(bits);
    }
    // Flipping the sign bit and subtracting it spreads it upwards: 0xFE with width 1 becomes 0x7E,
    // and minus 0x80 gives -2. The bits above the width must be zero, as getBits() leaves them.
    const uint64_t signBit = uint64_t{1} << (8 * width - 1);
    return static_cast<int64_t>((bits ^ signBit) - signBit);
}

}  // namespace

bool StatusImage::find(const std::string& name, VariablePlace& place) {
    const auto& map = MurakRobot::RegisterMap::instance();
    const auto it = map.find(name);
    if (it == map.end()) {
        return false;
    }
    place = it->second;
    return true;
}

int StatusImage::elementWidth(ValueType elementType) {
    // Texts are handled whole, never as elements.
    return elementType == ValueType::String ? 0 : MurakRobot::elementWidth(elementType);
}

bool StatusImage::isText(const VariablePlace& place) {
    return place.elementType == ValueType::String;
}

int StatusImage::elementCount(const VariablePlace& place) {
    const int width = elementWidth(place.elementType);
    // A text has width 0 and so count 0, which avoids the division and puts every index out of
    // range for the accessors. Leftover bytes that do not fill an element are not counted.
    return width == 0 ? 0 : place.size / width;
}

// Offsets below kParamOffset are status; the one at kParamOffset itself already belongs to the
// parameters.
StatusImage::Block StatusImage::blockOf(const VariablePlace& place) {
    return place.offset < static_cast<int>(kParamOffset) ? Block::Status : Block::Parameters;
}

// Leaves the bank unchanged. On failure the buffer may already hold some new elements, so use it
// only after a true result.
bool StatusImage::encode(const VariablePlace& place, const rapidjson::Value& value,
                         std::vector<uint8_t>& bytes, std::string& why) const {
    // Starting from the current contents lets a short array keep its remaining elements: two
    // values for six elements leave the last four as they were.
    bytes = load(place);
    if (bytes.size() != static_cast<size_t>(place.size)) {
        why = "outside the image";
        return false;
    }
    if (isText(place)) {
        if (!value.IsString()) {
            why = "not a string for a text";
            return false;
        }
        // A text may fill its field completely and then has no terminating zero; text() copes with
        // that.
        if (value.GetStringLength() > static_cast<rapidjson::SizeType>(place.size)) {
            why = "text longer than " + std::to_string(place.size) + " bytes";
            return false;
        }
        // Clears the rest of a longer earlier text.
        std::fill(bytes.begin(), bytes.end(), 0);
        std::memcpy(bytes.data(), value.GetString(), value.GetStringLength());
        return true;
    }
    const int width = elementWidth(place.elementType);
    if (width == 0) {
        why = "unknown element type " + std::to_string(static_cast<int>(place.elementType));
        return false;
    }
    auto element = [&](const rapidjson::Value& v, size_t index) {
        uint64_t bits = 0;
        const bool ok = isInteger(place.elementType) ? integerBits(v, place.elementType, width, bits, why)
                                                     : realBits(v, place.elementType, bits, why);
        if (ok) {
            putBits(bytes, index * width, width, bits);
        }
        return ok;
    };
    if (!place.array) {
        if (value.IsArray()) {
            why = "an array for a single value";
            return false;
        }
        return element(value, 0);
    }
    if (!value.IsArray()) {
        why = "a single value for an array";
        return false;
    }
    if (value.Size() > static_cast<rapidjson::SizeType>(elementCount(place))) {
        why = std::to_string(value.Size()) + " elements for " + std::to_string(elementCount(place));
        return false;
    }
    for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
        if (!element(value[i], i)) {
            // Puts the position, counted from 0, before the reason set by the element's
            // conversion.
            why = "element " + std::to_string(i) + ": " + why;
            return false;
        }
    }
    return true;
}

// An empty result means that the place is not inside the image. The other methods rely on this
// signal, since a valid place has at least one byte.
std::vector<uint8_t> StatusImage::load(const VariablePlace& place) const {
    if (place.offset < 0 || place.size <= 0 ||
        static_cast<uint32_t>(place.offset + place.size) > kImageBytes) {
        return {};
    }
    return bank_.readBytes(registerOf(place), static_cast<size_t>(place.size));
}

void StatusImage::store(const VariablePlace& place, const std::vector<uint8_t>& bytes) {
    // Here load() serves only as the bounds check. A buffer of the wrong length or a place outside
    // the image is ignored without notice.
    if (bytes.size() == static_cast<size_t>(place.size) && !load(place).empty()) {
        bank_.writeBytes(registerOf(place), bytes.data(), bytes.size());
    }
}

// The 0 for a text, a bad index or a place outside the image cannot be told from a stored 0.
// Integers beyond 2^53 may lose their low digits in the double.
double StatusImage::real(const VariablePlace& place, int index) const {
    const int width = elementWidth(place.elementType);
    const std::vector<uint8_t> bytes = load(place);
    if (width == 0 || index < 0 || index >= elementCount(place) || bytes.empty()) {
        return 0;
    }
    const uint64_t bits = getBits(bytes, index * width, width);
    if (place.elementType == ValueType::Float) {
        const auto u = static_cast<uint32_t>(bits);
        float f = 0;
        std::memcpy(&f, &u, sizeof f);
        return f;
    }
    if (place.elementType == ValueType::Double) {
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    return isSigned(place.elementType) ? static_cast<double>(signExtend(bits, width))
                                       : static_cast<double>(bits);
}

int64_t StatusImage::integer(const VariablePlace& place, int index) const {
    if (!isInteger(place.elementType)) {
        // The cast cuts towards zero, so a stored -2.7 reads as -2.
        return static_cast<int64_t>(real(place, index));
    }
    const int width = elementWidth(place.elementType);
    const std::vector<uint8_t> bytes = load(place);
    if (index < 0 || index >= elementCount(place) || bytes.empty()) {
        return 0;
    }
    const uint64_t bits = getBits(bytes, index * width, width);
    // An unsigned 64-bit value above the signed maximum comes out negative; unsignedInteger()
    // keeps it.
    return isSigned(place.elementType) ? signExtend(bits, width) : static_cast<int64_t>(bits);
}

uint64_t StatusImage::unsignedInteger(const VariablePlace& place, int index) const {
    const int width = elementWidth(place.elementType);
    const std::vector<uint8_t> bytes = load(place);
    if (!isInteger(place.elementType) || index < 0 || index >= elementCount(place) || bytes.empty()) {
        return static_cast<uint64_t>(integer(place, index));
    }
    // No sign extension takes place: an Int8 holding -2 reads as 254. Reals and bad indexes take
    // the way through integer() above.
    return getBits(bytes, index * width, width);
}

void StatusImage::setReal(const VariablePlace& place, double value, int index) {
    if (isInteger(place.elementType)) {
        // Rounds halves away from zero, so 2.5 is stored as 3 and -2.5 as -3. setInteger() hands
        // back only non-integer types, so the two cannot call each other endlessly.
        setInteger(place, static_cast<int64_t>(std::llround(value)), index);
        return;
    }
    const int width = elementWidth(place.elementType);
    // The whole variable is loaded and stored again, which keeps the neighbouring elements of an
    // array.
    std::vector<uint8_t> bytes = load(place);
    if (width == 0 || index < 0 || index >= elementCount(place) || bytes.empty()) {
        return;
    }
    uint64_t bits = 0;
    if (place.elementType == ValueType::Float) {
        const auto f = static_cast<float>(value);
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        bits = u;
    } else {
        std::memcpy(&bits, &value, sizeof bits);
    }
    putBits(bytes, index * width, width, bits);
    store(place, bytes);
}

void StatusImage::setInteger(const VariablePlace& place, int64_t value, int index) {
    if (!isInteger(place.elementType)) {
        setReal(place, static_cast<double>(value), index);
        return;
    }
    const int width = elementWidth(place.elementType);
    std::vector<uint8_t> bytes = load(place);
    if (index < 0 || index >= elementCount(place) || bytes.empty()) {
        return;
    }
    // No range check, unlike encode(): only the low bytes are kept, so 300 in a one-byte element
    // becomes 44.
    putBits(bytes, index * width, width, static_cast<uint64_t>(value));
    store(place, bytes);
}

// Ends at the first zero byte, or takes the full field if there is none. A place outside the image
// gives an empty string.
std::string StatusImage::text(const VariablePlace& place) const {
    const std::vector<uint8_t> bytes = load(place);
    std::string s(bytes.begin(), bytes.end());
    const size_t end = s.find('\0');
    return end == std::string::npos ? s : s.substr(0, end);
}

uint32_t StatusImage::counter(Block block) const {
    // Each block starts with its 32-bit counter. kParamOffset is in bytes and a register holds
    // two, hence the division.
    return bank_.u32(block == Block::Status ? kFirstRegister : kFirstRegister + kParamOffset / 2);
}

void StatusImage::moveCounter(Block block) {
    const uint32_t reg = block == Block::Status ? kFirstRegister : kFirstRegister + kParamOffset / 2;
    // Unsigned arithmetic, so the counter wraps from 4294967295 to 0.
    bank_.setU32(reg, bank_.u32(reg) + 1);
}

}  // namespace sim

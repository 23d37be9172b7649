/*
 * Implements a tagged value: a type tag selects between eight raw scalar bytes, a string and three
 * containers. Constructors, setters and factories write the tag together with its payload, and the
 * getters compare the tag before they hand out a copy. Scalars pass through store and load, which
 * must be used with the same C++ type for a given tag. The containers hold further Values, so one
 * Value can carry a whole tree.
 */
#include "robotlink/value.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace MurakRobot {

namespace {
// Shared by the list, map and array getters; the other getters throw a text naming the type that
// was asked for.
const char kInvalidConversion[] = "Invalid type conversion";
}

// T is deduced from the argument in nearly all callers, so the parameter type of a setter or
// constructor fixes how many bytes are stored.
template <typename T>
void Value::store(ValueType type, T v) {
    static_assert(sizeof(T) <= sizeof(scalar_), "scalar too wide");
    type_ = type;
    // Clears what a wider value left behind: an Int16 stored over an Int64 leaves two bytes of
    // value and six zero bytes.
    std::memset(scalar_, 0, sizeof(scalar_));
    std::memcpy(scalar_, &v, sizeof(T));
}

// The tag must match exactly, even where the number would fit: getInt32 on an Int16 holding 5
// throws "Bad cast int32_t".
template <typename T>
T Value::load(ValueType type, const char* error) const {
    if (type_ != type) {
        throw std::runtime_error(error);
    }
    T v;
    // Copying the bytes avoids reading T through a pointer into a char array, which need not be
    // aligned for T.
    std::memcpy(&v, scalar_, sizeof(T));
    return v;
}

// The tag starts as None, which no getter accepts, so reading a default Value throws.
Value::Value() = default;
Value::Value(std::int16_t v) {
    store(ValueType::Int16, v);
}
Value::Value(std::uint16_t v) {
    store(ValueType::UInt16, v);
}
Value::Value(std::int32_t v) {
    store(ValueType::Int32, v);
}
Value::Value(std::uint32_t v) {
    store(ValueType::UInt32, v);
}
Value::Value(std::int64_t v) {
    store(ValueType::Int64, v);
}
Value::Value(std::uint64_t v) {
    store(ValueType::UInt64, v);
}
Value::Value(float v) {
    store(ValueType::Float, v);
}

Value Value::fromBool(bool v) {
    Value value;
    // The flag is kept as a byte of 1 or 0, and getBool loads that same byte type and compares it
    // with 0.
    value.store<std::uint8_t>(ValueType::Bool, v ? 1 : 0);
    return value;
}

Value Value::fromInt8(std::int8_t v) {
    Value value;
    value.store(ValueType::Int8, v);
    return value;
}

Value Value::fromUInt8(std::uint8_t v) {
    Value value;
    value.store(ValueType::UInt8, v);
    return value;
}

Value Value::fromDouble(double v) {
    Value value;
    value.store(ValueType::Double, v);
    return value;
}

// Taken by value and moved in, so a caller that passes a temporary pays for no copy; the container
// factories below do the same.
Value Value::fromString(std::string text) {
    Value value;
    value.type_ = ValueType::String;
    value.text_ = std::move(text);
    return value;
}

Value Value::fromList(List list) {
    Value value;
    value.type_ = ValueType::List;
    value.list_ = std::move(list);
    return value;
}

Value Value::fromArray(Array array) {
    Value value;
    value.type_ = ValueType::Array;
    value.array_ = std::move(array);
    return value;
}

Value Value::fromMap(Map map) {
    Value value;
    value.type_ = ValueType::Map;
    value.map_ = std::move(map);
    return value;
}

// Payloads of other tags are left alone: a Value holding "abc" that is assigned an Int32 still
// stores the text, but getString throws because the tag has changed.
Value& Value::operator=(const Value& other) {
    if (this == &other) {
        return *this;
    }
    type_ = other.type_;
    switch (type_) {
        case ValueType::None:
            break;
        case ValueType::String:
            text_ = other.text_;
            break;
        case ValueType::List:
            list_ = other.list_;
            break;
        case ValueType::Array:
            array_ = other.array_;
            break;
        case ValueType::Map:
            map_ = other.map_;
            break;
        default:
            std::memcpy(scalar_, other.scalar_, sizeof(scalar_));
            break;
    }
    return *this;
}

// The source keeps its tag, but a moved string or container is left with unspecified contents, so
// assign to it before reading it again. Scalars are simply copied.
Value& Value::operator=(Value&& other) noexcept {
    if (this == &other) {
        return *this;
    }
    type_ = other.type_;
    switch (type_) {
        case ValueType::None:
            break;
        case ValueType::String:
            text_ = std::move(other.text_);
            break;
        case ValueType::List:
            list_ = std::move(other.list_);
            break;
        case ValueType::Array:
            array_ = std::move(other.array_);
            break;
        case ValueType::Map:
            map_ = std::move(other.map_);
            break;
        default:
            std::memcpy(scalar_, other.scalar_, sizeof(scalar_));
            break;
    }
    return *this;
}

// The setters replace the tag as well as the number, so setInt16 on a Float value turns it into an
// Int16.
void Value::setInt16(std::int16_t v) {
    store(ValueType::Int16, v);
}
void Value::setUInt16(std::uint16_t v) {
    store(ValueType::UInt16, v);
}
void Value::setInt32(std::int32_t v) {
    store(ValueType::Int32, v);
}
void Value::setUInt32(std::uint32_t v) {
    store(ValueType::UInt32, v);
}
void Value::setInt64(std::int64_t v) {
    store(ValueType::Int64, v);
}
void Value::setUInt64(std::uint64_t v) {
    store(ValueType::UInt64, v);
}
void Value::setFloat(float v) {
    store(ValueType::Float, v);
}

bool Value::getBool() const {
    return load<std::uint8_t>(ValueType::Bool, "Bad cast bool") != 0;
}
std::int8_t Value::getInt8() const {
    return load<std::int8_t>(ValueType::Int8, "Bad cast int8_t");
}
std::uint8_t Value::getUInt8() const {
    return load<std::uint8_t>(ValueType::UInt8, "Bad cast uint8_t");
}
std::int16_t Value::getInt16() const {
    return load<std::int16_t>(ValueType::Int16, "Bad cast int16_t");
}
std::uint16_t Value::getUInt16() const {
    return load<std::uint16_t>(ValueType::UInt16, "Bad cast uint16_t");
}
std::int32_t Value::getInt32() const {
    return load<std::int32_t>(ValueType::Int32, "Bad cast int32_t");
}
std::uint32_t Value::getUInt32() const {
    return load<std::uint32_t>(ValueType::UInt32, "Bad cast uint32_t");
}
std::int64_t Value::getInt64() const {
    return load<std::int64_t>(ValueType::Int64, "Bad cast int64_t");
}
std::uint64_t Value::getUInt64() const {
    return load<std::uint64_t>(ValueType::UInt64, "Bad cast uint64_t");
}
float Value::getFloat() const {
    return load<float>(ValueType::Float, "Bad cast float");
}
double Value::getDouble() const {
    return load<double>(ValueType::Double, "Bad cast double");
}

std::string Value::getString() const {
    if (type_ != ValueType::String) {
        throw std::runtime_error("Bad cast string");
    }
    return text_;
}

// Returns a deep copy, nested Values included, so changing the result leaves this Value as it was.
Value::List Value::getList() const {
    if (type_ != ValueType::List) {
        throw std::runtime_error(kInvalidConversion);
    }
    return list_;
}

Value::Map Value::getMap() const {
    if (type_ != ValueType::Map) {
        throw std::runtime_error(kInvalidConversion);
    }
    return map_;
}

// List and Array are separate tags: a value made by fromList throws here.
Value::Array Value::getArray() const {
    if (type_ != ValueType::Array) {
        throw std::runtime_error(kInvalidConversion);
    }
    return array_;
}

}  // namespace MurakRobot

#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace MurakRobot {

class CmdMgr;

// Tag of a Value and element type of a register-map row; one numbering serves both.
enum class ValueType : std::int32_t {
    None = 0,
    Bool = 1,
    Int8 = 2,
    UInt8 = 3,
    Int16 = 4,
    UInt16 = 5,
    Int32 = 6,
    UInt32 = 7,
    Int64 = 8,
    UInt64 = 9,
    Float = 10,
    Double = 11,
    String = 12,
    List = 13,
    Array = 14,
    Map = 15,
};

// The typed value of one controller variable. Only the payload the tag names is meaningful;
// the others keep what they held and are ignored.
class Value {
public:
    using List = std::list<Value>;
    using Array = std::vector<Value>;
    using Map = std::map<std::string, Value>;

    Value();
    explicit Value(std::int16_t v);
    explicit Value(std::uint16_t v);
    explicit Value(std::int32_t v);
    explicit Value(std::uint32_t v);
    explicit Value(std::int64_t v);
    explicit Value(std::uint64_t v);
    explicit Value(float v);

    // The tags that have no constructor of their own.
    static Value fromBool(bool v);
    static Value fromInt8(std::int8_t v);
    static Value fromUInt8(std::uint8_t v);
    static Value fromDouble(double v);
    static Value fromString(std::string text);
    static Value fromList(List list);
    static Value fromArray(Array array);
    static Value fromMap(Map map);

    Value(const Value& other) = default;
    Value(Value&& other) noexcept = default;
    // Assignment takes the source's tag and copies (or moves) that tag's payload only.
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value() = default;

    ValueType type() const { return type_; }

    void setInt16(std::int16_t v);
    void setUInt16(std::uint16_t v);
    void setInt32(std::int32_t v);
    void setUInt32(std::uint32_t v);
    void setInt64(std::int64_t v);
    void setUInt64(std::uint64_t v);
    void setFloat(float v);

    // Each getter throws std::runtime_error when the tag differs; nothing converts.
    bool getBool() const;
    std::int8_t getInt8() const;
    std::uint8_t getUInt8() const;
    std::int16_t getInt16() const;
    std::uint16_t getUInt16() const;
    std::int32_t getInt32() const;
    std::uint32_t getUInt32() const;
    std::int64_t getInt64() const;
    std::uint64_t getUInt64() const;
    float getFloat() const;
    double getDouble() const;
    std::string getString() const;
    List getList() const;
    Map getMap() const;
    Array getArray() const;

private:
    // The command builder walks the payloads in place instead of copying them out.
    friend class CmdMgr;

    template <typename T>
    void store(ValueType type, T v);
    template <typename T>
    T load(ValueType type, const char* error) const;

    ValueType type_ = ValueType::None;
    unsigned char scalar_[8] = {};
    std::string text_;
    List list_;
    Array array_;
    Map map_;
};

}  // namespace MurakRobot

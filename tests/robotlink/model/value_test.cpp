/*
 * Pins down Value, a tagged value whose getters answer only for the tag it currently carries and
 * throw std::runtime_error otherwise. A table of getters is run against a list of sample values to
 * cover the combinations, and thrownBy turns each exception into text that can be compared. The
 * remaining tests follow the tag through setters, copies and moves, and check that changing a copy
 * never reaches its source.
 */
#include "robotlink/value.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using MurakRobot::Value;
using MurakRobot::ValueType;

namespace {

// Ties a getter to the one tag it accepts and the exact text it throws for others. The call drops
// the result, since only throwing or not throwing matters here.
struct Getter {
    const char* name;
    ValueType accepts;
    const char* message;
    std::function<void(const Value&)> call;
};

const std::vector<Getter>& getters() {
    // Built on the first call and shared afterwards. The list, array and map getters throw the
    // same text, so that message alone does not tell which of them was called.
    static const std::vector<Getter> table = {
        {"bool", ValueType::Bool, "Bad cast bool", [](const Value& v) { v.getBool(); }},
        {"int8", ValueType::Int8, "Bad cast int8_t", [](const Value& v) { v.getInt8(); }},
        {"uint8", ValueType::UInt8, "Bad cast uint8_t", [](const Value& v) { v.getUInt8(); }},
        {"int16", ValueType::Int16, "Bad cast int16_t", [](const Value& v) { v.getInt16(); }},
        {"uint16", ValueType::UInt16, "Bad cast uint16_t", [](const Value& v) { v.getUInt16(); }},
        {"int32", ValueType::Int32, "Bad cast int32_t", [](const Value& v) { v.getInt32(); }},
        {"uint32", ValueType::UInt32, "Bad cast uint32_t", [](const Value& v) { v.getUInt32(); }},
        {"int64", ValueType::Int64, "Bad cast int64_t", [](const Value& v) { v.getInt64(); }},
        {"uint64", ValueType::UInt64, "Bad cast uint64_t", [](const Value& v) { v.getUInt64(); }},
        {"float", ValueType::Float, "Bad cast float", [](const Value& v) { v.getFloat(); }},
        {"double", ValueType::Double, "Bad cast double", [](const Value& v) { v.getDouble(); }},
        {"string", ValueType::String, "Bad cast string", [](const Value& v) { v.getString(); }},
        {"list", ValueType::List, "Invalid type conversion", [](const Value& v) { v.getList(); }},
        {"array", ValueType::Array, "Invalid type conversion", [](const Value& v) { v.getArray(); }},
        {"map", ValueType::Map, "Invalid type conversion", [](const Value& v) { v.getMap(); }},
    };
    return table;
}

// One value of every tag.
std::vector<Value> oneOfEachTag() {
    // The integers are chosen to expose a wrong width or sign: 200 does not fit int8, 60000 does
    // not fit int16, -70000 does not fit int16 and 4000000000 does not fit int32. The
    // default-constructed value comes first and matches no getter.
    return {Value(),
            Value::fromBool(true),
            Value::fromInt8(-3),
            Value::fromUInt8(200),
            Value(std::int16_t(-300)),
            Value(std::uint16_t(60000)),
            Value(std::int32_t(-70000)),
            Value(std::uint32_t(4000000000u)),
            Value(std::int64_t(-5000000000LL)),
            Value(std::uint64_t(18000000000000000000ULL)),
            Value(1.5f),
            Value::fromDouble(2.25),
            Value::fromString("text"),
            Value::fromList({Value(std::int16_t(1))}),
            Value::fromArray({Value(std::int16_t(2))}),
            Value::fromMap({{"k", Value(std::int16_t(3))}})};
}

// Returns the message as a string of its own, because the exception is gone after the handler.
// Other exception types pass through and fail the calling test, and the marker for no exception
// equals none of the expected messages.
std::string thrownBy(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "<no throw>";
}

}  // namespace

// Every getter against every tag: only its own tag passes, every other throws its own message.
TEST(Value, GettersAcceptOnlyTheirOwnTag) {
    for (const Value& value : oneOfEachTag()) {
        // 16 values against 15 getters make 240 pairs, so the trace names both the getter and the
        // tag.
        for (const Getter& g : getters()) {
            SCOPED_TRACE(std::string(g.name) + " on tag " + std::to_string(int(value.type())));
            if (value.type() == g.accepts) {
                EXPECT_NO_THROW(g.call(value));
            } else {
                EXPECT_EQ(thrownBy([&] { g.call(value); }), g.message);
            }
        }
    }
}

TEST(Value, ConstructorsAndSettersRoundTrip) {
    EXPECT_EQ(Value(std::int16_t(-300)).getInt16(), -300);
    EXPECT_EQ(Value(std::uint16_t(60000)).getUInt16(), 60000);
    EXPECT_EQ(Value(std::int32_t(-70000)).getInt32(), -70000);
    EXPECT_EQ(Value(std::uint32_t(4000000000u)).getUInt32(), 4000000000u);
    EXPECT_EQ(Value(std::int64_t(-5000000000LL)).getInt64(), -5000000000LL);
    EXPECT_EQ(Value(std::uint64_t(18000000000000000000ULL)).getUInt64(), 18000000000000000000ULL);
    // Exact comparison works because both sides are the same float; against the double 0.1 it
    // would fail, as 0.1f is rounded differently.
    EXPECT_EQ(Value(0.1f).getFloat(), 0.1f);

    // One object goes through all the setters in turn. Each must also switch the tag, or the
    // getter after it would throw for the type set before.
    Value v;
    v.setInt16(-1);
    EXPECT_EQ(v.getInt16(), -1);
    v.setUInt16(65535);
    EXPECT_EQ(v.getUInt16(), 65535);
    v.setInt32(-2);
    EXPECT_EQ(v.getInt32(), -2);
    // All bits set: read as signed, this would come back as -1.
    v.setUInt32(0xFFFFFFFFu);
    EXPECT_EQ(v.getUInt32(), 0xFFFFFFFFu);
    v.setInt64(INT64_MIN);
    EXPECT_EQ(v.getInt64(), INT64_MIN);
    v.setUInt64(UINT64_MAX);
    EXPECT_EQ(v.getUInt64(), UINT64_MAX);
    v.setFloat(-0.5f);
    EXPECT_EQ(v.getFloat(), -0.5f);
    EXPECT_EQ(v.type(), ValueType::Float);
}

TEST(Value, NoWidening) {
    // 7 would fit the wider type without loss, yet the getter still refuses. A caller has to ask
    // for the stored type and convert the result itself.
    EXPECT_EQ(thrownBy([] { Value(std::uint16_t(7)).getUInt32(); }), "Bad cast uint32_t");
    EXPECT_EQ(thrownBy([] { Value(std::int16_t(7)).getInt32(); }), "Bad cast int32_t");
}

TEST(Value, SetterKeepsOtherPayloadsButTheyAreNotRead) {
    Value source = Value::fromString("old text");
    Value copy(source);
    copy.setInt16(4);
    EXPECT_EQ(copy.type(), ValueType::Int16);
    EXPECT_EQ(copy.getInt16(), 4);
    // The tag alone decides what can be read, whether or not the old text is still held inside.
    EXPECT_EQ(thrownBy([&] { copy.getString(); }), "Bad cast string");
}

TEST(Value, AssigningANestedMapCopiesDeeply) {
    Value::List inner = {Value(std::int16_t(-5)), Value(std::uint16_t(7))};
    Value source = Value::fromMap({{"a", Value::fromList(inner)}, {"b", Value(std::int32_t(-2))}});
    // Starts as a scalar, so the assignment has to change the tag as well as bring over the map.
    Value target(std::uint16_t(1));
    target = source;
    ASSERT_EQ(target.type(), ValueType::Map);

    // Change the copy through a second round trip; the source must not move.
    Value::Map changed = target.getMap();
    // These edits touch only the local map; they reach the target through fromMap below.
    changed["a"] = Value::fromList({});
    changed.erase("b");
    target = Value::fromMap(changed);

    // The source must still hold both entries, with -5 and 7 in the list under "a", although the
    // target's list is now empty and its "b" is gone.
    Value::Map original = source.getMap();
    ASSERT_EQ(original.size(), 2u);
    Value::List list = original.at("a").getList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().getInt16(), -5);
    EXPECT_EQ(list.back().getUInt16(), 7);
    EXPECT_EQ(original.at("b").getInt32(), -2);
    EXPECT_EQ(target.getMap().at("a").getList().size(), 0u);
}

TEST(Value, CopyConstructionIsDeep) {
    Value source = Value::fromArray({Value::fromString("x"), Value::fromList({Value(1.0f)})});
    Value copy(source);
    Value::Array elems = copy.getArray();
    ASSERT_EQ(elems.size(), 2u);
    EXPECT_EQ(elems[0].getString(), "x");
    EXPECT_EQ(elems[1].getList().front().getFloat(), 1.0f);
    // Overwriting the copy with a scalar must leave the source's two elements in place.
    copy = Value(std::int16_t(0));
    EXPECT_EQ(source.getArray().size(), 2u);
}

TEST(Value, AssigningAScalarOverAListKeepsTheListUnread) {
    Value target = Value::fromList({Value(std::int16_t(1)), Value(std::int16_t(2))});
    target = Value(std::uint64_t(9));
    EXPECT_EQ(target.type(), ValueType::UInt64);
    EXPECT_EQ(target.getUInt64(), 9u);
    // The list was valid before the assignment, but the tag is now UInt64, so asking for it
    // throws.
    EXPECT_EQ(thrownBy([&] { target.getList(); }), "Invalid type conversion");
}

TEST(Value, SelfAssignmentChangesNothing) {
    Value v = Value::fromMap({{"a", Value::fromString("t")}});
    Value& same = v;
    // An assignment that cleared its target before copying would lose the map here. Going through
    // a reference avoids the compiler warning that a plain v = v can draw.
    v = same;
    EXPECT_EQ(v.getMap().at("a").getString(), "t");
}

TEST(Value, MoveAssignmentFollowsTheTag) {
    Value target = Value::fromString("keep");
    Value source = Value::fromList({Value(std::int32_t(5))});
    // The target takes the source's tag along with its list and stops being a string. The source
    // is not read again after the move.
    target = std::move(source);
    // Fatal, because getList on any other tag would throw in the next line.
    ASSERT_EQ(target.type(), ValueType::List);
    EXPECT_EQ(target.getList().front().getInt32(), 5);
}

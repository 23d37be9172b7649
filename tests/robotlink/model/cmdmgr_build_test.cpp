/*
 * Checks the command text and the packet CmdMgr produces, with no robot or network involved. The
 * helper build runs a fill callback through buildCommand, and args cuts the fixed frame away so
 * that table rows compare only the members. The tables pair a fill or a single writer with the
 * text or result code expected, first for good input, then for failures that must leave the output
 * alone. Some tests call the writers on a document of their own to see what was added. Last,
 * framePacket is tested at the limits of the length it accepts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "robotlink/cmdmgr.h"
#include "robotlink/resultcode.h"

using namespace MurakRobot;

namespace {

using Doc = JsonDocument*;
using Obj = JsonValue*;

// The code is dropped unless rc is given. Because text starts empty and a failed build leaves it
// alone, a failure comes back as an empty string, which none of the expected texts match.
std::string build(int cmdId, const CmdMgr::Fill& fill, int* rc = nullptr) {
    std::string text;
    const int result = CmdMgr::buildCommand(text, cmdId, fill);
    if (rc != nullptr) {
        *rc = result;
    }
    return text;
}

// The args object as text, for rows that only care about the members.
std::string args(const CmdMgr::Fill& fill) {
    // The id must be the one spelled out in head below, or each row would report a bad frame.
    const std::string text = build(1003, fill);
    const std::string head = "[{\"cmdID\":1003,\"args\":";
    // The length test keeps the subtraction below from wrapping around when text ends right after
    // head. Returning the whole text in a marker lets a failing row show what was really built.
    if (text.compare(0, head.size(), head) != 0 || text.size() < head.size() + 2) {
        return "<bad frame: " + text + ">";
    }
    // Takes off the two closing characters, the brace of the command and the bracket of the array.
    // From [{"cmdID":1003,"args":{"u":1}}] this leaves {"u":1}.
    return text.substr(head.size(), text.size() - head.size() - 2);
}

const std::string kQuoteText = "say \"hi\"\\ \n\t\x1f end";
// One character of three bytes, then a blank and an A. The blank ends the hex escape, since A is a
// hex digit too.
const std::string kUtf8Text = "\xe7\x82\xb9 A";

}  // namespace

TEST(CmdMgrBuild, StartStopExample) {
    std::string text =
        build(1003, [](Doc d, Obj a) { return CmdMgr::addUInt16Member(d, a, "startStop", 1); });
    EXPECT_EQ(text, "[{\"cmdID\":1003,\"args\":{\"startStop\":1}}]");
    EXPECT_EQ(text.size(), 39u);

    std::string packet;
    ASSERT_EQ(CmdMgr::framePacket(packet, text), ResultCode::Success);
    ASSERT_EQ(packet.size(), 51u);
    // The text length sits at offset 8, lowest byte first: 39 is 0x27. With the 12 header bytes
    // that makes the 51 checked above.
    const unsigned char header[12] = {0x01, 0, 0, 0, 0, 0, 0, 0, 0x27, 0, 0, 0};
    // The length 12 is passed explicitly because the header contains zero bytes; a string made
    // from the pointer alone would end after the first byte.
    EXPECT_EQ(packet.compare(0, 12, std::string(reinterpret_cast<const char*>(header), 12)), 0);
    EXPECT_EQ(packet.substr(12), text);
}

TEST(CmdMgrBuild, EmptyArgs) {
    std::string text = build(1002, [](Doc, Obj) { return ResultCode::Success; });
    EXPECT_EQ(text, "[{\"cmdID\":1002,\"args\":{}}]");
    EXPECT_EQ(text.size(), 26u);
    // A null fill is accepted and gives the same empty args object as a fill that adds nothing.
    EXPECT_EQ(build(1002, nullptr), text);
}

// The text each writer produces, byte for byte.
TEST(CmdMgrBuild, GoldenArgs) {
    struct Row {
        const char* name;
        CmdMgr::Fill fill;
        const char* expected;
    };
    // Whole reals keep their ".0", so a 1.0 stays distinct from the integer 1, and a float is
    // widened to double before printing, which is why 0.1f shows more digits than the double 0.1.
    const Row rows[] = {
        {"int16 negative", [](Doc d, Obj a) { return CmdMgr::addInt16Member(d, a, "axisNum", -1); },
         R"({"axisNum":-1})"},
        {"uint16 max", [](Doc d, Obj a) { return CmdMgr::addUInt16Member(d, a, "u", 65535); },
         R"({"u":65535})"},
        {"uint32 max", [](Doc d, Obj a) { return CmdMgr::addUInt32Member(d, a, "u", 4294967295u); },
         R"({"u":4294967295})"},
        {"int64 min",
         [](Doc d, Obj a) {
             return CmdMgr::addInt64Member(d, a, "i", std::numeric_limits<std::int64_t>::min());
         },
         R"({"i":-9223372036854775808})"},
        {"uint64 max",
         [](Doc d, Obj a) {
             // This value has no exact double. A writer that went through double would round it to
             // 18446744073709551616, so the last digit proves the integer path.
             return CmdMgr::addUInt64Member(d, a, "t", std::numeric_limits<std::uint64_t>::max());
         },
         R"({"t":18446744073709551615})"},
        {"float widened", [](Doc d, Obj a) { return CmdMgr::addFloatMember(d, a, "f", 0.1f); },
         R"({"f":0.10000000149011612})"},
        {"whole double", [](Doc d, Obj a) { return CmdMgr::addDoubleMember(d, a, "d", 1.0); },
         R"({"d":1.0})"},
        {"double 0.1", [](Doc d, Obj a) { return CmdMgr::addDoubleMember(d, a, "d", 0.1); }, R"({"d":0.1})"},
        {"large exponent", [](Doc d, Obj a) { return CmdMgr::addDoubleMember(d, a, "d", 1e21); },
         R"({"d":1e21})"},
        {"small exponent", [](Doc d, Obj a) { return CmdMgr::addDoubleMember(d, a, "d", 1e-7); },
         R"({"d":1e-7})"},
        {"negative real", [](Doc d, Obj a) { return CmdMgr::addFloatMember(d, a, "f", -2.5f); },
         R"({"f":-2.5})"},
        {"escapes", [](Doc d, Obj a) { return CmdMgr::addStringMember(d, a, "movePointName", kQuoteText); },
         R"({"movePointName":"say \"hi\"\\ \n\t\u001F end"})"},
        {"utf8 kept", [](Doc d, Obj a) { return CmdMgr::addStringMember(d, a, "s", kUtf8Text); },
         "{\"s\":\"\xe7\x82\xb9 A\"}"},
        {"trailing blank name",
         [](Doc d, Obj a) { return CmdMgr::addFloatMember(d, a, "robSetJump ", 1.5f); },
         R"({"robSetJump ":1.5})"},
        {"uint16 array",
         [](Doc d, Obj a) {
             return CmdMgr::addUInt16ArrayMember(d, a, "prgRow", {1, 2, 65535});
         },
         R"({"prgRow":[1,2,65535]})"},
        {"uint32 array",
         [](Doc d, Obj a) {
             return CmdMgr::addUInt32ArrayMember(d, a, "p", {0, 4294967295u});
         },
         R"({"p":[0,4294967295]})"},
        {"float array",
         [](Doc d, Obj a) {
             // Elements are widened like single floats: 0.5 and 1.0 are exact in binary and stay
             // short, 0.1f is not.
             return CmdMgr::addFloatArrayMember(d, a, "s", {0.5f, 1.0f, 0.1f});
         },
         R"({"s":[0.5,1.0,0.10000000149011612]})"},
        {"empty array", [](Doc d, Obj a) { return CmdMgr::addFloatArrayMember(d, a, "s", {}); },
         R"({"s":[]})"},
        {"int64 array",
         [](Doc d, Obj a) {
             return CmdMgr::addInt64ArrayMember(d, a, "rbzeroPluse", {-1, 2});
         },
         R"({"rbzeroPluse":[-1,2]})"},
        {"members in insertion order",
         [](Doc d, Obj a) {
             // The first two codes are dropped here; a failed writer would show as a member
             // missing from the text. The names are out of alphabetical order so that any sorting
             // would be noticed.
             CmdMgr::addUInt16Member(d, a, "z", 1);
             CmdMgr::addUInt16Member(d, a, "a", 2);
             return CmdMgr::addInt16Member(d, a, "m", 3);
         },
         R"({"z":1,"a":2,"m":3})"},
        {"value list",
         [](Doc d, Obj a) {
             return CmdMgr::addValueMember(
                 d, a, "p", Value::fromList({Value(std::int16_t(-5)), Value(std::uint16_t(7))}));
         },
         R"({"p":[-5,7]})"},
        {"value map flattened",
         [](Doc d, Obj a) {
             // A map given as a member is not nested: its entries go straight into args, and the
             // name "m" appears nowhere in the result.
             return CmdMgr::addValueMember(
                 d, a, "m", Value::fromMap({{"a", Value(std::uint16_t(1))}, {"b", Value(std::int32_t(-2))}}));
         },
         R"({"a":1,"b":-2})"},
        {"value scalars",
         [](Doc d, Obj a) {
             CmdMgr::addValueMember(d, a, "b", Value::fromBool(true));
             CmdMgr::addValueMember(d, a, "i8", Value::fromInt8(-8));
             CmdMgr::addValueMember(d, a, "u8", Value::fromUInt8(255));
             CmdMgr::addValueMember(d, a, "u64", Value(std::uint64_t(18446744073709551615ULL)));
             CmdMgr::addValueMember(d, a, "f", Value(0.1f));
             CmdMgr::addValueMember(d, a, "d", Value::fromDouble(2.0));
             return CmdMgr::addValueMember(d, a, "s", Value::fromString("a\"b"));
         },
         R"({"b":true,"i8":-8,"u8":255,"u64":18446744073709551615,"f":0.10000000149011612,"d":2.0,"s":"a\"b"})"},
        {"value array of everything",
         [](Doc d, Obj a) {
             // Eight elements go in and seven come out, because the empty Value() is skipped, not
             // written as null. The empty list inside the list stays as [], and a map inside an
             // array keeps its own object instead of being flattened.
             return CmdMgr::addValueMember(
                 d, a, "x",
                 Value::fromArray({Value::fromBool(false), Value(), Value(std::int64_t(-3)),
                                   Value(std::uint32_t(4)), Value(0.25f), Value::fromString("t"),
                                   Value::fromList({Value(std::int16_t(1)), Value::fromList({})}),
                                   Value::fromMap({{"k", Value(std::uint16_t(9))}})}));
         },
         R"({"x":[false,-3,4,0.25,"t",[1,[]],{"k":9}]})"},
        {"temporary value's text copied",
         [](Doc d, Obj a) {
             // The Value is destroyed when this statement ends, before the document is turned into
             // text, so the writer has to copy the characters. Forty of them are more than common
             // short-string buffers hold, which makes a dangling pointer likely to show.
             return CmdMgr::addValueMember(d, a, "s", Value::fromString(std::string(40, 'q')));
         },
         "{\"s\":\"qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq\"}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(args(row.fill), row.expected);
    }
}

// Failures leave the output text as it was.
TEST(CmdMgrBuild, FailuresLeaveTextUnchanged) {
    struct Row {
        const char* name;
        CmdMgr::Fill fill;
        int code;
    };
    const Row rows[] = {
        {"float NaN", [](Doc d, Obj a) { return CmdMgr::addFloatMember(d, a, "f", std::nanf("")); },
         ResultCode::CmdWriteFailed},
        {"double infinity",
         [](Doc d, Obj a) {
             // JSON has no form for infinity or NaN. The code expected is that of writing the
             // text, not the CmdRealMemberFailed a real writer gives for a missing part.
             return CmdMgr::addDoubleMember(d, a, "d", std::numeric_limits<double>::infinity());
         },
         ResultCode::CmdWriteFailed},
        {"NaN in array",
         [](Doc d, Obj a) {
             // One bad element fails the whole command, even though the 1.0 before it is fine.
             return CmdMgr::addFloatArrayMember(d, a, "s", {1.0f, std::nanf("")});
         },
         ResultCode::CmdWriteFailed},
        {"invalid utf8",
         [](Doc d, Obj a) { return CmdMgr::addValueMember(d, a, "s", Value::fromString("\xff\xfe")); },
         ResultCode::CmdWriteFailed},
        {"fill fails", [](Doc, Obj) { return int(ResultCode::CmdMemberAddFailed); },
         ResultCode::CmdMemberAddFailed},
        {"empty value", [](Doc d, Obj a) { return CmdMgr::addValueMember(d, a, "v", Value()); },
         ResultCode::Failed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A non-empty start tells "left alone" from "cleared", which an empty string could not.
        std::string text = "previous";
        // A code returned by the fill itself comes back unchanged, as the last two rows expect.
        EXPECT_EQ(CmdMgr::buildCommand(text, 1003, row.fill), row.code);
        EXPECT_EQ(text, "previous");
    }
}

// Each writer refuses a missing document, object or name with its own code and adds nothing.
TEST(CmdMgrBuild, WritersRefuseMissingParts) {
    using Writer = std::function<int(Doc, Obj, const char*)>;
    // The document, object and name are parameters of write, so that one row can be called again
    // with each of them missing in turn.
    struct Row {
        const char* name;
        Writer write;
        int code;
    };
    // Static storage lets the string row's lambda use this without a capture.
    static const std::string text = "t";
    // The refusal code depends on the kind of member: plain, real or array. addValueMember takes
    // the code of the kind its value holds, so a float gives CmdRealMemberFailed and a list
    // CmdArrayMemberFailed.
    const Row rows[] = {
        {"int16", [](Doc d, Obj o, const char* n) { return CmdMgr::addInt16Member(d, o, n, 1); },
         ResultCode::CmdMemberAddFailed},
        {"uint16", [](Doc d, Obj o, const char* n) { return CmdMgr::addUInt16Member(d, o, n, 1); },
         ResultCode::CmdMemberAddFailed},
        {"uint32", [](Doc d, Obj o, const char* n) { return CmdMgr::addUInt32Member(d, o, n, 1); },
         ResultCode::CmdMemberAddFailed},
        {"int64", [](Doc d, Obj o, const char* n) { return CmdMgr::addInt64Member(d, o, n, 1); },
         ResultCode::CmdMemberAddFailed},
        {"uint64", [](Doc d, Obj o, const char* n) { return CmdMgr::addUInt64Member(d, o, n, 1); },
         ResultCode::CmdMemberAddFailed},
        {"float", [](Doc d, Obj o, const char* n) { return CmdMgr::addFloatMember(d, o, n, 1); },
         ResultCode::CmdRealMemberFailed},
        {"double", [](Doc d, Obj o, const char* n) { return CmdMgr::addDoubleMember(d, o, n, 1); },
         ResultCode::CmdRealMemberFailed},
        {"string", [](Doc d, Obj o, const char* n) { return CmdMgr::addStringMember(d, o, n, text); },
         ResultCode::CmdMemberAddFailed},
        {"uint16 array",
         [](Doc d, Obj o, const char* n) { return CmdMgr::addUInt16ArrayMember(d, o, n, {1}); },
         ResultCode::CmdArrayMemberFailed},
        {"uint32 array",
         [](Doc d, Obj o, const char* n) { return CmdMgr::addUInt32ArrayMember(d, o, n, {1}); },
         ResultCode::CmdArrayMemberFailed},
        {"float array", [](Doc d, Obj o, const char* n) { return CmdMgr::addFloatArrayMember(d, o, n, {1}); },
         ResultCode::CmdArrayMemberFailed},
        {"int64 array", [](Doc d, Obj o, const char* n) { return CmdMgr::addInt64ArrayMember(d, o, n, {1}); },
         ResultCode::CmdArrayMemberFailed},
        {"value uint16",
         [](Doc d, Obj o, const char* n) { return CmdMgr::addValueMember(d, o, n, Value(std::uint16_t(1))); },
         ResultCode::CmdMemberAddFailed},
        {"value float",
         [](Doc d, Obj o, const char* n) { return CmdMgr::addValueMember(d, o, n, Value(1.0f)); },
         ResultCode::CmdRealMemberFailed},
        {"value list",
         [](Doc d, Obj o, const char* n) { return CmdMgr::addValueMember(d, o, n, Value::fromList({})); },
         ResultCode::CmdArrayMemberFailed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        JsonDocument doc;
        // A new RapidJSON document is null, and MemberCount needs an object.
        doc.SetObject();
        // Not null but of the wrong type, so a writer that only tested its pointers would go on to
        // add a member to an array.
        JsonValue notAnObject(rapidjson::kArrayType);
        EXPECT_EQ(row.write(nullptr, &doc, "n"), row.code);
        EXPECT_EQ(row.write(&doc, nullptr, "n"), row.code);
        EXPECT_EQ(row.write(&doc, &notAnObject, "n"), row.code);
        // The document serves as both document and target object, since a JsonDocument is itself a
        // JsonValue. Only the name is missing here.
        EXPECT_EQ(row.write(&doc, &doc, nullptr), row.code);
        EXPECT_EQ(doc.MemberCount(), 0u);
        // The same call with all parts present succeeds, so the refusals above came from the
        // missing part and not from the value.
        EXPECT_EQ(row.write(&doc, &doc, "n"), ResultCode::Success);
        EXPECT_EQ(doc.MemberCount(), 1u);
    }
}

// The table above sees only the code and the text of a failed build. Here the document itself is
// checked, to show that no member without a value stays behind.
TEST(CmdMgrBuild, EmptyValueAddsNothing) {
    JsonDocument doc;
    doc.SetObject();
    EXPECT_EQ(CmdMgr::addValueMember(&doc, &doc, "v", Value()), ResultCode::Failed);
    EXPECT_EQ(doc.MemberCount(), 0u);
}

TEST(CmdMgrFrame, Bounds) {
    struct Row {
        const char* name;
        std::size_t textLength;
        int code;
    };
    // The 4000 bytes include the 12 of the header, so 3988 bytes of text pass and 3989 are
    // refused, with the same code as empty text.
    const Row rows[] = {
        {"empty text", 0, ResultCode::LinkZeroLengthOrFraming},
        {"one byte", 1, ResultCode::Success},
        {"fills the mailbox", 4000 - 12, ResultCode::Success},
        {"one byte over the mailbox", 4000 - 12 + 1, ResultCode::LinkZeroLengthOrFraming},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string text(row.textLength, 'x');
        std::string packet = "untouched";
        EXPECT_EQ(CmdMgr::framePacket(packet, text), row.code);
        if (row.code == ResultCode::Success) {
            // Must be an ASSERT, because the lines below index into the header.
            ASSERT_EQ(packet.size(), 12 + row.textLength);
            EXPECT_EQ(packet[0], '\x01');
            EXPECT_EQ(packet.substr(1, 7), std::string(7, '\0'));
            // Puts the length together from bytes 8 to 11, lowest first: 3988 is 0x0F94, stored as
            // 94 0F 00 00. The casts to uint8_t keep a byte such as 0x94 from turning negative
            // where char is signed, and the top byte is widened first so that its shift cannot
            // reach the sign bit of an int.
            const std::uint32_t length = std::uint8_t(packet[8]) | std::uint8_t(packet[9]) << 8 |
                                         std::uint8_t(packet[10]) << 16 |
                                         std::uint32_t(std::uint8_t(packet[11])) << 24;
            EXPECT_EQ(length, row.textLength);
            EXPECT_EQ(packet.substr(12), text);
        } else {
            // A refused text must not leave a half-made header in the packet.
            EXPECT_EQ(packet, "untouched");
        }
    }
}

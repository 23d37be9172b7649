// Value images of one element per type code, byte for byte.
#include <gtest/gtest.h>

#include "fixture.h"

namespace programtest {
namespace {

using MurakRobot::Program;

// Checks how text fields become the value bytes of each type code, and which fields are refused.
// The helper builds the field list from UTF-8 literals, encodeValue turns it into bytes, and the
// tests compare them with literal hex. Codes 0 to 2 make one element of each field and append it
// to the output, while the other codes tested build a single element that replaces it. A refusal
// returns 50002 and leaves the output as it was.
QStringList fields(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts) {
        list << QString::fromUtf8(t);
    }
    return list;
}

TEST(ValueImages, GoldenBytes) {
    // One byte more than the 20-byte remark field holds.
    const QByteArray twentyOne = "ABCDEFGHIJKLMNOPQRSTU";
    // 63 bytes, then a two-byte character that does not fit the 64-byte field.
    const QString cutString = QString(63, QLatin1Char('a')) + QString::fromUtf8("\xC3\xA9");
    // 19 bytes, then a three-byte character.
    const QString cutRemark = QString(19, QLatin1Char('r')) + QString::fromUtf8("\xE4\xB8\xAD");
    struct Case {
        const char* name;
        int type;
        QStringList fields;
        QByteArray expected;
    };
    // Numbers are read leniently or strictly depending on the type: Int takes leading digits and
    // saturates, and Seamdata reads x or an empty field as 0. Integers are stored low byte first.
    // Points packs 6 floats, 7 16-bit numbers, 2 zero bytes and 5 floats into 24 + 14 + 2 + 20 =
    // 60 bytes. Text is cut at a whole character: 63 bytes plus a 2-byte character would need 65,
    // so the character goes and a zero fills byte 64. Text that fills its field exactly has no
    // closing zero.
    const Case cases[] = {
        {"Bool 1", 2, fields({"1"}), hex("01 00")},
        {"Bool abc reads 0", 2, fields({"abc"}), hex("00 00")},
        {"Int -1", 0, fields({"-1"}), hex("ff ff ff ff")},
        {"Int 12abc reads 12", 0, fields({"12abc"}), hex("0c 00 00 00")},
        {"Int with blanks and sign", 0, fields({"  +7", " -2x"}), hex("07 00 00 00 fe ff ff ff")},
        {"Int beyond 32 bits saturates", 0, fields({"99999999999"}), hex("ff ff ff 7f")},
        {"Float 1.5", 1, fields({"1.5"}), hex("00 00 c0 3f")},
        {"DI", 12, fields({"1", "X6", "1", "0"}),
         hex("01 00") + QByteArray("X6") + QByteArray(18, '\0') + hex("01 00 00 00")},
        {"Zone", 5, fields({"10", "0", "10"}), hex("0a 00 00 00 00 00 00 00 0a 00 00 00")},
        {"Tool", 6, fields({"3"}), QByteArray(24, '\0') + hex("03 00 00 00")},
        {"DO remark of 21 characters keeps 20", 11, QStringList{"0", QString::fromLatin1(twentyOne), "2"},
         hex("00 00") + twentyOne.left(20) + hex("02 00")},
        {"TPDI remark cut before a character that does not fit", 14, QStringList{"1", cutRemark},
         hex("01 00") + QByteArray(19, 'r') + QByteArray(1, '\0')},
        {"Points", 7,
         fields({"1", "2", "3", "4", "5", "6", "-1", "0", "1", "2", "3", "4", "5", "10", "20", "30", "40",
                 "50"}),
         hex("0000803f 00000040 00004040 00008040 0000a040 0000c040") +
             hex("ffff 0000 0100 0200 0300 0400 0500 0000") +
             hex("00002041 0000a041 0000f041 00002042 00004842")},
        {"Welddata mode 2.9", 17, fields({"1", "2", "3", "2.9"}),
         hex("0000803f 00000040 00004040 0200 0000")},
        {"Welddata mode -1", 17, fields({"0", "0", "0", "-1"}), QByteArray(12, '\0') + hex("ffff 0000")},
        {"Seamdata lenient reals", 16, fields({"1", "x", "", "", "", "", "", "", "-3", "0.5"}),
         hex("0000803f") + QByteArray(28, '\0') + hex("fdffffff 0000003f")},
        {"String cut before a character that does not fit", 19, QStringList{cutString},
         QByteArray(63, 'a') + QByteArray(1, '\0')},
        {"String of 64 bytes has no zero", 19, QStringList{QString(64, QLatin1Char('s'))},
         QByteArray(64, 's')},
        {"SignalGo uses the first 8", 21, fields({"1", "0", "1", "0", "0", "0", "0", "1", "1"}),
         hex("01000000 00000000 01000000 00000000 00000000 00000000 00000000 01000000")},
        {"code 10 from three strict fields", 10, fields({"1", "2", "3", "4"}), hex("0100 0200 0300 0000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray out;
        ASSERT_EQ(Program::encodeValue(c.type, c.fields, out), 50001);
        // Compared as spaced hex text, so a failure prints readable bytes.
        EXPECT_EQ(out.toHex(' ').toStdString(), c.expected.toHex(' ').toStdString());
        // For codes 0 to 2 the size grows with the fields: two Int fields give 8 bytes.
        EXPECT_EQ(out.size(), c.type <= 2 ? c.fields.size() * Program::elementSize(c.type)
                                          : Program::elementSize(c.type));
    }
}

TEST(ValueImages, RefusalsLeaveTheOutputAlone) {
    struct Case {
        const char* name;
        int type;
        QStringList fields;
    };
    // Some rows fail only after valid fields, such as Float with 1 before abc, so a partly written
    // output would show. The Points row has an integer beyond 32 bits, which is refused here
    // although Int saturates. Arch refuses the empty field that Seamdata reads as 0.
    const Case cases[] = {
        {"no fields", 0, {}},
        {"type above 22", 23, fields({"1"})},
        {"Speed with 6 fields", 4, fields({"1", "2", "3", "4", "5", "6"})},
        {"DI with 3 fields", 12, fields({"1", "X", "0"})},
        {"Float without a number", 1, fields({"1", "abc"})},
        {"Float beyond f32", 1, fields({"1e39"})},
        {"Zone value without a number", 5, fields({"1", "x", "1"})},
        {"Points Cf1 beyond 32 bits", 7,
         fields({"0", "0", "0", "0", "0", "0", "99999999999", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                 "0", "0"})},
        {"Points Hand without a number", 7,
         fields({"0", "0", "0", "0", "0", "0", "0", "0", "0", "h", "0", "0", "0", "0", "0", "0", "0", "0"})},
        {"Arch without a number", 13, fields({"1", "", "2"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with content, because an empty array could not show whether a refusal had cleared
        // it.
        QByteArray out = "kept";
        EXPECT_EQ(Program::encodeValue(c.type, c.fields, out), 50002);
        EXPECT_EQ(out, QByteArray("kept"));
    }
}

// A caller that reuses its array must empty it before encoding codes 0 to 2, or the old bytes stay
// in front: 4 bytes plus one Int make 8.
TEST(ValueImages, RepeatedCodesAppendOthersReplace) {
    QByteArray out = hex("01 02 03 04");
    ASSERT_EQ(Program::encodeValue(0, fields({"7"}), out), 50001);
    EXPECT_EQ(out, hex("01 02 03 04 07 00 00 00"));
    // The 8 bytes already there are replaced by the 2 of this code.
    ASSERT_EQ(Program::encodeValue(15, fields({"2"}), out), 50001);
    EXPECT_EQ(out, hex("02 00"));

    std::array<std::uint8_t, 12> record{};
    record[0] = 9;
    // toBytes replaces as well, leaving just the 12 bytes of the record.
    Program::toBytes(record, out);
    EXPECT_EQ(out, hex("09 00 00 00 00 00 00 00 00 00 00 00"));
}

}  // namespace
}  // namespace programtest

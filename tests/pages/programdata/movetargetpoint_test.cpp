// The move target's 72 bytes, field by field, and which point texts count as a whole position.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <cstring>

#include "pages/programdata/movetargetpoint.h"

namespace {

QStringList zeros() {
    QStringList texts;
    for (int i = 0; i < MoveTargetPoint::kPointTexts; ++i) {
        texts << QStringLiteral("0");
    }
    return texts;
}

// Copies the float's bit pattern into a word and shifts it out low byte first, so the expectation
// is little-endian whatever the byte order of the host. 1.5f is 0x3fc00000 and gives 00 00 c0 3f.
QByteArray floatAt(float value) {
    QByteArray bytes(4, '\0');
    std::uint32_t word = 0;
    std::memcpy(&word, &value, 4);
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>((word >> (8 * i)) & 0xff);
    }
    return bytes;
}

// Low byte first as well. A negative value is passed as its 16-bit two's complement: -2 is 0xfffe
// and gives fe ff.
QByteArray wordAt(std::uint16_t value) {
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(value & 0xff);
    bytes[1] = static_cast<char>(value >> 8);
    return bytes;
}

// The record with the given bytes put in at their offsets over a MoveJ record of zeros.
QByteArray expected(const std::vector<std::pair<int, QByteArray>>& fields) {
    QByteArray bytes(MoveTargetPoint::kBytes, '\0');
    // Offset 38 holds the constructor's second argument, 1 in the table cases. It is written
    // before the fields, so a case can override it, as the jump record does with 5.
    bytes.replace(38, 2, wordAt(1));
    for (const auto& field : fields) {
        bytes.replace(field.first, field.second.size(), field.second);
    }
    return bytes;
}

}  // namespace

TEST(MoveTargetPointTest, RecordBytesAtTheirOffsets) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, QString>> texts;  // point element, text
        float archS;
        std::vector<std::pair<int, QByteArray>> bytes;
    };
    // Elements 0 to 5 take 4 bytes each, 6 to 12 take 2 bytes each from offset 24, and after the
    // word at 38 the 4-byte ones go on from 40. So element 12 lands at 24 + 6 * 2 = 36 and element
    // 17 at 40 + 4 * 4 = 56.
    const Case cases[] = {
        {"all zero, MoveJ", {}, 0, {}},
        {"X, Cf1, Ext_J5 and archS",
         {{0, "1.5"}, {6, "-2"}, {17, "7.25"}},
         10,
         {{0, floatAt(1.5f)}, {24, wordAt(0xfffe)}, {56, floatAt(7.25f)}, {60, floatAt(10)}}},
        {"a text that does not convert", {{1, "abc"}, {2, "3"}}, 0, {{8, floatAt(3)}}},
        {"frames and the last arm field",
         {{5, "-0.5"}, {9, "1"}, {12, "65535"}},
         0,
         {{20, floatAt(-0.5f)}, {30, wordAt(1)}, {36, wordAt(0xffff)}}},
    };
    for (const Case& c : cases) {
        QStringList point = zeros();
        for (const auto& text : c.texts) {
            point[text.first] = text.second;
        }
        const MoveTargetPoint record(point, 1, c.archS, 0, 0);
        EXPECT_EQ(record.bytes().toHex(' ').toStdString(), expected(c.bytes).toHex(' ').toStdString())
            << c.what;
    }
    // ArchE and LimZ close the record; a short point leaves the missing fields 0.
    const MoveTargetPoint jump(QStringList{"2"}, 5, 0, 1.25f, -3);
    EXPECT_EQ(
        jump.bytes().toHex(' '),
        expected({{0, floatAt(2)}, {38, wordAt(5)}, {64, floatAt(1.25f)}, {68, floatAt(-3)}}).toHex(' '));
}

TEST(MoveTargetPointTest, AWholePositionHoldsEighteenConvertibleTexts) {
    QStringList point = zeros();
    EXPECT_TRUE(MoveTargetPoint::isComplete(point));
    point[3] = "1e3";
    EXPECT_TRUE(MoveTargetPoint::isComplete(point));
    // The 2-byte elements are stricter than the floats: 7 refuses a fraction, 10 a negative number
    // and 12 a number above 65535. An empty text does not count as 0.
    const std::pair<int, const char*> bad[] = {{0, "abc"}, {7, "1.5"}, {10, "-1"}, {12, "70000"}, {17, ""}};
    for (const auto& field : bad) {
        QStringList broken = zeros();
        broken[field.first] = field.second;
        EXPECT_FALSE(MoveTargetPoint::isComplete(broken)) << field.first << " " << field.second;
    }
    // 17 and 19 texts both fail, although each text converts.
    EXPECT_FALSE(MoveTargetPoint::isComplete(zeros().mid(1)));
    EXPECT_FALSE(MoveTargetPoint::isComplete(zeros() << "0"));
}

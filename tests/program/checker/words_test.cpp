/*
 * Checks how single words of a program are read: as whole numbers, as decimals, as 32-bit
 * constants, as indentation and against a range. The reading functions take a text and keep no
 * state. The last two tests use the shared ProgramDataModel instead, which records the uses of
 * variables and answers whether a label exists, so what they put there is visible to other tests
 * in the process.
 */
#include <gtest/gtest.h>

#include "program/checker/codeparser.h"
#include "program/checker/codewords.h"
#include "program/model/programdatamodel.h"
#include "program/project/functioncode.h"

TEST(Words, NumberReadings) {
    struct Case {
        const char* text;
        bool whole;
        qint64 wholeValue;
        bool number;
        // The whole number the text begins with, whatever follows: 12 for "12abc", 1 for "1e5",
        // and 0 when it begins with none.
        qint64 leading;
    };
    const Case cases[] = {
        {"12", true, 12, true, 12},
        {"-5", true, -5, true, -5},
        {"+7", true, 7, true, 7},
        {"1.5", false, 0, true, 1},
        {"-0.5", false, 0, true, 0},
        {"1e5", false, 0, true, 1},
        {"1e", false, 0, false, 1},
        {"inf", false, 0, false, 0},
        {"0x1A", false, 0, false, 0},
        {"abc", false, 0, false, 0},
        {"", false, 0, false, 0},
        {"12abc", false, 0, false, 12},
        {"-", false, 0, false, 0},
        {".5", false, 0, true, 0},
        {"99999999999999999999999", true, 0, true, 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        qint64 whole = 0;
        double number = 0;
        EXPECT_EQ(codewords::readWholeNumber(text, whole), c.whole) << c.text;
        // A whole number of 0 in the table also marks the run of nines, which reads as whole
        // though its value does not fit; that value is not compared.
        if (c.whole && c.wholeValue != 0) {
            EXPECT_EQ(whole, c.wholeValue) << c.text;
        }
        EXPECT_EQ(codewords::readNumber(text, number), c.number) << c.text;
        // Leaves out the same run of nines: its expected 0 is a filler, and its length of over ten
        // characters tells it from the short texts whose 0 is meant.
        if (c.leading != 0 || text.size() < 10) {
            EXPECT_EQ(codewords::leadingWholeValue(text), c.leading) << c.text;
        }
    }
}

// An int constant must fit 32 signed bits: 2147483647 does, while 2147483648 reads only as a
// float. An exponent needs digits on both sides, and a digit outside ASCII, U+0663, is refused by
// both readings.
TEST(Words, ConstantReadings) {
    struct Case {
        const char* text;
        bool isInt;
        bool isFloat;
    };
    const Case cases[] = {
        {"2147483647", true, true},  {"-2147483648", true, true},  {"2147483648", false, true},
        {"3000000000", false, true}, {"-2147483649", false, true}, {"+0", true, true},
        {"1.5", false, true},        {"1.", false, true},          {".", false, false},
        {"1e", false, false},        {"-e5", false, false},        {"\u0663", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(codewords::readsAsInt(text), c.isInt) << c.text;
        EXPECT_EQ(codewords::readsAsFloat(text), c.isFloat) << c.text;
    }
}

// The blanks a line begins with are the ones QString::trimmed takes off its front.
TEST(Words, LeadingBlanks) {
    // Wide and no-break spaces count as one blank each, as trimmed sees them. A text of blanks
    // alone gives its full length.
    const struct {
        const char* text;
        int blanks;
    } cases[] = {
        {"MoveJ P1;", 0}, {"    MoveJ P1;", 4}, {"\t\tIf a Then", 2}, {" \t x", 3},
        {"\u3000x", 1},   {"\u00a0 x", 2},      {"   ", 3},           {"", 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(codewords::leadingBlanks(text), c.blanks) << c.text;
        const QString trimmed = text.trimmed();
        // Every string starts with an empty one, so the comparison would prove nothing for a blank
        // text.
        if (!trimmed.isEmpty()) {
            EXPECT_TRUE(text.mid(codewords::leadingBlanks(text)).startsWith(trimmed)) << c.text;
        }
    }
}

// Both ends belong to the range. A text that is not a whole number, such as "1.5" or "n", is not
// reported as out of range, but a whole number too large to hold is.
TEST(Words, OutOfRange) {
    struct Case {
        const char* text;
        bool out;
    };
    // Against 0..19.
    const Case cases[] = {{"0", false},   {"19", false}, {"20", true}, {"-1", true},
                          {"1.5", false}, {"n", false},  {"", false},  {"99999999999999999999999", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(CodeParser::isOutOfRange(QString::fromLatin1(c.text), 0, 19), c.out) << c.text;
    }
}

TEST(VarUses, EveryUseIsRecordedUnderTheNameWithoutIndex) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    model->addVarUse(QStringLiteral("arr[2]"), QStringLiteral("m1"), QStringLiteral("T1"));
    model->addVarUse(QStringLiteral("arr"), QStringLiteral("m2"), QStringLiteral("T2"));
    model->addVarUse(QStringLiteral("arr"), QStringLiteral("m2"), QStringLiteral("T2"));
    const QVector<QStringList> uses = model->varUses().value(QStringLiteral("arr"));
    // The index is cut off, so "arr[2]" and "arr" share one entry, and the repeated third use is
    // kept rather than merged. The count relies on no other test having recorded "arr" in the
    // shared model.
    ASSERT_EQ(uses.size(), 3);
    // The record holds name, thread, module, whereas addVarUse takes the module before the thread.
    EXPECT_EQ(uses[0], (QStringList{"arr", "T1", "m1"}));
    EXPECT_EQ(uses[2], (QStringList{"arr", "T2", "m2"}));
    EXPECT_FALSE(model->varUses().contains(QStringLiteral("arr[2]")));
}

// Labels are one name space over every routine of the code tree.
TEST(Labels, DefinedInAnyRoutineOfTheTree) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    EXPECT_FALSE(model->isLabelDefined(QStringLiteral("LabelX1")));
    {
        FunctionCode routine(QStringLiteral("p"), QStringLiteral("t"), QStringLiteral("m"),
                             QStringLiteral("main"), nullptr);
        ASSERT_TRUE(routine.addLabel(QStringLiteral("LabelX1")));
        EXPECT_TRUE(model->isLabelDefined(QStringLiteral("LabelX1")));
        // Label names are compared with their case.
        EXPECT_FALSE(model->isLabelDefined(QStringLiteral("labelx1")));
        // Takes the label out while the routine still exists; the check after the block then
        // expects the name to be free again.
        routine.delLabel(QStringLiteral("LabelX1"));
    }
    EXPECT_FALSE(model->isLabelDefined(QStringLiteral("LabelX1")));
}

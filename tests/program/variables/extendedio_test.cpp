#include <gtest/gtest.h>

#include "program/model/programdatamodel.h"
#include "varfixture.h"

namespace {

TEST(SignalNumbers, NumbersToNames) {
    struct Case {
        quint16 kind;
        quint32 number;
        bool converted;
        const char* text;
    };
    const Case cases[] = {
        {0, 10003, true, "1_X3"}, {1, 20017, true, "2_Y17"},
        {0, 0, true, "<EXP>"},    {1, 0, true, "<EXP>"},
        {0, 9999, false, ""},     {0, 1, false, ""},
        {2, 10003, false, ""},    {2, 0, false, ""},
        {0, 10000, true, "1_X0"}, {1, 4294967295u, true, "429496_Y7295"},
    };
    for (const Case& c : cases) {
        QString text = "stale";
        EXPECT_EQ(ProgramDataModel::numberToExtIOName(c.kind, c.number, text), c.converted) << c.number;
        EXPECT_EQ(text, QString(c.text)) << c.number;
    }
}

TEST(SignalNumbers, NamesToNumbers) {
    struct Case {
        const char* text;
        bool converted;
        quint32 number;
    };
    const Case cases[] = {
        {"2_Y17", true, 20017},
        {"2_17", true, 20007},
        {"1_X3", true, 10003},
        {"<EXP>", true, 0},
        {"1_2_X3", false, 7},
        {"", false, 7},
        {"X3", false, 7},
        {"a_X3", false, 7},
        {"1_X", false, 7},
        {"1_Xa", false, 7},
        {"-1_X3", false, 7},
        {"1_X-3", false, 7},
        {"429496_Y7295", true, 4294967295u},
        // Too large for 32 bits: no number of another point.
        {"429496_Y7296", false, 7},
        {"99999999999_X1", false, 7},
    };
    for (const Case& c : cases) {
        quint32 number = 7;
        EXPECT_EQ(ProgramDataModel::extIONameToNumber(c.text, number), c.converted) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
    }
}

TEST(SignalNumbers, DisplayTexts) {
    EXPECT_EQ(ProgramDataModel::getSignalDisplayText("SignalGo", "[10001,20002]"), "[1_Y1,2_Y2]");
    EXPECT_EQ(ProgramDataModel::getSignalDisplayText("SignalGi", "[10001,20002]"), "[1_X1,2_X2]");
    EXPECT_EQ(ProgramDataModel::getSignalDisplayText("SignalGo", "[5,10001]"), "[,1_Y1]");
    EXPECT_EQ(ProgramDataModel::getSignalDisplayText("Int", "[0, 30004]"), "[<EXP>,3_X4]");
    EXPECT_EQ(ProgramDataModel::getSignalDisplayText("SignalGo", ""), "");
    EXPECT_EQ(ProgramDataModel::getSignalDisplayText("SignalGo", "[]"), "[]");

    EXPECT_EQ(ProgramDataModel::getSignalDisplayValue("SignalGo", QVariantList{10001, 0, 5}),
              QVariantList({"1_Y1", "<EXP>", ""}));
    EXPECT_TRUE(ProgramDataModel::getSignalDisplayValue("SignalGo", QVariant(10001)).isEmpty());

    EXPECT_EQ(ProgramDataModel::extractNumbers("a12b3,,045 99999999999 7"),
              QList<quint32>({12, 3, 45, 0, 7}));
    EXPECT_TRUE(ProgramDataModel::extractNumbers("no digits").isEmpty());
}

}  // namespace

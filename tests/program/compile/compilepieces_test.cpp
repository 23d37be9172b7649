// The compile driver's error text, call-nesting check and variable records.
#include <gtest/gtest.h>

#include <QVariantMap>
#include <ostream>

#include "catalog/alarmcatalog.h"
#include "printqstring.h"
#include "program/model/programdatamodel.h"

namespace {

// Calls a ProgramDataModel directly and compares the error text, nesting reports and variable
// records it produces. The error functions append to a text and advance a counter that both belong
// to the caller, so passing the same pair through several calls continues the numbering. The
// nesting check reports through such a pair too, in the same format. The alarm table is built once
// before the first test, because the tests expect the wording that belongs to an alarm code.
class CompilePieces : public ::testing::Test {
protected:
    static void SetUpTestSuite() { buildAlarmTable(); }
    ProgramDataModel model_;
};

// The four headers come out exactly, and the number runs on across them.
TEST_F(CompilePieces, ErrorHeadersAndRunningNumbers) {
    int number = 0;
    QString text;
    model_.appendErrorText(QStringLiteral("Order=If has been existed;"), number, text,
                           QStringLiteral("System"), QString(), QString(), -1, 0);
    model_.appendErrorText(QStringLiteral("No thread exists."), number, text, QStringLiteral("project"),
                           QString(), QString(), -1, 0);
    model_.appendErrorText(QStringLiteral("No module exists."), number, text, QStringLiteral("project"),
                           QStringLiteral("thread"), QString(), -1, 0);
    // A line of 4 and a location of 2 are printed in front of the message; the calls passing -1 as
    // line get no position at all.
    model_.appendAlarmError(52018, number, text, QStringLiteral("project"), QStringLiteral("thread"),
                            QStringLiteral("module"), 4, 2);
    // With all three names empty no header line is written, yet the error still takes the next
    // number, 5.
    model_.appendErrorText(QStringLiteral("plain"), number, text, QString(), QString(), QString(), -1, 0);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(text, QStringLiteral("System:\n\tError1: Order=If has been existed;\n"
                                   "project:\n\tError2: No thread exists.\n"
                                   "project-thread:\n\tError3: No module exists.\n"
                                   "project-thread-module:\n\tError4: line number:4; location:2; "
                                   "Code compilation: function nesting times exceed the limit;\n"
                                   "\tError5: plain\n"));
}

// Being a set, the result has no order and holds a repeated record once.
QSet<QStringList> records(const QList<QStringList>& list) {
    return QSet<QStringList>(list.begin(), list.end());
}

// Four calls in a row are one error at the first call; three are none; a self-call always is.
TEST_F(CompilePieces, CallNestingReportsTheFirstCallOfTooDeepChains) {
    // A record is module, row, caller, callee. Rows count from zero and the report adds one: row
    // "3" of main calling A comes out as line number 4.
    const struct {
        const char* name;
        QSet<QStringList> records;
        QString expected;
    } cases[] = {
        {"main-A-B-C-D",
         records({{"M1", "3", "main", "A"},
                  {"M1", "12", "A", "B"},
                  {"M2", "2", "B", "C"},
                  {"M2", "7", "C", "D"}}),
         QStringLiteral("P-T-M1:\n\tError1: line number:4; location:2; "
                        "Code compilation: function nesting times exceed the limit;\n")},
        {"main-A-B-C", records({{"M1", "3", "main", "A"}, {"M1", "12", "A", "B"}, {"M2", "2", "B", "C"}}),
         QString()},
        {"self-call", records({{"M1", "5", "R", "R"}}),
         QStringLiteral("P-T-M1:\n\tError1: line number:6; location:2; "
                        "Code compilation: function nesting times exceed the limit;\n")},
    };
    for (const auto& c : cases) {
        // Number and text start afresh per case, so both reports expect Error1.
        int number = 0;
        QString text;
        model_.checkCallNesting(c.records, number, text, QStringLiteral("P"), QStringLiteral("T"));
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

TEST_F(CompilePieces, OneExpansionStepKeepsOnlyContinuedChains) {
    // The chain ending in A grows by the callees of A, B and C, giving two chains. The one ending
    // in Y has no call to continue it and is dropped, and the record without a callee adds
    // nothing. The chains keep row "0" of their first call, not the rows 4 and 5 of the calls
    // appended.
    const QSet<QStringList> chains = records({{"M", "0", "main", "A"}, {"M", "1", "X", "Y"}});
    const QSet<QStringList> calls = records({{"M", "4", "A", "B"}, {"M", "5", "A", "C"}, {"M", "6", "Q"}});
    EXPECT_EQ(ProgramDataModel::expandCallChains(chains, calls),
              records({{"M", "0", "main", "A", "B"}, {"M", "0", "main", "A", "C"}}));
}

TEST_F(CompilePieces, VariableAttributesAreReadByTheirKeys) {
    VarInfo info;
    info.attribute = 7;
    // Keys are case-sensitive: the 9 under "attribute" is ignored, and the first element under
    // "Attribute", 2, replaces the preset 7.
    ProgramDataModel::readVarAttributes(QVariantMap{{"Attribute", QVariantList{2, 5}},
                                                    {"Dim", QStringList{"3", "0", "0"}},
                                                    {"Value", QVariantList{QStringList{"1"}}},
                                                    {"attribute", QVariantList{9}}},
                                        info);
    EXPECT_EQ(info.attribute, 2);
    EXPECT_EQ(info.dims, (QStringList{"3", "0", "0"}));
    EXPECT_EQ(info.value, QVariant(QVariantList{QStringList{"1"}}));
    // Reading into the same record again must leave nothing behind: an empty list resets the
    // attribute to 0, and the missing keys clear dims and value.
    ProgramDataModel::readVarAttributes(QVariantMap{{"Attribute", QVariantList{}}}, info);
    EXPECT_EQ(info.attribute, 0);
    EXPECT_TRUE(info.dims.isEmpty());
    EXPECT_FALSE(info.value.isValid());
    const VarInfo empty = model_.makeVarRecord(QString(), QStringLiteral("Int"));
    EXPECT_EQ(empty.type, QStringLiteral("Int"));
    EXPECT_TRUE(empty.name.isEmpty());
    EXPECT_EQ(empty.attribute, 0);
}

}  // namespace

#include <gtest/gtest.h>

#include "program/checker/codeparser.h"
#include "tests/program/checker/casefolder.h"

namespace {

QStringList lineTexts(const CodeLine& line) {
    QStringList texts;
    for (const CodeToken& token : line) {
        texts << token.text;
    }
    return texts;
}

}  // namespace

// Calls are set aside for the compile: every Call line is kept, and only the calls that stand in
// no block of a closed routine become call records.
TEST(Blocks, CallLinesAndRecords) {
    CaseFolder folder(QStringLiteral("T1"), QStringLiteral("m1"));
    CodeParser parser(QStringLiteral("Func main()\n"         // 0
                                     "Call sub() ;\n"        // 1
                                     "If a Then\n"           // 2
                                     "Call other() ;\n"      // 3
                                     "Endif\n"               // 4
                                     "Endfunc\n"             // 5
                                     "Func sub()\n"          // 6
                                     "Call leaf ;\n"         // 7
                                     "Endfunc\n"             // 8
                                     "Call outside() ;\n"),  // 9
                      QStringLiteral("T1"), QStringLiteral("m1"));
    const QMap<int, QString> errors = parser.checkBlocks();
    for (int row : {1, 3, 7, 9}) {
        EXPECT_FALSE(errors.contains(row)) << "row " << row;
    }
    const QVector<CodeLine> lines = parser.callLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lineTexts(lines[0]), (QStringList{"Call", "sub()", ";"}));
    EXPECT_EQ(lineTexts(lines[1]), (QStringList{"Call", "other()", ";"}));
    EXPECT_EQ(lines[2].first().row, 7);
    EXPECT_EQ(lines[3].first().row, 9);
    const std::set<QStringList> expected{{"m1", "1", "main", "sub"}, {"m1", "7", "sub", "leaf"}};
    EXPECT_EQ(parser.callRecords(), expected);
}

// With a routine left open no call record is made at all.
TEST(Blocks, NoCallRecordsWithAnOpenRoutine) {
    CaseFolder folder(QStringLiteral("T1"), QStringLiteral("m1"));
    CodeParser parser(QStringLiteral("Func main()\nCall sub() ;\nEndfunc\nFunc sub()\n"),
                      QStringLiteral("T1"), QStringLiteral("m1"));
    const QMap<int, QString> errors = parser.checkBlocks();
    EXPECT_EQ(errors.value(3), QStringLiteral("line number:4; The function has no terminator;"));
    EXPECT_EQ(parser.callLines().size(), 1);
    EXPECT_TRUE(parser.callRecords().empty());
}

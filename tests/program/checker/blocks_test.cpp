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

// A line refused for a variable names the variable the check refused, the way the compile names a
// variable of the tables ("Var=…"); a line refused for anything else keeps its message as it was.
TEST(Blocks, AVariableMessageNamesTheVariable) {
    const struct {
        const char* line;
        QString error;  // empty: the line passes
    } cases[] = {
        {"MoveJ Gone, V100, Z10, Tool0 ;",
         "line number:2; location:3; Code compilation: variables are invalid; Var=Gone"},
        {"MoveJ P1, Vgone, Z10, Tool0 ;",
         "line number:2; location:4; Code compilation: variables are invalid; Var=Vgone"},
        {"WaitTime gone ;", "line number:2; location:2; Code compilation: invalid constants; Var=gone"},
        {"n = i + gone ;", "line number:2; location:5; Code compilation: variables are invalid; Var=gone"},
        {"WaitTime 1.5 ;", "line number:2; location:2; Code compilation: invalid constants;"},
        {"WaitTime -2 ;", "line number:2; location:2; Code compilation: variables are invalid;"},
        {"MoveJ P1, V100, Z10, Tool0 ;", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CaseFolder folder(QStringLiteral("T1"), QStringLiteral("m1"), true);
        ASSERT_TRUE(folder.valid());
        CodeParser parser(
            QStringLiteral("Func main()\n") + QString::fromUtf8(c.line) + QStringLiteral("\nEndfunc\n"),
            QStringLiteral("T1"), QStringLiteral("m1"));
        const QMap<int, QString> errors = parser.checkBlocks();
        const QStringList all = errors.values();
        EXPECT_EQ(errors.value(1).toStdString(), c.error.toStdString());
        EXPECT_EQ(errors.size(), c.error.isEmpty() ? 0 : 1) << all.join(QLatin1Char('\n')).toStdString();
    }
}

// The placeholder the editor keeps in an empty routine, alone between the routine's head,
// "Errorfunc" or end, counts for nothing; anywhere else it is a statement still to be written.
TEST(Blocks, APlaceholderAloneInARoutineIsAnEmptyRoutine) {
    const struct {
        const char* name;
        const char* text;
        QList<int> refusedRows;
    } cases[] = {
        {"a new thread's routine", "Func main1()\n    <SMT>\nEndfunc\n", {}},
        {"a new routine with error handling", "Func f()\n    <SMT>\nErrorfunc\n<SMT>\nEndfunc\n", {}},
        {"comment rows around it", "Func main()\n# todo\n    <SMT>\n\nEndfunc\n", {}},
        {"beside a statement", "Func main()\n    <SMT>\n    WaitTime 1 ;\nEndfunc\n", {1}},
        {"twice", "Func main()\n    <SMT>\n    <SMT>\nEndfunc\n", {1, 2}},
        {"in an If body", "Func main()\n    If b Then\n        <SMT>\n    Endif\nEndfunc\n", {2}},
        {"after the routine", "Func main()\nEndfunc\n<SMT>\n", {2}},
        {"an open routine", "Func main()\n    <SMT>\n", {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CaseFolder folder(QStringLiteral("T1"), QStringLiteral("m1"), true);
        ASSERT_TRUE(folder.valid());
        CodeParser parser(QString::fromUtf8(c.text), QStringLiteral("T1"), QStringLiteral("m1"));
        const QMap<int, QString> errors = parser.checkBlocks();
        EXPECT_EQ(errors.keys(), c.refusedRows) << QStringList(errors.values()).join('\n').toStdString();
    }
}

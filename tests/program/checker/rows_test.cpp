/*
 * Checks the searches that answer with the rows whose text begins with a given word. The
 * CodeParser search works on a window of any text or on the whole text a parser was made with,
 * while the ProgramDataModel search keeps to one routine. Rows count from 0 throughout, and the
 * results come in ascending order.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "program/checker/codeparser.h"
#include "program/model/programdatamodel.h"

namespace {

// Every row matches "Label" despite its indentation, so the results in the window table depend on
// start and count alone. The join leaves no trailing line break, which keeps the text at exactly
// ten rows.
QString tenLines() {
    QStringList lines;
    for (int i = 0; i < 10; ++i) {
        lines << QStringLiteral("  Label L%1 ;").arg(i);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// A count of 0 or less runs to the end of the text. A negative start moves to 0 but still counts
// in the end: -1 with 3 ends before row 2.
TEST(FindTextRow, StartAndCount) {
    struct Case {
        int start;
        int count;
        QVector<int> rows;
    };
    const Case cases[] = {
        {2, 3, {2, 3, 4}},
        {2, 0, {2, 3, 4, 5, 6, 7, 8, 9}},
        {2, -1, {2, 3, 4, 5, 6, 7, 8, 9}},
        {0, 2, {0, 1}},
        {-5, 3, {}},                              // begins at 0, ends at -2
        {-1, 3, {0, 1}},                          // begins at 0, ends at 2
        {10, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},  // from n on: the whole text
        {8, 5, {8, 9}},                           // running past the end: to the end
        {9, 1, {9}},
    };
    const QString text = tenLines();
    for (const Case& c : cases) {
        EXPECT_EQ(CodeParser::findTextRow(text, QStringLiteral("Label"), c.start, c.count), c.rows)
            << "start " << c.start << " count " << c.count;
    }
}

TEST(FindTextRow, TrimmedPrefixCaseSensitive) {
    const QString text = QStringLiteral("\tFunc a()\nfunc b()\n  Funcx\nx Func\n\r\nFunc c() \r");
    // Row 2 counts because "Funcx" begins with the word; no word boundary is asked for. Row 4
    // holds only a carriage return, yet it is counted, which puts the last match at 5.
    EXPECT_EQ(CodeParser::findTextRow(text, QStringLiteral("Func"), 0, 0), (QVector<int>{0, 2, 5}));
    EXPECT_EQ(CodeParser::findTextRow(QString(), QStringLiteral("Func"), 0, 0), QVector<int>());
}

TEST(FindTextRow, FindRowSearchesTheWholeCheckedText) {
    CodeParser parser(QStringLiteral("Func main()\nLabel a ;\nEndfunc\nLabel b ;"), QStringLiteral("t1"),
                      QStringLiteral("m1"));
    // Row 3 lies after Endfunc and is still found: this search knows no routine limits.
    EXPECT_EQ(parser.findRow(QStringLiteral("Label")), (QVector<int>{1, 3}));
    EXPECT_EQ(parser.findRow(QStringLiteral("Goto")), QVector<int>());
}

TEST(FindFuncOrder, OnlyTheRoutineHoldingTheRow) {
    const QString text = QStringLiteral(
        "Func main()\n"  // 0
        "Label a ;\n"    // 1
        "Goto a ;\n"     // 2
        "Endfunc\n"      // 3
        "Func sub()\n"   // 4
        "Label b ;\n"    // 5
        "Goto b ;\n"     // 6
        "Label c ;\n"    // 7
        "Endfunc\n"      // 8
        "Label d ;\n");  // 9
    ProgramDataModel* model = ProgramDataModel::getInstance();
    // Row 6 lies in the routine of rows 4 to 8, so the label at 7, below the row asked about,
    // counts as well, while those at 1 and 9 do not.
    EXPECT_EQ(model->findFuncOrder(6, QStringLiteral("Label"), text), (QVector<int>{5, 7}));
    EXPECT_EQ(model->findFuncOrder(2, QStringLiteral("Label"), text), (QVector<int>{1}));
    // No Endfunc after the row: the routine ends at the row itself.
    const QString open = QStringLiteral("Func main()\nLabel a ;\nGoto a ;\nLabel z ;");
    EXPECT_EQ(model->findFuncOrder(2, QStringLiteral("Label"), open), (QVector<int>{1}));
    // At row 0 no later Func is taken for the routine's start.
    EXPECT_EQ(model->findFuncOrder(0, QStringLiteral("Label"), text), (QVector<int>{1}));
}

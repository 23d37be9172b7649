/*
 * Pins down how CodeParser::tokenize cuts a text into tokens and what it records about each one.
 * The table test renders tokens to short strings, so kind and text are compared together in a
 * single list. The other tests look at the position fields: the token's row, the row of the block
 * around it and the row of its routine. Everything goes through the static tokenize call, so no
 * parser object or project is needed.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "program/checker/codeparser.h"

namespace {

// One token as "K:text": the kind as a letter (Keyword, Arith, Rel, Name, number #, SMT P,
// EXP E, Separator, Text).
QString render(const CodeToken& token) {
    // The kind is the index into these letters, from K for 0 to T for 8, so their order must
    // follow the kinds. A kind beyond them renders as '?' and fails the comparison instead of
    // reading past the array.
    static const char kLetters[] = "KARN#PEST";
    const char letter = token.kind >= 0 && token.kind <= 8 ? kLetters[token.kind] : '?';
    return QString(QLatin1Char(letter)) + QLatin1Char(':') + token.text;
}

QStringList renderAll(const QString& text) {
    QStringList out;
    for (const CodeToken& token : CodeParser::tokenize(text, QStringLiteral("m1"))) {
        out << render(token);
    }
    return out;
}

// The text is held as UTF-8 bytes and decoded when the case runs; the expected tokens are written
// in the form render gives.
struct TokenCase {
    const char* name;
    const char* text;
    QStringList tokens;
};

}  // namespace

// Blanks decide much here. A "<" inside a word belongs to the name, between blanks it is a
// relation, and at the head of a word such as "<b" the word is dropped unless it is <SMT> or
// <EXP>. A string left open is closed at its line's end. "1e5" is a number, but "1e" does not read
// as one and becomes a name.
TEST(Tokenizer, TokenTable) {
    const TokenCase cases[] = {
        {"angle inside a word", "a<b", {"N:a<b"}},
        {"angle with blanks", "a < b", {"N:a", "R:<", "N:b"}},
        {"angle word dropped", "a <b", {"N:a"}},
        {"less or equal", "a <= b", {"N:a", "R:<=", "N:b"}},
        {"negative number", "x=-1", {"N:x", "R:=", "#:-1"}},
        {"negative decimal", "-12.5 -1.2.3", {"#:-12.5", "#:-1.2.3"}},
        {"lone minus", "a - b", {"N:a", "A:-", "N:b"}},
        {"arithmetic", "a+b*c/d", {"N:a", "A:+", "N:b", "A:*", "N:c", "A:/", "N:d"}},
        {"relational pairs",
         "a != b == c >= d ! e > f",
         {"N:a", "R:!=", "N:b", "R:==", "N:c", "R:>=", "N:d", "R:!", "N:e", "R:>", "N:f"}},
        {"arrow splits", "a => b", {"N:a", "R:=", "R:>", "N:b"}},
        {"separators", "a,b:c;", {"N:a", "S:,", "N:b", "S::", "N:c", "S:;"}},
        {"routine header", "Func main()", {"K:Func", "N:main()"}},
        {"routine header spaced", "Func main ()", {"K:Func", "N:main()"}},
        {"call spaced", "Call Pick ( ) ;", {"K:Call", "N:Pick()", "S:;"}},
        {"paren after other word", "Print a (", {"K:Print", "N:a"}},
        {"paren with one token", "a (", {"N:a"}},
        {"comment", "// note", {"K://", "T:note"}},
        {"comment without blank", "//note", {"K://", "T:ote"}},
        {"comment alone on its line", "//\nx", {"K://", "N:x"}},
        {"comment at text end", "//", {"K://", "T:"}},
        {"comment keeps carriage return", "// a b\r\nx", {"K://", "T:a b\r", "N:x"}},
        {"comment utf8", "// \xe4\xb8\xad\xe6\x96\x87", {"K://", QStringLiteral("T:\u4e2d\u6587")}},
        {"hash comment", "a # b c\nd", {"N:a", "N:d"}},
        {"unclosed string", "Print \"abc", {"K:Print", "T:\"abc\""}},
        {"string closed", "Print \"a b\";", {"K:Print", "T:\"a b\"", "S:;"}},
        {"string ends at line end", "\"ab\ncd", {"T:\"ab\"", "N:cd"}},
        {"numbers", "12 1.5 1e5 1e", {"#:12", "#:1.5", "#:1e5", "N:1e"}},
        {"names", "P1 true inf 0x1A", {"N:P1", "N:true", "N:inf", "N:0x1A"}},
        {"socket order is a name", "SOpenServer s", {"N:SOpenServer", "N:s"}},
        {"placeholders", "<SMT> <EXP>", {"P:<SMT>", "E:<EXP>"}},
        {"variable placeholder", "<VAR>", {}},
        {"not equal angle", "<> <5", {}},
        {"array index", "P[2] = a[1,2]", {"N:P[2]", "R:=", "N:a[1,2]"}},
        {"comma ends a plain word", "a,b", {"N:a", "S:,", "N:b"}},
        {"point function",
         "MoveJ OffsetC(P1,10,0,-5.5,0,0,0), V",
         {"K:MoveJ", "N:OffsetC(P1,10,0,-5.5,0,0,0)", "S:,", "N:V"}},
        {"pallet", "Pallet(1,n);", {"N:Pallet(1,n)", "S:;"}},
        {"nested point function",
         "OffsetJ(OffsetC(P1,1,2,3,4,5,6),0,0,0,0,0,0) x",
         {"N:OffsetJ(OffsetC(P1,1,2,3,4,5,6),0,0,0,0,0,0)", "N:x"}},
        {"block words", "If a Then Else Endif", {"K:If", "N:a", "K:Then", "K:Else", "K:Endif"}},
        {"case matters", "endif IF", {"N:endif", "N:IF"}},
        {"non-ascii dropped", "a \xc3\xa9 b", {"N:a", "N:b"}},
        {"brackets alone dropped", "( ) [ ] .", {}},
        {"empty", "", {}},
        {"blanks", "  \t \r ", {}},
    };
    for (const TokenCase& c : cases) {
        // The decoding must be UTF-8, because the comment and non-ASCII cases spell their
        // characters as raw bytes.
        EXPECT_EQ(renderAll(QString::fromUtf8(c.text)), c.tokens) << c.name;
    }
}

TEST(Tokenizer, RowsAndModule) {
    const QVector<CodeToken> tokens = CodeParser::tokenize(QStringLiteral("a\n\nb\n"), QStringLiteral("mod"));
    ASSERT_EQ(tokens.size(), 2);
    EXPECT_EQ(tokens[0].row, 0);
    // The empty row 1 yields no token but is still counted, so "b" is on row 2.
    EXPECT_EQ(tokens[1].row, 2);
    EXPECT_EQ(tokens[1].module, QStringLiteral("mod"));
    // Outside every routine funcRow is -1, while blockRow falls back to the token's own row.
    EXPECT_EQ(tokens[1].funcRow, -1);
    EXPECT_EQ(tokens[1].blockRow, 2);

    // A token made without values has funcRow 0, not -1, so it does not read as standing outside a
    // routine.
    const CodeToken none;
    EXPECT_EQ(none.row, 0);
    EXPECT_EQ(none.blockRow, 0);
    EXPECT_EQ(none.kind, 0);
    EXPECT_EQ(none.funcRow, 0);
    EXPECT_TRUE(none.text.isEmpty());
    EXPECT_TRUE(none.module.isEmpty());
}

// Every token's row, blockRow and funcRow over nested blocks in two routines.
TEST(Tokenizer, BlockAndRoutineRows) {
    const QString text = QStringLiteral(
        "x ;\n"                          // 0 outside every routine
        "Func main()\n"                  // 1
        "If a Then\n"                    // 2
        "While b Do\n"                   // 3
        "c = 1 ;\n"                      // 4
        "Endwhile\n"                     // 5
        "Else\n"                         // 6
        "Endif\n"                        // 7
        "d ;\n"                          // 8
        "Endfunc\n"                      // 9
        "Func sub()\n"                   // 10
        "For i From 1 To 2 Step 1 Do\n"  // 11
        "Endfor\n"                       // 12
        "Endfunc\n"                      // 13
        "If e Then\n"                    // 14 never closed
        "f ;\n");                        // 15
    // row, blockRow, funcRow of the first token of each line; then of the line's last token.
    struct Expect {
        int row;
        // First and last differ only on row 3, "While b Do": its While still belongs to the If of
        // row 2, and by its Do the new block of row 3 is in force. A closing word such as Endwhile
        // still carries the row that opened its block.
        int firstBlock;
        int lastBlock;
        // The Func and Endfunc lines belong to their own routine. A routine is not a block,
        // though: "d ;" on row 8 has funcRow 1 but blockRow 8.
        int funcRow;
    };
    const Expect expects[] = {
        {0, 0, 0, -1},    {1, 1, 1, 1},     {2, 2, 2, 1},     {3, 2, 3, 1},
        {4, 3, 3, 1},     {5, 3, 3, 1},     {6, 2, 2, 1},     {7, 2, 2, 1},
        {8, 8, 8, 1},     {9, 9, 9, 1},     {10, 10, 10, 10}, {11, 11, 11, 10},
        {12, 11, 11, 10}, {13, 13, 13, 10}, {14, 14, 14, -1}, {15, 14, 14, -1},
    };
    const QVector<CodeToken> tokens = CodeParser::tokenize(text, QStringLiteral("m"));
    for (const Expect& e : expects) {
        // Collected in text order, so first() and last() are the two ends of the line.
        QVector<CodeToken> line;
        for (const CodeToken& t : tokens) {
            if (t.row == e.row) {
                line.push_back(t);
            }
        }
        // Has to stop the test here, since first() and last() may not be called on an empty
        // vector.
        ASSERT_FALSE(line.isEmpty()) << "row " << e.row;
        EXPECT_EQ(line.first().blockRow, e.firstBlock) << "row " << e.row;
        EXPECT_EQ(line.last().blockRow, e.lastBlock) << "row " << e.row;
        for (const CodeToken& t : line) {
            EXPECT_EQ(t.funcRow, e.funcRow) << "row " << e.row << " " << t.text.toStdString();
        }
    }
}

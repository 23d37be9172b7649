// Broken input of every shape ends with an error map: generated token soup and every prefix of
// the lines of a correct module. Each value must be one of the two error-line forms, keyed by a
// row of the text.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <random>

#include "program/checker/codeparser.h"

namespace {

// Built once and handed out by reference. Entries listed twice, such as the line break and "<",
// are picked twice as often as the others. Several pieces leave something open on purpose, among
// them the bare quote, "(" and "Pallet(1,", so the generated text breaks off inside strings,
// brackets and calls.
const QStringList& soupWords() {
    static const QStringList words{"Func",
                                   "main()",
                                   "Endfunc",
                                   "If",
                                   "Then",
                                   "Elseif",
                                   "Else",
                                   "Endif",
                                   "While",
                                   "Do",
                                   "Endwhile",
                                   "For",
                                   "From",
                                   "To",
                                   "Step",
                                   "Endfor",
                                   "Errorfunc",
                                   "Retry",
                                   "TryNext",
                                   "Call",
                                   "sub()",
                                   "Label",
                                   "Goto",
                                   "MoveJ",
                                   "MoveC",
                                   "ArcL",
                                   "Weave",
                                   "SetPallet",
                                   "SetDO",
                                   "SetGOut",
                                   "GetValue",
                                   "HD",
                                   "WaitCondition",
                                   "TimeMax",
                                   "SOpenClient",
                                   "192.168.0.1",
                                   "AskQuestion",
                                   "Print",
                                   "Velset",
                                   "ClockStop",
                                   "SetExtSys",
                                   "Till",
                                   "User",
                                   "Singular",
                                   "and",
                                   "or",
                                   "a",
                                   "P1",
                                   "P[2]",
                                   "OffsetC(",
                                   "OffsetC(P1,0,0,0,0,0,0)",
                                   "Pallet(1,",
                                   "OffsetJ(OffsetC(",
                                   ")",
                                   "(",
                                   "[",
                                   "]",
                                   "1",
                                   "-5.5",
                                   "1e5",
                                   "=",
                                   "==",
                                   "!=",
                                   "<",
                                   "<=",
                                   ">",
                                   "+",
                                   "-",
                                   "*",
                                   "/",
                                   "//",
                                   "#",
                                   ",",
                                   ";",
                                   ":",
                                   "\"",
                                   "\"txt\"",
                                   "<SMT>",
                                   "<EXP>",
                                   "<VAR>",
                                   "<",
                                   "\n",
                                   "\n",
                                   "\r\n",
                                   "\t",
                                   QStringLiteral("\u4e2d"),
                                   QString(QChar(0xfffd)),
                                   "true",
                                   "false"};
    return words;
}

// Keys are rows counted from 0 while the message counts lines from 1, so an entry under key 4 must
// read "line number:5;". An empty map passes, since a generated text may happen to be correct. The
// ASSERT lines leave only this function, so the test bodies ask HasFatalFailure afterwards.
void expectErrorMap(const QMap<int, QString>& errors, int lineCount, const QString& text) {
    // The location part is optional, which gives the two accepted forms. The \S demands a message
    // after the prefix, and the dot has to match line breaks as well, or a message containing one
    // would be refused.
    static const QRegularExpression form(QStringLiteral("^line number:(\\d+); (location:(\\d+); )?\\S.*$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (auto it = errors.cbegin(); it != errors.cend(); ++it) {
        ASSERT_GE(it.key(), 0) << text.toStdString();
        ASSERT_LT(it.key(), lineCount) << text.toStdString();
        const QRegularExpressionMatch match = form.match(it.value());
        ASSERT_TRUE(match.hasMatch()) << it.value().toStdString() << "\nof\n" << text.toStdString();
        EXPECT_EQ(match.captured(1).toInt(), it.key() + 1) << text.toStdString();
    }
}

// Tokenizes the text on its own first and checks what every token must satisfy, then runs the
// whole block check on the same text. A token that breaks a rule ends the function, so checkBlocks
// is not reached for that text.
void checkText(const QString& text) {
    const QVector<CodeToken> tokens = CodeParser::tokenize(text, QStringLiteral("m"));
    // Rows are one more than the line breaks: an empty text has one row, and "a\n" has two, the
    // second being empty.
    const int lineCount = text.count(QLatin1Char('\n')) + 1;
    int lastRow = 0;
    for (const CodeToken& token : tokens) {
        // Tokens come in text order, so rows may repeat or skip but not go back.
        ASSERT_GE(token.row, lastRow);
        ASSERT_LT(token.row, lineCount);
        // A block or routine begins at or before the token it holds. No lower bound is set for
        // funcRow, because it is -1 outside every routine.
        ASSERT_LE(token.blockRow, token.row);
        ASSERT_LE(token.funcRow, token.row);
        ASSERT_GE(token.kind, 0);
        ASSERT_LE(token.kind, 8);
        lastRow = token.row;
    }
    CodeParser parser(text, QStringLiteral("T1"), QStringLiteral("m"));
    expectErrorMap(parser.checkBlocks(), lineCount, text);
}

}  // namespace

// The fixed seed makes a failing round come again on the next run with the same standard library.
// Each of the 400 rounds builds a text of 0 to 60 words, so the empty text can occur too.
TEST(Robustness, GeneratedTokenSoup) {
    std::mt19937 random(20261215);
    const QStringList& words = soupWords();
    // Both ends of the distribution are inclusive, hence the size less one; the plain size would
    // index past the list.
    std::uniform_int_distribution<int> pick(0, words.size() - 1);
    std::uniform_int_distribution<int> length(0, 60);
    std::uniform_int_distribution<int> glue(0, 3);
    for (int round = 0; round < 400; ++round) {
        QString text;
        const int count = length(random);
        for (int i = 0; i < count; ++i) {
            text += words[pick(random)];
            // One word in four, on average, gets no blank after it and runs into the next: "If"
            // followed by "a" becomes "Ifa", which is no longer a block word.
            if (glue(random) != 0) {
                text += QLatin1Char(' ');
            }
        }
        checkText(text);
        // A fatal failure in checkText returns only from checkText. Without this test the loop
        // would go on and bury the first failing text under later ones.
        if (HasFatalFailure()) {
            return;
        }
    }
}

// Damages one line at a time and keeps the other nine whole, so each cut is met inside an
// otherwise complete routine with its If block.
TEST(Robustness, EveryPrefixOfEveryLine) {
    const QStringList lines{
        "Func main()",
        "If a == 1 and b > 2 Then",
        "MoveL OffsetC(P1,0,0,10,0,0,0), V100, Z10, T0, User U1, Singular 2, Till X0 == X1 ;",
        "WaitCondition X0 == X1, TimeMax 500 ;",
        "SOpenClient 1, 192.168.1.20, 5000, 100 ;",
        "SetPallet 1, P1, P2, P3, Pallet(1,2), 10, 10 ;",
        "Print \"text ;",
        "// comment",
        "Endif",
        "Endfunc",
    };
    for (int target = 0; target < lines.size(); ++target) {
        // The cut runs from 0, an empty line, up to and including the full length, where the
        // module is whole again.
        for (int cut = 0; cut <= lines[target].size(); ++cut) {
            // A new copy for each cut, so that the damage of one round is not carried into the
            // next.
            QStringList module = lines;
            module[target] = lines[target].left(cut);
            checkText(module.join(QLatin1Char('\n')));
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

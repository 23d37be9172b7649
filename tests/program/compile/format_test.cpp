// The module formatter against before/after pairs of the format folder: NAME.in is a module as
// written, NAME.out the exact text the formatter makes of it. Formatting the result again must
// change nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <ostream>

#include "printqstring.h"
#include "program/checker/codeparser.h"

namespace {

QString readUtf8(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString format(const QString& text) {
    CodeParser parser(text, QStringLiteral("T1"), QStringLiteral("M1"));
    return parser.scanCode();
}

// Blanks and line ends made visible, so a failing pair shows where the texts part.
std::string visible(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char(' '), QChar(0x00B7)).replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return shown.toStdString();
}

TEST(ModuleFormat, EveryPairOfTheFormatFolder) {
    const QDir dir(QStringLiteral(FORMAT_GOLDEN_DIR));
    const QStringList inputs = dir.entryList({QStringLiteral("*.in")}, QDir::Files, QDir::Name);
    ASSERT_GE(inputs.size(), 13);
    for (const QString& file : inputs) {
        const QString name = file.left(file.size() - 3);
        const QString before = readUtf8(dir.filePath(file));
        const QString expected = readUtf8(dir.filePath(name + QStringLiteral(".out")));
        const QString once = format(before);
        EXPECT_EQ(once, expected) << name.toStdString() << "\n--- got:\n"
                                  << visible(once) << "--- expected:\n"
                                  << visible(expected);
        EXPECT_EQ(format(once), once) << name.toStdString() << ": a second pass changed the text";
    }
}

// Past the deepest nesting the checker allows, lines keep that indentation: a module of
// thousands of open blocks formats in time and memory linear in its text.
TEST(ModuleFormat, IndentationStopsAtTheDeepestNestingTheCheckerAllows) {
    const QString deep = QStringLiteral(
        "Func main()\nIf a Then\nIf b Then\nIf c Then\nIf d Then\nIf e Then\nWait 1;\nEndif\nEndif\n"
        "Endif\nEndif\nEndif\nEndfunc\n");
    EXPECT_EQ(format(deep), QStringLiteral("Func main()\n"
                                           "    If a Then\n"
                                           "        If b Then\n"
                                           "            If c Then\n"
                                           "                If d Then\n"
                                           "                If e Then\n"
                                           "                Wait 1;\n"
                                           "                Endif\n"
                                           "                Endif\n"
                                           "            Endif\n"
                                           "        Endif\n"
                                           "    Endif\n"
                                           "Endfunc\n"));
    const QString open = QStringLiteral("If i == 1 Then\n").repeated(30000);
    const QString formatted = format(open);
    EXPECT_TRUE(formatted.startsWith(QStringLiteral("If i == 1 Then\n    If i == 1 Then\n")));
    EXPECT_LE(formatted.size(), open.size() + 30000 * 16);
}

TEST(ModuleFormat, TheParserGoesOnWithTheFormattedText) {
    CodeParser parser(QStringLiteral("Func sub()\nEndfunc\nFunc main()\nEndfunc\n"), QStringLiteral("T1"),
                      QStringLiteral("M1"));
    const QString formatted = parser.scanCode();
    EXPECT_EQ(formatted, QStringLiteral("Func main()\nEndfunc\nFunc sub()\nEndfunc\n"));
    EXPECT_EQ(parser.codeText(), formatted);
    EXPECT_EQ(parser.findRow(QStringLiteral("Func sub")), QVector<int>{2});
}

// Bookkeeping that does not add up leaves the routines where they are.
TEST(ModuleFormat, MainRoutinesStayWhenTheirBookkeepingIsInconsistent) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Func sub()\nEndfunc\nFunc main()\nEndfunc\nFunc main()\nEndfunc\n",
         "Func sub()\nEndfunc\nFunc main()\nEndfunc\nFunc main()\nEndfunc\n"},
        {"Func sub()\nEndfunc\nFunc main()\nWaitTime 1;\n",
         "Func sub()\nEndfunc\nFunc main()\n    WaitTime 1;\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
    }
}

// A carriage return between "Then" and the next word clears the previous-ended flag: the empty
// branch gets no placeholder on the first pass, only on a second one over the plain newlines.
TEST(ModuleFormat, ACarriageReturnAfterThenKeepsTheEmptyBranchOnce) {
    const QString once = format(QStringLiteral("If a>b Then\r\nEndif\r\n"));
    EXPECT_EQ(once, QStringLiteral("If a>b Then\nEndif\n"));
    EXPECT_EQ(format(once), QStringLiteral("If a>b Then\n    <SMT>\nEndif\n"));
}

// Text outside strings and comments is ASCII; elsewhere multi-byte characters survive.
TEST(ModuleFormat, StringsAndCommentsKeepTheirCharacters) {
    EXPECT_EQ(format(QStringLiteral("Print \"焊接 ok\";\n# 注释\r\n")),
              QStringLiteral("Print \"焊接 ok\";\n# 注释\r\n"));
}

}  // namespace

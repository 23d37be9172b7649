// Runs every case of the golden folder: NAME.rl is a robot-language text, NAME.errors the exact
// lines of its error map in row order (empty for a correct text). A first line starting with
// "#!" may choose the thread ("other" checks in a thread that is not the motion thread), the
// variables ("declared": those of tests/program/checker/casefolder.h) and the entry:
// "conditions", "expressions TYPE" or "operand TYPE [noNumber]" (the editor's checks); the
// module check otherwise. Each case runs over a program folder of its own with the motion
// thread T1 and the other thread T2. A failing case prints a diff of the expected and the
// produced lines.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "program/checker/codeparser.h"
#include "tests/program/checker/casefolder.h"

namespace {

struct GoldenCase {
    QString name;
    QString text;
    QStringList expected;
    QStringList header;
};

QString readUtf8(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

QStringList nonEmptyLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QVector<GoldenCase> loadCases() {
    QVector<GoldenCase> cases;
    const QDir dir(QStringLiteral(CHECKER_GOLDEN_DIR));
    for (const QString& file : dir.entryList({QStringLiteral("*.rl")}, QDir::Files, QDir::Name)) {
        GoldenCase c;
        c.name = file.left(file.size() - 3);
        c.text = readUtf8(dir.filePath(file));
        c.expected = nonEmptyLines(readUtf8(dir.filePath(c.name + QStringLiteral(".errors"))));
        const QString first = c.text.section(QLatin1Char('\n'), 0, 0);
        if (first.startsWith(QLatin1String("#!"))) {
            c.header = first.mid(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        cases.push_back(c);
    }
    return cases;
}

QMap<int, QString> runEntry(CodeParser& parser, const QStringList& header) {
    const QString entry = header.value(0);
    if (entry == QLatin1String("conditions")) {
        return parser.checkConditionLines();
    }
    if (entry == QLatin1String("expressions")) {
        return parser.checkFloatExpressions(header.value(1));
    }
    if (entry == QLatin1String("operand")) {
        return parser.checkPointExpressions(header.value(1), header.value(2) == QLatin1String("noNumber"));
    }
    return parser.checkBlocks();
}

QStringList runCase(const GoldenCase& c) {
    QStringList header = c.header;
    const bool other = header.removeAll(QStringLiteral("other")) > 0;
    const bool declared = header.removeAll(QStringLiteral("declared")) > 0;
    CaseFolder folder(other ? QStringLiteral("T2") : QStringLiteral("T1"), c.name, declared);
    EXPECT_TRUE(folder.valid());
    CodeParser parser(c.text, other ? QStringLiteral("T2") : QStringLiteral("T1"), c.name);
    QStringList produced;
    for (const QString& line : runEntry(parser, header)) {
        produced << line;
    }
    return produced;
}

// A line diff by longest common subsequence: " " kept, "-" expected only, "+" produced only.
QString diff(const QStringList& expected, const QStringList& produced) {
    const int n = expected.size();
    const int m = produced.size();
    QVector<QVector<int>> common(n + 1, QVector<int>(m + 1, 0));
    for (int i = n - 1; i >= 0; --i) {
        for (int j = m - 1; j >= 0; --j) {
            common[i][j] = expected[i] == produced[j] ? common[i + 1][j + 1] + 1
                                                      : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    QString out;
    int i = 0;
    int j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == produced[j]) {
            out += QStringLiteral("  ") + expected[i++] + QLatin1Char('\n');
            ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            out += QStringLiteral("- ") + expected[i++] + QLatin1Char('\n');
        } else {
            out += QStringLiteral("+ ") + produced[j++] + QLatin1Char('\n');
        }
    }
    return out;
}

}  // namespace

TEST(Golden, EveryCaseOfTheFolder) {
    const QVector<GoldenCase> cases = loadCases();
    ASSERT_FALSE(cases.isEmpty()) << "no cases in " << CHECKER_GOLDEN_DIR;
    int failed = 0;
    for (const GoldenCase& c : cases) {
        const QStringList produced = runCase(c);
        if (produced != c.expected) {
            ++failed;
            ADD_FAILURE() << c.name.toStdString() << ".rl (- expected, + produced):\n"
                          << diff(c.expected, produced).toStdString();
        }
    }
    EXPECT_EQ(failed, 0) << "of " << cases.size() << " golden cases";
}

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

#include "tsfile.h"

namespace {

const QString kTsDir = QStringLiteral(TOLVANE_TS_DIR);

// `fileName` refreshed from the tree's sources the way the refresh target does it, in a copy: the
// messages as they would stand, with every text new to the file unfinished.
QVector<TsMessage> refreshedCopy(const QString& fileName) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(fileName);
    if (!dir.isValid() || !QFile::copy(kTsDir + QLatin1Char('/') + fileName, copy)) {
        ADD_FAILURE() << "cannot copy " << fileName.toStdString();
        return {};
    }
    QStringList args{"-silent", "-locations", "none", "-I", QStringLiteral(TOLVANE_SOURCE_ROOT)};
    args << QStringLiteral(TOLVANE_TRANSLATED_DIRS).split(QLatin1Char(','));
    args << "-ts" << copy;
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(TOLVANE_SOURCE_ROOT));
    lupdate.start(QStringLiteral(TOLVANE_LUPDATE), args);
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        ADD_FAILURE() << "lupdate failed: " << lupdate.readAllStandardError().toStdString();
        return {};
    }
    QString error;
    const QVector<TsMessage> messages = readTsFile(copy, &error);
    EXPECT_FALSE(messages.isEmpty()) << error.toStdString();
    return messages;
}

std::string describe(const TsMessage& m) {
    return (m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"')).toStdString();
}

bool isPlainEnglish(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0x7e || (c.unicode() < 0x20 && c != QLatin1Char('\n'))) {
            return false;
        }
    }
    return true;
}

int edgeBlanks(const QString& text, bool leading) {
    int n = 0;
    while (n < text.size() && text.at(leading ? n : text.size() - 1 - n).isSpace()) {
        ++n;
    }
    return n;
}

bool holdsChinese(const QString& text) {
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3400 && u <= 0x4dbf) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xf900 && u <= 0xfaff)) {
            return true;
        }
    }
    return false;
}

bool holdsLatinLetter(const QString& text) {
    for (const QChar c : text) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
            return true;
        }
    }
    return false;
}

QString fullWidthOf(QChar mark) {
    switch (mark.unicode()) {
        case ',':
            return QStringLiteral("\uFF0C");
        case ';':
            return QStringLiteral("\uFF1B");
        case ':':
            return QStringLiteral("\uFF1A");
        case '?':
            return QStringLiteral("\uFF1F");
        case '!':
            return QStringLiteral("\uFF01");
        case '.':
            return QStringLiteral("\u3002");
        default:
            return QString(mark);
    }
}

bool asciiWord(QChar c) {
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
}

bool blank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The ASCII marks , ; : ? ! . of a Chinese text that are not code-like, each with a bit of its
// neighbourhood. Code-like, and so left: a mark between two ASCII letters or digits (12:30, 1,5,
// V2.0.5, a;b), before a placeholder after a letter or digit (%1:%2), a dot right before a letter
// or digit (.json), "://", "::", "!=", a mark after a blank that follows no Chinese character,
// and a run of dots after a blank.
QStringList asciiMarksIn(const QString& text) {
    QStringList found;
    if (!holdsChinese(text)) {
        return found;
    }
    const int n = text.size();
    auto at = [&](int i) { return i >= 0 && i < n ? text.at(i) : QChar(); };
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (!QStringLiteral(",;:?!.").contains(c)) {
            continue;
        }
        QChar prev = at(i - 1);
        if (c == QLatin1Char('.')) {
            int j = i;
            while (j < n && text.at(j) == QLatin1Char('.')) {
                ++j;
            }
            const int run = j - i;
            if (run >= 2) {
                if (run >= 3 && !prev.isNull() && !blank(prev) && prev != QLatin1Char('\n')) {
                    found << text.mid(qMax(0, i - 3), run + 6);
                }
                i = j - 1;
                continue;
            }
        }
        if (blank(prev)) {
            int k = i - 1;
            while (k >= 0 && blank(text.at(k))) {
                --k;
            }
            if (k >= 0 && holdsChinese(QString(text.at(k)))) {
                prev = text.at(k);
            }
        }
        const QChar next = at(i + 1);
        const QChar next2 = at(i + 2);
        const bool codeLike =
            prev.isNull() || blank(prev) || prev == QLatin1Char('\n') ||
            (asciiWord(prev) &&
             (asciiWord(next) || (next == QLatin1Char('%') && (next2.isDigit() || next2 == QLatin1Char('L') ||
                                                               next2 == QLatin1Char('n'))))) ||
            (c == QLatin1Char('!') && next == QLatin1Char('=')) ||
            (c == QLatin1Char(':') &&
             (next == QLatin1Char(':') || next == QLatin1Char('/') || prev == QLatin1Char(':'))) ||
            (c == QLatin1Char('.') && asciiWord(next));
        if (!codeLike) {
            found << text.mid(qMax(0, i - 3), 7);
        }
    }
    return found;
}

// The ASCII brackets of a Chinese text that set off a Chinese aside: a pair opened right after a
// Chinese character or holding one. A bracket of a formula (SM2001+20*(%1-1)) stays ASCII.
QStringList asciiBracketsIn(const QString& text) {
    QStringList found;
    QVector<int> open;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('(')) {
            open << i;
        } else if (text.at(i) == QLatin1Char(')') && !open.isEmpty()) {
            const int start = open.takeLast();
            const bool afterChinese = start > 0 && holdsChinese(QString(text.at(start - 1)));
            if (afterChinese || holdsChinese(text.mid(start + 1, i - start - 1))) {
                found << text.mid(qMax(0, start - 2), i - start + 4);
            }
        }
    }
    return found;
}

}  // namespace

// Chinese texts use full-width punctuation; the English sources keep theirs. The marks of code-like
// pieces (times, numbers, file names, placeholders) stay ASCII.
TEST(TranslationFiles, ChineseTranslationsUseFullWidthPunctuation) {
    struct Case {
        const char* text;
        int marks;
    };
    // The rule itself, on texts of each kind.
    const Case rules[] = {
        {"\u6B64\u7248\u672C.", 1},
        {"\u9519\u8BEF1: \u4E0D\u5B58\u5728", 1},
        {"\u884C\u53F7:%1; %2", 2},
        {"\u52A0\u8F7D...", 1},
        {"\u7248\u672C V2.0.5", 0},
        {"\u65F6\u95F4 12:30", 0},
        {"\u6587\u4EF6 Data.json", 0},
        {"\u503C %1:%2", 0},
        {"\u5730\u5740 http://a", 0},
        {"\u6570\u91CF != 1", 0},
        {"\u6587\u4EF6\uFF0C\u786E\u5B9A\u3002", 0},
        {"plain English, text.", 0},
        {"\u4EE3\u7801 :", 1},
    };
    for (const Case& c : rules) {
        EXPECT_EQ(asciiMarksIn(QString::fromUtf8(c.text)).size(), c.marks) << c.text;
    }
    const Case brackets[] = {
        {"\u9519\u8BEF(\u70E7\u5199Flash)", 1},
        {"\u8D85\u901F(1008)", 1},
        {"WSAStartup(windows)", 0},
        {"SM2001+20*(%1-1)\u4E3AOFF", 0},
        {"\u9519\u8BEF\uFF08\u70E7\u5199\uFF09", 0},
    };
    for (const Case& c : brackets) {
        EXPECT_EQ(asciiBracketsIn(QString::fromUtf8(c.text)).size(), c.marks) << c.text;
    }
    const QVector<TsMessage> messages = readTsFile(kTsDir + QStringLiteral("/Tolvane_zh_CN.ts"));
    ASSERT_FALSE(messages.isEmpty());
    for (const TsMessage& m : messages) {
        if (m.translation.isEmpty()) {
            continue;
        }
        const QStringList marks = asciiMarksIn(m.translation) + asciiBracketsIn(m.translation);
        EXPECT_TRUE(marks.isEmpty()) << describe(m) << " -> \"" << m.translation.toStdString() << "\" at \""
                                     << marks.join(QStringLiteral("\", \"")).toStdString() << '"';
    }
}

TEST(TranslationFiles, EveryTextOfTheTreeHasItsChineseTranslation) {
    const QVector<TsMessage> messages = refreshedCopy(QStringLiteral("Tolvane_zh_CN.ts"));
    int current = 0;
    for (const TsMessage& m : messages) {
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
            continue;  // gone from the sources: the refresh target drops it
        }
        ++current;
        // Resource paths and picture or style-sheet files are never translation sources.
        EXPECT_FALSE(m.source.startsWith(QLatin1String(":/")) || m.source.endsWith(QLatin1String(".svg")) ||
                     m.source.endsWith(QLatin1String(".qss")))
            << describe(m);
        EXPECT_TRUE(m.finished()) << "untranslated " << describe(m)
                                  << " (run the tolvane_lupdate target and translate it)";
    }
    // The catalogues alone hold several hundred texts; a handful means the sources were not read.
    EXPECT_GT(current, 500);
}

TEST(TranslationFiles, EnglishFileTranslatesEveryTextThatIsNotPlainEnglish) {
    int notEnglish = 0;
    for (const TsMessage& m : refreshedCopy(QStringLiteral("Tolvane_en_tr.ts"))) {
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete") ||
            isPlainEnglish(m.source)) {
            continue;
        }
        ++notEnglish;
        EXPECT_TRUE(m.finished()) << describe(m);
        EXPECT_TRUE(isPlainEnglish(m.translation)) << describe(m);
    }
    EXPECT_GE(notEnglish, 1);
}

// A translation keeps what the program and the layout rely on: each "%1", the line breaks, the
// blanks at both ends and a closing punctuation mark of the source.
TEST(TranslationFiles, TranslationsKeepPlaceholdersBreaksAndEdges) {
    for (const QString& name : {QStringLiteral("Tolvane_zh_CN.ts"), QStringLiteral("Tolvane_en_tr.ts")}) {
        const QVector<TsMessage> messages = readTsFile(kTsDir + QLatin1Char('/') + name);
        ASSERT_FALSE(messages.isEmpty()) << name.toStdString();
        for (const TsMessage& m : messages) {
            if (!m.finished()) {
                continue;
            }
            const QString& s = m.source;
            const QString& t = m.translation;
            EXPECT_EQ(t.count(QStringLiteral("%1")), s.count(QStringLiteral("%1"))) << describe(m);
            EXPECT_EQ(t.count(QLatin1Char('\n')), s.count(QLatin1Char('\n'))) << describe(m);
            EXPECT_EQ(edgeBlanks(t, true), edgeBlanks(s, true)) << describe(m);
            EXPECT_EQ(edgeBlanks(t, false), edgeBlanks(s, false)) << describe(m);
            const QString sourceEnd = s.trimmed().right(1);
            // The power page's two captions put their own colon after the unit; the English file
            // gives the labels without theirs, as the page's description has it.
            const bool captionLabel =
                name == QLatin1String("Tolvane_en_tr.ts") &&
                (s == QLatin1String("screen time:") || s == QLatin1String("screen luminance:"));
            if (!captionLabel && !sourceEnd.isEmpty() && QStringLiteral(".;:!?,").contains(sourceEnd)) {
                // A Chinese sentence ends with the full-width form of the same mark.
                const QString end = t.trimmed().right(1);
                // So does a pattern of marks and placeholders only ("%1(%2):" as "%1（%2）："), which
                // the Chinese screen puts after Chinese words.
                const bool chineseSide = holdsChinese(t) || !holdsLatinLetter(t);
                EXPECT_TRUE(end == sourceEnd || (chineseSide && end == fullWidthOf(sourceEnd.at(0))) ||
                            (holdsChinese(t) && sourceEnd == QLatin1String(".") && end == QChar(0x2026)))
                    << describe(m);
            }
        }
    }
}

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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

}  // namespace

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
            if (!sourceEnd.isEmpty() && QStringLiteral(".;:!?,").contains(sourceEnd)) {
                EXPECT_EQ(t.trimmed().right(1), sourceEnd) << describe(m);
            }
        }
    }
}

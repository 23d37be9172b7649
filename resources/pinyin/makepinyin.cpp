// Build-time tool: turns the pinyin dictionary of the Debian package rime-data-pinyin-simp into the
// keyboard's word list. After the "..." line each entry reads "word<TAB>syllables<TAB>weight".
// Kept: words of 1 to 4 ideographs (U+4E00 to U+9FA5) with one a-z syllable per character.
// Written: "word weight.0 0 syllables" per line, ordered by length and then by falling weight
// (ties in the package's order), UTF-16LE with a byte order mark, every line ending in LF.
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

struct Entry {
    QString word;
    qint64 weight;
    QString syllables;
};

bool isIdeograph(QChar c) {
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5;
}

bool isSyllable(const QString& s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= 'a' && c <= 'z'; });
}

bool parseEntry(const QString& line, Entry* entry) {
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 3) {
        return false;
    }
    const QString& word = fields.at(0);
    if (word.isEmpty() || word.size() > 4 || !std::all_of(word.begin(), word.end(), isIdeograph)) {
        return false;
    }
    const QStringList syllables = fields.at(1).split(QLatin1Char(' '));
    if (syllables.size() != word.size() || !std::all_of(syllables.begin(), syllables.end(), isSyllable)) {
        return false;
    }
    bool ok = false;
    const qint64 weight = fields.at(2).toLongLong(&ok);
    if (!ok || weight < 0) {
        return false;
    }
    *entry = Entry{word, weight, fields.at(1)};
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: makepinyin <pinyin_simp.dict.yaml> <out.txt>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "makepinyin: cannot read %s\n", argv[1]);
        return 1;
    }
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    QVector<Entry> entries;
    bool body = false;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (!body) {
            body = line == QLatin1String("...");
            continue;
        }
        Entry entry;
        if (parseEntry(line, &entry)) {
            entries.append(entry);
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.word.size() != b.word.size()) {
            return a.word.size() < b.word.size();
        }
        return a.weight > b.weight;
    });

    QString text;
    text.reserve(entries.size() * 24);
    for (const Entry& e : entries) {
        text += e.word + QLatin1Char(' ') + QString::number(e.weight) + QLatin1String(".0 0 ") + e.syllables +
                QLatin1Char('\n');
    }
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        const ushort u = c.unicode();
        bytes.append(char(u & 0xFF));
        bytes.append(char(u >> 8));
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "makepinyin: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

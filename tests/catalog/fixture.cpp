/*
 * Reads reference texts and cuts them into lines, quoted texts and table cells for the catalogue
 * tests.
 */
#include "fixture.h"

#include <QFile>
#include <QRegularExpression>

QStringList fixtureLines(const QString& fileName) {
    QFile file(QStringLiteral(CATALOG_FIXTURE_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file looks like an empty one, so callers notice it only through their
        // counts.
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // A final newline leaves one empty piece after the split; only that one is dropped, and blank
    // lines further up stay.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QStringList quotedTexts(const QString& text) {
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    QStringList texts;
    auto it = quoted.globalMatch(text);
    while (it.hasNext()) {
        // Group 1 is the text without its quotes; "" gives an empty entry.
        texts.append(it.next().captured(1));
    }
    return texts;
}

QStringList tableCells(const QString& row) {
    QStringList cells = row.split(QLatin1Char('|'));
    // The pipes at both ends leave an empty piece before the first cell and after the last.
    cells.removeFirst();
    cells.removeLast();
    for (QString& cell : cells) {
        cell = cell.trimmed();
    }
    return cells;
}

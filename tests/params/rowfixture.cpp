/*
 * Turns the text of a parameter table into one RobotPara per row, as expected data for tests.
 * readLines() loads the file, and one of three parsers, chosen in fixtureRows() by table name or
 * first line, builds Runs: stretches of consecutive ids that share a group. Field texts go through
 * cells() or unquoted() while parsing, and cellOf() settles at the end whether a field holds one
 * text for the run or one per row. Only the compiled patterns outlive a call. The shape checks
 * along the way throw through fail(), which abandons the whole table.
 */
#include "rowfixture.h"

#include <QFile>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QTextStream>
#include <stdexcept>

namespace {

// A field of a run: one text for all rows or one per row.
using Cells = QStringList;

// The ids first to last, both included; fixtureRows() requires exactly one name for each of them.
struct Run {
    int first = 0;
    int last = 0;
    QString group;
    QStringList names;
    // Each list starts with one empty text, which cellOf() reads as shared by the run, so a field
    // the table leaves out becomes empty in each row. A parser that appends per-row texts has to
    // clear the list first.
    Cells unit{""}, type{""}, def{""}, min{""}, max{""};
    int widget = 0;
    QString key;
    int index = -1;  // -1: not an array
    // Unlike the fields above, the whole list is copied to each row and never split by position.
    QStringList options{""};
};

// Throwing rather than returning a flag means a caller never gets part of a table.
[[noreturn]] void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

QStringList readLines(const QString& table) {
    QFile file(QStringLiteral(PARAMS_FIXTURE_DIR "/%1.md").arg(table));
    // An empty list would parse as a table without rows, so a missing file has to stop here.
    if (!file.open(QIODevice::ReadOnly)) {
        fail("cannot open " + file.fileName());
    }
    QTextStream in(&file);
    // The parsers compare against em and en dashes, so the text must be decoded as UTF-8 whatever
    // the locale of the machine.
    in.setCodec("UTF-8");
    QStringList lines;
    while (!in.atEnd()) {
        lines << in.readLine();
    }
    return lines;
}

// "a", "b" or plain a, b; an em dash or "empty" stands for an empty text.
QStringList cells(QString text) {
    text = text.trimmed();
    // A lone marker gives one empty text, not an empty list, because cellOf() needs at least one
    // entry.
    if (text == QStringLiteral("—") || text == QStringLiteral("empty")) {
        return {""};
    }
    QStringList out;
    if (text.startsWith('"')) {
        if (!text.endsWith('"')) {
            fail("unclosed quote: " + text);
        }
        // Strips the outer quotes and splits at the quote-comma-quote between texts, so a comma
        // inside a text survives: "a, b", "c" gives a, b and c as two texts.
        out = text.mid(1, text.size() - 2).split(QStringLiteral("\", \""));
    } else {
        for (const QString& part : text.split(QStringLiteral(", "))) {
            out << part.trimmed();
        }
    }
    // Markers inside a longer list are blanked in place, keeping the later texts on their own
    // rows.
    for (QString& cell : out) {
        if (cell == QStringLiteral("—") || cell == QStringLiteral("empty")) {
            cell.clear();
        }
    }
    return out;
}

QString unquoted(const QString& text) {
    QString t = text.trimmed();
    if (t.size() >= 2 && (t.startsWith('"') || t.startsWith('`'))) {
        t = t.mid(1, t.size() - 2);
    }
    return t;
}

// "352-357" gives 352 and 357; a single "12" gives 12 for both. The en dash is folded into a
// hyphen first, so both spellings split alike.
void range(QString text, int& first, int& last) {
    text.replace(QChar(0x2013), '-');
    const QStringList parts = text.split('-');
    first = parts.value(0).toInt();
    last = parts.size() > 1 ? parts.value(1).toInt() : first;
}

// "- 352-357 "Group": "a", "b"; unit "mm"; float; defaults 1, 2; min 0; max 1; control 10; `key`[0-5];
// choices ..."
std::vector<Run> commonRuns(const QStringList& lines) {
    // The last group is greedy and the pattern ends in a full stop, so only the final stop is
    // dropped and one inside a value such as 0.5 stays.
    static const QRegularExpression head(QStringLiteral("^- (\\d+(?:-\\d+)?) \"([^\"]*)\": (.*)\\.$"));
    // The index in brackets is optional; for `key`[0-5] the captures are key, 0 and 5.
    static const QRegularExpression keyPattern(QStringLiteral("^`([^`]+)`(?:\\[(\\d+)(?:-(\\d+))?\\])?$"));
    std::vector<Run> runs;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            continue;
        }
        const QRegularExpressionMatch m = head.match(line);
        if (!m.hasMatch()) {
            fail("not a run line: " + line);
        }
        Run run;
        range(m.captured(1), run.first, run.last);
        run.group = m.captured(2);
        // Fields are parted by "; " and the first is the names. The others may come in any order,
        // since each is recognised by its leading word.
        const QStringList parts = m.captured(3).split(QStringLiteral("; "));
        run.names = cells(parts.value(0));
        for (int i = 1; i < parts.size(); ++i) {
            const QString& part = parts[i];
            const QString word = part.section(' ', 0, 0);
            const QString rest = part.section(' ', 1);
            if (word == "unit") {
                run.unit = cells(rest);
            } else if (word == "default" || word == "defaults") {
                run.def = cells(rest);
            } else if (word == "min" || word == "mins") {
                run.min = cells(rest);
            } else if (word == "max" || word == "maxes") {
                run.max = cells(rest);
            } else if (word == "control") {
                run.widget = rest.toInt();
            } else if (word == "choices") {
                run.options = cells(rest);
            } else if (part.startsWith('`')) {
                const QRegularExpressionMatch k = keyPattern.match(part);
                if (!k.hasMatch()) {
                    fail("bad key: " + line);
                }
                run.key = k.captured(1);
                // A key without brackets leaves index at -1, which marks the rows as no array. For
                // a span only its start is kept, as fixtureRows() counts up from there.
                if (k.capturedLength(2) > 0) {
                    run.index = k.captured(2).toInt();
                }
            } else if (rest.isEmpty()) {
                run.type = QStringList(word);
            } else {
                fail("unknown field: " + part);
            }
        }
        runs.push_back(run);
    }
    return runs;
}

// | Rows | Group | Names | Unit | Type | Default | Min | Max | Widget | Register and index |
std::vector<Run> modelTableRuns(const QStringList& lines) {
    static const QRegularExpression keyPattern(QStringLiteral("^`([^`]+)` (\\d+)(?:\u2013(\\d+))?$"));
    std::vector<Run> runs;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            continue;
        }
        QString body = line.trimmed();
        // Drops the outer pipes but keeps the blanks beside them, which is why cells are trimmed
        // later.
        body = body.mid(1, body.size() - 2);
        // Splitting at a pipe with its blanks lets a cell contain a bare pipe. An empty cell needs
        // two blanks between its pipes; with one, two separators share a blank and the count below
        // fails.
        const QStringList c = body.split(QStringLiteral(" | "));
        if (c.size() != 10) {
            fail("not a table row: " + line);
        }
        Run run;
        range(c[0].trimmed(), run.first, run.last);
        run.group = unquoted(c[1]);
        run.names = cells(c[2]);
        run.unit = cells(c[3]);
        run.type = cells(c[4]);
        run.def = cells(c[5]);
        run.min = cells(c[6]);
        run.max = cells(c[7]);
        run.widget = c[8].trimmed().toInt();
        const QString reg = c[9].trimmed();
        // "none" leaves the key empty and index at -1.
        if (reg != "none") {
            const QRegularExpressionMatch k = keyPattern.match(reg);
            if (!k.hasMatch()) {
                fail("bad register: " + line);
            }
            run.key = k.captured(1);
            run.index = k.captured(2).toInt();
        }
        runs.push_back(run);
    }
    return runs;
}

// Splits at each bare pipe, unlike modelTableRuns(), so an empty cell comes back as an empty text;
// the Cartesian table relies on that.
QStringList tableCells(const QString& line) {
    QString body = line.trimmed();
    body = body.mid(1, body.size() - 2);
    QStringList out;
    for (const QString& cell : body.split('|')) {
        out << cell.trimmed();
    }
    return out;
}

// The order table, then tables by kind: link lengths, per-axis groups, Cartesian limits, jog captions.
std::vector<Run> groupTableRuns(const QStringList& lines) {
    // Finds name and value pairs within a sentence: unit "mm", min 0 yields unit as mm and min as
    // 0.
    static const QRegularExpression shared(
        QStringLiteral("(key|type|unit|min|max|widgetType) (\"[^\"]*\"|`[^`]*`|[^ ,:]+)"));
    static const QRegularExpression jogLine(QStringLiteral("^- \"([^\"]+)\" \\((\\d+) rows\\): (.*)\\.$"));
    static const QRegularExpression axisNames(QStringLiteral("named (.*) in this order"));
    struct Order {
        int first, last;
        QString group;
    };
    // The tables by kind are only collected in the first loop and joined to this list in the
    // second, so the result follows the order table wherever the other tables stand.
    std::vector<Order> order;
    QMap<QString, QString> linkShared, cartShared;
    QList<QStringList> linkRows;
    QMap<QString, QStringList> axisRows;
    QMap<QString, QPair<QString, QList<QStringList>>> cartRows;
    QMap<QString, QStringList> jogNames;
    QStringList perAxisNames;
    // Rows do not name their kind, so the last heading seen decides how a row is read. cartGroup
    // likewise carries the group on to the rows below it.
    QString mode, cartGroup;
    auto sharedFields = [](const QString& line, QMap<QString, QString>& into) {
        auto it = shared.globalMatch(line);
        while (it.hasNext()) {
            const auto m = it.next();
            into[m.captured(1)] = unquoted(m.captured(2));
        }
    };
    for (const QString& line : lines) {
        if (line.startsWith("| positions")) {
            mode = "order";
        } else if (line.startsWith("Link lengths.")) {
            mode = "link";
            sharedFields(line, linkShared);
        } else if (line.startsWith("Per-axis groups.")) {
            mode = "axis";
            perAxisNames = cells(axisNames.match(line).captured(1));
        } else if (line.startsWith("Cartesian limits.")) {
            mode = "cart";
            sharedFields(line, cartShared);
        } else if (line.startsWith("- \"")) {
            const auto m = jogLine.match(line);
            jogNames[m.captured(1)] = cells(m.captured(3));
        } else if (line.startsWith("| ") && !line.startsWith("| group") && !line.startsWith("| index")) {
            const QStringList c = tableCells(line);
            if (mode == "order") {
                Order o;
                range(c[0], o.first, o.last);
                o.group = unquoted(c[1]);
                // Ids 10-15 must come with a count of 6; this catches a slip in either column.
                if (o.last - o.first + 1 != c[2].toInt()) {
                    fail("order count: " + line);
                }
                order.push_back(o);
            } else if (mode == "link") {
                linkRows << c;
            } else if (mode == "axis") {
                axisRows[unquoted(c[0])] = c;
            } else if (mode == "cart") {
                // Only the first row of a group fills in group and key; rows with an empty first
                // cell belong to the group above.
                if (!c[0].isEmpty()) {
                    cartGroup = unquoted(c[0]);
                    cartRows[cartGroup].first = unquoted(c[1]);
                }
                // Without the group and key cells, position 0 is the index, then name, unit,
                // default and maximum.
                cartRows[cartGroup].second << c.mid(2);
            }
        }
    }
    std::vector<Run> runs;
    for (const Order& o : order) {
        Run run;
        run.first = o.first;
        run.last = o.last;
        run.group = o.group;
        if (o.group == "LinkLength") {
            // The initial empty text would otherwise stand before the first default and shift them
            // all by one row.
            run.def.clear();
            for (const QStringList& r : linkRows) {
                run.names << unquoted(r[1]);
                run.def << r[2];
            }
            run.unit = QStringList(linkShared["unit"]);
            run.type = QStringList(linkShared["type"]);
            run.min = QStringList(linkShared["min"]);
            run.max = QStringList(linkShared["max"]);
            run.widget = linkShared["widgetType"].toInt();
            run.key = linkShared["key"];
            // The first row's index is the base for the run; value() gives 0 when there are no
            // rows.
            run.index = linkRows.value(0).value(0).toInt();
        } else if (axisRows.contains(o.group)) {
            const QStringList& c = axisRows[o.group];
            run.names = perAxisNames;
            const QString key = unquoted(c[1]);
            run.unit = cells(c[2]);
            run.type = cells(c[3]);
            run.def = cells(c[4]);
            run.min = cells(c[5]);
            run.max = cells(c[6]);
            run.widget = c[7].toInt();
            // "empty" here means no register, so key and index keep their initial values;
            // otherwise the entries count from 0.
            if (key != "empty") {
                run.key = key;
                run.index = 0;
            }
        } else if (cartRows.contains(o.group)) {
            const auto& cart = cartRows[o.group];
            run.unit.clear();
            run.def.clear();
            run.max.clear();
            for (const QStringList& r : cart.second) {
                run.names << unquoted(r[1]);
                run.unit << unquoted(r[2]);
                run.def << r[3];
                run.max << r[4];
            }
            run.type = QStringList(cartShared["type"]);
            run.min = QStringList(cartShared["min"]);
            run.widget = cartShared["widgetType"].toInt();
            run.key = cart.first;
            run.index = cart.second.value(0).value(0).toInt();
        } else if (jogNames.contains(o.group)) {
            // Jog captions have only names and a type; the rest stays at the defaults of Run.
            run.names = jogNames[o.group];
            run.type = QStringList("int16");
        } else {
            fail("no table for group " + o.group);
        }
        runs.push_back(run);
    }
    return runs;
}

QString cellOf(const Cells& cells, int i, const Run& run, const char* field) {
    // One text serves all rows. Any other number must equal the number of names, so six rows take
    // 1 or 6 texts, and 5 throws even for row 0.
    if (cells.size() == 1) {
        return cells[0];
    }
    if (i >= cells.size() || cells.size() != run.names.size()) {
        fail(QStringLiteral("%1 of run %2: %3 texts for %4 rows")
                 .arg(field)
                 .arg(run.first)
                 .arg(cells.size())
                 .arg(run.names.size()));
    }
    return cells[i];
}

}  // namespace

std::vector<RobotPara> fixtureRows(const QString& table) {
    const QStringList lines = readLines(table);
    std::vector<Run> runs;
    if (table == "common") {
        runs = commonRuns(lines);
    } else if (lines.value(0).startsWith("| ")) {
        runs = modelTableRuns(lines);
    } else {
        runs = groupTableRuns(lines);
    }
    std::vector<RobotPara> rows;
    for (const Run& run : runs) {
        // Checked before any row is built, because the loop below counts names and would otherwise
        // give ids past last or leave some out.
        if (run.last - run.first + 1 != run.names.size()) {
            fail(QStringLiteral("run %1 has %2 labels").arg(run.first).arg(run.names.size()));
        }
        for (int i = 0; i < run.names.size(); ++i) {
            RobotPara row;
            row.id = static_cast<qint16>(run.first + i);
            row.group = run.group;
            row.name = run.names[i];
            row.unit = cellOf(run.unit, i, run, "unit");
            row.type = cellOf(run.type, i, run, "type");
            row.defaultValue = cellOf(run.def, i, run, "default");
            row.options = run.options;
            row.minValue = cellOf(run.min, i, run, "min");
            row.maxValue = cellOf(run.max, i, run, "max");
            row.widgetType = static_cast<qint16>(run.widget);
            row.key = run.key;
            row.isArray = run.index >= 0;
            // An array run counts up with the row: ids 352-357 on `key`[0-5] give row 354 the
            // index 2. Rows outside an array get 0, so isArray is what tells them from a first
            // entry.
            row.index = static_cast<qint16>(run.index >= 0 ? run.index + i : 0);
            rows.push_back(row);
        }
    }
    return rows;
}

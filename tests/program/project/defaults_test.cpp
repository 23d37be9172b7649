/*
 * Checks the JSON tables embedded as Qt resources against a text fixture that describes the same
 * tables in short form. The resource side is parsed as it stands, while the fixture side is built
 * line by line, with name ranges expanded and placeholders filled in. The two objects are then
 * compared whole, so an extra variable fails as surely as a missing one. Spot checks on single
 * groups pin some names and counts without relying on the fixture.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "storefixture.h"

namespace {

// EXPECT does not stop the test: after a failed open or parse the caller still gets an object, an
// empty one, and the comparison goes on.
QJsonObject resourceObject(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << path.toStdString();
    return doc.object();
}

// The names of a fixture name cell: "X{12..13}o" stands for X14 and X15, "User{0..2}" for
// User0 to User2; each with its number.
QList<QPair<QString, int>> expandNames(const QString& cell) {
    static const QRegularExpression range(QStringLiteral("^(\\w+)\\{(\\d+)\\.\\.(\\d+)\\}(o?)$"));
    const QRegularExpressionMatch m = range.match(cell);
    if (!m.hasMatch()) {
        // Without a range the number is read from the first digit on, so "T7" gives 7; a name
        // without digits gives 0, because toInt fails.
        return {{cell, cell.mid(cell.indexOf(QRegularExpression("\\d"))).toInt()}};
    }
    QList<QPair<QString, int>> names;
    for (int n = m.captured(2).toInt(); n <= m.captured(3).toInt(); ++n) {
        // The "o" changes only how the name is written: "X{8..9}o" gives "X10" with 8 and "X11"
        // with 9.
        names << qMakePair(m.captured(1) + QString::number(n, m.captured(4).isEmpty() ? 10 : 8), n);
    }
    return names;
}

// {"data": the Data.json default, "io": the IOData.json default} as the fixture describes them.
QMap<QString, QJsonObject> fixtureTables() {
    QFile file(QStringLiteral(PROJECT_FIXTURE_DIR "/defaults.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QJsonObject> tables;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#')) {
            continue;
        }
        QStringList cells = line.split('|');
        for (QString& cell : cells) {
            cell = cell.trimmed();
        }
        QJsonObject& table = tables[cells[0]];
        // value() returns a copy, so the type is extended here and put back below; several lines
        // for one type add up.
        QJsonObject type = table.value(cells[1]).toObject();
        // A "-" adds no variables, but the insert below still records the type as an empty object.
        if (cells[2] != QLatin1String("-")) {
            for (const auto& [name, number] : expandNames(cells[3])) {
                QJsonArray element;
                for (QString text : cells[4].split(',')) {
                    // "$name" has to go first: "$n" is its beginning, and the other order would
                    // turn "$name" into "17ame" for number 17.
                    text.replace(QLatin1String("$name"), name)
                        .replace(QLatin1String("$n"), QString::number(number));
                    element.append(text);
                }
                type.insert(name, QJsonObject{{"Attribute", QJsonArray{cells[2]}},
                                              {"Dim", QJsonArray{"0", "0", "0"}},
                                              {"Value", QJsonArray{element}}});
            }
        }
        table.insert(cells[1], type);
    }
    return tables;
}

TEST(EmbeddedDefaults, VariableTablesHoldExactlyTheFactoryVariables) {
    const QMap<QString, QJsonObject> expected = fixtureTables();
    const QJsonObject data = resourceObject(":/config/dataDefault.json");
    const QJsonObject io = resourceObject(":/config/IODefault.json");
    EXPECT_EQ(data, expected.value("data"));
    EXPECT_EQ(io, expected.value("io"));

    // Spot checks of the expansion itself: octal I/O names, numbered user frames.
    EXPECT_TRUE(io.value("DI").toObject().contains("X15"));
    EXPECT_FALSE(io.value("DI").toObject().contains("X8"));
    EXPECT_EQ(io.value("DO").toObject().keys().size(), 16);
    EXPECT_EQ(io.value("TPDI").toObject().keys().size(), 21);
    EXPECT_EQ(data.value("User").toObject().value("User17").toObject().value("Value").toArray().at(0),
              QJsonValue(QJsonArray{"17"}));
    EXPECT_EQ(data.value("Tool").toObject().keys().size(), 20);
}

TEST(EmbeddedDefaults, ThreadTableIsAnEmptyThreadInfo) {
    EXPECT_EQ(resourceObject(":/config/proConfig.json"), (QJsonObject{{"ThreadInfo", QJsonObject()}}));
}

}  // namespace

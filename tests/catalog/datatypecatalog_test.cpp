/*
 * Compares the built data type table with a reference table kept as text. referenceTypes parses
 * the rows into lists of cells per type, fieldCells turns a built field into the same list form,
 * and the first test compares the two cell by cell. The other tests pin the order of the names and
 * the exact matching of a lookup. The fixture builds the table before each test, so the tests do
 * not depend on each other.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "catalog/datatypecatalog.h"
#include "fixture.h"

namespace {

// The reference table: one row per member, "| Type | index | member | label | ... |".
QMap<QString, QVector<QStringList>> referenceTypes() {
    QMap<QString, QVector<QStringList>> types;
    for (const QString& line : fixtureLines(QStringLiteral("datatypes.md"))) {
        const QStringList cells = tableCells(line);
        // A data row has ten cells: the type name and the nine that fieldCells produces. The
        // heading row and the dashed rule below it are dropped here, as is a row of another width.
        if (cells.size() != 10 || cells[0] == QLatin1String("Type") ||
            cells[0].startsWith(QLatin1Char('-'))) {
            continue;
        }
        // Without the type name, cell 0 is the index. Rows are appended in file order, so a
        // member's place in the list should equal that index.
        types[cells[0]].append(cells.mid(1));
    }
    return types;
}

QStringList fieldCells(const DataTypeField& f) {
    // The order has to follow the reference columns, because the lists are compared position by
    // position.
    return {QString::number(f.index), f.member,  f.label,   f.unit,       f.value,
            f.defaultValue,           f.minimum, f.maximum, f.elementType};
}

class DataTypeCatalog : public ::testing::Test {
protected:
    void SetUp() override { buildDataTypeTable(); }
};

}  // namespace

TEST_F(DataTypeCatalog, MatchesTheReferenceTableCellByCell) {
    buildDataTypeTable();  // a second build replaces, never duplicates
    const auto reference = referenceTypes();
    ASSERT_EQ(reference.size(), 19);
    // QMap hands out its keys sorted, so this checks the order of the names as well as the set.
    EXPECT_EQ(dataTypeNames(), reference.keys());

    int members = 0;
    for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
        const QVector<DataTypeField> fields = dataTypeFields(it.key());
        // Stops the test on a length mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(fields.size(), it->size()) << it.key().toStdString();
        for (int i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].index, i) << it.key().toStdString();
            EXPECT_EQ(fieldCells(fields[i]), it->at(i))
                << it.key().toStdString() << " member " << i << ": "
                << fieldCells(fields[i]).join(QLatin1Char('|')).toStdString();
        }
        members += fields.size();
    }
    EXPECT_EQ(members, 95);
}

TEST_F(DataTypeCatalog, NamesComeInCodeUnitOrder) {
    // Capitals sort before small letters, so "TPDI" precedes "Tool": the second characters are 'P'
    // (0x50) and 'o' (0x6F).
    const QStringList expected = {"Arch",     "Bool",      "DI",         "DO",       "Float",
                                  "Int",      "Points",    "ProcessOut", "Seamdata", "SignalGi",
                                  "SignalGo", "Speed",     "String",     "TPDI",     "Tool",
                                  "User",     "Weavedata", "Welddata",   "Zone"};
    EXPECT_EQ(dataTypeNames(), expected);
}

TEST_F(DataTypeCatalog, LookupIsExact) {
    struct Case {
        const char* name;
        QString typeName;
        int members;
    };
    // A name that does not match in case and length yields an empty list, hence the counts of 0.
    const Case cases[] = {
        {"points type", "Points", 18},
        {"lower case", "points", 0},
        {"trailing blank", "Points ", 0},
        {"empty name", "", 0},
        {"unknown", "Pose", 0},
        {"string type", "String", 1},
        {"process output", "ProcessOut", 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dataTypeFields(c.typeName).size(), c.members) << c.name;
    }
    for (const char* single : {"DI", "DO", "TPDI", "Bool", "Int", "Float", "String"}) {
        const auto fields = dataTypeFields(QString::fromLatin1(single));
        ASSERT_EQ(fields.size(), 1) << single;
        EXPECT_EQ(fields[0].member, QStringLiteral("value")) << single;
    }
}

/*
 * Pins down the natural order that sortNameList() and sortRowsByColumn() give to names and table
 * rows. Both sort in place, so each case works on a list of its own and compares the whole order
 * or its ends.
 */
#include <gtest/gtest.h>

#include "program/model/programdatamodel.h"
#include "storefixture.h"

namespace {

struct SortRow {
    const char* name;
    QStringList input;
    bool ascending;
    QStringList expected;
};

TEST(NaturalOrder, NamesSortByNumberValueWithoutCaseAndKeepExtendedIoLast) {
    // Names with an underscore, such as X1_0, go behind the plain ones only when the sorted list
    // starts with X0 or Y0. Otherwise they sort by their first number: X1_0, X2, X10.
    const SortRow rows[] = {
        {"digits by value, case ignored", {"P10", "p2", "P1"}, true, {"P1", "p2", "P10"}},
        {"descending", {"P10", "p2", "P1"}, false, {"P10", "p2", "P1"}},
        {"folder names", {"T10", "T2", "T1"}, true, {"T1", "T2", "T10"}},
        {"extended inputs last", {"X1_0", "X10", "X0", "X2"}, true, {"X0", "X2", "X10", "X1_0"}},
        {"extended outputs last", {"Y2_1", "Y1", "Y0", "Y2_0"}, true, {"Y0", "Y1", "Y2_0", "Y2_1"}},
        {"descending does not start with X0",
         {"X1_0", "X10", "X0", "X2"},
         false,
         {"X10", "X2", "X1_0", "X0"}},
        {"no split without X0 first", {"X1_0", "X10", "X2"}, true, {"X1_0", "X2", "X10"}},
        {"punctuation counts", {"a_b", "ab", "a.b"}, true, {"a_b", "a.b", "ab"}},
        {"texts equal but for case keep their order", {"p1", "A1", "P1"}, true, {"A1", "p1", "P1"}},
        {"also the other way round", {"P1", "A1", "p1"}, true, {"A1", "P1", "p1"}},
        {"and descending", {"p1", "A1", "P1"}, false, {"p1", "P1", "A1"}},
        {"one name", {"P1"}, true, {"P1"}},
        {"empty", {}, true, {}},
    };
    for (const SortRow& row : rows) {
        QStringList names = row.input;
        ProgramDataModel::sortNameList(names, row.ascending);
        EXPECT_EQ(names, row.expected) << row.name;
    }
}

TEST(NaturalOrder, RowsSortByOneColumn) {
    // Column 1 decides and the rows move whole: X0, x2, X10, then X1_0 at the end, which gives c,
    // d, b, a.
    QList<QStringList> rows = {{"a", "X1_0"}, {"b", "X10"}, {"c", "X0"}, {"d", "x2"}};
    ProgramDataModel::sortRowsByColumn(rows, 1, true);
    QStringList order;
    for (const QStringList& row : rows) {
        order << row.first();
    }
    EXPECT_EQ(order, QStringList({"c", "d", "b", "a"}));

    // A column past a row's end reads as empty text.
    QList<QStringList> ragged = {{"b", "2"}, {"a"}, {"c", "10"}};
    // Downwards the values are 10, 2 and empty, so the short row "a" comes last.
    ProgramDataModel::sortRowsByColumn(ragged, 1, false);
    EXPECT_EQ(ragged.first(), QStringList({"c", "10"}));
    EXPECT_EQ(ragged.last(), QStringList({"a"}));
}

}  // namespace

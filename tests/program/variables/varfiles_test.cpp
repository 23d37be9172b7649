/*
 * Checks how the program-data model creates, loads, changes and reads its two JSON variable
 * tables: a Data.json inside each project folder and one IOData.json beside those folders. The
 * fixture opens a project in a temporary folder but loads no tables, so a test can first put a
 * file of its own, or an obstacle, in place and then call loadVarFiles. After that, checks go
 * through the model by file index, 0 for Data.json and 1 for IOData.json, or compare the bytes on
 * disk. The expected contents and counts lean on the default tables in the resources, so a change
 * to those defaults can change results here.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "varfixture.h"

namespace {

using VarFilesTest = VarFixture;

TEST_F(VarFilesTest, OpeningCreatesDataJsonAndOneSharedIoTable) {
    ASSERT_TRUE(model_->loadVarFiles());
    // The bytes are compared, so a new table has to be an exact copy of its default; the same
    // content with other spacing or key order would fail.
    EXPECT_EQ(readFile(root() + "/project1/Data.json"), readFile(":/config/dataDefault.json"));
    EXPECT_EQ(readFile(root() + "/IOData.json"), readFile(":/config/IODefault.json"));
    EXPECT_FALSE(QFileInfo::exists(root() + "/project1/IOData.json"));

    // A change of the I/O table is seen from another project: there is one file.
    ASSERT_TRUE(model_->setValues({"DI", "X6"}, {"Attribute"}, {QVariant(QVariantList{"0"})}, 1));
    // Switching project replaces the store and the configuration, but model_ stays the same
    // object. The second loadVarFiles therefore has to work on a model that already holds the
    // tables of project1.
    QDir().mkpath(root() + "/project2");
    openStore("project2");
    ASSERT_TRUE(model_->loadVarFiles());
    EXPECT_TRUE(QFileInfo(root() + "/project2/Data.json").isFile());
    EXPECT_EQ(model_->getJsonValue({"DI", "X6", "Attribute"}, 1).toList(), QVariantList({"0"}));
    EXPECT_FALSE(model_->getJsonValue({"DI", "X6", "Dim"}, 1).isValid());  // holds exactly the members given
    // X7 was not written, so it keeps its default members: setValues replaced the entry X6 and not
    // the whole DI group.
    EXPECT_TRUE(model_->getJsonValue({"DI", "X7", "Dim"}, 1).isValid());
}

TEST_F(VarFilesTest, AVariableTableThatCannotBeOpenedLeavesTheIoTableAlone) {
    // The result of remove is ignored because the file may not exist yet. The mkpath below has to
    // succeed, though, or the load would simply create the table and the test would prove nothing.
    QFile::remove(root() + "/project1/Data.json");
    ASSERT_TRUE(QDir().mkpath(root() + "/project1/Data.json"));  // a folder where the file should be
    EXPECT_FALSE(model_->loadVarFiles());
    // The failure has to come before the I/O table is created, so a refused load leaves no
    // half-made set of files behind.
    EXPECT_FALSE(QFileInfo::exists(root() + "/IOData.json"));
}

TEST_F(VarFilesTest, OnlyFileIndexesZeroAndOneAreFiles) {
    ASSERT_TRUE(model_->loadVarFiles());
    EXPECT_TRUE(model_->getJsonValue({"Bool", "true"}, 0).isValid());
    EXPECT_TRUE(model_->getJsonValue({"TPDI", "TPDI1"}, 1).isValid());
    EXPECT_FALSE(model_->getJsonValue({"Bool", "true"}, 2).isValid());
    EXPECT_FALSE(model_->getJsonValue({"Bool", "true"}, -1).isValid());
    // Kept to show that the two refused writes below leave the file byte for byte as it was.
    const QByteArray before = readFile(root() + "/project1/Data.json");
    EXPECT_FALSE(model_->setValues({"Int", "n1"}, {"Dim"}, {QVariant(QVariantList{"0", "0", "0"})}, 2));
    // Index 0 is valid here, but two member names come with one value. Names and values are paired
    // by position, so unequal counts refuse the whole write, including the Dim that does have a
    // value.
    EXPECT_FALSE(
        model_->setValues({"Int", "n1"}, {"Dim", "Value"}, {QVariant(QVariantList{"0", "0", "0"})}, 0));
    EXPECT_EQ(readFile(root() + "/project1/Data.json"), before);
    EXPECT_TRUE(model_->setValues({"Int", "n1"}, {"Dim"}, {QVariant(QVariantList{"0", "0", "0"})}, 0));
    EXPECT_NE(readFile(root() + "/project1/Data.json"), before);  // saved at once
}

TEST_F(VarFilesTest, VariablesOfATypeComeFromItsFile) {
    // A type left as "" by a rewrite from the controller holds no variables.
    QDir().mkpath(root() + "/project1");
    // Opening for writing creates a file but not its folder, hence the mkpath before it.
    QFile data(root() + "/project1/Data.json");
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    // The replacement works on the exact text of the default table. If its spacing changed,
    // nothing would be replaced, Weavedata would stay a map and the last check of this test would
    // fail.
    data.write(readFile(":/config/dataDefault.json").replace("\"Weavedata\": {}", "\"Weavedata\": \"\""));
    data.close();
    ASSERT_TRUE(model_->loadVarFiles());
    // Tool is counted from Data.json and DO from IOData.json with no file index given: the type
    // alone selects the table.
    EXPECT_EQ(model_->getVarsOfType("Tool").toMap().size(), 20);
    EXPECT_EQ(model_->getVarsOfType("DO").toMap().size(), 16);
    EXPECT_TRUE(model_->getVarsOfType("Float").toMap().isEmpty());
    // A known type without variables gives a valid, empty map, while an empty or unknown type name
    // gives an invalid variant. Callers can tell the two apart with isValid.
    EXPECT_FALSE(model_->getVarsOfType(QString()).isValid());
    EXPECT_FALSE(model_->getVarsOfType("NoType").isValid());
    const QVariant weave = model_->getVarsOfType("Weavedata");
    EXPECT_TRUE(weave.isValid());
    // The "" is handed on as it stands, so a valid result is not necessarily a map.
    EXPECT_NE(weave.type(), QVariant::Map);
}

TEST_F(VarFilesTest, TypeTableAndDefaultInitialValues) {
    struct Row {
        const char* type;
        int code;
        int file;
    };
    // The codes have gaps: 3 and 8 to 10 belong to none of these types. An unknown name gets code
    // 0 and file 0, the same entry as Int, so the entry alone does not show that a type is
    // unknown.
    const Row rows[] = {{"Int", 0, 0},         {"Float", 1, 0},     {"Bool", 2, 0},       {"Speed", 4, 0},
                        {"Zone", 5, 0},        {"Tool", 6, 0},      {"Points", 7, 0},     {"DO", 11, 1},
                        {"DI", 12, 1},         {"Arch", 13, 0},     {"TPDI", 14, 1},      {"User", 15, 0},
                        {"Seamdata", 16, 0},   {"Welddata", 17, 0}, {"Weavedata", 18, 0}, {"String", 19, 0},
                        {"ProcessOut", 20, 0}, {"SignalGo", 21, 0}, {"SignalGi", 22, 0},  {"Unknown", 0, 0}};
    for (const Row& row : rows) {
        const VarTypeEntry entry = model_->varTypeEntry(row.type);
        EXPECT_EQ(entry.code, row.code) << row.type;
        EXPECT_EQ(entry.file, row.file) << row.type;
    }
    EXPECT_EQ(model_->getDefaultInitValue("SignalGo").toList(),
              QVariantList({"10000", "10001", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(model_->getDefaultInitValue("ProcessOut").toList(),
              QVariantList({"1", "0", "0", "0", "0", "1"}));
    // For an unknown type the two lookups differ: this one gives the text "0", the next one
    // nothing that converts to a filled list.
    EXPECT_EQ(model_->getDefaultInitValue("NoType"), QVariant(QStringLiteral("0")));
    EXPECT_EQ(model_->typeDefaultInitValue("NoType").toList(), QVariantList());
}

// A compile reads each variable's record straight from its file; whatever shape an entry has in a
// hand-edited file, the record is the one its converted map gives.
TEST_F(VarFilesTest, VariableRecordsAreTheOnesTheirEntriesGive) {
    QDir().mkpath(root() + "/project1");
    QFile data(root() + "/project1/Data.json");
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    // Besides the regular "plain", the entries hold numbers or single texts where lists of texts
    // are usual, objects, nulls, empty lists, missing members, member names in another case, an
    // entry that is no object and one with an empty name.
    data.write(R"({"Int": {
        "plain": {"Attribute": ["1"], "Dim": ["2", "0", "0"], "Value": [["5"], ["6"]]},
        "numbers": {"Attribute": [2.7, 1], "Dim": [3, 0.5, true], "Value": [[1, 2.5, false, null]]},
        "texts": {"Attribute": "1", "Dim": "3", "Value": "7"},
        "shapes": {"Attribute": {"a": 1}, "Dim": [["1"], {"b": 2}, null, "4"], "Value": {"c": [1]}},
        "emptyLists": {"Attribute": [], "Dim": [], "Value": []},
        "nulls": {"Attribute": null, "Dim": null, "Value": null},
        "partial": {"Value": [["9"]], "other": [1, 2, 3]},
        "caseOnly": {"attribute": ["4"], "dim": ["1"], "value": [["1"]]},
        "textAttribute": {"Attribute": [" 3", "x"], "Dim": ["0", "0", "0"]},
        "notAnObject": [1, 2],
        "": {"Attribute": ["5"]}
    }, "Bool": "", "Points": {"P": {"Attribute": ["1"], "Dim": ["0", "0", "0"], "Value": [["1", "2"]]}}})");
    data.close();
    ASSERT_TRUE(model_->loadVarFiles());

    const struct {
        const char* name;
        const char* type;
    } cases[] = {{"plain", "Int"},       {"numbers", "Int"},    {"texts", "Int"},
                 {"shapes", "Int"},      {"emptyLists", "Int"}, {"nulls", "Int"},
                 {"partial", "Int"},     {"caseOnly", "Int"},   {"textAttribute", "Int"},
                 {"notAnObject", "Int"}, {"plain[2]", "Int"},   {"[1]", "Int"},
                 {"missing", "Int"},     {"plain", "Bool"},     {"plain", "NoType"},
                 {"P", "Points"},        {"X6", "DI"}};
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const QString type = QString::fromLatin1(c.type);
        VarInfo expected;
        // The expected record takes the longer way, through the converted map. The name is cut at
        // the first bracket, so "plain[2]" looks up "plain" and "[1]" looks up the empty name.
        ProgramDataModel::readVarAttributes(
            model_->getVarValue(name.section(QLatin1Char('['), 0, 0), type).toMap(), expected);
        const VarInfo record = model_->makeVarRecord(name, type);
        // The record keeps the name as asked for, index part included, although the entry is found
        // without it.
        EXPECT_EQ(record.name, name);
        EXPECT_EQ(record.type, type);
        EXPECT_EQ(record.attribute, expected.attribute) << c.name;
        EXPECT_EQ(record.dims, expected.dims) << c.name;
        EXPECT_EQ(record.value, expected.value) << c.name;
        // Comparing two variants may convert one of them first, so equal values alone would not
        // show that both ways give the same stored type.
        EXPECT_EQ(record.value.userType(), expected.value.userType()) << c.name;
    }
    // The table compares more than defaults: these read what their entries hold.
    EXPECT_EQ(model_->makeVarRecord("numbers", "Int").attribute, 3);  // 2.7 rounded
    // A single text becomes a list of one and is not padded to three dimensions.
    EXPECT_EQ(model_->makeVarRecord("texts", "Int").dims, QStringList{"3"});
    EXPECT_EQ(model_->makeVarRecord("plain", "Int").dims, (QStringList{"2", "0", "0"}));
    EXPECT_EQ(model_->makeVarRecord("X6", "DI").value.toList().size(), 1);
}

}  // namespace

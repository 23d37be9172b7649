#include <gtest/gtest.h>

#include <QFileInfo>

#include "varfixture.h"

namespace {

using VarFilesTest = VarFixture;

TEST_F(VarFilesTest, OpeningCreatesDataJsonAndOneSharedIoTable) {
    ASSERT_TRUE(model_->loadVarFiles());
    EXPECT_EQ(readFile(root() + "/project1/Data.json"), readFile(":/config/dataDefault.json"));
    EXPECT_EQ(readFile(root() + "/IOData.json"), readFile(":/config/IODefault.json"));
    EXPECT_FALSE(QFileInfo::exists(root() + "/project1/IOData.json"));

    // A change of the I/O table is seen from another project: there is one file.
    ASSERT_TRUE(model_->setValues({"DI", "X6"}, {"Attribute"}, {QVariant(QVariantList{"0"})}, 1));
    QDir().mkpath(root() + "/project2");
    openStore("project2");
    ASSERT_TRUE(model_->loadVarFiles());
    EXPECT_TRUE(QFileInfo(root() + "/project2/Data.json").isFile());
    EXPECT_EQ(model_->getJsonValue({"DI", "X6", "Attribute"}, 1).toList(), QVariantList({"0"}));
    EXPECT_FALSE(model_->getJsonValue({"DI", "X6", "Dim"}, 1).isValid());  // holds exactly the members given
    EXPECT_TRUE(model_->getJsonValue({"DI", "X7", "Dim"}, 1).isValid());
}

TEST_F(VarFilesTest, AVariableTableThatCannotBeOpenedLeavesTheIoTableAlone) {
    QFile::remove(root() + "/project1/Data.json");
    ASSERT_TRUE(QDir().mkpath(root() + "/project1/Data.json"));  // a folder where the file should be
    EXPECT_FALSE(model_->loadVarFiles());
    EXPECT_FALSE(QFileInfo::exists(root() + "/IOData.json"));
}

TEST_F(VarFilesTest, OnlyFileIndexesZeroAndOneAreFiles) {
    ASSERT_TRUE(model_->loadVarFiles());
    EXPECT_TRUE(model_->getJsonValue({"Bool", "true"}, 0).isValid());
    EXPECT_TRUE(model_->getJsonValue({"TPDI", "TPDI1"}, 1).isValid());
    EXPECT_FALSE(model_->getJsonValue({"Bool", "true"}, 2).isValid());
    EXPECT_FALSE(model_->getJsonValue({"Bool", "true"}, -1).isValid());
    const QByteArray before = readFile(root() + "/project1/Data.json");
    EXPECT_FALSE(model_->setValues({"Int", "n1"}, {"Dim"}, {QVariant(QVariantList{"0", "0", "0"})}, 2));
    EXPECT_FALSE(model_->setValues({"Int", "n1"}, {"Dim", "Value"}, {QVariant(QVariantList{"0", "0", "0"})}, 0));
    EXPECT_EQ(readFile(root() + "/project1/Data.json"), before);
    EXPECT_TRUE(model_->setValues({"Int", "n1"}, {"Dim"}, {QVariant(QVariantList{"0", "0", "0"})}, 0));
    EXPECT_NE(readFile(root() + "/project1/Data.json"), before);  // saved at once
}

TEST_F(VarFilesTest, VariablesOfATypeComeFromItsFile) {
    // A type left as "" by a rewrite from the controller holds no variables.
    QDir().mkpath(root() + "/project1");
    QFile data(root() + "/project1/Data.json");
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write(readFile(":/config/dataDefault.json").replace("\"Weavedata\": {}", "\"Weavedata\": \"\""));
    data.close();
    ASSERT_TRUE(model_->loadVarFiles());
    EXPECT_EQ(model_->getVarsOfType("Tool").toMap().size(), 20);
    EXPECT_EQ(model_->getVarsOfType("DO").toMap().size(), 16);
    EXPECT_TRUE(model_->getVarsOfType("Float").toMap().isEmpty());
    EXPECT_FALSE(model_->getVarsOfType(QString()).isValid());
    EXPECT_FALSE(model_->getVarsOfType("NoType").isValid());
    const QVariant weave = model_->getVarsOfType("Weavedata");
    EXPECT_TRUE(weave.isValid());
    EXPECT_NE(weave.type(), QVariant::Map);
}

TEST_F(VarFilesTest, TypeTableAndDefaultInitialValues) {
    struct Row {
        const char* type;
        int code;
        int file;
    };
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
    EXPECT_EQ(model_->getDefaultInitValue("NoType"), QVariant(QStringLiteral("0")));
    EXPECT_EQ(model_->typeDefaultInitValue("NoType").toList(), QVariantList());
}

}  // namespace

// Creating, changing and deleting variables, initial values of elements, and free names.
#include <gtest/gtest.h>

#include "../image/fixture.h"
#include "varfixture.h"

namespace {

// One emission of ProgramVariableOperation. The enum is kept as an int to compare it with plain
// numbers; the tests below see 2 for creating, 0 for changing, 1 for deleting and 3 for deleting
// with the notice flag clear.
struct Announcement {
    int operation;
    QString type, name;
};

// Records the tips and the change signals of the model, so that a test can check what was
// announced as well as what was stored.
class VarChangesTest : public FreshModelFixture {
protected:
    void SetUp() override {
        FreshModelFixture::SetUp();
        // The sink is static and holds this, so it outlives the fixture unless it is taken out
        // again.
        RobotRaskModel::setTipSink([this](int, const QString&, const QString& text, const QString&,
                                          const QString&) { tips_ << text; });
        // The model is both sender and context object, so the connection ends with the model.
        QObject::connect(model_, &ProgramDataModel::ProgramVariableOperation, model_,
                         [this](ProgramVariable operation, const QString& type, const QString& name) {
                             announced_.push_back({static_cast<int>(operation), type, name});
                         });
    }
    void TearDown() override {
        // Taken out while the fixture still exists; a later tip would otherwise write to a
        // destroyed tips_.
        RobotRaskModel::setTipSink({});
        FreshModelFixture::TearDown();
    }
    // Unused dimensions are "0": dims("3", "4") gives {"3", "4", "0"}, and dims("0") describes a
    // single variable.
    static QStringList dims(const char* a, const char* b = "0", const char* c = "0") { return {a, b, c}; }

    QStringList tips_;
    std::vector<Announcement> announced_;
};

TEST_F(VarChangesTest, InsertCreatesAndChangesThroughTheNameRegistry) {
    ASSERT_TRUE(model_->insertVariable("Float", "f1", 1, dims("0"), elements({{"1.5"}}), true));
    // The attribute goes in as the number 1 and is stored as a list holding the text "1".
    EXPECT_EQ(model_->getJsonValue({"Float", "f1"}, 0).toMap(),
              QVariantMap({{"Attribute", QVariantList{"1"}},
                           {"Dim", QVariantList{"0", "0", "0"}},
                           {"Value", QVariantList{QVariantList{"1.5"}}}}));
    EXPECT_TRUE(readFile(dataJson()).contains("\"f1\"")) << "saved at once";
    EXPECT_TRUE(model_->globalNames().contains("f1"));
    EXPECT_EQ(model_->getVarNames("Float", 0), QStringList({"f1"}));
    EXPECT_TRUE(model_->varUseTypeModel().usedVarType().value().contains("Float"));
    ASSERT_EQ(announced_.size(), 1u);
    EXPECT_EQ(announced_[0].operation, 2);
    EXPECT_EQ(announced_[0].name, "f1");

    // With isNew false the registered name is required instead of refused, and the stored value is
    // replaced.
    ASSERT_TRUE(model_->insertVariable("Float", "f1", 0, dims("0"), elements({{"2"}}), false));
    EXPECT_EQ(model_->getJsonValue({"Float", "f1", "Value"}, 0).toList(), QVariantList({QVariantList{"2"}}));
    ASSERT_EQ(announced_.size(), 2u);
    EXPECT_EQ(announced_[1].operation, 0);

    // An I/O variable lives in IOData.json and its type is not tracked as used.
    ASSERT_TRUE(model_->insertVariable("DI", "X1_0", 1, dims("0"), elements({{"0", "in", "0", "0"}}), true));
    // The last argument of getJsonValue chooses the file: 1 is IOData.json, 0 is Data.json.
    EXPECT_TRUE(model_->getJsonValue({"DI", "X1_0"}, 1).isValid());
    EXPECT_FALSE(model_->getJsonValue({"DI", "X1_0"}, 0).isValid());
    EXPECT_FALSE(model_->varUseTypeModel().usedVarType().value().contains("DI"));
}

TEST_F(VarChangesTest, RefusedInsertsLeaveEverythingAlone) {
    // Taken before the first attempt and compared after each case, so a refusal that leaves a
    // partial write or a registered name behind is caught.
    const QByteArray data = readFile(dataJson());
    const QSet<QString> names = model_->globalNames();
    struct Case {
        const char* what;
        const char* type;
        const char* name;
        QVariant value;
        bool isNew;
    };
    // The cases fail on the name, on the missing registration and on the value. The value of w1
    // has the nine texts of a Weavedata and is refused for its content, that of w2 has one text
    // too many.
    const Case cases[] = {
        {"a name beginning with main", "Int", "mainCount", elements({{"1"}}), true},
        {"a change of an unregistered name", "Int", "n9", elements({{"1"}}), false},
        {"a refused value", "Weavedata", "w1", elements({{"4", "0", "5", "4", "0", "0", "0", "0", "0"}}),
         true},
        {"a value of ten texts", "Weavedata", "w2",
         elements({{"1", "0", "10", "4", "0", "1", "1", "1", "0", "0"}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(model_->insertVariable(c.type, c.name, 1, dims("0"), c.value, c.isNew));
        EXPECT_EQ(readFile(dataJson()), data);
        EXPECT_EQ(model_->globalNames(), names);
        EXPECT_TRUE(model_->getVarNames(c.type, 0).isEmpty());
    }
    // Four refusals, but a single tip: most of them are told by the return value alone.
    EXPECT_EQ(tips_, QStringList({"Arc swing parameter detection failed!"}));
    EXPECT_TRUE(announced_.empty());

    // An unknown type writes nothing, but the new name stays registered.
    EXPECT_FALSE(model_->insertVariable("NoType", "odd", 1, dims("0"), elements({{"1"}}), true));
    EXPECT_EQ(readFile(dataJson()), data);
    EXPECT_TRUE(model_->globalNames().contains("odd"));
}

TEST_F(VarChangesTest, DeleteRemovesFileEntryTablesAndAnUnusedType) {
    ASSERT_TRUE(model_->insertVariable("Float", "f1", 1, dims("0"), elements({{"1"}}), true));
    ASSERT_TRUE(model_->insertVariable("Float", "f2", 1, dims("0"), elements({{"2"}}), true));
    // Drops the two creation notices, so the count of 2 at the end covers the deletions only.
    announced_.clear();
    EXPECT_TRUE(model_->delVariable("Float", "f1", true));
    EXPECT_FALSE(model_->getJsonValue({"Float", "f1"}, 0).isValid());
    EXPECT_FALSE(readFile(dataJson()).contains("\"f1\""));
    EXPECT_FALSE(model_->globalNames().contains("f1"));
    EXPECT_EQ(model_->getVarNames("Float", 0), QStringList({"f2"}));
    EXPECT_TRUE(model_->varUseTypeModel().usedVarType().value().contains("Float")) << "f2 is left";

    programtest::LogCapture log;
    // The name is unregistered beforehand, so delVariable finds it missing. That is logged but
    // does not stop the deletion: the call returns true, and the table entry goes.
    ASSERT_EQ(model_->delGlobalName("f2"), 50001);
    EXPECT_TRUE(model_->delVariable("Float", "f2", false));
    EXPECT_TRUE(log.contains("[ProgramDataModel::delGlobalName] name = f2")) << "the 52029 warning";
    EXPECT_TRUE(model_->getVarNames("Float", 0).isEmpty());
    // f2 was the last Float, so the type leaves the used types with it; after f1 it had to stay.
    EXPECT_FALSE(model_->varUseTypeModel().usedVarType().value().contains("Float"));
    EXPECT_TRUE(log.contains("[ProgramDataModel::delUsedVarType] Del varType=Float"));
    ASSERT_EQ(announced_.size(), 2u);
    EXPECT_EQ(announced_[0].operation, 1);
    EXPECT_EQ(announced_[1].operation, 3) << "the caller's notice flag clear";
}

TEST_F(VarChangesTest, InitialValuesOfVariablesAndElements) {
    const QStringList zeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0",
                               "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    // Differs from zeros in the first text only, which is enough to tell the written element from
    // its neighbours.
    QStringList point = zeros;
    point[0] = "5";
    ASSERT_TRUE(model_->insertVariable("Points", "P1", 1, dims("3"), elements({zeros, zeros, zeros}), true));
    QVariantList grid;
    // The 3 by 4 grid is stored as one flat list of 12 elements, not as nested rows.
    for (int k = 0; k < 12; ++k) {
        grid << QVariant(QStringList{"0"});
    }
    ASSERT_TRUE(model_->insertVariable("Int", "g", 1, dims("3", "4"), grid, true));
    ASSERT_TRUE(model_->insertVariable("Int", "n", 1, dims("0"), elements({{"1"}}), true));
    ASSERT_TRUE(model_->insertVariable("Speed", "s", 1, dims("0"),
                                       elements({{"5", "1", "10", "30", "30", "30", "30"}}), true));
    ASSERT_TRUE(model_->insertVariable("DO", "Y1_0", 1, dims("0"), elements({{"0", "out", "0"}}), true));

    struct Case {
        const char* name;
        const char* type;
        QStringList texts;
        int code;
    };
    // Indices count from 1, so P1[4] is past the end (52035), and P1[0] and P1[x] are no valid
    // first index (52038). A bad second index has its own code, 52039. A missing index gives
    // 52034, also when only one of two is given. An unknown name and an empty type both give
    // 52032.
    const Case cases[] = {
        {"P1[2]", "Points", point, 50001},
        {"P1[4]", "Points", point, 52035},
        {"P1[0]", "Points", point, 52038},
        {"P1", "Points", point, 52034},
        {"P1[x]", "Points", point, 52038},
        {"g[2,3]", "Int", {"6"}, 50001},
        {"g[2,0]", "Int", {"9"}, 52039},
        {"g[2]", "Int", {"9"}, 52034},
        {"n", "Int", {"7", "8"}, 50001},
        {"s", "Speed", {"9", "1", "10", "30", "30", "30", "30"}, 50001},
        {"Y1_0", "DO", {"1", "lit", "0"}, 50001},
        {"nope", "Int", {"1"}, 52032},
        {"n", "", {"1"}, 52032},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(model_->setVarInitValue(c.name, c.type, c.texts), c.code);
    }
    const QVariantList p1 = model_->getJsonValue({"Points", "P1", "Value"}, 0).toList();
    EXPECT_EQ(p1, QVariantList({QVariant(QVariantList(zeros.begin(), zeros.end())),
                                QVariant(QVariantList(point.begin(), point.end())),
                                QVariant(QVariantList(zeros.begin(), zeros.end()))}));
    const QVariantList g = model_->getJsonValue({"Int", "g", "Value"}, 0).toList();
    // Row by row, g[2,3] is element (2 - 1) * 4 + (3 - 1) = 6.
    EXPECT_EQ(g.value(6).toList(), QVariantList({"6"}));
    // Without the check on the second index, g[2,0] would come out as 4 - 1 = 3 and overwrite the
    // last element of the first row.
    EXPECT_EQ(g.value(3).toList(), QVariantList({"0"})) << "[2,0] is refused, element 3 untouched";
    EXPECT_EQ(model_->getJsonValue({"Int", "n", "Value"}, 0).toList(), QVariantList({"7", "8"}))
        << "a single-field type takes the texts as bare elements";
    EXPECT_EQ(model_->getJsonValue({"Speed", "s", "Value"}, 0).toList().value(0).toList().value(0), "9");
    EXPECT_TRUE(readFile(ioDataJson()).contains("\"lit\"")) << "written to the file of its type";
    EXPECT_FALSE(readFile(dataJson()).contains("\"lit\""));
    EXPECT_FALSE(model_->getJsonValue({"DO"}, 0).isValid()) << "Data.json has no DO";
    EXPECT_EQ(model_->getVarInitValue("n", "Int").toList(), QVariantList({"7", "8"})) << "the table follows";

    // Writes the variable back without its Dim entry, to show that the dimensions are read before
    // a value is set: 52033 instead of a write.
    QVariantMap noDim = model_->getJsonValue({"Int", "n"}, 0).toMap();
    noDim.remove("Dim");
    ASSERT_TRUE(model_->setValues({"Int"}, {"n"}, {noDim}, 0));
    EXPECT_EQ(model_->setVarInitValue("n", "Int", {"1"}), 52033);
}

TEST_F(VarChangesTest, FreeNamesFromAProposal) {
    // Digits at the end of the proposal are dropped and the lowest free number from 1 is added, so
    // V12 gives V1 and not V13. An empty proposal gets "_" as its stem.
    EXPECT_EQ(model_->getAutoName("Module"), "Module1");
    EXPECT_EQ(model_->getAutoName("V12"), "V1");
    EXPECT_EQ(model_->getAutoName(""), "_1");
    ASSERT_EQ(model_->addGlobalName("Module1", true), 50001);
    ASSERT_EQ(model_->addGlobalName("Module2", true), 50001);
    // Module1 and Module2 are taken, so the 7 of the proposal plays no part and 3 is next.
    EXPECT_EQ(model_->getAutoName("Module7"), "Module3");

    const QString stem = "abcdefghijklmnopqr";  // 18 characters
    // Uses up the one-digit numbers. Two digits after 18 characters would make 20, so the stem is
    // cut to 17 to stay at 19.
    for (int i = 1; i <= 9; ++i) {
        ASSERT_EQ(model_->addGlobalName(stem + QString::number(i), true), 50001);
    }
    EXPECT_EQ(model_->getAutoName(stem), stem.left(17) + "10") << "still 19 characters";
    EXPECT_EQ(model_->getAutoName("abcdefghijklmnopqrst5"), stem.left(17) + "10")
        << "20 letters and a 5 work on the first 18";
    // Only the first letter differs from the taken names, so 1 is free and the stem keeps its 18
    // characters.
    EXPECT_EQ(model_->getAutoName("xbcdefghijklmnopqrst5"), "xbcdefghijklmnopqr1");
}

TEST_F(VarChangesTest, ANewPointVariable) {
    QString name;
    // An empty name asks the model to choose one, which it writes back to the argument.
    ASSERT_EQ(model_->addPointVar(name, false), 50001);
    EXPECT_EQ(name, "P1");
    const QVariantList value = model_->getJsonValue({"Points", "P1", "Value"}, 0).toList();
    ASSERT_EQ(value.size(), 1);
    // A point has 18 fields, also when no position is taken from the robot.
    EXPECT_EQ(value[0].toList().size(), 18);
    EXPECT_EQ(model_->getJsonValue({"Points", "P1", "Attribute"}, 0).toList(), QVariantList({"1"}));
    // Cleared because name now holds P1, which would be taken as a request for that very name.
    name.clear();
    ASSERT_EQ(model_->addPointVar(name, false), 50001);
    EXPECT_EQ(name, "P2");
    name = "P1";
    // A given name is not replaced by a free one: a taken name gives 52028, and one beginning with
    // main gives 52026.
    EXPECT_EQ(model_->addPointVar(name, false), 52028);
    name = "main1";
    EXPECT_EQ(model_->addPointVar(name, false), 52026);
    EXPECT_EQ(ProgramDataModel::makeFuncHeader("weld"), "Func weld()");
}

}  // namespace

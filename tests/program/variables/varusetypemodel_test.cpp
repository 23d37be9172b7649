/*
 * Checks the names a program editor offers: predefined variables per type, type lists and name
 * prefixes, the signal for a changed list of used types, and the reserved names held by a
 * ProgramDataModel. The fixture fills its model in SetUp, and the queries then run on that filled
 * table. An empty type string asks for the names of all types at once. The last test works without
 * the fixture and fills a local ProgramDataModel instead.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <algorithm>

#include "program/model/programdatamodel.h"
#include "program/variables/varusetypemodel.h"

namespace {

// Both ends are included and given as plain ints; base changes only the digits written.
// numbered("X", 0, 13, 8) gives X0 to X7 and X10 to X15, 14 names. A last below first gives an
// empty list.
QStringList numbered(const QString& stem, int first, int last, int base = 10) {
    QStringList names;
    for (int i = first; i <= last; ++i) {
        names << stem + QString::number(i, base);
    }
    return names;
}

class VarUseTypeModelTest : public ::testing::Test {
protected:
    void SetUp() override { model_.initPredefVars(); }
    VarUseTypeModel model_;
};

TEST_F(VarUseTypeModelTest, PredefinedNamesAreTheControllersOwn) {
    const QStringList all = model_.getPredefVarNames(QString());
    // The total is the sum of the types checked below: 14 DI, 16 DO, 21 TPDI, 3 Bool, 1 Int, 1
    // Points, 5 Zone, 13 Speed, 6 Arch, 20 Tool and 18 User. A new predefined name changes this
    // number and its type's row.
    EXPECT_EQ(all.size(), 118);
    QStringList sorted = all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(all, sorted);  // name order, by code units

    struct Row {
        const char* type;
        QStringList names;
    };
    QStringList di = numbered("X", 0, 13, 8);
    QStringList dout = numbered("Y", 0, 15, 8);
    QStringList tpdi = numbered("TPDI", 1, 21);
    for (QStringList* list : {&di, &dout, &tpdi}) {
        std::sort(list->begin(), list->end());
    }
    // Type names are case-sensitive: "Bool" has three names, "bool" has none.
    const Row rows[] = {
        {"DI", di},
        {"DO", dout},
        {"TPDI", tpdi},
        {"Bool", {"PosFound", "false", "true"}},
        {"Int", {"ErrNo"}},
        {"Points", {"FindPos"}},
        {"Zone", {"Zone0", "Zone10", "Zone100", "Zone30", "Zone50"}},
        {"Speed",
         {"V10", "V100", "V1000", "V1500", "V200", "V2000", "V30", "V3000", "V4000", "V5", "V50", "V500",
          "V800"}},
        {"Arch", numbered("Arch", 0, 5)},
        {"Float", {}},
        {"bool", {}},
    };
    for (const Row& row : rows) {
        QStringList expected = row.names;
        // String order puts X10 before X2, so the counting order of numbered() would not match the
        // model's.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(model_.getPredefVarNames(row.type), expected) << row.type;
    }
    EXPECT_EQ(model_.getPredefVarNames("DI").mid(0, 4), QStringList({"X0", "X1", "X10", "X11"}));
    EXPECT_EQ(model_.getPredefVarNames("Tool").size(), 20);
    EXPECT_EQ(model_.getPredefVarNames("User").size(), 18);
    // X8 and Y18 are not octal numbers; X16 and Y20 are the octal numbers that follow the last
    // ones, X15 and Y17. The others lie just outside their decimal ranges.
    for (const char* absent : {"X8", "X16", "Y18", "Y20", "TPDI0", "TPDI22", "Tool20", "User18", "Arch6"}) {
        EXPECT_FALSE(all.contains(absent)) << absent;
    }
    EXPECT_TRUE(all.contains("TPDI21"));
    EXPECT_TRUE(model_.getExtraVarNames(QString()).isEmpty());
}

TEST_F(VarUseTypeModelTest, TypeListsAndPrefixes) {
    const QStringList system = {"Arch", "Int",   "Points", "Bool", "TPDI", "Tool",
                                "User", "Speed", "DI",     "DO",   "Zone"};
    EXPECT_EQ(model_.getSystemTypeList(), system);
    // The name is the key and the type the value. One more name of a type already listed must
    // neither repeat DI nor move it.
    model_.predefVars().insert("A1_0", "DI");  // an extended input, added later
    EXPECT_EQ(model_.getSystemTypeList(), system);
    EXPECT_EQ(model_.getTypeList(),
              QStringList({"Arch", "Points", "ProcessOut", "Seamdata", "SignalGi", "SignalGo", "Speed",
                           "Tool", "User", "Weavedata", "Welddata", "Zone"}));

    struct Row {
        const char* type;
        const char* prefix;
    };
    // A type without a prefix of its own gets its type name back, and so do an unknown type and an
    // empty one.
    for (const Row& row :
         {Row{"Points", "P"}, Row{"Int", "num"}, Row{"Float", "fnum"}, Row{"Seamdata", "seam"},
          Row{"SignalGi", "SignalGi"}, Row{"DI", "DI"}, Row{"Unknown", "Unknown"}, Row{"", ""}}) {
        EXPECT_EQ(model_.getNamePrefix(row.type), QString(row.prefix)) << row.type;
    }
    EXPECT_EQ(model_.untrackedTypes(), QStringList({"DI", "DO", "TPDI", "Tool", "User"}));
    EXPECT_EQ(model_.operators().size(), 12);
}

TEST_F(VarUseTypeModelTest, TheUsedTypesAnnounceOnlyRealChanges) {
    QSignalSpy spy(&model_, &VarUseTypeModel::changeUsedVarType);
    EXPECT_EQ(model_.usedVarType().objectName(), QStringLiteral("VarUseTypeModel::m_usedVarType"));
    // Clearing a list that is already empty must stay silent, just as setting an equal list does
    // below.
    model_.clearUsedVarType();
    EXPECT_EQ(spy.count(), 0);
    model_.usedVarType().set({"Int", "Points"});
    model_.usedVarType().set({"Int", "Points"});
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toStringList(), QStringList({"Int", "Points"}));
    model_.clearUsedVarType();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(1).at(0).toStringList().isEmpty());
}

TEST(SystemVarNames, ReservedNamesPerType) {
    // A model of its own: the names added here must not stay in the shared one for later tests,
    // nor for this test when it runs again.
    ProgramDataModel own;
    ProgramDataModel* model = &own;
    model->initVarTypeTable();
    // An empty type list means no filter. Otherwise the name must belong to one of the listed
    // types, and an unknown type in the list is passed over.
    EXPECT_EQ(model->findSystemVarType("Here", {}), QStringLiteral("Points"));
    EXPECT_TRUE(model->findSystemVarType("Here", {"Int"}).isEmpty());
    EXPECT_EQ(model->findSystemVarType("Here", {"Nope", "Points"}), QStringLiteral("Points"));
    EXPECT_TRUE(model->findSystemVarType("There", {}).isEmpty());

    EXPECT_FALSE(model->addSystemVarNames(QString(), {"x"}));
    // The empty name is dropped without failing the call, whereas an empty type is refused.
    EXPECT_TRUE(model->addSystemVarNames("Int", {"", "Counter"}));
    EXPECT_EQ(model->systemVarNamesOf("Int"), QStringList({"Counter"}));
    EXPECT_TRUE(model->systemVarNamesOf("Float").isEmpty());
    // Two types may reserve the same name. The combined list still shows it once, and a search
    // without a filter finds Float before Int although Int got it first.
    EXPECT_TRUE(model->addSystemVarNames("Float", {"Counter"}));
    QStringList all = model->allSystemVarNames();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, QStringList({"Counter", "Here"}));
    EXPECT_EQ(model->systemVarNamesOf(QString()).size(), 2);
    EXPECT_EQ(model->findSystemVarType("Counter", {}), QStringLiteral("Float"));  // type order
}

}  // namespace

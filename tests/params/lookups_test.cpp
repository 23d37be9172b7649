/*
 * Checks how RbParaModel finds rows in the shared parameter table. changeRobotType fills the table
 * that paramTable() returns, and rowsOfGroup, findRow and copyRow then search it and answer with a
 * ResultCode. The table is shared between the tests, so each one selects a robot type before its
 * lookups. The first two lookups hand out pointers into the table, which should not be kept across
 * a change of type, while copyRow gives an independent row.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"

namespace {

// Keeps the order of the rows, so a comparison with span() checks their sequence as well as their
// membership.
QList<int> ids(const QVector<RobotPara*>& rows) {
    QList<int> out;
    for (const RobotPara* row : rows) {
        out << row->id;
    }
    return out;
}

// Both ends are included: span(398, 401) gives four ids. A first above last gives an empty list.
QList<int> span(int first, int last) {
    QList<int> out;
    for (int id = first; id <= last; ++id) {
        out << id;
    }
    return out;
}

}  // namespace

TEST(RowLookups, GroupsCutToTheModelsAxes) {
    // CurAxisSpeed has six rows from 398, cut to four for code 4 and to three for code 15, while
    // spaceMaxJerk and tool7 are not cut. The sums start at 488 because the model's own rows
    // follow the 488 common ones.
    const struct {
        int code;
        const char* group;
        QList<int> expected;
    } cases[] = {
        {4, "CurAxisSpeed", span(398, 401)},
        {4, "SpacePosition", span(464, 467)},
        {4, "CurMotorTorque", span(422, 425)},
        {4, "SpacePosition2", span(476, 479)},
        {4, "spaceMaxJerk", span(396, 397)},
        {4, "spaceMaxAcc", span(394, 395)},
        {4, "RedRatio", span(488 + 15, 488 + 18)},
        {15, "CurAxisSpeed", span(398, 400)},
        {15, "SpacePosition", span(464, 466)},
        {15, "JointPosition2", span(482, 484)},
        {15, "NodeMovement", span(488 + 23, 488 + 28)},
        {6, "CurAxisSpeed", span(398, 403)},
        {6, "SpacePosition", span(464, 469)},
        {6, "NodeMovement", span(488 + 47, 488 + 58)},
        {4, "tool7", span(146, 151)},
        {4, "extselect", span(337, 341)},
    };
    RbParaModel model;
    for (const auto& c : cases) {
        model.changeRobotType(c.code, true);
        QVector<RobotPara*> rows;
        EXPECT_EQ(model.rowsOfGroup(QString::fromUtf8(c.group), rows), ResultCode::Success)
            << c.code << " " << c.group;
        EXPECT_EQ(ids(rows), c.expected) << c.code << " " << c.group;
    }
    model.changeRobotType(4, true);
    QVector<RobotPara*> tool;
    ASSERT_EQ(model.rowsOfGroup("tool7", tool), ResultCode::Success);
    EXPECT_EQ(tool.first()->key, "tcpCaliPara2nd");
    // The six rows 146 to 151 map to elements 6 to 11 of the array, not to 0 to 5.
    EXPECT_EQ(tool.first()->index, 6);
    EXPECT_EQ(tool.last()->index, 11);
}

TEST(RowLookups, EmptyUnknownAndAxislessGroups) {
    RbParaModel model;
    model.changeRobotType(6, true);
    RobotPara sentinel;
    // The vector starts with one entry to show that an empty group name returns before the output
    // is touched.
    QVector<RobotPara*> rows{&sentinel};
    EXPECT_EQ(model.rowsOfGroup(QString(), rows), ResultCode::TableEmptyGroupName);
    EXPECT_EQ(rows.size(), 1);
    rows.clear();
    EXPECT_EQ(model.rowsOfGroup("NoSuchGroup", rows), ResultCode::TableKeyNotFound);
    EXPECT_TRUE(rows.isEmpty());

    // An unknown model has no axes: the cut groups come out empty, the others stay.
    model.changeRobotType(7, true);
    EXPECT_EQ(paramTable().size(), 488u);
    EXPECT_EQ(model.robotModel().axisCount, 0);
    for (const char* group : {"CurAxisSpeed", "SpacePosition", "JointPosition2"}) {
        rows.clear();
        EXPECT_EQ(model.rowsOfGroup(group, rows), ResultCode::TableKeyNotFound) << group;
        EXPECT_TRUE(rows.isEmpty()) << group;
    }
    rows.clear();
    EXPECT_EQ(model.rowsOfGroup("spaceMaxJerk", rows), ResultCode::Success);
    EXPECT_EQ(rows.size(), 2);
    rows.clear();
    // LinkLength belongs to the model's own rows, and an unknown code leaves only the common ones.
    EXPECT_EQ(model.rowsOfGroup("LinkLength", rows), ResultCode::TableKeyNotFound);
}

TEST(RowLookups, FindAndCopyRows) {
    RbParaModel model;
    model.changeRobotType(6, true);
    RobotPara* found = nullptr;
    ASSERT_EQ(model.findRow("ControlPanel", "speed", found), ResultCode::Success);
    // The result is the address of the row in the table, not of a copy.
    EXPECT_EQ(found, &paramTable()[3]);
    // The first of two rows with one group and label.
    ASSERT_EQ(model.findRow("SpacePosition", "X", found), ResultCode::Success);
    EXPECT_EQ(found->id, 464);
    RobotPara* untouched = &paramTable()[0];
    found = untouched;
    // The label differs from the one found above only in its capital letter, so the lookup is
    // case-sensitive. A miss leaves the caller's pointer as it was.
    EXPECT_EQ(model.findRow("ControlPanel", "Speed", found), ResultCode::TableKeyNotFound);
    EXPECT_EQ(found, untouched);

    RobotPara copy;
    ASSERT_EQ(model.copyRow(500, copy), ResultCode::Success);
    EXPECT_TRUE(copy == paramTable()[500]);
    copy.value = "changed";
    EXPECT_TRUE(paramTable()[500].value.isEmpty());
    // With 653 rows the last id is 652, so 653 is the first one out of range.
    EXPECT_EQ(model.copyRow(653, copy), ResultCode::TableKeyNotFound);
    EXPECT_EQ(model.copyRow(-1, copy), ResultCode::TableKeyNotFound);

    paramTable().clear();
    EXPECT_EQ(model.copyRow(0, copy), ResultCode::TableKeyNotFound);
}

TEST(RowLookups, ModelSwitchRebuildsWhenForcedOrChanged) {
    RbParaModel model;
    model.changeRobotType(6, true);
    ASSERT_EQ(paramTable().size(), 653u);
    // The value marks this build of the table: it survives an unforced switch to the same type and
    // is lost on a forced one.
    paramTable()[0].value = "kept";
    model.changeRobotType(6, false);
    EXPECT_EQ(paramTable()[0].value, "kept");
    model.changeRobotType(6, true);
    EXPECT_TRUE(paramTable()[0].value.isEmpty());
    model.changeRobotType(15, false);
    // 488 common rows plus 87 of the new model; the changed type rebuilds the table without being
    // forced.
    EXPECT_EQ(paramTable().size(), 575u);
}

TEST(RowLookups, ChineseTableIsLookedUpWithTranslatedTexts) {
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(TOLVANE_PROGRAM_DIR "/Tolvane_zh_CN.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&chinese));
    RbParaModel model;
    model.changeRobotType(4, true);
    // The texts are translated while the table is built, so the translator can go now. The lookups
    // below must still use the translated group names.
    QCoreApplication::removeTranslator(&chinese);

    const RobotPara& panel = paramTable()[1];
    EXPECT_NE(panel.group, "ControlPanel");
    EXPECT_EQ(panel.group, chinese.translate("QObject", "ControlPanel"));
    EXPECT_EQ(panel.type, "uint16");
    EXPECT_EQ(panel.key, "operateMode");
    QVector<RobotPara*> rows;
    ASSERT_EQ(model.rowsOfGroup(chinese.translate("QObject", "CurAxisSpeed"), rows), ResultCode::Success);
    EXPECT_EQ(ids(rows), span(398, 401));
    RobotPara* row = nullptr;
    EXPECT_EQ(model.findRow(chinese.translate("QObject", "LinkLength"), "d1", row), ResultCode::Success);
    // Builds the table again without the translator, so that later tests do not meet Chinese
    // texts.
    model.changeRobotType(4, true);
}

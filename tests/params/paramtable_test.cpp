/*
 * Checks the rows of the parameter tables and the way they are joined for one robot model. The
 * builders listed in kTables return fresh rows, which are compared with written lines, stated
 * counts and the controller's register table. buildParamTable then puts the common rows first and
 * one model's rows behind them, renumbering the ids. Texts are translated when a builder runs, so
 * a translator has to be installed before the call, and removed afterwards to keep the other tests
 * in English.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>
#include <QVariant>
#include <string>

#include "params/models/modelrows.h"
#include "params/paramtable.h"
#include "params/rows/commonrows.h"
#include "robotlink/registertable.h"
#include "rowfixture.h"
#include "tests/support/wordtranslator.h"

namespace {

using Builder = std::vector<RobotPara> (*)();

// One builder with what is expected of it. The code also tells the two kinds apart: 0 marks the
// common rows, which are exempt from the rule that ties a key to an array.
struct Table {
    const char* file;  // its text in data/
    Builder rows;
    int count;
    int code;  // robot type code; 0 for the common rows
};

const Table kTables[] = {
    {"common", commonParamRows, 488, 0},
    {"delta", paramRowsDelta, 106, 1},
    {"scara", paramRowsScara, 107, 2},
    {"palletizing_r4", paramRowsPalletizingR4, 109, 4},
    {"stamping", paramRowsStamping, 104, 5},
    {"six_axis", paramRowsSixAxis, 165, 6},
    {"hybrid_palletizing", paramRowsHybridPalletizing, 109, 10},
    {"paralleling_scara", paramRowsParallelingScara, 105, 13},
    {"collaborative_six_axis", paramRowsCollaborativeSixAxis, 162, 14},
    {"collaborative_three_axis", paramRowsCollaborativeThreeAxis, 87, 15},
};

// Turns a row into one line of text so that a failed comparison shows which field differs. Each
// arg() call fills the lowest-numbered markers left, so the calls must keep the order of the
// numbers: the id takes %1, the eight texts together %2 to %9, and the value %10.
std::string describe(const RobotPara& r) {
    return QStringLiteral(
               "id %1 [%2|%3|%4|%5|def %6|opts %7|min %8|max %9|val %10|w %11|key %12|arr %13|idx %14]")
        .arg(r.id)
        .arg(r.group, r.name, r.unit, r.type, r.defaultValue, r.options.join(QStringLiteral("/")), r.minValue,
             r.maxValue)
        .arg(r.value)
        .arg(r.widgetType)
        .arg(r.key)
        .arg(r.isArray)
        .arg(r.index)
        .toStdString();
}

const char* typeText(MurakRobot::ValueType type) {
    using MurakRobot::ValueType;
    switch (type) {
        case ValueType::Int16:
            return "int16";
        case ValueType::UInt16:
            return "uint16";
        case ValueType::Int32:
            return "int32";
        case ValueType::UInt32:
            return "uint32";
        case ValueType::Int64:
            return "int64";
        case ValueType::UInt64:
            return "uint64";
        case ValueType::Float:
            return "float";
        // A register type without a case here becomes "?", so the comparison with the row's type
        // text fails instead of passing unnoticed.
        default:
            return "?";
    }
}

}  // namespace

TEST(ParamTables, EveryRowEqualsItsWrittenLine) {
    for (const Table& table : kTables) {
        const std::vector<RobotPara> expected = fixtureRows(QString::fromLatin1(table.file));
        const std::vector<RobotPara> actual = table.rows();
        // The sizes must match before the loop, which uses one index for both vectors.
        ASSERT_EQ(actual.size(), expected.size()) << table.file;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(describe(actual[i]), describe(expected[i])) << table.file << " row " << i;
            // The text comparison gives the readable message, while this one uses the row's own
            // equality and does not depend on what describe() prints.
            EXPECT_TRUE(actual[i] == expected[i]) << table.file << " row " << i;
        }
    }
}

TEST(ParamTables, StatedCounts) {
    int total = 0;
    for (const Table& table : kTables) {
        EXPECT_EQ(static_cast<int>(table.rows().size()), table.count) << table.file;
        total += table.count;
    }
    // The 488 common rows and the 1054 rows of the nine models.
    EXPECT_EQ(total, 1542);

    // The common rows in their five blocks: 29 + 81 + 232 + 56 + 90.
    const std::vector<RobotPara> common = commonParamRows();
    // The first and last row of each block. The second block, for example, has 81 rows and runs
    // from 29 to 109, so a row added or lost in one block shifts the bounds that follow.
    const struct {
        int id;
        const char* group;
        const char* name;
    } bounds[] = {{0, "ModelSetting", "Type"},
                  {28, "DHCompenPara", "Compen11"},
                  {29, "ExtJogSpeed", "positioner1"},
                  {109, "extAxisCalibError", "argError"},
                  {110, "tool1", "X"},
                  {341, "extselect", "EJ4"},
                  {342, "SelectProgram", "WeldingStart"},
                  {397, "spaceMaxJerk", "Posture"},
                  {398, "CurAxisSpeed", "J1"},
                  {487, "JointPosition2", "J6"}};
    for (const auto& b : bounds) {
        EXPECT_EQ(common[b.id].group, QString::fromUtf8(b.group)) << b.id;
        EXPECT_EQ(common[b.id].name, QString::fromUtf8(b.name)) << b.id;
    }

    // Counts the widget codes over all tables together. The stated numbers add up to the same 1542
    // rows, so a row whose code is changed alters two entries, or adds a new one.
    QMap<int, int> perCode;
    for (const Table& table : kTables) {
        for (const RobotPara& row : table.rows()) {
            ++perCode[row.widgetType];
        }
    }
    const QMap<int, int> stated{{0, 1179}, {10, 248}, {1000, 8},  {1100, 2}, {1101, 1},
                                {1102, 1}, {2000, 1}, {2010, 39}, {2110, 1}, {3000, 11},
                                {3011, 1}, {4000, 2}, {5000, 44}, {6001, 3}, {6002, 1}};
    EXPECT_EQ(perCode, stated);
}

TEST(ParamTables, RowInvariants) {
    for (const Table& table : kTables) {
        const std::vector<RobotPara> rows = table.rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RobotPara& row = rows[i];
            const std::string where = std::string(table.file) + " row " + std::to_string(i);
            // Within its own table a row's id is its position, starting at 0. For model rows this
            // is not yet the id they get in the joined table.
            EXPECT_EQ(row.id, static_cast<int>(i)) << where;
            EXPECT_TRUE(row.value.isEmpty()) << where;
            EXPECT_FALSE(row.options.isEmpty()) << where;
            if (!row.isArray) {
                EXPECT_EQ(row.index, 0) << where;
            }
            if (table.code != 0) {
                // In a model's table a row has a key exactly when it is an array element. Common
                // rows may also have a key for a single value.
                EXPECT_EQ(row.isArray, !row.key.isEmpty()) << where;
            }
            // A row without a key has no register behind it, so the checks below do not apply.
            if (row.key.isEmpty()) {
                continue;
            }
            const int at = MurakRobot::findRegisterRow(row.key.toStdString());
            // This has to be an ASSERT: a negative result would otherwise be used as an index into
            // kRegisterRows on the next line.
            ASSERT_GE(at, 0) << where << " key " << row.key.toStdString();
            const MurakRobot::RegisterRow& reg = MurakRobot::kRegisterRows[at];
            EXPECT_EQ(reg.isArray(), row.isArray) << where;
            // Indexes start at 0, so the highest one allowed is the element count less one.
            EXPECT_LT(row.index, reg.elementCount()) << where;
            // Kept as the rows were given: a uint16 switch in the float robMacPara and the int32
            // motor speed maxima over a uint32 variable.
            const bool givenOtherwise = (row.name == "Axis3TranMode" && row.key == "robMacPara") ||
                                        (row.group == "MaxMotorSpeed" && row.key == "motorRealMaxSpeed");
            if (!givenOtherwise) {
                EXPECT_EQ(row.type.toStdString(), typeText(reg.type)) << where;
            }
        }
    }
}

TEST(ParamTables, RebuildPerRobotModel) {
    // The sizes are the 488 common rows plus the model's own: 653 is 488 + 165 and 575 is 488 +
    // 87. An unknown code returns false but still leaves the common rows in the table.
    const struct {
        qint16 code;
        bool known;
        std::size_t size;
    } cases[] = {{6, true, 653},  {15, true, 575}, {5, true, 592}, {1, true, 594},
                 {0, false, 488}, {3, false, 488}, {7, false, 488}};
    for (const auto& c : cases) {
        EXPECT_EQ(buildParamTable(c.code), c.known) << c.code;
        const ParamTable& table = paramTable();
        ASSERT_EQ(table.size(), c.size) << c.code;
        for (std::size_t i = 0; i < table.size(); ++i) {
            ASSERT_EQ(table[i].id, static_cast<int>(i)) << c.code;
        }
    }

    ASSERT_TRUE(buildParamTable(6));
    EXPECT_EQ(paramTable()[488].group, "LinkLength");
    EXPECT_EQ(paramTable()[488].name, "d1");
    // A copy, not a reference, since the next build replaces the table's contents and the
    // comparison would otherwise be of the table with itself.
    const ParamTable first = paramTable();
    ASSERT_TRUE(buildParamTable(6));
    EXPECT_TRUE(paramTable() == first);

    // A switch to another model keeps nothing of the previous one.
    ASSERT_TRUE(buildParamTable(1));
    std::vector<RobotPara> expected = commonParamRows();
    for (RobotPara row : paramRowsDelta()) {
        // The id is taken before the row is appended, so it equals the row's position in the
        // joined table: the first delta row changes from 0 to 488. The loop works on copies for
        // this reason.
        row.id = static_cast<qint16>(expected.size());
        expected.push_back(row);
    }
    EXPECT_TRUE(paramTable() == expected);
}

TEST(ParamTables, TextsAreTranslatedWhenBuilt) {
    // The word list is deliberately partial: words it lacks must come through unchanged, as two of
    // the three mode options below do.
    testsupport::WordTranslator chinese({{"LinkLength", "连杆长度"},
                                         {"d1", "连杆d1"},
                                         {"mm", "毫米"},
                                         {"ControlPanel", "控制面板"},
                                         {"pattern", "模式"},
                                         {"Manual", "手动"},
                                         {"ExtJogSpeed", "外部轴点动速度"},
                                         {"°/s|mm/s", "度/秒|毫米/秒"}});
    // The English rows are built before the translator is installed, because the same builders
    // return translated texts afterwards.
    const std::vector<RobotPara> englishCommon = commonParamRows();
    const std::vector<RobotPara> englishSix = paramRowsSixAxis();
    ASSERT_TRUE(QCoreApplication::installTranslator(&chinese));
    const std::vector<RobotPara> common = commonParamRows();
    const std::vector<RobotPara> six = paramRowsSixAxis();
    QCoreApplication::removeTranslator(&chinese);

    EXPECT_EQ(common[1].group, "控制面板");
    EXPECT_EQ(common[1].name, "模式");
    EXPECT_EQ(common[1].options, QStringList({"手动", "Fullspeed", "Auto"}));
    EXPECT_EQ(common[29].group, "外部轴点动速度");
    EXPECT_EQ(common[29].unit, "度/秒|毫米/秒");
    EXPECT_EQ(six[0].group, "连杆长度");
    EXPECT_EQ(six[0].name, "连杆d1");
    EXPECT_EQ(six[0].unit, "毫米");

    // Type, default, limits and key never change with the language.
    for (const auto* pair : {&common, &six}) {
        const std::vector<RobotPara>& translated = *pair;
        // The address of the set being checked selects its English counterpart, so common rows are
        // compared with common rows and six-axis rows with six-axis rows.
        const std::vector<RobotPara>& english = pair == &common ? englishCommon : englishSix;
        ASSERT_EQ(translated.size(), english.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            EXPECT_EQ(translated[i].type, english[i].type) << i;
            EXPECT_EQ(translated[i].defaultValue, english[i].defaultValue) << i;
            EXPECT_EQ(translated[i].minValue, english[i].minValue) << i;
            EXPECT_EQ(translated[i].maxValue, english[i].maxValue) << i;
            EXPECT_EQ(translated[i].key, english[i].key) << i;
            EXPECT_EQ(translated[i].index, english[i].index) << i;
        }
    }
}

TEST(RobotParaRow, DirectRowAndDialogRow) {
    // This form binds a row straight to a controller variable by key and type and leaves the
    // display texts empty. The one below does the reverse: it has a label, default, options and
    // unit but no key.
    const RobotPara direct(QStringLiteral("selfPotStatus"), QStringLiteral("uint32"), QString(), false, 0);
    EXPECT_EQ(direct.key, "selfPotStatus");
    EXPECT_EQ(direct.type, "uint32");
    EXPECT_TRUE(direct.group.isEmpty() && direct.name.isEmpty() && direct.options.isEmpty());

    const RobotPara field(QStringLiteral("Name"), 0, QStringLiteral("float"), QStringLiteral("1"),
                          {QStringLiteral("a")}, QStringLiteral("mm"));
    EXPECT_EQ(field.name, "Name");
    EXPECT_EQ(field.defaultValue, "1");
    EXPECT_EQ(field.options, QStringList{"a"});
    EXPECT_EQ(field.unit, "mm");
    EXPECT_TRUE(field.key.isEmpty());

    RobotPara copy = field;
    copy.options.append("b");
    // Changing the copy's options must leave the original's list at one entry, so rows can be
    // passed by value and edited.
    EXPECT_EQ(field.options.size(), 1);
    // The row must come back from a QVariant equal to the one put in, which shows that its type is
    // known to Qt's meta-type system.
    EXPECT_TRUE(QVariant::fromValue(field).value<RobotPara>() == field);
}

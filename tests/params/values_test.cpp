// Reading and writing parameter values as text, end to end against controller-sim.
#include <gtest/gtest.h>

#include <cmath>

#include "linkfixture.h"
#include "params/decimaltext.h"
#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "params/valuetext.h"
#include "robotlink/resultcode.h"

namespace {

using MurakRobot::Value;
using MurakRobot::ValueType;

constexpr int kJogSpeedRow = 9;       // "Clicksetting"/"Pointvelocity", float scalar
constexpr int kRunSpeedRow = 3;       // "ControlPanel"/"speed", uint16 scalar
constexpr int kAxisSpeedJ1Row = 398;  // "CurAxisSpeed"/"J1", float element 0
constexpr int kTrajModeRow = 365;     // "Trajectory planning mode", uint16 scalar
// Rows from 488 on belong to the robot type in use, so these ids hold for one type only: the first
// needs type 6, as SetUp() selects it, and the scara ones need a switch to type 2 before use.
constexpr int kSixAxisRedRatioJ3 = 488 + 23;
constexpr int kScaraLinkLengthFirst = 488;
constexpr int kScaraCouplingRatio = 488 + 4;

// Hands out a copy, so a test can edit the value without touching the shared table. An unknown id
// is reported as a test failure, and the row comes back as it was constructed.
RobotPara rowCopy(RbParaModel& model, int id) {
    RobotPara row;
    EXPECT_EQ(model.copyRow(id, row), ResultCode::Success) << id;
    return row;
}

// Finds a member of a received command by name. The pointer leads into the command passed in, so
// that must outlive it; a missing name gives nullptr, which callers check before reading the
// value.
const std::pair<std::string, std::string>* member(const sim::AppliedCommand& command,
                                                  const std::string& name) {
    for (const auto& m : command.members) {
        if (m.first == name) {
            return &m;
        }
    }
    return nullptr;
}

// Tests here work on the six-axis table. Passing true rebuilds it even when the type is already 6,
// which matters because paramTable() is shared and an earlier test may have left values in its
// rows.
class ParamValues : public LinkedModel {
protected:
    void SetUp() override {
        LinkedModel::SetUp();
        model_.changeRobotType(6, true);
    }
    RbParaModel model_;
};

}  // namespace

// Runs both decimal functions over the same texts. Trailing zeros and a bare point are dropped by
// either one, and 0 decimals cuts in both, so 12.7 gives 12. They part at "12.345678" with 2
// decimals: 12.34 when cut, 12.35 when rounded.
TEST(NumberText, CutAndRoundedDecimals) {
    const struct {
        const char* text;
        int decimals;
        const char* truncated;
        bool ok;
        const char* rounded;
    } cases[] = {
        {"1.2345", 2, "1.23", true, "1.23"},
        {"1.2999", 2, "1.3", true, "1.3"},
        {"0.001", 2, "0", true, "0"},
        {"2.50", 1, "2.5", true, "2.5"},
        {"abc", 2, "0", false, "0"},
        {"0.004", 2, "0", true, "0"},
        {"-1.50", 1, "-1.5", true, "-1.5"},
        {"0.000", 3, "0", true, "0"},
        {"12", 2, "12", true, "12"},
        {"12.7", 0, "12", true, "12"},
        {"3.", 2, "3", true, "3"},
        {"-3.7", 0, "-3", true, "-3"},
        {"12.345678", 2, "12.34", true, "12.35"},
        {"12.300000", 2, "12.3", true, "12.3"},
    };
    for (const auto& c : cases) {
        // Both functions change the string in place, so each starts from its own copy of the text.
        // A text that is no number is replaced by "0", and the cutting function reports it by
        // returning false.
        QString cut = c.text;
        EXPECT_EQ(truncateDecimalText(cut, c.decimals), c.ok) << c.text;
        EXPECT_EQ(cut, c.truncated) << c.text;
        QString round = c.text;
        roundDecimalText(round, c.decimals);
        EXPECT_EQ(round, c.rounded) << c.text;
    }
}

// Covers what valueFromText() accepts for each type name. Leading blanks and trailing characters
// are ignored, so "  12abc" is 12 and "1.5e2x" is 150, but at least one digit is needed. "-0" is
// fine for an unsigned type because its value is 0.
TEST(ValueText, ConversionByType) {
    enum Kind { U16, I16, U32, I32, U64, I64, F, None, Bad };
    const struct {
        const char* text;
        const char* type;
        Kind kind;
        double expected;
    } cases[] = {
        // A number outside its type's range is refused, never wrapped into another value.
        {"70000", "uint16", Bad, 0},
        {"-1", "uint16", Bad, 0},
        {"65535", "uint16", U16, 65535},
        {"-0", "uint16", U16, 0},
        {"  12abc", "uint16", U16, 12},
        {"4294967295", "uint32", U32, 4294967295.0},
        {"-1", "uint32", Bad, 0},
        {"4294967296", "uint32", Bad, 0},
        {"4294967296", "uint16", Bad, 0},
        {"-32769", "int16", Bad, 0},
        {"-32768", "int16", I16, -32768},
        {"32768", "int16", Bad, 0},
        {"+5", "int16", I16, 5},
        {"-2147483648", "int32", I32, -2147483648.0},
        {"2147483648", "int32", Bad, 0},
        {"18446744073709551615", "uint64", U64, 18446744073709551615.0},
        {"18446744073709551616", "uint64", Bad, 0},
        {"-9223372036854775808", "int64", I64, -9223372036854775808.0},
        {"9223372036854775808", "int64", Bad, 0},
        {"1.5e2x", "float", F, 150},
        {" -0.25", "float", F, -0.25},
        {"1e39", "float", Bad, 0},
        {"abc", "float", Bad, 0},
        {"", "uint16", Bad, 0},
        {"-", "int32", Bad, 0},
        {"1", "bool", None, 0},
        {"1", "double", None, 0},
    };
    for (const auto& c : cases) {
        // Starts as an Int32 holding 7, so the unknown-type cases prove that the value is reset to
        // None and not left alone.
        Value v(std::int32_t{7});
        const TextConversion how = valueFromText(c.text, c.type, v);
        const std::string where = std::string(c.text) + " as " + c.type;
        // Out of range and unreadable share one result, so a caller cannot tell 70000 for a uint16
        // from "abc".
        if (c.kind == Bad) {
            EXPECT_EQ(how, TextConversion::NotANumber) << where;
            continue;
        }
        if (c.kind == None) {
            EXPECT_EQ(how, TextConversion::UnknownType) << where;
            EXPECT_EQ(v.type(), ValueType::None) << where;
            continue;
        }
        // Fatal, because the getters below are specific to a type and would mean nothing after a
        // failed conversion.
        ASSERT_EQ(how, TextConversion::Converted) << where;
        switch (c.kind) {
            case U16:
                ASSERT_EQ(v.type(), ValueType::UInt16) << where;
                EXPECT_EQ(v.getUInt16(), c.expected) << where;
                break;
            case I16:
                ASSERT_EQ(v.type(), ValueType::Int16) << where;
                EXPECT_EQ(v.getInt16(), c.expected) << where;
                break;
            case U32:
                ASSERT_EQ(v.type(), ValueType::UInt32) << where;
                EXPECT_EQ(v.getUInt32(), c.expected) << where;
                break;
            case I32:
                ASSERT_EQ(v.type(), ValueType::Int32) << where;
                EXPECT_EQ(v.getInt32(), c.expected) << where;
                break;
            case U64:
                ASSERT_EQ(v.type(), ValueType::UInt64) << where;
                // Compared with the integer limit and not with c.expected: a double cannot hold
                // 18446744073709551615 and rounds it up to the next power of two.
                EXPECT_EQ(v.getUInt64(), std::numeric_limits<std::uint64_t>::max()) << where;
                break;
            case I64:
                ASSERT_EQ(v.type(), ValueType::Int64) << where;
                EXPECT_EQ(v.getInt64(), std::numeric_limits<std::int64_t>::min()) << where;
                break;
            case F:
                ASSERT_EQ(v.type(), ValueType::Float) << where;
                EXPECT_FLOAT_EQ(v.getFloat(), static_cast<float>(c.expected)) << where;
                break;
            default:
                break;
        }
    }
}

// Shows how requests are grouped into records. An array record opens at element 0 and grows while
// the same key follows directly; an element that finds no open record is dropped, yet the call
// still returns Success.
TEST(PackArrayValues, RunsStartAtElementZero) {
    const struct {
        const char* name;
        QVector<NamedValue> requests;
        QStringList keys;  // of the records, in order
        QList<int> sizes;  // elements per record
    } cases[] = {
        {"scalar and array",
         {NamedValue("singularitySwitch", "uint16", "1"),
          NamedValue("singularityPara", "float", "1", true, 0),
          NamedValue("singularityPara", "float", "2", true, 1),
          NamedValue("singularityPara", "float", "3", true, 2),
          NamedValue("singularityPara", "float", "4", true, 3),
          NamedValue("singularityPara", "float", "5", true, 4),
          NamedValue("singularityPara", "float", "6", true, 5)},
         {"singularitySwitch", "singularityPara"},
         {1, 6}},
        {"a first index 6 is dropped", {NamedValue("tcpCaliPara1st", "float", "1", true, 6)}, {}, {}},
        {"an index after another key is dropped",
         {NamedValue("extSpeed", "float", "1", true, 0), NamedValue("robtrajMode", "uint16", "2"),
          NamedValue("extSpeed", "float", "3", true, 1)},
         {"extSpeed", "robtrajMode"},
         {1, 1}},
        {"the indexes do not place the elements",
         {NamedValue("extSpeed", "float", "1", true, 0), NamedValue("extSpeed", "float", "2", true, 4)},
         {"extSpeed"},
         {2}},
        {"one scalar twice",
         {NamedValue("robtrajMode", "uint16", "3"), NamedValue("robtrajMode", "uint16", "4")},
         {"robtrajMode", "robtrajMode"},
         {1, 1}},
    };
    for (const auto& c : cases) {
        // The old record must be gone afterwards: the output is replaced, not appended to.
        QVector<PackedWrite> packed{PackedWrite{"stale", {}}};
        ASSERT_EQ(RbParaModel::packArrayValues(c.requests, packed), ResultCode::Success) << c.name;
        QStringList keys;
        QList<int> sizes;
        for (const PackedWrite& record : packed) {
            keys << record.key;
            // Sizes are counted, not taken from the indexes: elements 0 and 4 make a record of
            // two, so the second would land at element 1. Callers have to pass the elements in
            // order and without gaps.
            sizes << record.elements.size();
        }
        EXPECT_EQ(keys, c.keys) << c.name;
        EXPECT_EQ(sizes, c.sizes) << c.name;
    }
    QVector<PackedWrite> packed;
    // An empty request list is an error, unlike one whose requests were all dropped.
    EXPECT_EQ(RbParaModel::packArrayValues({}, packed), ResultCode::Failed);
}

TEST_F(ParamValues, ReadsRoundFloatsToTheDecimalsAsked) {
    const struct {
        int row;
        const char* variable;
        double value;
        int decimals;
        bool oneRow;  // getOneData, else readRows
        const char* expected;
    } cases[] = {
        {kJogSpeedRow, "jogSpeed", 12.345678, 2, false, "12.35"},
        {kJogSpeedRow, "jogSpeed", 12.3, 2, false, "12.3"},
        {kJogSpeedRow, "jogSpeed", 0, 2, false, "0"},
        {kJogSpeedRow, "jogSpeed", 12.9, 0, false, "12"},
        {kAxisSpeedJ1Row, "robAxisSpeed", -3.7, 0, false, "-3"},
        {kRunSpeedRow, "runSpeed", 70, 2, false, "70"},
        {kRunSpeedRow, "runSpeed", 70, 2, true, "70"},
        {kJogSpeedRow, "jogSpeed", 1.234567, 0, true, "1.2346"},
        {kJogSpeedRow, "jogSpeed", 12.345678, 3, true, "12.346"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(sim_->setNumber(c.variable, c.value)) << c.variable;
        ASSERT_EQ(pump(), ResultCode::Success);  // the link's cycle reads it into the image
        if (c.oneRow) {
            QString text = "old";
            EXPECT_EQ(model_.getOneData(c.row, text, c.decimals), ResultCode::Success) << c.variable;
            EXPECT_EQ(text, c.expected) << c.variable << " " << c.value;
        } else {
            // The pointer leads into the shared table, so readRows() stores the text in the row
            // itself, whereas getOneData() hands it to the caller's string.
            QVector<RobotPara*> rows{&paramTable()[c.row]};
            EXPECT_EQ(model_.readRows(rows, c.decimals), ResultCode::Success) << c.variable;
            EXPECT_EQ(rows.first()->value, c.expected) << c.variable << " " << c.value;
        }
    }
}

// getDataSub() does one of two things, depending on the vector. An empty one is filled with
// pointers to the group's rows and no values are read; one that has rows gets their values, and
// the group name is ignored.
TEST_F(ParamValues, GetDataSubLoadsThenReads) {
    ASSERT_TRUE(sim_->setNumber("runSpeed", 42));
    ASSERT_EQ(pump(), ResultCode::Success);
    QVector<RobotPara*> rows;
    ASSERT_EQ(model_.getDataSub("ControlPanel", rows, 2), ResultCode::Success);
    ASSERT_EQ(rows.size(), 4);
    for (const RobotPara* row : rows) {
        EXPECT_TRUE(row->value.isEmpty()) << row->id;
    }
    // Forgets the traffic of the pump, so the count below belongs to the second call alone.
    sim_->clearRequests();
    ASSERT_EQ(model_.getDataSub("ignored when rows are given", rows, 2), ResultCode::Success);
    EXPECT_EQ(rows[2]->value, "42");
    EXPECT_EQ(sim_->requests().size(), 0u) << "the rows come from the link's image, not the controller";

    // Stays empty through both calls, so each goes by its group name; an empty name and an unknown
    // one give different codes.
    QVector<RobotPara*> none;
    EXPECT_EQ(model_.getDataSub(QString(), none, 2), ResultCode::TableEmptyGroupName);
    EXPECT_EQ(model_.getDataSub("NoSuchGroup", none, 2), ResultCode::TableKeyNotFound);
}

// A list read stops at the first row that fails. Rows before it have their new texts, that row and
// the ones after it keep theirs, and the caller gets Failed for the whole list.
TEST_F(ParamValues, FailedReadsKeepTheirTexts) {
    ASSERT_TRUE(sim_->setNumber("runSpeed", 5));
    ASSERT_TRUE(sim_->setNumber("jogSpeed", 2.5));
    ASSERT_EQ(pump(), ResultCode::Success);
    RobotPara first = rowCopy(model_, kRunSpeedRow);
    RobotPara second = rowCopy(model_, kJogSpeedRow);
    RobotPara unknown(QStringLiteral("noSuchVariable"), QStringLiteral("uint16"), QStringLiteral("kept"),
                      false, 0);
    // Its variable is readable, so "kept too" can only survive because the read stopped at the row
    // before it.
    RobotPara fourth = rowCopy(model_, kRunSpeedRow);
    fourth.value = "kept too";
    QVector<RobotPara*> rows{&first, &second, &unknown, &fourth};
    EXPECT_EQ(model_.readRows(rows, 2), ResultCode::Failed);
    EXPECT_EQ(first.value, "5");
    EXPECT_EQ(second.value, "2.5");
    EXPECT_EQ(unknown.value, "kept");
    EXPECT_EQ(fourth.value, "kept too");

    // A row without a key stops a list read and is skipped by a row read.
    RobotPara label = rowCopy(model_, 488 + 47);  // "NodeMovement"/"J1-"
    ASSERT_TRUE(label.key.isEmpty());
    label.value = "as it was";
    QVector<RobotPara*> labels{&label};
    EXPECT_EQ(model_.readRows(labels, 2), ResultCode::Failed);
    EXPECT_EQ(model_.getRowData(label, 2), ResultCode::Success);
    EXPECT_EQ(label.value, "as it was");

    NamedValue request("noSuchVariable", "uint16", "caller's");
    EXPECT_EQ(model_.getOneValue(request), ResultCode::Failed);
    EXPECT_EQ(request.value, "caller's");
    QVector<NamedValue> empty;
    EXPECT_EQ(model_.getValues(empty), ResultCode::Failed);

    QString text = "untouched";
    // An id outside the table is refused before the caller's text is touched.
    EXPECT_EQ(model_.getOneData(9999, text, 2), ResultCode::TableKeyNotFound);
    EXPECT_EQ(text, "untouched");
}

// With the link down the image may still hold values, but a read must not pass them off as
// current. It returns an error code, the same one for both kinds of read, and leaves the text
// showing the last good value.
TEST_F(ParamValues, ADroppedLinkGivesItsCodeNotSuccess) {
    ASSERT_EQ(link_->Disconnect(), ResultCode::Success);
    QString text = "last good";
    const int code = model_.getOneData(kJogSpeedRow, text, 6);
    EXPECT_NE(code, ResultCode::Success);
    EXPECT_EQ(text, "last good");
    RobotPara row = rowCopy(model_, kJogSpeedRow);
    row.value = "1.5";
    EXPECT_EQ(model_.getRowData(row, 2), code);
    EXPECT_EQ(row.value, "1.5");
}

// Seven rows of one group, a switch and six array elements, must reach the controller as a single
// command, so that it takes them together. The edits are made on copies, because setData()
// receives whole rows and not pointers into the table.
TEST_F(ParamValues, GroupWithScalarAndArrayGoesInOneBatch) {
    QVector<RobotPara*> rows;
    ASSERT_EQ(model_.rowsOfGroup("PointMotionSingularPara", rows), ResultCode::Success);
    ASSERT_EQ(rows.size(), 7);
    QVector<RobotPara> copies;
    const char* texts[] = {"1", "0.5", "0.25", "1.5", "2", "300", "100"};
    for (int i = 0; i < rows.size(); ++i) {
        copies.append(*rows[i]);
        copies.last().value = texts[i];
    }
    ASSERT_EQ(model_.setData(copies), ResultCode::Success);
    // The number is the count of commands in the test so far, not of new ones: later steps in
    // these tests ask for 2, 3 and so on, until clearCommands() starts again.
    ASSERT_TRUE(deliver(1));
    const sim::AppliedCommand command = sim_->commands().front();
    EXPECT_EQ(command.cmdId, 1008u);
    EXPECT_TRUE(command.accepted) << command.reason;
    ASSERT_NE(member(command, "singularitySwitch"), nullptr);
    ASSERT_NE(member(command, "singularityPara"), nullptr);
    EXPECT_EQ(member(command, "singularitySwitch")->second, "1");
    EXPECT_EQ(sim_->integer("singularitySwitch"), 1);
    const double expected[] = {0.5, 0.25, 1.5, 2, 300, 100};
    for (int i = 0; i < 6; ++i) {
        // An element that is missing reads as -1, which matches none of the expected numbers.
        EXPECT_DOUBLE_EQ(sim_->number("singularityPara", i).value_or(-1), expected[i]) << i;
    }
    // Idle cycles must not send the command a second time.
    EXPECT_EQ(commandsAfterIdleCycles(), 1u);
}

// A change to a few elements of robMacPara goes out as the full array of nine, with the other
// elements taken from the link's image. The start values 10 to 18 make it visible where each
// element came from.
TEST_F(ParamValues, RobMacParaIsWrittenWhole) {
    model_.changeRobotType(2, true);
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(sim_->setNumber("robMacPara", 10 + i, i));
    }
    ASSERT_EQ(pump(), ResultCode::Success);  // the link's image holds them now

    QVector<RobotPara> lengths;
    for (int i = 0; i < 4; ++i) {
        lengths.append(rowCopy(model_, kScaraLinkLengthFirst + i));
        lengths.last().value = QString::number(100 * (i + 1));
    }
    ASSERT_EQ(lengths.first().group, "LinkLength");
    ASSERT_EQ(model_.setData(lengths), ResultCode::Success);
    ASSERT_TRUE(deliver(1));
    // The four lengths replace elements 0 to 3; 14 to 18 come back unchanged from the image.
    const double afterLengths[] = {100, 200, 300, 400, 14, 15, 16, 17, 18};
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(sim_->number("robMacPara", i).value_or(-1), afterLengths[i]) << i;
    }

    // Brings the image up to date with the lengths just written before the next edit builds on it.
    ASSERT_EQ(pump(), ResultCode::Success);
    RobotPara coupling = rowCopy(model_, kScaraCouplingRatio);
    // This row sits at offset 4 of the type's rows but stands for element 5, so a row's position
    // must not be used as its element index.
    ASSERT_EQ(coupling.index, 5);
    coupling.value = "20.5";
    ASSERT_EQ(model_.setData({coupling}), ResultCode::Success);
    ASSERT_TRUE(deliver(2));
    const double afterCoupling[] = {100, 200, 300, 400, 14, 20.5, 16, 17, 18};
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(sim_->number("robMacPara", i).value_or(-1), afterCoupling[i]) << i;
    }

    // Requests of other variables after the run take their own way in the same call.
    ASSERT_EQ(pump(), ResultCode::Success);
    ASSERT_EQ(model_.setValues({NamedValue("robMacPara", "float", "1", true, 0),
                                NamedValue("robtrajMode", "uint16", "3")}),
              ResultCode::Success);
    // Two commands came from the steps before, and this call adds two.
    ASSERT_TRUE(deliver(4)) << "the whole array, then the rest";
    EXPECT_EQ(commandsAfterIdleCycles(), 4u);
    EXPECT_DOUBLE_EQ(sim_->number("robMacPara", 0).value_or(-1), 1);
    EXPECT_DOUBLE_EQ(sim_->number("robMacPara", 1).value_or(-1), 200);
    EXPECT_EQ(sim_->integer("robtrajMode"), 3);
}

// Scalars are sent one command per value, in the order given.
TEST_F(ParamValues, ScalarWritesAsTheStandInReceivesThem) {
    ASSERT_EQ(model_.setOneData(kTrajModeRow, "5"), ResultCode::Success);
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(sim_->integer("robtrajMode"), 5);

    // The same variable twice is not merged: both values go out, and the 4 stays because it comes
    // last.
    ASSERT_EQ(model_.setValues(
                  {NamedValue("robtrajMode", "uint16", "3"), NamedValue("robtrajMode", "uint16", "4")}),
              ResultCode::Success);
    ASSERT_TRUE(deliver(2));
    EXPECT_EQ(sim_->integer("robtrajMode"), 4);
    EXPECT_EQ(commandsAfterIdleCycles(), 2u);

    // The jog-mode row of the pendant keys.
    ASSERT_EQ(model_.setOneData(RbParaModel::kJogModeRow, "2"), ResultCode::Success);
    ASSERT_TRUE(deliver(3));
    EXPECT_EQ(sim_->integer("jogMode"), 2);

    EXPECT_EQ(model_.setOneData(9999, "1"), ResultCode::TableKeyNotFound);
    // A row without a key has nothing to write, so the call succeeds and sends nothing. The
    // unknown id and the empty list are errors, and the command count stays at 3 through all of
    // them.
    RobotPara label = rowCopy(model_, 488 + 47);
    label.value = "1";
    EXPECT_EQ(model_.setOneData(label), ResultCode::Success);
    EXPECT_EQ(model_.setValues({}), ResultCode::Failed);
    EXPECT_EQ(commandsAfterIdleCycles(), 3u);
}

TEST_F(ParamValues, RunRowNumIsWrittenAsOneOrZero) {
    ASSERT_EQ(model_.writeRunRowNum(true), ResultCode::Success);
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(sim_->integer("runRowNum"), 1);
    ASSERT_EQ(model_.writeRunRowNum(false), ResultCode::Success);
    ASSERT_TRUE(deliver(2));
    EXPECT_EQ(sim_->integer("runRowNum"), 0);
}

// The controller gets the array as a whole, so an edit of J3 has to carry its five neighbours
// along. They come from the image, without a request of its own.
TEST_F(ParamValues, ASingleEditOfAnArrayRowChangesThatElementOnly) {
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(sim_->setNumber("robRedRation", 10 + i, i));
    }
    ASSERT_EQ(pump(), ResultCode::Success);
    RobotPara row = rowCopy(model_, kSixAxisRedRatioJ3);
    // The row id is a fixed offset into the table; these two checks stop the test if the table's
    // layout moves and the id no longer means element 2 of the ratios.
    ASSERT_EQ(row.group, "RedRatio");
    ASSERT_EQ(row.index, 2);
    sim_->clearRequests();
    ASSERT_EQ(model_.setOneData(row.id, "99.5"), ResultCode::Success);
    EXPECT_EQ(sim_->requests().size(), 0u) << "the whole variable as the link's image holds it";
    ASSERT_TRUE(deliver(1));
    EXPECT_TRUE(sim_->commands().front().accepted) << sim_->commands().front().reason;
    const double expected[] = {10, 11, 99.5, 13, 14, 15};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(sim_->number("robRedRation", i).value_or(-1), expected[i]) << i;
    }
}

// One unusable text stops the whole call, including the valid values in it. That holds only if all
// texts are converted before the first command is sent.
TEST_F(ParamValues, ABadTextSendsNothing) {
    ASSERT_TRUE(sim_->setNumber("robtrajMode", 1));
    RobotPara good = rowCopy(model_, kTrajModeRow);
    good.value = "2";
    RobotPara bad = rowCopy(model_, kJogSpeedRow);
    bad.value = "fast";
    const struct {
        const char* name;
        std::function<int()> write;
    } cases[] = {
        {"single scalar", [&] { return model_.setOneData(kTrajModeRow, "abc"); }},
        {"out of its reading", [&] { return model_.setOneData(kTrajModeRow, "4294967296"); }},
        {"single array element", [&] { return model_.setOneData(kSixAxisRedRatioJ3, "x"); }},
        {"one of a batch",
         [&] {
             // The valid row comes first, so sending row by row would already have changed
             // robtrajMode to 2.
             return model_.setData({good, bad});
         }},
        {"robMacPara run",
         [&] {
             return model_.setValues({NamedValue("robMacPara", "float", "1", true, 0),
                                      NamedValue("robMacPara", "float", "", true, 1)});
         }},
        {"after a robMacPara run",
         [&] {
             // Here the good part and the bad one would travel in separate commands, so the first
             // must wait until the second is known to convert.
             return model_.setValues(
                 {NamedValue("robMacPara", "float", "1", true, 0), NamedValue("robtrajMode", "uint16", "-")});
         }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.write(), ResultCode::Failed) << c.name;
        // Idle cycles give a command that was queued by mistake the chance to show up.
        EXPECT_EQ(commandsAfterIdleCycles(), 0u) << c.name;
    }
    EXPECT_EQ(sim_->integer("robtrajMode"), 1);
}

// Three edits of one array before the controller shows any of them: each builds on the one
// before, and a page's rows for a later part of the array and a write by name agree with them.
TEST_F(ParamValues, QuickEditsOfOneArrayKeepEveryElement) {
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(sim_->setNumber("robRedRation", 10 + i, i));
    }
    ASSERT_EQ(pump(), ResultCode::Success);
    // The row of element 0, two before J3.
    const int j1 = kSixAxisRedRatioJ3 - 2;
    ASSERT_EQ(rowCopy(model_, j1).index, 0);
    // No pump between the three edits, so the image still holds 10 to 15 throughout. Built on the
    // image alone, the second edit would send 10, 100, 12 and undo the first.
    ASSERT_EQ(model_.setOneData(j1, "100"), ResultCode::Success);
    ASSERT_EQ(model_.setOneData(j1 + 1, "100"), ResultCode::Success);
    ASSERT_EQ(model_.setOneData(j1 + 2, "33"), ResultCode::Success);
    ASSERT_TRUE(deliver(3));
    const double edited[] = {100, 100, 33, 13, 14, 15};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(sim_->number("robRedRation", i).value_or(-1), edited[i]) << i;
    }

    RobotPara j5 = rowCopy(model_, j1 + 4);
    RobotPara j6 = rowCopy(model_, j1 + 5);
    j5.value = "55";
    j6.value = "66";
    // These rows start at element 4, a run that packArrayValues() would drop as it stands, so the
    // elements ahead of them have to be filled in first. The image is still the old one, so 100,
    // 100 and 33 must come from the edits made here.
    ASSERT_EQ(model_.setData({j5, j6}), ResultCode::Success);
    ASSERT_EQ(model_.setOneValue(NamedValue("robRedRation", "float", "44", true, 3)), ResultCode::Success);
    // Three commands from the single edits, one for the pair of rows and one for the write by
    // name.
    ASSERT_TRUE(deliver(5));
    const double later[] = {100, 100, 33, 44, 55, 66};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(sim_->number("robRedRation", i).value_or(-1), later[i]) << i;
    }
}

// A write the controller took and then changed itself before any read showed it: the next edit of
// the array builds on the controller's newer value, not on the element written here before.
TEST_F(ParamValues, ANewerValueOfTheControllerWinsOverAnElementWrittenHere) {
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(sim_->setNumber("robRedRation", 10 + i, i));
    }
    ASSERT_EQ(pump(), ResultCode::Success);
    const int j1 = kSixAxisRedRatioJ3 - 2;
    ASSERT_EQ(model_.setOneData(j1, "60"), ResultCode::Success);
    ASSERT_TRUE(deliver(1));
    // Makes sure that 60 really arrived; otherwise the controller's change below would not be the
    // newer one.
    ASSERT_DOUBLE_EQ(sim_->number("robRedRation", 0).value_or(-1), 60);
    ASSERT_TRUE(sim_->setNumber("robRedRation", 57.217, 0));  // the controller's own change
    ASSERT_EQ(pump(), ResultCode::Success);                   // and the link's cycle that reads it
    // Restarts the command count, so deliver(1) waits for the next edit and is not satisfied by
    // the earlier one.
    sim_->clearCommands();
    ASSERT_EQ(model_.setOneData(j1 + 1, "100"), ResultCode::Success);
    ASSERT_TRUE(deliver(1));
    // Compared with a tolerance because 57.217 has no exact float form and comes back slightly
    // off; 71.5 and 33 are exact, so they can be compared directly.
    EXPECT_NEAR(sim_->number("robRedRation", 0).value_or(-1), 57.217, 1e-4) << "60 is not sent again";
    EXPECT_DOUBLE_EQ(sim_->number("robRedRation", 1).value_or(-1), 100);

    // Read through a row first, the newer value settles the element just the same.
    ASSERT_EQ(model_.setOneData(j1 + 2, "70"), ResultCode::Success);
    ASSERT_TRUE(deliver(2));
    ASSERT_TRUE(sim_->setNumber("robRedRation", 71.5, 2));
    ASSERT_EQ(pump(), ResultCode::Success);
    QString shown;
    // Reading the row must show the controller's 71.5 and not the 70 written before it, and the
    // edit that follows must then carry 71.5 along.
    ASSERT_EQ(model_.getOneData(j1 + 2, shown, 2), ResultCode::Success);
    EXPECT_EQ(shown, "71.5");
    sim_->clearCommands();
    ASSERT_EQ(model_.setOneData(j1 + 3, "33"), ResultCode::Success);
    ASSERT_TRUE(deliver(1));
    EXPECT_DOUBLE_EQ(sim_->number("robRedRation", 2).value_or(-1), 71.5);
    EXPECT_DOUBLE_EQ(sim_->number("robRedRation", 3).value_or(-1), 33);
}

// Whatever the caller, a text outside its row's limits or its type's range, or an element past
// its array, is refused and nothing reaches the stand-in; the limits themselves are written.
TEST_F(ParamValues, OutOfRangeWritesByRowAndByNameSendNothing) {
    ASSERT_TRUE(sim_->setNumber("robtrajMode", 2));
    const RobotPara mode = rowCopy(model_, kTrajModeRow);
    ASSERT_EQ(mode.minValue, "1");
    ASSERT_EQ(mode.maxValue, "5");
    // Builds each row from the untouched copy, so one case cannot leave its text behind for the
    // next.
    const auto modeWith = [&mode](const char* text) {
        RobotPara row = mode;
        row.value = text;
        return row;
    };
    const struct {
        const char* name;
        std::function<int()> write;
    } cases[] = {
        {"above the row's maximum", [&] { return model_.setOneData(kTrajModeRow, "6"); }},
        {"below the row's minimum", [&] { return model_.setOneData(kTrajModeRow, "0"); }},
        {"past its type", [&] { return model_.setOneData(kTrajModeRow, "70000"); }},
        {"negative for an unsigned type", [&] { return model_.setOneData(kTrajModeRow, "-1"); }},
        {"a row copy", [&] { return model_.setOneData(modeWith("70000")); }},
        {"one row of a page confirm",
         [&] {
             // The 3 is within the limits but shares the call with a 9, so neither is sent.
             return model_.setData({modeWith("3"), modeWith("9")});
         }},
        {"by name, past the row",
         [&] { return model_.setOneValue(NamedValue("robtrajMode", "uint16", "6")); }},
        {"by name, past the type",
         [&] { return model_.setValues({NamedValue("robtrajMode", "uint16", "65536")}); }},
        {"an element past its array",
         [&] { return model_.setOneValue(NamedValue("robRedRation", "float", "1", true, 6)); }},
        {"robMacPara past its array",
         [&] { return model_.setValues({NamedValue("robMacPara", "float", "1", true, 9)}); }},
        {"a robMacPara run over its end",
         [&] {
             // Element 8 exists and 9 does not. The run is refused as a whole instead of being
             // shortened to the part that fits.
             return model_.setValues({NamedValue("robMacPara", "float", "1", true, 8),
                                      NamedValue("robMacPara", "float", "2", true, 9)});
         }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.write(), ResultCode::Failed) << c.name;
        EXPECT_EQ(commandsAfterIdleCycles(), 0u) << c.name;
    }
    EXPECT_EQ(sim_->integer("robtrajMode"), 2);
    // Both limits belong to the allowed range. The refused writes sent nothing, so these two are
    // the first commands of the test.
    ASSERT_EQ(model_.setOneData(kTrajModeRow, "5"), ResultCode::Success);
    ASSERT_EQ(model_.setData({modeWith("1")}), ResultCode::Success);
    ASSERT_TRUE(deliver(2));
    EXPECT_EQ(sim_->integer("robtrajMode"), 1);
    // A float limit is met in the float's own precision: 0.01 as a float lies just below 0.01.
    sim_->clearCommands();
    // As a float, 0.01 is about 0.0099999998. Compared with 0.01 as a double it would fall below
    // the minimum and be refused, while 0.009 is too small in either precision.
    EXPECT_EQ(model_.setOneValue(NamedValue("coordMaxJump", "float", "0.01", true, 0)), ResultCode::Success);
    EXPECT_EQ(model_.setOneValue(NamedValue("coordMaxJump", "float", "0.009", true, 0)), ResultCode::Failed);
    ASSERT_TRUE(deliver(1));
    // The tolerance allows for that same float rounding on the way to the controller.
    EXPECT_NEAR(sim_->number("coordMaxJump", 0).value_or(-1), 0.01, 1e-6);
}

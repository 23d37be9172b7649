/*
 * Checks the register table from three sides: its own internal consistency, lookups by name
 * through registerInfo and registerGroup, and a row-by-row comparison with the text file named by
 * REGISTER_ROWS. The tiling test carries the end of one row into the next, so it depends on the
 * rows standing in ascending offset order. Lookup outputs are seeded with wrong values first,
 * which shows whether a call wrote them. A new or moved variable has to be entered in the table
 * and in the listed file alike, and the count of 220 changed in both tests.
 */
#include "robotlink/registermap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "robotlink/linklayout.h"

using namespace MurakRobot;

namespace {
// The one stretch of the parameter block that holds no variable.
constexpr int kGapStart = 2990;
// Exclusive end: the next row starts exactly here, so 3038 - 2990 = 48 bytes belong to no row.
constexpr int kGapEnd = 3038;
}  // namespace

// Catches transcription slips in the one table: every row against its neighbours and itself.
TEST(RegisterTable, RowsTileTheImage) {
    ASSERT_EQ(kRegisterRowCount, 220u);
    std::set<std::string_view> names;
    // Where the next row must start. Beginning at 0 forces the first row to the very start of the
    // image.
    int expectedOffset = 0;
    for (const RegisterRow& row : kRegisterRows) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(names.insert(row.name).second) << "duplicate name";
        // Only the row at the end of the gap may follow a hole, and then the row before it must
        // have ended exactly at 2990. Any other jump or overlap fails the contiguity check.
        if (row.offset == kGapEnd) {
            EXPECT_EQ(expectedOffset, kGapStart);
        } else {
            EXPECT_EQ(row.offset, expectedOffset) << "rows not contiguous";
        }
        // A register spans two bytes, so an odd offset would begin in the middle of one.
        EXPECT_EQ(row.offset % 2, 0);
        EXPECT_EQ(row.reg, Layout::registerOfOffset(row.offset));
        // Fatal, because with a width of 0 the size check below would accept any row of size 0.
        ASSERT_GT(elementWidth(row.type), 0);
        // For example, robCurrentPos is a float array of 24 bytes: 6 elements of 4 bytes.
        EXPECT_EQ(row.size, row.elementCount() * elementWidth(row.type));
        if (row.type == ValueType::String) {
            EXPECT_TRUE(row.isArray()) << "a text is an array of bytes";
        }
        // Read-only variables fill the status block exactly; every later one is writable.
        if (row.offset < Layout::kParamBlockOffset) {
            EXPECT_EQ(row.group, 0);
            // Without this, a last status row could start inside its block and run over into the
            // parameter block.
            EXPECT_LE(row.offset + row.size, Layout::kParamBlockOffset);
        } else {
            EXPECT_GE(row.group, 1000);
            EXPECT_LE(row.group, 1010);
        }
        // For example, robCurrentPos at 8 with 24 bytes makes 32 the only valid offset for the
        // next row.
        expectedOffset = row.offset + row.size;
    }
    // The loop compares neighbours only, so rows missing at the very end show up here and nowhere
    // else in it.
    EXPECT_EQ(expectedOffset, Layout::kImageSize);
    EXPECT_EQ(statusImageSize(), 3096);
}

TEST(RegisterTable, BlockCountersOpenTheirBlocks) {
    // findRegisterRow gives an index, and a negative one for an unknown name, so indexing directly
    // is valid only for names known to be in the table.
    const RegisterRow& status = kRegisterRows[findRegisterRow("updateIndex")];
    EXPECT_EQ(status.offset, Layout::kStatusBlockOffset);
    EXPECT_EQ(status.type, ValueType::UInt32);
    const RegisterRow& param = kRegisterRows[findRegisterRow("updateIndex2")];
    EXPECT_EQ(param.offset, Layout::kParamBlockOffset);
    EXPECT_EQ(param.reg, Layout::kParamBlockRegister);
    EXPECT_EQ(param.type, ValueType::UInt32);
}

TEST(RegisterMap, HoldsEveryRowOnce) {
    const auto& map = RegisterMap::instance();
    ASSERT_EQ(map.size(), kRegisterRowCount);
    for (const RegisterRow& row : kRegisterRows) {
        SCOPED_TRACE(std::string(row.name));
        // Starts as the opposite of the expected answer, so the check below passes only if the
        // lookup really writes it.
        bool array = !row.isArray();
        ValueType type = ValueType::None;
        int offset = -1;
        int size = -1;
        ASSERT_TRUE(registerInfo(std::string(row.name), array, type, offset, size));
        EXPECT_EQ(array, row.isArray());
        EXPECT_EQ(type, row.type);
        EXPECT_EQ(offset, row.offset);
        EXPECT_EQ(size, row.size);
        EXPECT_EQ(registerGroup(std::string(row.name)), row.group);
    }
}

TEST(RegisterMap, Lookups) {
    struct Case {
        const char* name;
        bool found;
        int group;
        bool array;
        ValueType type;
        int offset;
        int size;
    };
    // Names match exactly, including case and spaces. The table's name is "robSetJump " with a
    // trailing space, so the trimmed and the lower-case spellings are misses; trimming names
    // anywhere would break this lookup.
    const Case cases[] = {
        {"noSuchVariable", false, 0, false, ValueType::None, 0, 0},
        {"robSetJump", false, 0, false, ValueType::None, 0, 0},
        {"robsetjump ", false, 0, false, ValueType::None, 0, 0},
        {"robCurrentPos", true, 0, true, ValueType::Float, 8, 24},
        {"robSetJump ", true, 1002, false, ValueType::Float, 1260, 4},
        {"movePointName", true, 1003, true, ValueType::String, 1570, 20},
        {"handWheelStep", true, 1010, true, ValueType::Float, 3084, 12},
        {"axisNum", true, 1001, false, ValueType::Int16, 576, 2},
        {"setDataTime", true, 1008, false, ValueType::UInt64, 2824, 8},
        {"rbzeroPluse", true, 1008, true, ValueType::Int64, 2848, 48},
        {"enableStatus", true, 1000, false, ValueType::UInt16, 564, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects Map or -7, so a hit must overwrite those seeds and a miss must leave
        // them standing.
        bool array = true;
        ValueType type = ValueType::Map;
        int offset = -7;
        int size = -7;
        EXPECT_EQ(registerInfo(c.name, array, type, offset, size), c.found);
        // Group 0 is the answer for an unknown name and also for a status variable such as
        // robCurrentPos, so it cannot tell whether a name exists.
        EXPECT_EQ(registerGroup(c.name), c.group);
        if (c.found) {
            EXPECT_EQ(array, c.array);
            EXPECT_EQ(type, c.type);
            EXPECT_EQ(offset, c.offset);
            EXPECT_EQ(size, c.size);
        } else {
            // Outputs untouched.
            EXPECT_TRUE(array);
            EXPECT_EQ(type, ValueType::Map);
            EXPECT_EQ(offset, -7);
            EXPECT_EQ(size, -7);
        }
    }
    // This row and the next lie 3084 - 1570 = 1514 bytes apart and 4542 - 3785 = 757 registers
    // apart, one register for two bytes.
    EXPECT_EQ(kRegisterRows[findRegisterRow("handWheelStep")].reg, 4542);
    EXPECT_EQ(kRegisterRows[findRegisterRow("movePointName")].reg, 3785);
    static_assert(findRegisterRow("robSetJump ") >= 0 && findRegisterRow("robSetJump") < 0);
}

// The table against a fixture copied from the controller's variable list, row by row: an oracle
// of its own, so that a slip in the table cannot be hidden by a check derived from the table.
TEST(RegisterTable, MatchesTheControllersVariableList) {
    struct Listed {
        std::string name;
        int offset, size, reg, group;
        ValueType type;
        int count;
    };
    const std::map<std::string, ValueType> types = {
        {"int16", ValueType::Int16},   {"uint16", ValueType::UInt16}, {"int32", ValueType::Int32},
        {"uint32", ValueType::UInt32}, {"int64", ValueType::Int64},   {"uint64", ValueType::UInt64},
        {"float", ValueType::Float},   {"string", ValueType::String},
    };
    std::ifstream in(REGISTER_ROWS);
    // An unopened file would otherwise look like an empty list and fail later with a less useful
    // message.
    ASSERT_TRUE(in) << REGISTER_ROWS;
    std::vector<Listed> listed;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream row(line);
        // Splitting with getline yields no cell after a final separator, so a line with an empty
        // last column has five cells and fails the count below.
        for (std::string cell; std::getline(row, cell, '|');) {
            cells.push_back(cell);
        }
        ASSERT_EQ(cells.size(), 6u) << line;
        // The cells stand in the order name, offset, size, register, group, type, the same order
        // as the members. The count stays 0 unless the type text gives one.
        Listed l{cells[0],
                 std::stoi(cells[1]),
                 std::stoi(cells[2]),
                 std::stoi(cells[3]),
                 std::stoi(cells[4]),
                 ValueType::None,
                 0};
        // "float[6]", "uint16", "string, 20 bytes of text"
        std::string type = cells[5];
        if (type.rfind("string, ", 0) == 0) {
            // Skips the 8 characters of the prefix; stoi then stops at the first non-digit, so "20
            // bytes of text" gives 20.
            l.count = std::stoi(type.substr(8));
            type = "string";
        } else if (const auto bracket = type.find('['); bracket != std::string::npos) {
            // For "float[6]" stoi reads "6]" as 6. The count has to be taken before the next line
            // cuts the type down to "float".
            l.count = std::stoi(type.substr(bracket + 1));
            type = type.substr(0, bracket);
        }
        ASSERT_EQ(types.count(type), 1u) << line;
        l.type = types.at(type);
        listed.push_back(l);
    }
    ASSERT_EQ(listed.size(), 220u);
    ASSERT_EQ(kRegisterRowCount, listed.size());
    // Pairs rows by position, so the order must agree as well as the contents.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const RegisterRow& r = kRegisterRows[i];
        const Listed& l = listed[i];
        SCOPED_TRACE(l.name);
        EXPECT_EQ(std::string(r.name), l.name);
        EXPECT_EQ(r.offset, l.offset);
        EXPECT_EQ(r.size, l.size);
        EXPECT_EQ(r.reg, l.reg);
        EXPECT_EQ(r.group, l.group);
        EXPECT_EQ(r.type, l.type);
        EXPECT_EQ(r.count, l.count);
    }
}

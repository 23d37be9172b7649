// The values a freshly started stand-in holds for what the pendant's parameter rows show: every
// row of every robot model, read from the one parameter table, starts at its default (or, without
// one, its minimum) and never outside its limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "params/paramruns.h"
#include "sim/controllersim.h"
#include "sim/rowstarts.h"
#include "sim/statusimage.h"

namespace sim {
namespace {

std::optional<double> number(const char* text) {
    if (*text == '\0') {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return *end == '\0' ? std::optional<double>(value) : std::nullopt;
}

struct Row {
    std::string key;
    int index;
    int id;
    bool common;
    std::optional<double> defaultValue;
    std::optional<double> low;
    std::optional<double> high;
};

std::vector<Row> rowsOf(int robotType) {
    std::vector<Row> rows;
    const auto add = [&](const ParamRuns& runs, bool common) {
        for (const ParamRun& run : runs) {
            for (int i = 0; i <= run.last - run.first; ++i) {
                const auto at = static_cast<std::size_t>(i);
                rows.push_back({run.key, run.firstIndex == kScalar ? 0 : run.firstIndex + i, run.first + i,
                                common, number(runText(run.defaults, at)), number(runText(run.mins, at)),
                                number(runText(run.maxes, at))});
            }
        }
    };
    add(commonParamRuns(), true);
    add(modelParamRuns(robotType), false);
    return rows;
}

// What a float or integer element holds of a value given as text.
double held(double value, bool integer) {
    return integer ? std::round(value) : static_cast<double>(static_cast<float>(value));
}

TEST(RowStarts, EveryRowOfEveryModelStartsAtItsDefaultWithinItsLimits) {
    std::vector<int> codes(modelTypeCodes());
    codes.push_back(3);  // a type without rows of its own: the common rows only
    for (int code : codes) {
        SCOPED_TRACE("robot type " + std::to_string(code));
        SimOptions options;
        options.quiet = true;
        options.robotType = static_cast<uint16_t>(code);
        ControllerSim sim(options);
        const std::vector<Row> rows = rowsOf(code);
        ASSERT_GT(rows.size(), 487u);

        // The defaults the rows of one element give; an element whose rows disagree holds the
        // last one (the model's rows come after the common ones).
        std::map<std::pair<std::string, int>, std::set<double>> defaults;
        for (const Row& row : rows) {
            if (row.defaultValue) {
                defaults[{row.key, row.index}].insert(*row.defaultValue);
            }
        }
        int checked = 0;
        for (const Row& row : rows) {
            const std::string where = std::string(row.common ? "common" : "model") + " row " +
                                      std::to_string(row.id) + " " + row.key + "[" +
                                      std::to_string(row.index) + "]";
            if (row.key.empty() || (!row.defaultValue && !row.low && !row.high)) {
                continue;
            }
            const std::optional<double> value = sim.number(row.key, row.index);
            ASSERT_TRUE(value) << where << ": the controller holds no such variable";
            VariablePlace place;
            ASSERT_TRUE(StatusImage::find(row.key, place)) << where;
            const bool integer = place.elementType != MurakRobot::ValueType::Float &&
                                 place.elementType != MurakRobot::ValueType::Double;
            if (row.key == "robType") {
                EXPECT_EQ(*value, code) << where << ": the robot's own type stays";
                continue;
            }
            if (row.low) {
                EXPECT_GE(*value, held(*row.low, false) - 1e-9) << where;
            }
            if (row.high) {
                EXPECT_LE(*value, held(*row.high, false) + 1e-9) << where;
            }
            const auto& given = defaults[{row.key, row.index}];
            if (row.defaultValue && given.size() == 1) {
                EXPECT_NEAR(*value, held(*row.defaultValue, integer), 1e-6 * (1 + std::fabs(*value)))
                    << where;
            } else if (!row.defaultValue && given.empty() && row.low) {
                EXPECT_NEAR(*value, *row.low, 1.0) << where << ": without a default, the minimum";
            }
            ++checked;
        }
        EXPECT_GT(checked, 100);
    }
}

// The rows' starts as the stand-in takes them: a default wins over a minimum, limits of two rows
// of one element both hold.
TEST(RowStarts, StartsOfTheSixAxisArm) {
    const std::vector<RowStart> starts = rowStarts(6);
    const auto find = [&](const std::string& key, int index) -> const RowStart* {
        for (const RowStart& start : starts) {
            if (start.key == key && start.index == index) {
                return &start;
            }
        }
        return nullptr;
    };
    const RowStart* acc = find("axisAccPer", 0);
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(acc->value, 20.0);
    EXPECT_EQ(acc->low, 0.01);
    EXPECT_EQ(acc->high, 100.0);
    EXPECT_EQ(find("robType", 0), nullptr) << "the type is the controller's own";
    EXPECT_EQ(find("robCurrentPos", 0), nullptr) << "position rows have no default and no limits";

    SimOptions options;
    options.quiet = true;
    ControllerSim sim(options);
    EXPECT_NEAR(*sim.number("axisAccPer", 3), 20.0, 1e-6) << "was 0, which the row refuses";
}

}  // namespace
}  // namespace sim

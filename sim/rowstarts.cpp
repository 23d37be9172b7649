/*
 * Derives start values for controller variables from the pendant's parameter rows and writes them
 * into a status image. rowStarts merges all rows that show the same element into one RowStart,
 * common rows first and then those of the model. applyRowStarts takes each result, brings its
 * value within the merged limits and stores it.
 */
#include "sim/rowstarts.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "params/paramruns.h"

namespace sim {

namespace {

// The whole text has to be a finite number: empty text, "12mm" and "inf" all give no value.
std::optional<double> number(const char* text) {
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (*end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool isIntegerType(MurakRobot::ValueType type) {
    return type != MurakRobot::ValueType::Float && type != MurakRobot::ValueType::Double;
}

}  // namespace

std::vector<RowStart> rowStarts(uint16_t robotType) {
    std::vector<RowStart> starts;
    // Maps an element to its position in starts, which merges repeated rows while starts keeps the
    // order of first mention.
    std::map<std::pair<std::string, int>, std::size_t> seen;
    const auto collect = [&](const ParamRuns& runs) {
        for (const ParamRun& run : runs) {
            const std::string key = run.key;
            VariablePlace place;
            if (key.empty() || key == "robType" || !StatusImage::find(key, place) ||
                StatusImage::isText(place) || StatusImage::elementWidth(place.elementType) == 0) {
                continue;
            }
            const bool integer = isIntegerType(place.elementType);
            const int rows = run.last - run.first + 1;
            for (int i = 0; i < rows; ++i) {
                const auto at = static_cast<std::size_t>(i);
                const std::optional<double> defaultValue = number(runText(run.defaults, at));
                std::optional<double> low = number(runText(run.mins, at));
                std::optional<double> high = number(runText(run.maxes, at));
                if (!defaultValue && !low && !high) {
                    continue;
                }
                // An integer element holds whole numbers within the limits only.
                if (integer && low) {
                    // Limits of 0.5 and 9.7 become 1 and 9, so rounding the value later cannot
                    // carry it past them.
                    low = std::ceil(*low);
                }
                if (integer && high) {
                    high = std::floor(*high);
                }
                const int index = run.firstIndex == kScalar ? 0 : run.firstIndex + i;
                // For an element already seen, emplace inserts nothing and returns the existing
                // entry, whose position leads to the earlier RowStart.
                const auto [it, fresh] = seen.emplace(std::make_pair(key, index), starts.size());
                if (fresh) {
                    starts.push_back({key, index, std::nullopt, std::nullopt, std::nullopt});
                }
                RowStart& start = starts[it->second];
                if (low) {
                    // Limits only get tighter: rows with 0 to 100 and 10 to 200 leave 10 to 100.
                    start.low = start.low ? std::fmax(*start.low, *low) : *low;
                }
                if (high) {
                    start.high = start.high ? std::fmin(*start.high, *high) : *high;
                }
                if (defaultValue) {
                    // A later default replaces an earlier default or minimum, while a minimum only
                    // fills a gap. The value may lie outside limits that later rows tighten;
                    // applyRowStarts corrects that.
                    start.value = defaultValue;
                } else if (!start.value && low) {
                    start.value = low;
                }
            }
        }
    };
    // The order matters: with the model rows last, their default wins over a common one.
    collect(commonParamRuns());
    collect(modelParamRuns(robotType));
    return starts;
}

int applyRowStarts(StatusImage& image, uint16_t robotType) {
    int set = 0;
    for (const RowStart& start : rowStarts(robotType)) {
        VariablePlace place;
        // The result needs no check, since rowStarts kept only keys that this lookup finds.
        StatusImage::find(start.key, place);
        double value = start.value ? *start.value : image.real(place, start.index);
        // The upper limit is applied first, so the lower one wins if the merged limits contradict
        // each other.
        if (start.high) {
            value = std::fmin(value, *start.high);
        }
        if (start.low) {
            value = std::fmax(value, *start.low);
        }
        if (isIntegerType(place.elementType)) {
            value = std::round(value);
        }
        image.setReal(place, value, start.index);
        ++set;
    }
    return set;
}

}  // namespace sim

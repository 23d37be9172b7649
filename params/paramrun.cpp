/*
 * Expands the compact parameter runs into one RobotPara per table row. For each run the texts that
 * all its rows share are made first, then the inner loop fills in what differs from row to row.
 * TranslationMemo and LatinField keep repeated texts from being made again for each row.
 */
#include "params/paramrun.h"

#include "catalog/translationmemo.h"

namespace {

// One Latin-1 field of the rows of a run: a text that holds for every row is made once.
class LatinField {
public:
    explicit LatinField(RunTexts texts) : texts_(texts) {
        // A list of no text or one text is resolved here once; at() indexes a longer list
        // directly, so that list needs an entry for each row of the run.
        if (texts.size() <= 1) {
            shared_ = QString::fromLatin1(runText(texts, 0));
        }
    }
    QString at(std::size_t i) const {
        return texts_.size() <= 1 ? shared_ : QString::fromLatin1(texts_.begin()[i]);
    }

private:
    RunTexts texts_;
    QString shared_;
};

}  // namespace

std::vector<RobotPara> expandParamRuns(const ParamRun* runs, std::size_t count) {
    std::vector<RobotPara> rows;
    // Ids start at 0 and the runs are in order, so the last id plus one is the row count: 487
    // gives 488.
    rows.reserve(count == 0 ? 0 : static_cast<std::size_t>(runs[count - 1].last + 1));
    // Units, groups and the one name of a run repeat row after row: each is translated once.
    TranslationMemo once;
    for (std::size_t r = 0; r < count; ++r) {
        const ParamRun& run = runs[r];
        QStringList options;
        if (run.options.size() == 0) {
            // A run without choices still gets one entry, made from the empty source text, so the
            // list is not empty.
            options.append(once(""));
        }
        for (const char* option : run.options) {
            options.append(once(option));
        }
        const QString group = once(run.group);
        const QString key = QString::fromLatin1(run.key);
        const LatinField types(run.types);
        const LatinField defaults(run.defaults);
        const LatinField mins(run.mins);
        const LatinField maxes(run.maxes);
        const QString name = run.names.size() <= 1 ? once(runText(run.names, 0)) : QString();
        const QString unit = run.units.size() <= 1 ? once(runText(run.units, 0)) : QString();
        // Both ends belong to the run: first 10 and last 12 give 3 rows.
        const std::size_t n = static_cast<std::size_t>(run.last - run.first + 1);
        for (std::size_t i = 0; i < n; ++i) {
            RobotPara row;
            row.id = static_cast<qint16>(run.first + static_cast<int>(i));
            row.group = group;
            row.name = run.names.size() <= 1 ? name : once(runText(run.names, i));
            row.unit = run.units.size() <= 1 ? unit : once(runText(run.units, i));
            row.type = types.at(i);
            row.defaultValue = defaults.at(i);
            row.options = options;
            row.minValue = mins.at(i);
            row.maxValue = maxes.at(i);
            row.widgetType = static_cast<qint16>(run.widgetType);
            row.key = key;
            row.isArray = run.firstIndex != kScalar;
            // With firstIndex 6 the third row names element 8; a scalar's rows keep index 0.
            row.index = row.isArray ? static_cast<qint16>(run.firstIndex + static_cast<int>(i)) : 0;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

#pragma once

#include <cstddef>
#include <initializer_list>

// The parameter rows as the row tables write them down, without Qt: the pendant expands them into
// its parameter table (params/paramtable.h), and controller-sim starts the variables they show
// from their defaults and limits.

// The row tables mark their texts for translation; without Qt the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The texts of one field of a run: one text for every row of the run, one per row, or none (an
// empty text in every row).
using RunTexts = std::initializer_list<const char*>;

// First element index of a run whose key is a scalar (or that has no key).
inline constexpr int kScalar = -1;

// A run of consecutive rows of one group, as the row tables write them down. Group, labels, unit
// and choices are translation source texts of the context "QObject".
struct ParamRun {
    int first;
    int last;
    const char* group;
    RunTexts names;  // one per row
    RunTexts units;
    RunTexts types;
    RunTexts defaults;
    RunTexts mins;
    RunTexts maxes;
    int widgetType;
    const char* key;  // "" when the rows have no controller variable
    int firstIndex;   // element of the first row, or kScalar
    RunTexts options;
};

// The runs of one table, in row order.
struct ParamRuns {
    const ParamRun* runs = nullptr;
    std::size_t count = 0;

    const ParamRun* begin() const { return runs; }
    const ParamRun* end() const { return runs + count; }
};

// The text of row i (0 for the run's first row) of a field; a list of one text holds for every
// row, an empty list gives "".
const char* runText(RunTexts texts, std::size_t i);

// The rows every robot model shares, ids 0 to 487.
ParamRuns commonParamRuns();
// The rows of one robot model, ids from 0, by robot type code; none (count 0) for an unknown code.
ParamRuns modelParamRuns(int robotTypeCode);
// The robot type codes that have rows of their own, in ascending order.
std::initializer_list<int> modelTypeCodes();

// The model tables one by one.
ParamRuns paramRunsDelta();                   // type code 1
ParamRuns paramRunsScara();                   // 2, SCARA and column SCARA
ParamRuns paramRunsPalletizingR4();           // 4
ParamRuns paramRunsStamping();                // 5
ParamRuns paramRunsSixAxis();                 // 6
ParamRuns paramRunsHybridPalletizing();       // 10
ParamRuns paramRunsParallelingScara();        // 13
ParamRuns paramRunsCollaborativeSixAxis();    // 14
ParamRuns paramRunsCollaborativeThreeAxis();  // 15

/*
 * Finds the parameter runs that belong to a robot type code and picks the text of one row out of a
 * run's field.
 */
#include "params/paramruns.h"

const char* runText(RunTexts texts, std::size_t i) {
    if (texts.size() == 0) {
        return "";
    }
    // With two or more texts, i must be below their number.
    return texts.size() == 1 ? *texts.begin() : texts.begin()[i];
}

namespace {
struct Model {
    int code;
    ParamRuns (*runs)();
};
const Model kModels[] = {
    {1, paramRunsDelta},
    {2, paramRunsScara},
    {4, paramRunsPalletizingR4},
    {5, paramRunsStamping},
    {6, paramRunsSixAxis},
    {10, paramRunsHybridPalletizing},
    {13, paramRunsParallelingScara},
    {14, paramRunsCollaborativeSixAxis},
    {15, paramRunsCollaborativeThreeAxis},
};
}  // namespace

ParamRuns modelParamRuns(int robotTypeCode) {
    for (const Model& model : kModels) {
        if (model.code == robotTypeCode) {
            return model.runs();
        }
    }
    return {};
}

std::initializer_list<int> modelTypeCodes() {
    // Static, because an initializer_list does not own its elements. The codes have to match those
    // of kModels.
    static constexpr std::initializer_list<int> kCodes = {1, 2, 4, 5, 6, 10, 13, 14, 15};
    return kCodes;
}

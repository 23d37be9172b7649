/*
 * Owns the one parameter table of the process and rebuilds it for a robot type. Each paramRows
 * function expands one set of runs, while buildParamTable() joins the common rows with those of
 * the model that modelParamRuns() finds.
 */
#include "params/paramtable.h"

#include "params/models/modelrows.h"
#include "params/paramrun.h"
#include "params/rows/commonrows.h"

ParamTable& paramTable() {
    static ParamTable table;
    return table;
}

std::vector<RobotPara> commonParamRows() {
    return expandParamRuns(commonParamRuns());
}

std::vector<RobotPara> paramRowsDelta() {
    return expandParamRuns(paramRunsDelta());
}

std::vector<RobotPara> paramRowsScara() {
    return expandParamRuns(paramRunsScara());
}

std::vector<RobotPara> paramRowsPalletizingR4() {
    return expandParamRuns(paramRunsPalletizingR4());
}

std::vector<RobotPara> paramRowsStamping() {
    return expandParamRuns(paramRunsStamping());
}

std::vector<RobotPara> paramRowsSixAxis() {
    return expandParamRuns(paramRunsSixAxis());
}

std::vector<RobotPara> paramRowsHybridPalletizing() {
    return expandParamRuns(paramRunsHybridPalletizing());
}

std::vector<RobotPara> paramRowsParallelingScara() {
    return expandParamRuns(paramRunsParallelingScara());
}

std::vector<RobotPara> paramRowsCollaborativeSixAxis() {
    return expandParamRuns(paramRunsCollaborativeSixAxis());
}

std::vector<RobotPara> paramRowsCollaborativeThreeAxis() {
    return expandParamRuns(paramRunsCollaborativeThreeAxis());
}

bool buildParamTable(qint16 robotTypeCode) {
    ParamTable& table = paramTable();
    // Pointers and references to rows taken earlier, such as those RbParaModel::rowsOfGroup()
    // hands out, dangle from here on.
    table.clear();
    table = commonParamRows();
    const ParamRuns model = modelParamRuns(robotTypeCode);
    if (model.count == 0) {
        // The common rows already carry ids equal to their positions, so they need no renumbering.
        return false;
    }
    std::vector<RobotPara> rows = expandParamRuns(model);
    table.reserve(table.size() + rows.size());
    for (RobotPara& row : rows) {
        table.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Model rows arrive with ids from 0 and get their position instead: after 488 common rows
        // the first one becomes 488.
        table[i].id = static_cast<qint16>(i);
    }
    return true;
}

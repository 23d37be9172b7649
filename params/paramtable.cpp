#include "params/paramtable.h"

#include "params/models/modelrows.h"
#include "params/rows/commonrows.h"

ParamTable& paramTable() {
    static ParamTable table;
    return table;
}

bool buildParamTable(qint16 robotTypeCode) {
    using Builder = std::vector<RobotPara> (*)();
    struct Model {
        qint16 code;
        Builder rows;
    };
    static const Model models[] = {
        {1, paramRowsDelta},
        {2, paramRowsScara},
        {4, paramRowsPalletizingR4},
        {5, paramRowsStamping},
        {6, paramRowsSixAxis},
        {10, paramRowsHybridPalletizing},
        {13, paramRowsParallelingScara},
        {14, paramRowsCollaborativeSixAxis},
        {15, paramRowsCollaborativeThreeAxis},
    };
    ParamTable& table = paramTable();
    table.clear();
    table = commonParamRows();
    const Model* model = nullptr;
    for (const Model& candidate : models) {
        if (candidate.code == robotTypeCode) {
            model = &candidate;
        }
    }
    if (model == nullptr) {
        return false;
    }
    std::vector<RobotPara> rows = model->rows();
    table.reserve(table.size() + rows.size());
    for (RobotPara& row : rows) {
        table.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i].id = static_cast<qint16>(i);
    }
    return true;
}

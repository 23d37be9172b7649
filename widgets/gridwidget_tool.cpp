#include "widgets/gridwidget_tool.h"

#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"

namespace {
// The status rows of the common parameter rows.
constexpr int kStatusRows[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 15, 17};
}  // namespace

GridWidget_Tool::GridWidget_Tool(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GridWidget_Tool"));
    // Nothing to show yet: the grid's buttons come with the tool bar.
    hide();
    refresh_.setInterval(kRefreshMs);
    connect(&refresh_, &QTimer::timeout, this, &GridWidget_Tool::refreshStatus);
    refresh_.start();
}

void GridWidget_Tool::refreshStatus() {
    RbParaModel* model = RbParaModel::getInstance();
    for (int id : kStatusRows) {
        QString text;
        if (model->getOneData(id, text, kDecimals) == ResultCode::Success) {
            model->updateRobotStatus(id, text);
        }
    }
}

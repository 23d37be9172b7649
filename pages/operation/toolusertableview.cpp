#include "pages/operation/toolusertableview.h"

#include <QSet>
#include <QVector>

#include "params/rbparamodel.h"
#include "widgets/dynamicfloatmodel.h"

ToolUserTableView::ToolUserTableView(QWidget* parent, int precision) : DataTableView(parent, precision) {}

bool ToolUserTableView::valueDynamicChange() {
    if (!clickEdit()) {
        return false;
    }
    DynamicFloatModel* model = floatModel();
    if (model == nullptr) {
        return false;
    }
    const QMap<QModelIndex, QString> shown = model->mapValue_;
    // A cell is edited when it shows another text than the one last confirmed or read.
    QSet<int> edited;
    for (auto it = shown.constBegin(); it != shown.constEnd(); ++it) {
        if (cellTexts().value(it.key()) != it.value()) {
            edited.insert(indexPosition(it.key()));
        }
    }
    updateMap(shown);
    const QVector<RobotPara*>& table = rows();
    for (auto it = shown.constBegin(); it != shown.constEnd(); ++it) {
        const int position = indexPosition(it.key());
        if (position >= 0 && position < table.size()) {
            table[position]->value = it.value();
        }
    }

    // Runs of consecutive plain rows of one variable, each written in one request when it holds
    // an edited cell; the controller's answer shows at a later refresh.
    QVector<RobotPara> run;
    bool runEdited = false;
    const auto flush = [&] {
        if (!run.isEmpty() && runEdited) {
            RbParaModel::getInstance()->setData(run);
        }
        run.clear();
        runEdited = false;
    };
    for (int i = 0; i < table.size(); ++i) {
        const RobotPara& row = *table[i];
        if (row.key.isEmpty() || row.widgetType / 1000 != 0) {
            continue;
        }
        if (!run.isEmpty() && run.last().key != row.key) {
            flush();
        }
        run.append(row);
        runEdited = runEdited || edited.contains(i);
    }
    flush();
    return true;
}

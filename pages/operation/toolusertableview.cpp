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

    // Only the edited cells are sent, one request per array: the controller puts them onto the
    // array as it holds it, so the other tools keep their calibrated values in full precision (the
    // table shows them rounded).
    QVector<RobotPara> run;
    const auto flush = [&] {
        writeChangedRows(run, this);
        run.clear();
    };
    for (int i = 0; i < table.size(); ++i) {
        const RobotPara& row = *table[i];
        if (row.key.isEmpty() || row.widgetType / 1000 != 0 || !edited.contains(i)) {
            continue;
        }
        if (!run.isEmpty() && run.last().key != row.key) {
            flush();
        }
        run.append(row);
    }
    flush();
    return true;
}

/*
 * Shows an axis's pulse counts wrapped into one encoder turn while the cell remembers the full
 * count. setItemText reads the turn from the parameter model for the row's index, and
 * pulseWithinTurn does the wrapping. The selection boxes are set together and followed by a single
 * writeLine.
 */
#include "pages/settings/advancedtableview.h"

#include <QCoreApplication>

#include "app/core/qobjecttr.h"
#include "params/namedvalue.h"
#include "params/rbparamodel.h"

AdvancedTableView::AdvancedTableView(QWidget* parent, int precision) : DataTableView(parent, precision) {}

qint64 AdvancedTableView::pulseWithinTurn(qint64 pulses, qint64 turn) {
    if (turn == 0) {
        return 0;
    }
    // The remainder takes the sign of pulses, so a negative one is lifted by the size of the turn:
    // -10 in a turn of 360 gives -10, then 350.
    qint64 shown = pulses % turn;
    if (shown < 0) {
        shown += turn < 0 ? -turn : turn;
    }
    return shown;
}

void AdvancedTableView::setItemText(int row, int column, const QString& given) {
    // A copy: the text may be the cell's own remembered one, which the call below replaces.
    const QString text = given;
    const QModelIndex cell = model_->index(row, column);
    const RobotPara* para = singleDisplay_ ? rowOf(cell) : nullptr;
    if (para == nullptr || (para->group != qtr("curPulse") && para->group != qtr("zeroPulse"))) {
        DataTableView::setItemText(row, column, text);
        return;
    }
    NamedValue turnRequest(QStringLiteral("plusePerCircle"), QStringLiteral("uint32"), QString(), true,
                           para->index);
    RbParaModel::getInstance()->getOneValue(turnRequest);
    bool ok = false;
    const qint64 turn = turnRequest.value.toLongLong(&ok);
    const qint64 pulses = text.toLongLong();
    // A turn that does not parse as a number shows 0.
    DataTableView::setItemText(row, column, QString::number(ok ? pulseWithinTurn(pulses, turn) : 0));
    // Must follow the base call, which has just stored the wrapped count as the cell's text.
    rememberCellText(cell, text);
}

void AdvancedTableView::toggleSelectAll(const QModelIndex& cell) {
    const QMap<QModelIndex, DynamicBase*> editors = cellEditors();
    bool all = true;
    for (DynamicBase* editor : editors) {
        if (editor->getDynamicValue().toInt() == 0) {
            all = false;
            break;
        }
    }
    // Mixed boxes all become ticked; only a fully ticked column is cleared.
    for (DynamicBase* editor : editors) {
        editor->setDynamicValue(all ? QStringLiteral("0") : QStringLiteral("1"));
    }
    writeLine(cell);
}

bool AdvancedTableView::isWrittenRow(const RobotPara& row) const {
    return row.group != qtr("curPulse") && DataTableView::isWrittenRow(row);
}

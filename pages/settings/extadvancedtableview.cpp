/*
 * Builds the zero-point table and keeps its two groups of axes, rows 0 and 1 against rows 3 and 4,
 * from being ticked together. A change of a box in column 0 runs onSelectChanged, which applies
 * the exclusion and writes a line again if the rule unticked a box. The constructor connects the
 * boxes last, because they are looked up among the editors that loadWidget makes.
 */
#include "pages/settings/extadvancedtableview.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QSignalBlocker>

#include "app/core/qobjecttr.h"
#include "pages/settings/advancedsetwidget.h"

ExtAdvancedTableView::ExtAdvancedTableView(QWidget* parent, int precision)
    : DataTableView(parent, precision) {
    AdvancedSetWidget::styleZeroTableHeader(this);
    // Set before loadWidget, so that the callback is in place whenever the load completes.
    setLoadedCallback([this] {
        setColumnEditable(1, false);
        setColumnEnabled(1, false);
        setColumnTexts(2, {QStringLiteral("°"), QStringLiteral("°"), QStringLiteral("mm"),
                           QStringLiteral("°"), QStringLiteral("°")});
        setColumnEditable(2, false);
        setColumnEnabled(2, false);
    });
    loadWidget({qtr(QT_TRANSLATE_NOOP("QObject", "extselect")), qtr("EJointPosition")}, 1,
               {qtr("select"), qtr("EJointPosition"), qtr(QT_TRANSLATE_NOOP("QObject", "note"))}, QString());
    for (QCheckBox* box : selectBoxes()) {
        connect(box, &QCheckBox::stateChanged, this, [this] { onSelectChanged(); });
    }
}

ExtAdvancedTableView::~ExtAdvancedTableView() = default;

// Finds the boxes by editor type and column and keys them by row, in ascending order. A row whose
// editor is no check box has no entry, so callers test for the row first.
QMap<int, QCheckBox*> ExtAdvancedTableView::selectBoxes() const {
    QMap<int, QCheckBox*> boxes;
    const QMap<QModelIndex, DynamicBase*> editors = cellEditors();
    for (auto it = editors.constBegin(); it != editors.constEnd(); ++it) {
        if (auto* box = dynamic_cast<QCheckBox*>(it.value())) {
            if (it.key().column() == 0) {
                boxes.insert(it.key().row(), box);
            }
        }
    }
    return boxes;
}

bool ExtAdvancedTableView::applyAxisExclusion() {
    const QMap<int, QCheckBox*> boxes = selectBoxes();
    auto ticked = [&boxes](int row) { return boxes.contains(row) && boxes.value(row)->isChecked(); };
    // The first group wins: with rows 0 and 3 ticked, lockBack is true and lockFront stays false,
    // so row 3 is unticked and rows 3 and 4 are locked. Row 2 belongs to neither group.
    const bool lockBack = ticked(0) || ticked(1);
    const bool lockFront = !lockBack && (ticked(3) || ticked(4));
    bool unticked = false;
    // A locked page (link down, no right, motors) leaves every box locked.
    const bool editable = clickEdit();
    for (auto it = boxes.constBegin(); it != boxes.constEnd(); ++it) {
        const int row = it.key();
        QCheckBox* box = it.value();
        const bool locked = (lockBack && (row == 3 || row == 4)) || (lockFront && (row == 0 || row == 1));
        // The rule runs once per change: its own unticking announces nothing.
        const QSignalBlocker blocker(box);
        if (locked && box->isChecked()) {
            box->setChecked(false);
            unticked = true;
        }
        box->setEnabled(editable && !locked);
    }
    return unticked;
}

void ExtAdvancedTableView::onSelectChanged() {
    // The box's own write went out before the rule: a box the rule unticked is sent after it.
    if (applyAxisExclusion()) {
        // The index written is that of the lowest row with a box, whichever box was unticked.
        const QMap<int, QCheckBox*> boxes = selectBoxes();
        if (!boxes.isEmpty()) {
            writeLine(standardModel()->index(boxes.firstKey(), 0));
        }
    }
}

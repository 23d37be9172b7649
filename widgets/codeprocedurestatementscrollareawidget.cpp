/*
 * Builds a button in the container from a variable row, filters on column 1 and sorts the list
 * when it is shown.
 */
#include "widgets/codeprocedurestatementscrollareawidget.h"

#include "widgets/buttongroup.h"

CodeProcedureStatementScrollAreaWidget::CodeProcedureStatementScrollAreaWidget(int pageSize, int step,
                                                                               ButtonGroup* container,
                                                                               QWidget* parent)
    : DynamicScrollAreaWidget(pageSize, step, parent, container) {
    setFilter(columnFilter(1));
}

void CodeProcedureStatementScrollAreaWidget::createItemWidget(const QStringList& row, int index) {
    // A row with fewer than three columns gets no button; row.at(2) would be out of range.
    if (row.size() < 3) {
        return;
    }
    container_->addCodeVariableButton(QStringLiteral("generalopacity"), row.at(0), row.at(1), row.at(2),
                                      index);
}

void CodeProcedureStatementScrollAreaWidget::showEvent(QShowEvent* event) {
    ScrollAreaWidget::showEvent(event);
    // Runs on each show, after the base class has handled the event.
    sortItems(1, true);
}

/*
 * Turns a row of data into a task module button in the inherited container, at the index given.
 */
#include "widgets/taskmodulescrollareawidget.h"

#include "widgets/buttongroup.h"

TaskModuleScrollAreaWidget::TaskModuleScrollAreaWidget(int pageSize, int step, QWidget* parent)
    : DynamicScrollAreaWidget(pageSize, step, parent) {}

void TaskModuleScrollAreaWidget::createItemWidget(const QStringList& row, int index) {
    container_->addTaskModuleButton(row, QStringLiteral("language"), index);
}

/*
 * Creates the items of a scrolling list and keeps their lock and sub-button settings in step. Both
 * settings are stored as well as applied, because items can be created after a setter was called.
 */
#include "widgets/programdataselectvartypescrollareawidget.h"

#include "widgets/buttongroup.h"
#include "widgets/buttons/taskmodulebutton.h"

ProgramDataSelectVarTypeScrollAreaWidget::ProgramDataSelectVarTypeScrollAreaWidget(int pageSize, int step,
                                                                                   bool taskMode,
                                                                                   QWidget* parent)
    : DynamicScrollAreaWidget(pageSize, step, parent), taskMode_(taskMode) {
    connect(this, &DynamicScrollAreaWidget::changecurLoad, this, [this](int, int offset) {
        // Items start out enabled, so only a lock has to be applied again after a load.
        if (offset >= 1 && !itemsEnabled_) {
            applyEnabled(false);
        }
    });
}

void ProgramDataSelectVarTypeScrollAreaWidget::createItemWidget(const QStringList& row, int index) {
    if (taskMode_) {
        TaskModuleButton* item = container_->addVarTypeTaskButton(row, QStringLiteral("language"), index);
        // The hidden setting is applied as the item is created; the lock follows from the
        // changecurLoad handler.
        item->setSubButtonsHidden(subItemsHidden_);
    } else {
        container_->addVarTypeButton(row, QStringLiteral("leftAlign"));
    }
}

void ProgramDataSelectVarTypeScrollAreaWidget::applyEnabled(bool enabled) {
    for (BaseButton* item : container_->managedWidgets()) {
        // Items that are not task buttons are passed over, so in type mode this changes nothing.
        if (auto* task = qobject_cast<TaskModuleButton*>(item)) {
            task->setButtonsEnabled(enabled);
        }
    }
}

void ProgramDataSelectVarTypeScrollAreaWidget::setItemsEnabled(bool enabled) {
    itemsEnabled_ = enabled;
    applyEnabled(enabled);
}

void ProgramDataSelectVarTypeScrollAreaWidget::setSubItemsHidden(bool hidden) {
    if (!taskMode_) {
        return;
    }
    subItemsHidden_ = hidden;
    for (BaseButton* item : container_->managedWidgets()) {
        if (auto* task = qobject_cast<TaskModuleButton*>(item)) {
            task->setSubButtonsHidden(hidden);
        }
    }
}

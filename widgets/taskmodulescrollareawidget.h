#pragma once

#include "widgets/dynamicscrollareawidget.h"

// The thread and module lists of the project manager.
class TaskModuleScrollAreaWidget : public DynamicScrollAreaWidget {
    Q_OBJECT
public:
    TaskModuleScrollAreaWidget(int pageSize, int step, QWidget* parent = nullptr);

    void createItemWidget(const QStringList& row, int index) override;
};

#pragma once

#include "widgets/dynamicscrollareawidget.h"

// The list of variables (task mode) or of variable types. Variable items can hide their action
// buttons and be locked; items loaded later follow both settings.
class ProgramDataSelectVarTypeScrollAreaWidget : public DynamicScrollAreaWidget {
    Q_OBJECT
public:
    ProgramDataSelectVarTypeScrollAreaWidget(int pageSize, int step, bool taskMode,
                                             QWidget* parent = nullptr);

    void createItemWidget(const QStringList& row, int index) override;
    void setItemsEnabled(bool enabled);
    // Only in task mode.
    void setSubItemsHidden(bool hidden);

    bool taskMode() const { return taskMode_; }
    bool itemsEnabled() const { return itemsEnabled_; }
    bool subItemsHidden() const { return subItemsHidden_; }

private:
    void applyEnabled(bool enabled);

    bool taskMode_;
    bool subItemsHidden_ = false;
    bool itemsEnabled_ = true;
};

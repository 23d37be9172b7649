#pragma once

#include "widgets/dynamicscrollareawidget.h"

// The event-log list: a row is level, code, information, time and user; newest first, and it
// keeps what it has loaded while hidden.
class LogScrollAreaWidget : public DynamicScrollAreaWidget {
    Q_OBJECT
public:
    LogScrollAreaWidget(int pageSize, int step, QWidget* parent = nullptr);

    void setItems(const Rows& rows) override;
    void createItemWidget(const QStringList& row, int index) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

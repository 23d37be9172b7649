#pragma once

#include <QString>

#include "widgets/dynamicscrollareawidget.h"

// A paged list of plain buttons (the welding lists): a row is text, selected text, normal and
// selected picture.
class BaseButtoScrollAreaWidget : public DynamicScrollAreaWidget {
    Q_OBJECT
public:
    BaseButtoScrollAreaWidget(const QString& name, int pageSize, int step, QWidget* parent = nullptr);

    void createItemWidget(const QStringList& row, int index) override;

private:
    QString name_;
};

#pragma once

#include "widgets/dynamicscrollareawidget.h"

// The variable list of the editor's statement panel: a row is type, name and value; the search
// looks at the name.
class CodeProcedureStatementScrollAreaWidget : public DynamicScrollAreaWidget {
    Q_OBJECT
public:
    CodeProcedureStatementScrollAreaWidget(int pageSize, int step, ButtonGroup* container,
                                           QWidget* parent = nullptr);

    void createItemWidget(const QStringList& row, int index) override;

protected:
    void showEvent(QShowEvent* event) override;
};

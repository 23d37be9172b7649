#pragma once

#include "widgets/datatableview.h"

// The parameter table of the tool, workpiece and external-axis wizards. Confirmed edits go to the
// controller one request per controller array: a run of consecutive rows held by one variable is
// written together, and only a run that holds an edited cell is written at all.
class ToolUserTableView : public DataTableView {
    Q_OBJECT
public:
    ToolUserTableView(QWidget* parent, int precision);

    // False while the table is not open for editing; true once the edited runs were handed over.
    bool valueDynamicChange() override;
};

#pragma once

#include <QString>

#include "widgets/basesecond.h"

class ProgramDataMain;
class ProgramDataVarSubWidget;
class QHBoxLayout;

// "Edit Var": the frame of the create and edit page, which the menu reloads for each chosen
// variable; going back opens the variable page.
class ProgramDataVarWidget : public BaseSecond {
    Q_OBJECT
public:
    ProgramDataVarWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent = nullptr);
    ~ProgramDataVarWidget() override;

    // The current tab's text; "" while none is current.
    QString currentTitle() override;
    // Complete after construction.
    void initLayout() override {}

    ProgramDataVarSubWidget* varSubWidget() const { return m_varSubWidget; }

private:
    QHBoxLayout* m_layout;
    ProgramDataVarSubWidget* m_varSubWidget;
    ProgramDataMain* m_programDataMain;
};

#pragma once

#include <QString>

#include "widgets/basesecond.h"

class ProgramDataMain;
class ProgramDataSelectWidget;
class QPushButton;

// "Select VarType": the data types in use, the system ones and all of them; a known type opens
// the variable page.
class ProgramDataSelectVarTypeWidget : public BaseSecond {
    Q_OBJECT
public:
    ProgramDataSelectVarTypeWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent = nullptr);
    ~ProgramDataSelectVarTypeWidget() override;

    // The current view button's text; "" while none is current.
    QString currentTitle() override;
    void initLayout() override;

    ProgramDataSelectWidget* selectWidget() const { return m_selectWidget; }
    QPushButton* titleButton() const { return m_titleButton; }

private:
    void openSelectVarWidget(const QString& varType);

    ProgramDataSelectWidget* m_selectWidget;
    ProgramDataMain* m_programDataMain;
    QPushButton* m_titleButton;
};

#pragma once

#include <QString>

#include "widgets/basesecond.h"

class ProgramDataMain;
class ProgramDataSelectWidget;
class QPushButton;

// "Select VarType": the data types in use, the system ones and all of them; a known type opens
// the variable page. Its controls are built at the first show.
class ProgramDataSelectVarTypeWidget : public BaseSecond {
    Q_OBJECT
public:
    ProgramDataSelectVarTypeWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent = nullptr);
    ~ProgramDataSelectVarTypeWidget() override;

    // The current view button's text; "" while none is current.
    QString currentTitle() override;
    void initLayout() override;

    // Both build the page first.
    ProgramDataSelectWidget* selectWidget();
    QPushButton* titleButton();

private:
    void openSelectVarWidget(const QString& varType);

    ProgramDataSelectWidget* m_selectWidget = nullptr;
    ProgramDataMain* m_programDataMain;
    QPushButton* m_titleButton = nullptr;
};

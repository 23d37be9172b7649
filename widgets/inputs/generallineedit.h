#pragma once

#include <QString>

#include "widgets/dynamicbase.h"
#include "widgets/inputs/baselineedit.h"

// The bound field for names: it accepts only an identifier of the robot language (or any text
// when made free) and hands an accepted change straight to its parent DynamicWidget. The clear
// button undoes the current entry. Not a DynamicLineEdit, so it opens the letter keyboard.
class GeneralLineEdit : public BaseLineEdit, public DynamicBase {
    Q_OBJECT
public:
    GeneralLineEdit(QWidget* parent, bool freeText);

    void reset() override;
    void editingDynamic() override;
    void updateClearButton(const QString& text) override;

    int setDynamicValue(const QString& text) override;
    void setDynamicEnabled(bool enabled, const QString& tip) override;

private:
    void commitToParent();

    bool freeText_;
};

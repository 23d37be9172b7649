#pragma once

#include <QString>

#include "widgets/inputs/generallineedit.h"

// The variable-name field of the declaration page: a name field whose clear button proposes a
// free automatic name for the data type of the variable being declared.
class VarStateLineEdit : public GeneralLineEdit {
    Q_OBJECT
public:
    explicit VarStateLineEdit(QWidget* parent);

    void setTypeName(const QString& text) { typeName_ = text; }
    QString typeName() const { return typeName_; }

    // Only proposes: the name is neither checked, marked nor committed until the edit ends.
    void reset() override;

private:
    QString typeName_;
};

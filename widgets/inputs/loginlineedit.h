#pragma once

#include <QString>

#include "widgets/inputs/baselineedit.h"

// The password field of the login frame: a password icon and a separator before the text,
// password echo, and an eye button in place of the clear button that shows or hides the text.
class LoginLineEdit : public BaseLineEdit {
    Q_OBJECT
public:
    LoginLineEdit(const QString& text, QWidget* parent);

    // The eye button.
    void reset() override;
    void editingDynamic() override {}

    bool passwordShown() const { return shown_; }

private:
    QString text_;
    bool shown_ = false;
};

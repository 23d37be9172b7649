#pragma once

#include <QString>

#include "widgets/buttons/basebutton.h"

class QLabel;

// One branch of the If/Elseif/Else structure editor: its text in a label at the top left.
class OrderStructButton : public BaseButton {
    Q_OBJECT
public:
    OrderStructButton(const QString& text, const QString& name, QWidget* parent = nullptr);
    ~OrderStructButton() override = default;

    QString getText() override;

private:
    QLabel* label_;
};

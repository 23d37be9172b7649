#pragma once

#include <QString>
#include <QStringList>

#include "widgets/buttons/basebutton.h"

class QLabel;

// One variable of the editor's statement panel: type, name and value, with the small buttons
// "Compile", "Copy" and "Remove" reported as buttonSubGroup(0, 1, 2).
class CodeVariableButton : public UnderlineButton {
    Q_OBJECT
public:
    CodeVariableButton(const QString& name, const QString& type, const QString& variableName,
                       const QString& valueText, QWidget* parent = nullptr);
    ~CodeVariableButton() override = default;

    QString getText() override;
    int setButtonText(const QString& text) override;
    // 0 type, 1 name, 2 value; each only when the list has it.
    void setTextList(const QStringList& texts) override;
    QStringList getTextList() override;

    QString varTypeText() const;
    void setSubButtonsEnabled(bool enabled);

private:
    BaseButton* compileButton_;
    BaseButton* copyButton_;
    BaseButton* removeButton_;
    QLabel* typeLabel_;
    QLabel* nameLabel_;
    QLabel* valueLabel_;
};

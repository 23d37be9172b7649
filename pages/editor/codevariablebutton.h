#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include "widgets/buttons/basebutton.h"

class ElidedLabel;
class QLabel;

// One variable of the editor's statement panel: type, name and value, with the small buttons
// "Compile", "Copy" and "Remove" reported as buttonSubGroup(0, 1, 2). Copy and Remove also do
// their work here, through the program-data model; the panel's list follows the model.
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
    QString getTypeText() const { return varTypeText(); }
    void setSubButtonsEnabled(bool enabled);
    QVariant value() const { return value_; }

    // Asks before removing the variable; refused while a running thread uses it.
    void clickedVarRemove(const QString& type, const QString& name);

signals:
    void changeValue(QVariant newVariableValue);

private:
    // A copy under a free name derived from this one.
    void copyVariable();
    // Tells the operator that a running thread uses the variable; true when one does.
    static bool refuseWhileRunning(const QString& name);

    BaseButton* compileButton_;
    BaseButton* copyButton_;
    BaseButton* removeButton_;
    QLabel* typeLabel_;
    QLabel* nameLabel_;
    ElidedLabel* valueLabel_;
    QVariant value_;
};

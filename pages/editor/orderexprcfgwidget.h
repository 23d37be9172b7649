#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/core/observerstring.h"
#include "program/variables/programvariable.h"

class BaseButton;
class ButtonGroupRepetition;
class ButtonGroup_H;
class CodeComboBox;
class ExprEditor;
class FindLineEdit;
class OrderExprDataWidget;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

// The expression page of an order parameter: the host opens it for one parameter field and gets
// the finished expression back with the field (apply). The expression is never typed freely: a
// tap chooses one element of the line, which the three panels (variables of the current type,
// point functions, operators) replace, Add extends, Del removes and the on-screen keyboard
// overwrites.
class OrderExprCfgWidget : public QWidget {
    Q_OBJECT
public:
    // Kinds of the chosen element.
    enum SelectedKind {
        KindNumber = 0,
        KindOperand = 1,
        KindString = 2,
        KindArithmetic = 3,
        KindRelational = 4,
        KindPlaceholder = 5
    };

    explicit OrderExprCfgWidget(QWidget* parent);
    ~OrderExprCfgWidget() override;

    // Prepares the page for one parameter field of the order.
    void init(const QString& orderName, CodeComboBox* comboBox, int editorType, const QString& exprType);
    // The data type the page offers after the operator chose one.
    void changeVarType(const QString& type);

    QString orderName() const { return orderName_.value(); }
    CodeComboBox* comboBox() const { return comboBox_; }
    int editorType() const { return editorType_; }
    QString exprType() const { return exprType_; }
    QString varType() const { return varType_.value(); }
    QString selectedVarType() const { return m_selectedVarType.value(); }
    int selectedKind() const { return selectedKind_; }
    bool keyboardShown() const { return keyboardShown_; }

    ExprEditor* exprEditor() const { return exprEditor_; }
    QLabel* curVarLabel() const { return curVarLabel_; }
    BaseButton* changeTypeButton() const { return changeTypeButton_; }
    ButtonGroupRepetition* operationGroup() const { return operationGroup_; }
    BaseButton* addButton() const { return addButton_; }
    BaseButton* delButton() const { return delButton_; }
    BaseButton* subParaButton() const { return subParaButton_; }
    BaseButton* keypadButton() const { return keypadButton_; }
    ButtonGroup_H* panelGroup() const { return panelGroup_; }
    FindLineEdit* findEdit() const { return findEdit_; }
    QStackedWidget* panelStack() const { return panelStack_; }
    OrderExprDataWidget* varDataWidget() const { return varDataWidget_; }
    OrderExprDataWidget* funcDataWidget() const { return funcDataWidget_; }
    OrderExprDataWidget* opDataWidget() const { return opDataWidget_; }
    BaseButton* applyButton() const { return applyButton_; }
    BaseButton* cancelButton() const { return cancelButton_; }

    // The variable panel shows these names, in order; surplus buttons are blanked and hidden.
    void loadVar(const QStringList& names);
    // The point functions, for "Points" only.
    void loadFunc(const QString& type);
    // Shows the labelled variable buttons holding the text (any case); all of them for "".
    void filterVar(const QString& text);

signals:
    void cancel();
    void apply(CodeComboBox* comboBox, QString newText, QString varType);
    void openSelectVarTypeWidget(QString varType);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initUI();
    void connectSignals();
    void loadOp();

    void textSelected(const QString& name, int pos, int startPos, const QString& expType);
    void operatorKeyboardRule();
    void updateCurVar(const QString& name, const QString& showType);
    void setVarTypeText(const QString& type);
    void updateVarList();
    QStringList getVarNames(const QString& type) const;
    void setArithmeticOpsEnabled(bool enabled);
    void setRelationalOpsEnabled(bool enabled);

    void replaceVar(int index);
    void replaceFunc(int index);
    void replaceOp(int index);
    void operationClicked(int index);
    void deleteText(bool fromKeyboard);
    void applyFunc();
    void onVariableOperation(ProgramVariable operation, const QString& type, const QString& name);

    // The on-screen keyboard, open only between showKeyboard and hideKeyboard. Its slots act only
    // while this page opened it, so other fields that use the shared keyboard leave the line alone.
    void showKeyboard(bool toggle, bool reselect);
    void hideKeyboard();
    bool keyboardOurs() const;
    void keyboardApply();
    void keyboardCancel();
    void keyboardClear();
    void keyboardDelete();
    void keyboardMinus(bool tag);
    void keyboardPeriod(bool tag);
    void onEditorFocusOut();
    // A typed element that is no number, string, variable or point expression becomes a number.
    void normalizeInput();

    QStringList arithmeticOps_;
    QStringList relationalOps_;
    QStringList pointFuncs_;
    CodeComboBox* comboBox_ = nullptr;
    bool keyboardShown_ = false;
    ObserverString m_selectedVarType;
    ObserverString varType_;
    ObserverString orderName_;
    int selectedKind_ = KindOperand;
    int editorType_ = 0;
    QString exprType_;
    int keyboardStartPos_ = 0;
    int selectedStartPos_ = 0;
    QString keyboardOldText_;
    bool minusPending_ = false;
    bool periodPending_ = false;

    QVBoxLayout* mainLayout_ = nullptr;
    QLabel* curVarLabel_ = nullptr;
    BaseButton* changeTypeButton_ = nullptr;
    ExprEditor* exprEditor_ = nullptr;
    ButtonGroupRepetition* operationGroup_ = nullptr;
    BaseButton* addButton_ = nullptr;
    BaseButton* delButton_ = nullptr;
    BaseButton* subParaButton_ = nullptr;
    BaseButton* keypadButton_ = nullptr;
    QWidget* panelWidget_ = nullptr;
    ButtonGroup_H* panelGroup_ = nullptr;
    FindLineEdit* findEdit_ = nullptr;
    QStackedWidget* panelStack_ = nullptr;
    OrderExprDataWidget* varDataWidget_ = nullptr;
    OrderExprDataWidget* funcDataWidget_ = nullptr;
    OrderExprDataWidget* opDataWidget_ = nullptr;
    QWidget* bottomWidget_ = nullptr;
    BaseButton* applyButton_ = nullptr;
    BaseButton* cancelButton_ = nullptr;
};

#pragma once

#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "widgets/inputs/dynamiccombobox.h"

class BaseCheckBox;
class MenuButton;
class QAction;
class QHBoxLayout;
class QLabel;
class QValidator;
class QVBoxLayout;

// The drop-down of an order parameter: touched in keyboard-entry mode it opens the on-screen
// keyboard last shown for it, otherwise its list.
class CodeParaComboBox : public DynamicComboBox {
    Q_OBJECT
public:
    CodeParaComboBox(const QStringList& choices, QWidget* parent);

    // show false hides the keyboard; true opens the keyboard of the kind (0 keypad, 1 full) in
    // keyboard entry, else the list.
    void showKeyboardOrPopup(bool show, int kind);
    int lastKeyboardKind() const { return lastKeyboardKind_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    int lastKeyboardKind_ = 0;
};

// The field of one order parameter: title, candidate values, a menu of actions and, for
// optional parameters, the "Optional Para" check box. It keeps its list in step with the
// variables of its type and completes an array name with a first index; the owner does the work
// behind the actions (buttonClick) and takes every new text (changeCurText).
class CodeComboBox : public QWidget {
    Q_OBJECT
public:
    // Menu flag bits; bit 6 puts the drop-down into keyboard entry without a menu.
    enum MenuFlag {
        CreateVar = 1,
        EditExpr = 2,
        AddLogic = 4,
        DeleteCondition = 8,
        KeyboardInput = 16,
        ArrayIndex = 32,
        KeyboardOnly = 64
    };

    // What keyboard entry takes: any text, or a whole number (with or without a sign).
    enum class NumberInput { Any, Whole, NonNegativeWhole };

    CodeComboBox(const QString& type, const QString& title, const QStringList& choices, int flags,
                 int editExprMode, QWidget* parent);
    // No check box and no menu; the integer is ignored.
    CodeComboBox(const QString& type, const QString& title, const QStringList& choices, int unused,
                 QWidget* parent);
    ~CodeComboBox() override;

    QString getCurrentText() const;
    QString getParaName() const { return title_; }
    // The expression kind kept with the input menu, and the parameter's data type.
    int getEditorType() const { return editExprMode_; }
    QString getParaType() const { return type_; }
    void setParaName(const QString& name);
    void setPara(const QString& type, const QString& title, const QStringList& choices);
    void setParaChoices(const QString& type, const QStringList& choices);
    void resetChoices(const QStringList& choices);
    void resetPara(const QString& type, const QString& title, const QStringList& choices, int flags,
                   int editExprMode);
    void setCurrentText(const QString& text, bool isItem);
    void setFixedChoices(bool fixed);
    bool fixedChoices() const { return fixedChoices_; }
    void setMenuActionVisible(bool visible);
    void setOptionalChecked(bool ticked);
    bool isOptionalChecked() const;
    bool isOptionalPara() const { return isOptional_; }
    QString getUntranslatedType() const;
    void initInputMenu();
    void setOpenEdit(bool on);
    void setMenu(int flags, int editExprMode, bool stretch);
    void checkCondition1();
    // Keyboard entry refuses what the number kind does not take; resetPara returns to Any.
    void setNumberInput(NumberInput input);
    NumberInput numberInput() const { return numberInput_; }
    // A unit shown after the title ("waitTime (ms):"); empty for none; resetPara drops it.
    void setUnit(const QString& unit);
    QString unit() const { return unit_; }

    QStringList dims() const { return dims_; }
    QString type() const { return type_; }
    CodeParaComboBox* comboBox() const { return comboBox_; }
    MenuButton* menuButton() const { return menuButton_; }
    BaseCheckBox* optionalCheck() const { return optionalCheck_; }
    QLabel* label() const { return label_; }
    QVBoxLayout* mainLayout() const { return mainLayout_; }
    QAction* keyboardInputAction() const { return keyboardInputAction_; }

    // The keyboard-input action's texts while keyboard entry is off and on.
    static QString keyboardText();
    static QString closeKeyboardText();

signals:
    void buttonClick(int index);
    void changeCurText(QString text);

public slots:
    virtual void onVariableOperation(int operation, QString type, QString name);

protected:
    // The dimension texts of a variable; false when the text names none.
    virtual bool variableDims(const QString& text, QStringList& dims);
    void removeItem(const QString& name);

private:
    void build(const QString& title, const QStringList& choices, bool withCheck);
    void checkText(const QString& text);
    // The line edit's validator for the number kind while keyboard entry is on.
    void applyNumberInput();
    void onMenuAction(QAction* action, QAction* create, QAction* edit, QAction* addLogic, QAction* del,
                      QAction* keyboard, QAction* array);

    QStringList dims_;
    bool fixedChoices_ = false;
    QVBoxLayout* mainLayout_ = nullptr;
    QHBoxLayout* firstRow_ = nullptr;
    QHBoxLayout* secondRow_ = nullptr;
    CodeParaComboBox* comboBox_ = nullptr;
    QLabel* label_ = nullptr;
    MenuButton* menuButton_ = nullptr;
    QString type_;
    QString title_;
    BaseCheckBox* optionalCheck_ = nullptr;
    bool isOptional_ = false;
    QAction* editExprAction_ = nullptr;
    QAction* addLogicAction_ = nullptr;
    QAction* keyboardInputAction_ = nullptr;
    int editExprMode_ = 0;
    QMetaObject::Connection menuConnection_;
    NumberInput numberInput_ = NumberInput::Any;
    QString unit_;
    QValidator* wholeValidator_ = nullptr;
    QValidator* nonNegativeValidator_ = nullptr;
};

// The chooser that offers only scalar variables of its type.
class OneDataTypeComboBox : public CodeComboBox {
    Q_OBJECT
public:
    OneDataTypeComboBox(const QString& type, const QString& title, const QStringList& choices, int unused,
                        QWidget* parent);

    void onVariableOperation(int operation, QString type, QString name) override;

protected:
    // The three dimension texts of the variable; empty when it no longer exists.
    virtual QStringList variableDim(const QString& name, const QString& type);
};

/*
 * Lets the user fill one parameter of a program order by choosing from a list, typing, or using a
 * menu beside the field. setPara and setMenu load the choices and the menu; a changed text then
 * runs through checkText, which can add an index to an array variable's name and emits
 * changeCurText. Menu entries either emit buttonClick with a number or switch typing and array
 * index here. Whether typing is on is held twice, in the combo box's open-edit mode and in the
 * caption of the keyboard entry, and both have to change together. Variable operations from
 * ProgramDataModel keep the list current for the matching type.
 */
#include "widgets/inputs/codecombobox.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/keyboardmodel.h"
#include "catalog/orders/ordermodel.h"
#include "program/model/programdatamodel.h"
#include "widgets/buttons/basecheckbox.h"
#include "widgets/buttons/menubutton.h"
#include "widgets/labels/captiontext.h"

CodeParaComboBox::CodeParaComboBox(const QStringList& choices, QWidget* parent)
    : DynamicComboBox(choices, parent, false) {}

// Hiding concerns the keyboard alone and leaves a popup list as it is. Showing depends on the
// mode: the keyboard while typing is on, the list of choices otherwise.
void CodeParaComboBox::showKeyboardOrPopup(bool show, int kind) {
    if (!show) {
        KeyboardModel::getInstance()->hideKeyboard();
        return;
    }
    if (isOpenEdit() && lineEdit() != nullptr) {
        KeyboardModel::getInstance()->showKeyboard(kind, lineEdit());
        // Remembered for eventFilter, so that a later tap on the field brings back the same kind
        // of keyboard.
        lastKeyboardKind_ = kind;
        lineEdit()->setFocus(Qt::OtherFocusReason);
        return;
    }
    showPopup();
}

bool CodeParaComboBox::eventFilter(QObject* object, QEvent* event) {
    const QEvent::Type type = event->type();
    // In list mode a text too long for the field is moved back to its beginning when the finger or
    // mouse button is lifted.
    if (lineEdit() != nullptr && !isOpenEdit() &&
        (type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd) && !textFits()) {
        lineEdit()->setCursorPosition(0);
    }
    if (object == lineEdit()) {
        if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) {
            showKeyboardOrPopup(true, lastKeyboardKind_);
            return DynamicComboBox::eventFilter(object, event);
        }
        // Swallowed, so that a double click or a drag selects no text in the field.
        if (type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove) {
            return true;
        }
    } else if (type == QEvent::FocusOut) {
        KeyboardModel::getInstance()->hideKeyboard();
    }
    return DynamicComboBox::eventFilter(object, event);
}

CodeComboBox::CodeComboBox(const QString& type, const QString& title, const QStringList& choices, int flags,
                           int editExprMode, QWidget* parent)
    : QWidget(parent), type_(type), title_(title) {
    build(title, choices, true);
    setMenu(flags, editExprMode, false);
    setOptionalChecked(false);
    // Connected after build has filled the list, so that first fill does not come through here;
    // setMenu has already run checkText once directly.
    connect(comboBox_, &QComboBox::currentTextChanged, this, &CodeComboBox::checkText);
    connect(ProgramDataModel::getInstance(), &ProgramDataModel::ProgramVariableOperation, this,
            [this](ProgramVariable operation, const QString& varType, const QString& name) {
                onVariableOperation(operation, varType, name);
            });
}

// The variant without the optional check box and with an empty menu, whose button setMenu hides.
// The unnamed int is not used.
CodeComboBox::CodeComboBox(const QString& type, const QString& title, const QStringList& choices, int,
                           QWidget* parent)
    : QWidget(parent), type_(type), title_(title) {
    build(title, choices, false);
    setMenu(0, 0, false);
    connect(comboBox_, &QComboBox::currentTextChanged, this, &CodeComboBox::checkText);
    connect(ProgramDataModel::getInstance(), &ProgramDataModel::ProgramVariableOperation, this,
            [this](ProgramVariable operation, const QString& varType, const QString& name) {
                onVariableOperation(operation, varType, name);
            });
}

CodeComboBox::~CodeComboBox() {
    // The keyboard is shared and may still be attached to this widget's line edit, which is about
    // to go.
    KeyboardModel::getInstance()->hideKeyboard();
}

void CodeComboBox::build(const QString& title, const QStringList& choices, bool withCheck) {
    mainLayout_ = new QVBoxLayout(this);
    firstRow_ = new QHBoxLayout;
    secondRow_ = new QHBoxLayout;
    comboBox_ = new CodeParaComboBox(choices, this);
    comboBox_->makeEditable();
    label_ = new QLabel(withColon(title), this);
    menuButton_ = new MenuButton(this);
    // optionalCheck_ stays null otherwise, which is why the methods that use it test it first.
    if (withCheck) {
        optionalCheck_ =
            new BaseCheckBox(qtr(QT_TRANSLATE_NOOP("QObject", "Optional Para")), static_cast<QWidget*>(this));
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    firstRow_->addWidget(label_);
    firstRow_->addStretch();
    if (optionalCheck_ != nullptr) {
        firstRow_->addWidget(optionalCheck_);
    }
    firstRow_->setSpacing(5);
    secondRow_->addWidget(comboBox_);
    secondRow_->addWidget(menuButton_);
    secondRow_->setSpacing(5);
    secondRow_->setContentsMargins(0, 0, 0, 0);
    mainLayout_->addLayout(firstRow_);
    mainLayout_->addLayout(secondRow_);
    mainLayout_->setSpacing(0);
    setOpenEdit(false);
    setPara(type_, title, choices);
}

// More than a caption: onMenuAction and checkText compare the entry's text with this one to learn
// whether typing is off. It therefore has to differ from closeKeyboardText().
QString CodeComboBox::keyboardText() {
    return qtr(QT_TRANSLATE_NOOP("QObject", "Keyboard")) + qtr(QT_TRANSLATE_NOOP("QObject", "Input"));
}

QString CodeComboBox::closeKeyboardText() {
    return qtr(QT_TRANSLATE_NOOP("QObject", "Colse")) + qtr(QT_TRANSLATE_NOOP("QObject", "Keyboard")) +
           qtr(QT_TRANSLATE_NOOP("QObject", "Input"));
}

QString CodeComboBox::getCurrentText() const {
    return comboBox_->currentText();
}

void CodeComboBox::setParaName(const QString& name) {
    // title_ keeps the name without the unit, since setUnit builds the label from it again and
    // getUntranslatedType looks it up. The name "Speed" with the unit "mm/s" is shown as "Speed
    // (mm/s)", while title_ stays "Speed".
    title_ = name;
    const QString shown =
        unit_.isEmpty() ? name : qtr(QT_TRANSLATE_NOOP("QObject", "%1 (%2)")).arg(name, unit_);
    label_->setText(withColon(shown));
}

void CodeComboBox::setUnit(const QString& unit) {
    unit_ = unit;
    setParaName(title_);
}

void CodeComboBox::setNumberInput(NumberInput input) {
    numberInput_ = input;
    applyNumberInput();
}

void CodeComboBox::applyNumberInput() {
    QLineEdit* edit = comboBox_->lineEdit();
    if (edit == nullptr) {
        return;
    }
    // The digit patterns suit typed numbers only. In list mode the field also holds variable names
    // and the expression mark, which they would refuse.
    if (!comboBox_->isOpenEdit() || numberInput_ == NumberInput::Any) {
        edit->setValidator(nullptr);
        return;
    }
    if (numberInput_ == NumberInput::Whole) {
        if (wholeValidator_ == nullptr) {
            // Made at the first need, owned by this widget and reused. It takes "-12" and refuses
            // "1.5"; an empty field or a lone "-" passes too, so a reader of the text has to
            // expect both.
            wholeValidator_ =
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), this);
        }
        edit->setValidator(wholeValidator_);
    } else {
        if (nonNegativeValidator_ == nullptr) {
            nonNegativeValidator_ =
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
        }
        edit->setValidator(nonNegativeValidator_);
    }
}

// An empty title keeps the present label, which is how setParaChoices changes the list alone.
// Without choices the list holds just the expression mark; otherwise the first choice becomes
// current.
void CodeComboBox::setPara(const QString& type, const QString& title, const QStringList& choices) {
    type_ = type;
    if (!title.isEmpty()) {
        setParaName(title);
    }
    if (choices.isEmpty()) {
        const QString expression = OrderModel::getInstance()->expMark();
        comboBox_->setItems({expression}, expression);
    } else {
        comboBox_->setItems(choices, choices.first());
    }
}

void CodeComboBox::setParaChoices(const QString& type, const QStringList& choices) {
    setPara(type, QString(), choices);
}

void CodeComboBox::resetChoices(const QStringList& choices) {
    setPara(type_, title_, choices);
}

// Prepares the widget for another parameter. The unit is cleared before setPara, which would
// otherwise put the old one into the new label, and setMenu comes after it because it derives the
// optional mark and the spacing from the new title. initInputMenu runs while the old text is still
// in the field, so listeners get one changeCurText with that text first.
void CodeComboBox::resetPara(const QString& type, const QString& title, const QStringList& choices, int flags,
                             int editExprMode) {
    fixedChoices_ = false;
    unit_.clear();
    numberInput_ = NumberInput::Any;
    initInputMenu();
    setPara(type, title, choices);
    setMenu(flags, editExprMode, false);
    setOptionalChecked(false);
}

void CodeComboBox::setCurrentText(const QString& text, bool isItem) {
    // An empty text is ignored and the present one stays.
    if (!text.isEmpty()) {
        comboBox_->setComboText(text, isItem);
    }
}

// While the choices are fixed, checkText adds no array index and variable operations do not touch
// the list. Releasing them checks the present text at once, to catch up on a missing index.
void CodeComboBox::setFixedChoices(bool fixed) {
    fixedChoices_ = fixed;
    if (!fixed) {
        checkText(comboBox_->currentText());
    }
}

void CodeComboBox::setMenuActionVisible(bool visible) {
    // Null when the last setMenu was called without the AddLogic flag.
    if (addLogicAction_ == nullptr) {
        return;
    }
    if (visible) {
        menuButton_->showAction(addLogicAction_);
    } else {
        menuButton_->hideAction(addLogicAction_);
    }
}

void CodeComboBox::setOptionalChecked(bool ticked) {
    if (optionalCheck_ == nullptr) {
        return;
    }
    // Mutes the signals of this widget, not those of the check box, whose own toggled signal still
    // goes out on a change.
    const QSignalBlocker blocker(this);
    optionalCheck_->setChecked(ticked);
}

bool CodeComboBox::isOptionalChecked() const {
    return optionalCheck_ != nullptr && optionalCheck_->checkState() == Qt::Checked;
}

QString CodeComboBox::getUntranslatedType() const {
    return OrderModel::getInstance()->untranslateOrder(title_);
}

void CodeComboBox::initInputMenu() {
    if (keyboardInputAction_ != nullptr && comboBox_->isOpenEdit()) {
        // The caption goes back before setOpenEdit(false), because that call ends in checkText,
        // which adds no index while the entry still offers to close the keyboard.
        keyboardInputAction_->setText(keyboardText());
    }
    setOpenEdit(false);
}

void CodeComboBox::setOpenEdit(bool on) {
    // The mode has to be set first: applyNumberInput and showKeyboardOrPopup both read it, and
    // with the old mode turning typing on would open the list instead of the keyboard.
    comboBox_->DynamicComboBox::setOpenEdit(on);
    applyNumberInput();
    const int kind = type_ == QLatin1String("String") ? 1 : 0;
    comboBox_->showKeyboardOrPopup(on, kind);
    // A name typed by hand gets its check when typing ends, as it was left alone until then.
    if (!on) {
        checkText(comboBox_->currentText());
    }
}

void CodeComboBox::setMenu(int flags, int editExprMode, bool stretch) {
    // A title that the order model can turn back into an untranslated text marks the parameter as
    // optional, which shows the check box and adds 15 pixels above.
    isOptional_ = !getUntranslatedType().isEmpty();
    if (optionalCheck_ != nullptr) {
        optionalCheck_->setVisible(isOptional_);
    }
    mainLayout_->setContentsMargins(0, isOptional_ ? 15 : 0, 0, 0);
    if (stretch) {
        const int last = secondRow_->count() - 1;
        // A last item without a widget is the stretch of an earlier call; it is removed so that
        // repeated calls do not pile up stretches.
        if (last >= 0 && secondRow_->itemAt(last)->widget() == nullptr) {
            delete secondRow_->takeAt(last);
        }
        secondRow_->addStretch();
    }
    // Has to come before the menu is cleared, since it still writes to the old keyboard entry.
    initInputMenu();
    menuButton_->clearMenuActions();
    editExprAction_ = nullptr;
    addLogicAction_ = nullptr;
    keyboardInputAction_ = nullptr;

    struct Entry {
        int bit;
        QString text;
        const char* icon;
    };
    const Entry entries[] = {
        {CreateVar, qtr(QT_TRANSLATE_NOOP("QObject", "Create Var")),
         ":/image/svg/MenuActionButton_Create.svg"},
        {EditExpr, qtr(QT_TRANSLATE_NOOP("QObject", "Edit Expr")), ":/image/svg/MenuActionButton_Edit.svg"},
        {AddLogic, qtr(QT_TRANSLATE_NOOP("QObject", "Add Logic")), ":/image/svg/MenuActionButton_Add.svg"},
        {DeleteCondition, qtr(QT_TRANSLATE_NOOP("QObject", "Delete Condition")),
         ":/image/svg/MenuActionButton_Del.svg"},
        {KeyboardInput, keyboardText(), ":/image/svg/KeyboardInput.svg"},
        {ArrayIndex, qtr(QT_TRANSLATE_NOOP("QObject", "Array")), ":/image/svg/array.svg"},
    };
    // The position in entries is the position here, and the fixed numbers below depend on it: 1 is
    // Edit Expr, 2 Add Logic, 4 the keyboard. An entry without its flag stays null, so CreateVar
    // with KeyboardInput fills just 0 and 4.
    QAction* actions[6] = {};
    for (int i = 0; i < 6; ++i) {
        if ((flags & entries[i].bit) != 0) {
            actions[i] = menuButton_->addMenuAction(entries[i].text, QString::fromLatin1(entries[i].icon));
        }
    }
    if ((flags & KeyboardOnly) != 0) {
        // Switches the combo box directly instead of through this class's setOpenEdit, so the
        // keyboard does not come up until the field is tapped.
        comboBox_->DynamicComboBox::setOpenEdit(true);
        applyNumberInput();
        menuButton_->hide();
    } else {
        menuButton_->setVisible(flags != 0);
    }
    editExprMode_ = editExprMode;
    editExprAction_ = actions[1];
    addLogicAction_ = actions[2];
    keyboardInputAction_ = actions[4];

    // setMenu can run many times on one widget. Without this, one choice would be handled once per
    // call, with the old menu's entries.
    disconnect(menuConnection_);
    menuConnection_ = connect(menuButton_, &MenuButton::chooseAction, this, [this, actions](QAction* action) {
        onMenuAction(action, actions[0], actions[1], actions[2], actions[3], actions[4], actions[5]);
    });
    checkCondition1();
}

void CodeComboBox::onMenuAction(QAction* action, QAction* create, QAction* edit, QAction* addLogic,
                                QAction* del, QAction* keyboard, QAction* array) {
    // Entries left out of the menu are null as well, so a null action would match the first of
    // them below.
    if (action == nullptr) {
        return;
    }
    if (action == create) {
        LOG_DEBUG("[CodeComboBox::CodeComboBox] Choose Create Var");
        emit buttonClick(0);
    } else if (action == edit) {
        LOG_DEBUG("[CodeComboBox::CodeComboBox] Choose Edit Expr");
        emit buttonClick(1);
    } else if (action == addLogic) {
        LOG_DEBUG("[CodeComboBox::CodeComboBox] Choose Add Logic");
        emit buttonClick(2);
    } else if (action == del) {
        LOG_DEBUG("[CodeComboBox::CodeComboBox] Choose Delete Condition");
        emit buttonClick(3);
    } else if (action == keyboard) {
        LOG_DEBUG("[CodeComboBox::CodeComboBox] Choose Input Num");
        if (action->text() == keyboardText()) {
            // The caption changes before the mode in both directions, because checkText reads it.
            action->setText(closeKeyboardText());
            setOpenEdit(true);
        } else {
            action->setText(keyboardText());
            setOpenEdit(false);
        }
    } else if (action == array) {
        const QString text = comboBox_->currentText();
        // A text with an index is cut to the name before the bracket: "arr[2,3]" gives "arr". If
        // nothing stands before the bracket, the field is left as it is.
        if (text.contains(QLatin1Char('['))) {
            const QString base = text.section(QLatin1Char('['), 0, 0);
            if (!base.isEmpty()) {
                const int index = comboBox_->findText(base, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (index >= 0) {
                    comboBox_->setIndex(index, false);
                }
                comboBox_->setComboText(base, true);
            }
        } else {
            // Asking for an index lifts fixed choices, which would keep checkText from adding one.
            fixedChoices_ = false;
            checkText(text);
        }
    }
}

void CodeComboBox::checkCondition1() {
    QLayoutItem* first = mainLayout_->itemAt(0);
    // The first item is a spacer only if an earlier call inserted it, as build puts the label row
    // there. Taking it out first keeps the gap from growing with each setMenu; takeAt hands over
    // ownership, so it is deleted here.
    if (first != nullptr && first->spacerItem() != nullptr) {
        mainLayout_->takeAt(0);
        LOG_DEBUG("[CodeComboBox::checkCondition1] item is spacerItem;title_ = {}", title_);
        delete first;
    }
    // "Condition1" gets a gap of 20 above it, "If Condition1" does not, although it contains the
    // shorter text too.
    if (title_.contains(qtr(QT_TRANSLATE_NOOP("QObject", "Condition1"))) &&
        !title_.contains(qtr(QT_TRANSLATE_NOOP("QObject", "If Condition1")))) {
        mainLayout_->insertSpacing(0, 20);
    }
}

// Fills dims for a known variable and returns false for an unknown one; the attribute and the
// value that varExists also reports are dropped.
bool CodeComboBox::variableDims(const QString& text, QStringList& dims) {
    int attribute = 0;
    QVariant value;
    return ProgramDataModel::getInstance()->varExists(text, attribute, dims, value);
}

void CodeComboBox::checkText(const QString& text) {
    // No index is added while the keyboard entry shows its closing caption, so a name is not
    // completed in the middle of typing.
    const bool allowed =
        !fixedChoices_ && (keyboardInputAction_ == nullptr || keyboardInputAction_->text() == keyboardText());
    if (allowed) {
        QStringList dims;
        dims_ = variableDims(text, dims) ? dims : QStringList();
        int n = 0;
        // Counts the leading dimensions above zero, three at most; a text that is not a number
        // ends the count. {"3", "4", "0"} gives 2, so "arr" becomes "arr[1,1]", while {"0", "0",
        // "0"} gives 0 and the name stays bare.
        for (const QString& dim : dims_) {
            bool ok = false;
            if (n >= 3 || dim.toInt(&ok) <= 0 || !ok) {
                break;
            }
            ++n;
        }
        // The bracket test also ends the chain: when the completed text is checked in turn, it
        // gets no second index.
        if (!text.contains(QLatin1Char('[')) && n > 0) {
            QStringList ones;
            for (int i = 0; i < n; ++i) {
                ones << QStringLiteral("1");
            }
            comboBox_->setComboText(
                text + QStringLiteral("[") + ones.join(QLatin1Char(',')) + QStringLiteral("]"), true);
        }
    }
    // Carries the text this check was called with; an index added above is not in it and has to be
    // read with getCurrentText().
    emit changeCurText(text);
    if (editExprAction_ != nullptr) {
        if (editExprMode_ != 0) {
            menuButton_->showAction(editExprAction_);
        } else {
            menuButton_->hideAction(editExprAction_);
        }
    }
    if (!comboBox_->isOpenEdit() && !comboBox_->textFits() && comboBox_->lineEdit() != nullptr) {
        comboBox_->lineEdit()->setCursorPosition(0);
    }
}

void CodeComboBox::removeItem(const QString& name) {
    const int index = comboBox_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        // Removing the current item makes the combo box move to another one; unblocked, that would
        // run checkText and report a change the user did not make.
        const QSignalBlocker blocker(comboBox_);
        comboBox_->removeItem(index);
    }
}

void CodeComboBox::onVariableOperation(int operation, QString type, QString name) {
    // The list holds names of one type, and a fixed list does not follow the program's variables.
    if (type != type_ || fixedChoices_) {
        return;
    }
    if (operation == ProgramVariable_Delete || operation == ProgramVariable_DeleteQuiet) {
        removeItem(name);
    } else if (operation == ProgramVariable_Change || operation == ProgramVariable_Add) {
        // An operation on a name already listed changes nothing, so a name does not appear twice.
        if (comboBox_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
            // The first item added to an empty combo box becomes current, which would otherwise
            // set off checkText.
            const QSignalBlocker blocker(comboBox_);
            comboBox_->addItem(name);
        }
    }
}

OneDataTypeComboBox::OneDataTypeComboBox(const QString& type, const QString& title,
                                         const QStringList& choices, int unused, QWidget* parent)
    : CodeComboBox(type, title, choices, unused, parent) {}

QStringList OneDataTypeComboBox::variableDim(const QString& name, const QString& type) {
    return ProgramDataModel::getInstance()->getVarDim(name, type);
}

// Keeps plain variables only. Three zero dimensions mean the variable is no array, and the base
// handles the operation. With other dimensions the name is taken off the list whatever the
// operation, so a variable changed to {"3", "0", "0"} disappears from it.
void OneDataTypeComboBox::onVariableOperation(int operation, QString type, QString name) {
    if (variableDim(name, type) == QStringList{"0", "0", "0"}) {
        CodeComboBox::onVariableOperation(operation, type, name);
        return;
    }
    if (type == this->type() && !fixedChoices()) {
        removeItem(name);
    }
}

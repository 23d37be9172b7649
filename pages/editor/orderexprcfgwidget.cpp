/*
 * Lets the user build one expression for a combo box of the order form by picking elements. init()
 * loads the text into exprEditor_; a selection there reaches textSelected(), which classifies the
 * element and sets the buttons, the tab and the listed type. Panels and keyboard write back into
 * the same editor, and applyFunc() hands the text out once it passes the check. varType_ drives
 * the variable list through its change signal, while m_selectedVarType keeps the last known type.
 * Keyboard signals count only while keyboardShown_ is set and the editor is visible.
 */
#include "pages/editor/orderexprcfgwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/keyboardmodel.h"
#include "catalog/datatypecatalog.h"
#include "pages/editor/expreditor.h"
#include "pages/editor/exprtypes.h"
#include "pages/editor/orderexprdatawidget.h"
#include "program/model/programdatamodel.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/inputs/findlineedit.h"
#include "widgets/inputs/mylineedit.h"

namespace {

using exprtypes::kString;
const QString kPoints = QStringLiteral("Points");
const QString kExpMark = QStringLiteral("<EXP>");

ProgramDataModel* model() {
    return ProgramDataModel::getInstance();
}

}  // namespace

OrderExprCfgWidget::OrderExprCfgWidget(QWidget* parent)
    : QWidget(parent),
      arithmeticOps_{"+", "-", "*", "/"},
      relationalOps_{"==", "<", "<=", ">", ">=", "!="},
      pointFuncs_{"OffsetC", "OffsetJ", "Pallet"},
      m_selectedVarType(QStringLiteral("OrderExprCfgWidget::m_selectedVarType"), QString(), this),
      varType_(QStringLiteral("OrderExprCfgWidget::varType_"), QString(), this),
      orderName_(QStringLiteral("OrderExprCfgWidget::orderName_"), QString(), this),
      exprType_(QStringLiteral("Bool")) {
    mainLayout_ = new QVBoxLayout(this);
    curVarLabel_ = new QLabel(this);
    changeTypeButton_ = createBaseButton(QString(), QString(), QStringLiteral("rebooting"), this);
    exprEditor_ = new ExprEditor(this);
    operationGroup_ = new ButtonGroupRepetition(this);
    panelWidget_ = new QWidget(this);
    panelGroup_ = new ButtonGroup_H(panelWidget_);
    findEdit_ = new FindLineEdit(qtr("find"), panelWidget_);
    panelStack_ = new QStackedWidget(panelWidget_);
    varDataWidget_ = new OrderExprDataWidget(panelStack_);
    funcDataWidget_ = new OrderExprDataWidget(panelStack_);
    opDataWidget_ = new OrderExprDataWidget(panelStack_);
    bottomWidget_ = new QWidget(this);
    // initUI() creates the buttons that connectSignals() uses. It also sets varType_ once, and as
    // the signal is not connected yet, no variable list is loaded during construction.
    initUI();
    connectSignals();
    loadOp();
}

OrderExprCfgWidget::~OrderExprCfgWidget() {
    // Qt would drop these connections only in the QObject destructor, after the members of this
    // class are gone. Cutting them here keeps a keyboard signal from reaching a half-destroyed
    // page. The test avoids asking for a keyboard that does not exist.
    if (KeyboardModel::hasInstance()) {
        disconnect(KeyboardModel::getInstance(), nullptr, this, nullptr);
    }
}

void OrderExprCfgWidget::initUI() {
    const QString group = QStringLiteral("GroupOperation");
    // operationClicked() relies on the order in which these buttons are added: 0 Add, 1 Del, 2
    // SubPara, 3 Keypad. A button put in between needs its cases renumbered.
    addButton_ =
        operationGroup_->addButton(group, QStringLiteral(":/image/svg/code/creation.svg"), qtr("Add"));
    delButton_ = operationGroup_->addButton(group, QStringLiteral(":/image/svg/code/delete.svg"), qtr("Del"));
    subParaButton_ =
        operationGroup_->addButton(group, QStringLiteral(":/image/svg/code/SubPara_off.svg"),
                                   QStringLiteral(":/image/svg/code/SubPara_on.svg"),
                                   qtr("SubPara") + qtr("Open"), qtr("SubPara") + qtr("Close"), -1);
    operationGroup_->addStretch(0);
    keypadButton_ = operationGroup_->addButton(group, QStringLiteral(":/image/svg/code/Keypad.svg"),
                                               QStringLiteral(":/image/svg/code/Keypad2.svg"), qtr("Keypad"));

    auto* topRow = new QWidget(this);
    auto* topLayout = new QHBoxLayout(topRow);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    topLayout->addWidget(new QLabel(qtr("Cur Var:"), topRow));
    curVarLabel_->setParent(topRow);
    curVarLabel_->setMinimumWidth(100);
    topLayout->addWidget(curVarLabel_);
    topLayout->addStretch(1);
    changeTypeButton_->setParent(topRow);
    changeTypeButton_->setMinimumWidth(200);
    topLayout->addWidget(changeTypeButton_);
    topLayout->addStretch(3);
    setVarTypeText(QString());

    exprEditor_->setFixedHeight(60);

    auto* tabRow = new QWidget(panelWidget_);
    auto* tabLayout = new QHBoxLayout(tabRow);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    // The tabs have to stand in the same order as the pages of panelStack_, because the clicked
    // index is used as the page index. textSelected() counts on it too: 0 for variables, 2 for
    // symbols. QT_TRANSLATE_NOOP only marks the texts for translation; qtr() translates them at
    // run time.
    for (const char* text : {QT_TRANSLATE_NOOP("QObject", "Var"), QT_TRANSLATE_NOOP("QObject", "VarFunc"),
                             QT_TRANSLATE_NOOP("QObject", "Symbol")}) {
        BaseButton* tab = panelGroup_->addButton(QStringLiteral("Panel"), qtr(text));
        // In a dialog, an auto-default button can be pressed by the Enter key, which would switch
        // the tab.
        tab->setAutoDefault(false);
    }
    panelGroup_->addStretch(0);
    tabLayout->addWidget(panelGroup_);
    tabLayout->addStretch();
    tabLayout->addWidget(findEdit_);
    auto* panelLayout = new QVBoxLayout(panelWidget_);
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(0, 15, 0, 0);
    panelLayout->addWidget(tabRow);
    panelLayout->addWidget(panelStack_);
    panelStack_->addWidget(varDataWidget_);
    panelStack_->addWidget(funcDataWidget_);
    panelStack_->addWidget(opDataWidget_);

    auto* bottomLayout = new QHBoxLayout(bottomWidget_);
    bottomLayout->addStretch();
    bottomLayout->setSpacing(20);
    cancelButton_ = createBaseButton(QStringLiteral(":/image/svg/dynamicCancel.svg"), qtr("Cancel"),
                                     QStringLiteral("dynamicCancel"), bottomWidget_);
    applyButton_ = createBaseButton(QStringLiteral(":/image/svg/code/use.svg"), qtr("Apply"),
                                    QStringLiteral("dynamicAffirm"), bottomWidget_);
    bottomLayout->addWidget(cancelButton_);
    bottomLayout->addWidget(applyButton_);

    mainLayout_->setContentsMargins(0, 0, 0, 0);
    mainLayout_->setSpacing(0);
    mainLayout_->addWidget(topRow);
    mainLayout_->addWidget(exprEditor_);
    operationGroup_->setFixedHeight(30);
    mainLayout_->addWidget(operationGroup_);
    mainLayout_->addWidget(panelWidget_);
    mainLayout_->addWidget(bottomWidget_);
    // With a Maximum vertical policy these bars do not grow beyond their size hint, which leaves
    // spare height to the panel.
    for (QWidget* bar : {topRow, static_cast<QWidget*>(operationGroup_), bottomWidget_}) {
        bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    }

    connect(operationGroup_, &ButtonGroup::buttonGroup, this, &OrderExprCfgWidget::operationClicked);
    connect(findEdit_, &FindLineEdit::changeText, this, &OrderExprCfgWidget::filterVar);
}

void OrderExprCfgWidget::connectSignals() {
    connect(
        changeTypeButton_, &QPushButton::clicked, this,
        [this] { emit openSelectVarTypeWidget(m_selectedVarType.value()); }, Qt::DirectConnection);
    // A change of varType_ is what refills the variable list, so setVarTypeText() needs no call of
    // its own for it.
    connect(&varType_, &ObserverString::changeData, this, [this] { updateVarList(); });
    connect(panelGroup_, &ButtonGroup::buttonGroup, this, [this](int index) {
        // The index is checked because it comes from the button group and not from the stack.
        if (index >= 0 && index < panelStack_->count()) {
            panelStack_->setCurrentIndex(index);
        }
    });
    connect(applyButton_, &QPushButton::clicked, this, &OrderExprCfgWidget::applyFunc);
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        LOG_DEBUG("[OrderExprCfgWidget::connectSignals] Click Cancel");
        emit cancel();
    });
    connect(exprEditor_, &ExprEditor::textSelected, this, &OrderExprCfgWidget::textSelected);
    connect(varDataWidget_, &OrderExprDataWidget::buttonClicked, this, &OrderExprCfgWidget::replaceVar);
    connect(funcDataWidget_, &OrderExprDataWidget::buttonClicked, this, &OrderExprCfgWidget::replaceFunc);
    connect(opDataWidget_, &OrderExprDataWidget::buttonClicked, this, &OrderExprCfgWidget::replaceOp);
    connect(exprEditor_, &ExprEditor::focusOut, this, &OrderExprCfgWidget::onEditorFocusOut);
    KeyboardModel* keyboard = KeyboardModel::getInstance();
    connect(keyboard, &KeyboardModel::clickedApply, this, &OrderExprCfgWidget::keyboardApply);
    connect(keyboard, &KeyboardModel::clickedClear, this, &OrderExprCfgWidget::keyboardClear);
    connect(keyboard, &KeyboardModel::clickedCancel, this, &OrderExprCfgWidget::keyboardCancel);
    connect(keyboard, &KeyboardModel::clickedDelete, this, &OrderExprCfgWidget::keyboardDelete);
    connect(keyboard, &KeyboardModel::clickedMinus, this, &OrderExprCfgWidget::keyboardMinus);
    connect(keyboard, &KeyboardModel::clickedPeriod, this, &OrderExprCfgWidget::keyboardPeriod);
    connect(model(), &ProgramDataModel::ProgramVariableOperation, this,
            &OrderExprCfgWidget::onVariableOperation);
}

// The operators are fixed, so their buttons are made once; later only their enabled state changes.
void OrderExprCfgWidget::loadOp() {
    for (const QString& op : arithmeticOps_ + relationalOps_) {
        opDataWidget_->addData(op);
    }
    opDataWidget_->resetView();
}

// Finds the buttons by their text, so the labels on the symbol page must stay equal to the entries
// of arithmeticOps_.
void OrderExprCfgWidget::setArithmeticOpsEnabled(bool enabled) {
    for (QPushButton* button : opDataWidget_->managedWidgets()) {
        if (arithmeticOps_.contains(button->text())) {
            button->setEnabled(enabled);
        }
    }
}

void OrderExprCfgWidget::setRelationalOpsEnabled(bool enabled) {
    for (QPushButton* button : opDataWidget_->managedWidgets()) {
        if (relationalOps_.contains(button->text())) {
            button->setEnabled(enabled);
        }
    }
}

// Starts the page for one row of the form and must run before the page is shown. comboBox is kept
// as the target that applyFunc() sends back.
void OrderExprCfgWidget::init(const QString& orderName, CodeComboBox* comboBox, int editorType,
                              const QString& exprType) {
    editorType_ = editorType;
    orderName_.set(orderName);
    exprType_ = exprType;
    LOG_DEBUG("[OrderExprCfgWidget::init]start orderName = {}; editorType = {};exprType = {}", orderName,
              editorType, exprType);
    // Stored before the null test on purpose of order: a null box replaces the previous target, so
    // a later apply cannot write into the row edited before.
    comboBox_ = comboBox;
    if (comboBox == nullptr) {
        LOG_ERROR("[OrderExprCfgWidget::init] comboBox Is Nullptr");
        return;
    }
    const QString initial = comboBox->getCurrentText();
    LOG_DEBUG("[OrderExprCfgWidget::init]initStr = {}", initial);
    // The default type is set before the text, so it is in place when the editor takes the
    // expression apart.
    exprEditor_->setDefaultType(exprType);
    exprEditor_->setExprText(initial, exprType);
    panelGroup_->clickButton(0);
    LOG_DEBUG("[OrderExprCfgWidget::init] stop;");
}

// ---- Choosing an element ----

void OrderExprCfgWidget::operatorKeyboardRule() {
    if (!keyboardShown_) {
        keypadButton_->setEnabled(false);
    } else if (!minusPending_ && !periodPending_) {
        hideKeyboard();
        keypadButton_->setEnabled(false);
    }
}

// Central reaction to a selection in the editor. The element is tested in a fixed order: operator,
// number, placeholder, string, empty spot, and at last variable or function call. The buttons, the
// keyboard, the tab and the shown type follow from that kind.
void OrderExprCfgWidget::textSelected(const QString& selected, int pos, int startPos,
                                      const QString& expType) {
    QString name = selected;
    selectedStartPos_ = startPos;
    const QString line = exprEditor_->toPlainText();
    bool hasRelational = false;
    // The spaces on both sides keep "<" from being found inside "<=". In "a <= b" only " <= "
    // matches.
    for (const QString& op : relationalOps_) {
        hasRelational = hasRelational || line.contains(QLatin1Char(' ') + op + QLatin1Char(' '));
    }
    QString showType;
    int tab = 0;
    if (arithmeticOps_.contains(name)) {
        selectedKind_ = KindArithmetic;
        operatorKeyboardRule();
        // An arithmetic operator can become a relational one only if the line has none yet. In "a
        // + b == c", choosing "+" leaves the comparison buttons disabled, while choosing "=="
        // enables both groups, as that operator itself is being exchanged. Editor type 4 offers no
        // comparison here.
        setRelationalOpsEnabled(!hasRelational && editorType_ != 4);
        setArithmeticOpsEnabled(true);
        tab = 2;
    } else if (relationalOps_.contains(name)) {
        selectedKind_ = KindRelational;
        operatorKeyboardRule();
        setRelationalOpsEnabled(true);
        setArithmeticOpsEnabled(true);
        tab = 2;
    } else {
        // An operand must not be replaced by an operator, so both groups are disabled while one is
        // selected.
        setArithmeticOpsEnabled(false);
        setRelationalOpsEnabled(false);
        // Change type / Del / Add on an operand, by the expression kind.
        const bool full = editorType_ == 1 || editorType_ == 2 || editorType_ == 4;
        changeTypeButton_->setEnabled(full);
        delButton_->setEnabled(full || editorType_ == 3);
        addButton_->setEnabled(full);
        // A minus sign or a decimal point being typed keeps the keyboard as it is.
        const bool keepKeyboard = keyboardShown_ && (minusPending_ || periodPending_);
        // Points an open keyboard at the new element without toggling it. reselect also selects
        // the element and saves its text as the one that cancel restores.
        const auto retarget = [this, keepKeyboard](bool reselect) {
            if (keyboardShown_ && !keepKeyboard) {
                showKeyboard(false, reselect);
            }
            if (!keepKeyboard) {
                keypadButton_->setEnabled(true);
            }
        };
        bool isNumber = false;
        name.toDouble(&isNumber);
        if (isNumber) {
            selectedKind_ = KindNumber;
            // Reselecting is only right for a different number. While the same number is being
            // typed its start stays the same, and selecting it again would let the next key
            // overwrite it and would lose the text kept for cancel.
            const bool moved = startPos != keyboardStartPos_;
            if (moved) {
                keyboardStartPos_ = startPos;
            }
            retarget(moved);
        } else if (name == kExpMark) {
            selectedKind_ = KindPlaceholder;
            retarget(true);
        } else if (exprType_ == kString) {
            selectedKind_ = KindString;
            retarget(true);
        } else if (name.isEmpty()) {
            // An empty spot becomes a new operand.
            selectedKind_ = KindNumber;
            // From here on the placeholder stands for the empty text, so the label and the type
            // lookup below describe what is then in the editor.
            name = kExpMark;
            retarget(true);
            exprEditor_->delText(QString());
            exprEditor_->insertText(pos, kExpMark, QStringLiteral("Int"));
        } else {
            selectedKind_ = KindOperand;
            // Variables and function calls are chosen from the panels, so the keyboard is closed
            // and the keypad disabled for them.
            if (!keepKeyboard) {
                if (keyboardShown_) {
                    hideKeyboard();
                }
                keypadButton_->setEnabled(false);
            }
        }
        // A call is not a variable the model could look up, so its type comes from its name: an
        // offset has the default type of the expression, a pallet is a point.
        if (name.startsWith(QLatin1String("OffsetC(")) || name.startsWith(QLatin1String("OffsetJ("))) {
            showType = exprEditor_->getDefaultExpType();
        } else if (name.startsWith(QLatin1String("Pallet("))) {
            showType = kPoints;
        } else {
            showType = model()->getVarType(name, true, true);
            // When the model knows no type for the text, the type sent along by the editor is
            // used.
            if (showType.isEmpty()) {
                showType = expType;
            }
        }
        tab = 0;
    }
    panelGroup_->clickButton(tab);
    LOG_DEBUG("[OrderExprCfgWidget::textSelected] text={}, showType={}", name, showType);
    updateCurVar(name, showType);
    // The filter comes last because updateCurVar() may reload the list, and loadVar() makes the
    // buttons it fills visible again.
    filterVar(findEdit_->lineEdit()->text());
}

// Shows the element and its type, and reloads the panels when the type is a new one. Editor type 3
// has a fixed type, so the change button is disabled there.
void OrderExprCfgWidget::updateCurVar(const QString& name, const QString& showType) {
    curVarLabel_->setText(name);
    if (editorType_ == 3) {
        changeTypeButton_->setEnabled(false);
        if (!showType.isEmpty()) {
            setVarTypeText(showType);
        }
    } else if (showType.isEmpty() && name != kExpMark) {
        changeTypeButton_->setEnabled(false);
        setVarTypeText(QString());
    } else {
        changeTypeButton_->setEnabled(true);
        // A placeholder without a type of its own shows the last known type, so the list offers
        // variables to fill it with.
        setVarTypeText(showType.isEmpty() ? m_selectedVarType.value() : showType);
    }
    if (!showType.isEmpty()) {
        // The comparison has to come before the set below; afterwards the two would be equal and
        // the function list would keep the buttons of the old type. An empty type does not
        // overwrite the remembered one.
        if (showType != m_selectedVarType.value()) {
            loadVar(getVarNames(showType));
            loadFunc(showType);
        }
        m_selectedVarType.set(showType);
    }
}

// Keeps the text on the button and varType_ in step, so both are set only here.
void OrderExprCfgWidget::setVarTypeText(const QString& type) {
    changeTypeButton_->setButtonText(qtr("Change") + qtr("Var Type:") + type);
    varType_.set(type);
}

QStringList OrderExprCfgWidget::getVarNames(const QString& type) const {
    return model()->getVarNames(type, ProgramDataModel::VarNamesSystem);
}

// ---- The panels ----

void OrderExprCfgWidget::updateVarList() {
    const bool subPara = subParaButton_->isSelected();
    const QString selectedType = model()->getVarType(exprEditor_->getSelectedText(), true, false);
    const QVector<DataTypeField> fields = dataTypeFields(varType_.value());
    if (subPara && fields.size() > 1 && !selectedType.isEmpty()) {
        QStringList members;
        for (const DataTypeField& field : fields) {
            members << field.member;
        }
        loadVar(members);
    } else {
        loadVar(getVarNames(varType_.value()));
        // If members cannot be listed, the switch is released, so it does not claim a member list
        // while replaceVar() would treat the picks as members.
        subParaButton_->setSelected(false);
    }
}

// Reuses the buttons instead of making new ones. With 5 buttons and 3 names, the first 3 get new
// labels and the last 2 are blanked and hidden; with 3 buttons and 5 names, 2 are added. The empty
// label marks a spare button, which filterVar() skips and replaceVar() refuses.
void OrderExprCfgWidget::loadVar(const QStringList& names) {
    LOG_DEBUG("[OrderExprCfgWidget::loadVar] varType_ = {};m_selectedVarType = {};list.size() = {}",
              varType_.value(), m_selectedVarType.value(), names.size());
    const std::vector<QPushButton*>& buttons = varDataWidget_->managedWidgets();
    // Counted before any button is added. If there are more names than buttons, shared equals this
    // count and the blanking loop does not run.
    const int existing = static_cast<int>(buttons.size());
    const int shared = std::min(existing, static_cast<int>(names.size()));
    for (int i = 0; i < shared; ++i) {
        buttons[static_cast<std::size_t>(i)]->setText(names.at(i));
        buttons[static_cast<std::size_t>(i)]->setHidden(false);
    }
    for (int i = shared; i < names.size(); ++i) {
        varDataWidget_->addData(names.at(i));
    }
    for (int i = shared; i < existing; ++i) {
        buttons[static_cast<std::size_t>(i)]->setText(QString());
        buttons[static_cast<std::size_t>(i)]->setHidden(true);
    }
    varDataWidget_->resetView();
}

// The functions are offered for points only. Their buttons are made the first time they are needed
// and afterwards just hidden or shown.
void OrderExprCfgWidget::loadFunc(const QString& type) {
    const std::vector<QPushButton*>& buttons = funcDataWidget_->managedWidgets();
    if (type != kPoints) {
        for (QPushButton* button : buttons) {
            button->setHidden(true);
        }
    } else if (buttons.empty()) {
        for (const QString& func : pointFuncs_) {
            funcDataWidget_->addData(func);
        }
    } else {
        for (QPushButton* button : buttons) {
            button->setHidden(false);
        }
    }
    funcDataWidget_->resetView();
}

void OrderExprCfgWidget::filterVar(const QString& text) {
    for (QPushButton* button : varDataWidget_->managedWidgets()) {
        const QString label = button->text();
        // Spare buttons have no label and must stay hidden, even when the filter is cleared.
        if (label.isEmpty()) {
            continue;
        }
        if (!text.isEmpty()) {
            button->setHidden(!label.contains(text, Qt::CaseInsensitive));
        } else if (button->isHidden()) {
            button->setHidden(false);
        }
    }
    varDataWidget_->resetView();
}

// Puts the picked variable or member into the expression. What happens to the selected element
// depends on whether it has a member part and whether SubPara is on.
void OrderExprCfgWidget::replaceVar(int index) {
    QPushButton* button = varDataWidget_->managedAt(index);
    if (button == nullptr) {
        LOG_ERROR("[OrderExprCfgWidget::replaceVar] Not Find Clicked Var Button");
        return;
    }
    const QString label = button->text();
    if (label.isEmpty()) {
        LOG_WARN("[OrderExprCfgWidget::replaceVar] Clicked Button Text Is Empty");
        return;
    }
    QString chosen = label;
    const QStringList dims = model()->getVarDim(label, m_selectedVarType.value());
    int indexed = 0;
    // Counts the leading dimensions above zero, at most three. Dimensions 4, 2, 0 give 2, so "p"
    // is inserted as "p[1,1]"; a first dimension of 0 adds no index. A text that is not a number
    // counts as 0 and also ends the count.
    while (indexed < std::min(3, static_cast<int>(dims.size())) && dims.at(indexed).toInt() > 0) {
        ++indexed;
    }
    if (indexed > 0) {
        QStringList ones;
        for (int i = 0; i < indexed; ++i) {
            ones << QStringLiteral("1");
        }
        chosen += QLatin1Char('[') + ones.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    if (exprType_ == kString) {
        // A string expression is one single element, so the choice replaces the whole text.
        exprEditor_->setExprText(chosen, kString);
    } else {
        const QString block = exprEditor_->getSelectedText();
        const bool subPara = subParaButton_->isSelected();
        const int dot = block.indexOf(QLatin1Char('.'));
        // A dot inside a call belongs to an argument, so an element with a parenthesis is not
        // split at the dot.
        const bool member = dot >= 0 && !block.contains(QLatin1Char('('));
        bool isFloat = false;
        block.toFloat(&isFloat);
        // With "p1.X" selected and SubPara on, picking "Y" gives "p1.Y"; with it off, picking "p2"
        // gives "p2.X". A number such as "1.5" has a dot as well, but is replaced as a whole,
        // since "5" is no member.
        if (member) {
            if (subPara) {
                exprEditor_->replaceText(block.left(dot) + QLatin1Char('.') + chosen);
            } else if (isFloat) {
                exprEditor_->replaceText(chosen);
            } else {
                exprEditor_->replaceText(chosen + QLatin1Char('.') + block.mid(dot + 1));
            }
            m_selectedVarType.set(varType_.value());
        } else if (subPara) {
            // The element has no member yet, so one is appended: "p1" becomes "p1.X".
            exprEditor_->addText(QLatin1Char('.') + chosen);
            m_selectedVarType.set(varType_.value());
        } else {
            exprEditor_->replaceText(chosen);
        }
    }
    LOG_DEBUG("[OrderExprCfgWidget::replaceVar] t_text = {}", chosen);
}

void OrderExprCfgWidget::replaceFunc(int index) {
    const QString block = exprEditor_->getSelectedText();
    // An element with a dot, be it a member or a decimal number, is left alone and does not become
    // a function argument.
    if (block.contains(QLatin1Char('.'))) {
        return;
    }
    QPushButton* button = funcDataWidget_->managedAt(index);
    if (button == nullptr) {
        LOG_ERROR("[OrderExprCfgWidget::replaceFunc] Not Find Clicked Opertor Button");
        return;
    }
    const QString label = button->text();
    LOG_DEBUG("[OrderExprCfgWidget::replaceFunc] Clicked Button Text={}", label);
    // The arguments are values, not placeholders: no types are recorded for them.
    if (label == QLatin1String("OffsetC") || label == QLatin1String("OffsetJ")) {
        // The selected element becomes the first argument, followed by six zeros: "p1" turns into
        // "OffsetC(p1,0,0,0,0,0,0)".
        exprEditor_->replaceText(label +
                                 QStringLiteral("(%1,%2,%2,%2,%2,%2,%2)").arg(block, QStringLiteral("0")));
    } else if (label == QLatin1String("Pallet")) {
        // The selected element is not used here; the result is "Pallet(1,1)".
        exprEditor_->replaceText(label + QStringLiteral("(%1,%1)").arg(QStringLiteral("1")));
    } else {
        LOG_ERROR("[OrderExprCfgWidget::replaceFunc] clicked button text is invalid, text={}", label);
    }
}

void OrderExprCfgWidget::replaceOp(int index) {
    QPushButton* button = opDataWidget_->managedAt(index);
    if (button == nullptr) {
        LOG_ERROR("[OrderExprCfgWidget::replaceOp] Not Find Clicked Opertor Button");
        return;
    }
    if (button->text().isEmpty()) {
        LOG_DEBUG("[OrderExprCfgWidget::replaceOp] Clicked Button Text Is Empty");
        return;
    }
    LOG_DEBUG("[OrderExprCfgWidget::replaceOp] Clicked Button Text={}", button->text());
    // textSelected() disables the symbol buttons while an operand is selected, so what is replaced
    // is an operator and the expression keeps its form.
    exprEditor_->replaceText(button->text());
}

void OrderExprCfgWidget::operationClicked(int index) {
    switch (index) {
        case 0: {
            const QString block = exprEditor_->getSelectedText();
            if (!block.isEmpty()) {
                const bool isOperator = arithmeticOps_.contains(block) || relationalOps_.contains(block);
                // Operands and operators have to alternate. In "a + b", adding at "+" gives "a +
                // <EXP> + b", while adding at "b" gives "a + b + <EXP>".
                exprEditor_->addText(isOperator ? QStringLiteral(" <EXP> +") : QStringLiteral(" + <EXP>"));
            }
            updateVarList();
            break;
        }
        case 1:
            deleteText(false);
            updateVarList();
            break;
        case 2:
            // The switch has already changed when the click arrives; updateVarList() reads its
            // state.
            updateVarList();
            break;
        case 3:
            showKeyboard(true, false);
            break;
        default:
            break;
    }
}

void OrderExprCfgWidget::deleteText(bool fromKeyboard) {
    if (fromKeyboard) {
        exprEditor_->lastText(kString);
    } else {
        exprEditor_->delText(exprType_ == kString ? kString : QString());
    }
}

// An element of another type does not fit any more, so it gives way to a placeholder. If the type
// is the one already remembered, the element is kept.
void OrderExprCfgWidget::changeVarType(const QString& type) {
    const QString selected = exprEditor_->getSelectedText();
    if (m_selectedVarType.value() != type) {
        if (selected != kExpMark) {
            exprEditor_->replaceText(kExpMark);
        }
        // Done after the replacement, so that the cursor column belongs to the placeholder that
        // gets the type.
        exprEditor_->setEXPType(exprEditor_->cursorColumn(), type);
    }
    updateCurVar(exprEditor_->getSelectedText(), type);
}

void OrderExprCfgWidget::onVariableOperation(ProgramVariable, const QString& type, const QString&) {
    // Only a change among variables of the listed type matters. With SubPara on, the list holds
    // members, which do not depend on the program's variables and would be overwritten.
    if (!m_selectedVarType.value().isEmpty() && m_selectedVarType.value() == type &&
        !subParaButton_->isSelected()) {
        loadVar(getVarNames(type));
        loadFunc(type);
    }
}

void OrderExprCfgWidget::applyFunc() {
    // An expression that fails the check sends no signal, so the page stays open with the text for
    // correction.
    if (exprEditor_->checkExpression(editorType_, exprType_, true)) {
        emit apply(comboBox_, exprEditor_->toPlainText(), exprType_);
        return;
    }
    LOG_ERROR("[OrderExprCfgWidget::applyFunc] ret = {}", false);
}

// ---- The on-screen keyboard ----

void OrderExprCfgWidget::showKeyboard(bool toggle, bool reselect) {
    if (toggle && keyboardShown_) {
        hideKeyboard();
        return;
    }
    keyboardStartPos_ = selectedStartPos_;
    KeyboardModel::getInstance()->showKeyboard(exprType_ == kString ? 1 : 0, exprEditor_);
    keyboardShown_ = true;
    // Without toggle or reselect the caret and the saved text stay, so cancel still goes back to
    // the text from before the typing.
    if (toggle || reselect) {
        exprEditor_->selectCurrentElement();
        exprEditor_->setFocus(Qt::OtherFocusReason);
        keyboardOldText_ = exprEditor_->getSelectedText();
    }
    // Blocked only after the element has been selected; hideKeyboard() lifts it again, so the two
    // calls must stay paired.
    exprEditor_->setCursorSignalBlocked(true);
}

void OrderExprCfgWidget::hideKeyboard() {
    // Cleared first, because clearFocus() can lead to onEditorFocusOut(), which would otherwise
    // find the keyboard still shown and call this method again.
    keyboardShown_ = false;
    KeyboardModel::getInstance()->hideKeyboard();
    exprEditor_->clearFocus();
    exprEditor_->setCursorSignalBlocked(false);
}

// KeyboardModel is shared, so its signals also arrive when another input has opened it. The
// keyboard handlers below do nothing unless this page did.
bool OrderExprCfgWidget::keyboardOurs() const {
    return keyboardShown_ && exprEditor_->isVisible();
}

void OrderExprCfgWidget::keyboardApply() {
    if (!keyboardOurs()) {
        return;
    }
    // Done before the focus goes, and for whatever kind was selected; onEditorFocusOut()
    // normalizes only elements that were selected as numbers.
    normalizeInput();
    exprEditor_->clearFocus();
    // The keyboard closes itself on its apply key.
    if (keyboardShown_) {
        hideKeyboard();
    }
    exprEditor_->onBlockClicked();
}

void OrderExprCfgWidget::keyboardCancel() {
    if (!keyboardOurs()) {
        return;
    }
    // The element as typed so far, not as chosen: typing moved its end.
    exprEditor_->updateSelectedTextInBlocked();
    exprEditor_->replaceText(keyboardOldText_);
    exprEditor_->clearFocus();
    // Losing the focus may already have closed the keyboard through onEditorFocusOut(), so the
    // flag is read again.
    if (keyboardShown_) {
        hideKeyboard();
    }
    exprEditor_->onBlockClicked();
}

void OrderExprCfgWidget::keyboardClear() {
    if (!keyboardOurs()) {
        return;
    }
    exprEditor_->onBlockClicked();
    // Dropping the focus can close the keyboard through onEditorFocusOut(), which happens here
    // before the element is deleted.
    exprEditor_->clearFocus();
    deleteText(false);
    exprEditor_->onBlockClicked();
    exprEditor_->clearFocus();
}

void OrderExprCfgWidget::keyboardDelete() {
    if (keyboardOurs()) {
        exprEditor_->lastText(kString);
    }
}

void OrderExprCfgWidget::keyboardMinus(bool tag) {
    if (keyboardOurs()) {
        // textSelected() and operatorKeyboardRule() read this flag and the one for the decimal
        // point, to leave the keyboard open while a number is incomplete.
        minusPending_ = tag;
    }
}

void OrderExprCfgWidget::keyboardPeriod(bool tag) {
    if (keyboardOurs()) {
        periodPending_ = tag;
    }
}

// Handles leaving the editor without the apply key: a number is still put into its normal form,
// then the keyboard closes. If hideKeyboard() caused the loss of focus, the flag is already
// cleared and nothing happens twice.
void OrderExprCfgWidget::onEditorFocusOut() {
    if (!keyboardShown_) {
        return;
    }
    if (selectedKind_ == KindNumber) {
        normalizeInput();
    }
    hideKeyboard();
    exprEditor_->clearFocus();
}

// Brings typed text into the form of a number. Placeholders, strings and names the model knows
// stay as they are. Other text that is not a number, such as a lone "-", becomes 0.
void OrderExprCfgWidget::normalizeInput() {
    const QString typed = exprEditor_->updateSelectedTextInBlocked();
    if (typed.isEmpty() || typed == kExpMark || exprType_ == kString ||
        !model()->getVarType(typed, true, true).isEmpty()) {
        return;
    }
    bool ok = false;
    const double value = typed.toDouble(&ok);
    // 'g' with 6 keeps six significant digits and drops trailing zeros: "007.50" becomes "7.5" and
    // "3.1415926" becomes "3.14159".
    exprEditor_->replaceText(QString::number(ok ? value : 0.0, 'g', 6));
}

void OrderExprCfgWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const QString icon = exprType_ == kString ? QStringLiteral(":/image/svg/code/Keypad2.svg")
                                              : QStringLiteral(":/image/svg/code/Keypad.svg");
    // Both states get the same icon, so here it tells the kind of keyboard, text or number, and
    // not whether it is open.
    keypadButton_->setIcons(icon, icon);
}

void OrderExprCfgWidget::hideEvent(QHideEvent* event) {
    // A page that goes away takes its keyboard with it.
    if (keyboardShown_) {
        hideKeyboard();
    }
    QWidget::hideEvent(event);
}

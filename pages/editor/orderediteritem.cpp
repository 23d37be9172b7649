/*
 * Moves the user between the pages for one order and turns the result into order text. Button
 * signals of the parameter form pick a page through setBaseCurrentIndex(), which also sets the
 * title and the way back. A new variable or an expression flows back into a combo box of the form,
 * while the If structure page sends its text out directly. The form's apply button leads to
 * addOrderConfig() or applyChange(). Text leaves through addInstruction(), whose row type is 0 for
 * above, 1 for replacing and 2 for below. changeVarType_ tells the two uses of the type chooser
 * apart.
 */
#include "pages/editor/orderediteritem.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/controller.h"
#include "catalog/orders/ordergroup.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/ordercfgwidget.h"
#include "pages/editor/orderexprcfgwidget.h"
#include "pages/editor/orderstructcfgwidget.h"
#include "pages/programdata/programdataselectwidget.h"
#include "pages/programdata/programdatavarsubwidget.h"
#include "program/model/programdatamodel.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/tipwindow.h"

// Having the stack as parent does not make a widget one of its pages; buildPanel() adds them, so
// page numbers mean nothing before that call. connectSignals() comes last because it needs the
// pages to exist.
OrderEditerItem::OrderEditerItem(QWidget* parent, std::int32_t addMode)
    : BaseOrderEditerItem(parent),
      // The order pages are made in the stack that shows them, the stack in the content area: a
      // widget moved after it was made is styled once more, all of its children.
      stackedWidget_(new QStackedWidget(contentWidget_)),
      addMode_(addMode),
      orderCfg_(new OrderCfgWidget(stackedWidget_, addMode != 0)),
      varPage_(new QWidget(stackedWidget_)),
      structCfg_(new OrderStructCfgWidget(stackedWidget_)),
      exprCfg_(new OrderExprCfgWidget(stackedWidget_)),
      dataSelect_(new ProgramDataSelectWidget(false, true, stackedWidget_)),
      varSubWidget_(new ProgramDataVarSubWidget(varPage_)) {
    // buildPanel() adds varSubWidget_ through varPage_->layout(), so this layout has to be set
    // before then.
    auto* varLayout = new QVBoxLayout(varPage_);
    varLayout->setContentsMargins(0, 0, 0, 0);
    varLayout->setSpacing(0);
    connectSignals();
}

OrderEditerItem::~OrderEditerItem() = default;

namespace {

// The types the program's variables use now.
QStringList usedTypes() {
    return ProgramDataModel::getInstance()->varUseTypeModel().usedVarType().value();
}

// The types an assignment can take: the used ones the checker assigns, and "Int", the type the
// form shows before any is chosen.
QStringList assignableTypes() {
    const QStringList assignable = ProgramDataModel::getInstance()->expressionTypes();
    QStringList types{QStringLiteral("Int")};
    for (const QString& type : usedTypes()) {
        // "Int" is in the list from the start, so the second test also keeps it from appearing
        // twice. With Int, Points and String in use and Int and Points as expression types, the
        // result is Int, Points.
        if (assignable.contains(type) && !types.contains(type)) {
            types << type;
        }
    }
    return types;
}

// Built on the first call and then shared by reference, which works because this list does not
// depend on the open project.
const QStringList& printableTypes() {
    static const QStringList types{"String", "Int", "Float", "Points"};
    return types;
}

}  // namespace

// Only assignments and prints have an entry. The lookup in applyChangeVarType() gives an empty
// list for another order type, so a type change for the whole order is refused there.
QMap<std::int32_t, QStringList> OrderEditerItem::orderVarTypes() const {
    QMap<std::int32_t, QStringList> types;
    types.insert(OrderAssign, assignableTypes());
    types.insert(OrderPrint, printableTypes());
    return types;
}

// The keys are translated because applyChangeVarType() looks them up by the parameter name it gets
// from the form. A parameter without a key here accepts no type.
QMap<QString, QStringList> OrderEditerItem::paraVarTypes() const {
    QMap<QString, QStringList> types;
    types.insert(qtr("String"), printableTypes());
    for (const char* key : {"Points", "TargetMidPos"}) {
        types.insert(qtr(key), {"Points", "Int", "Float"});
    }
    const QStringList assignable = assignableTypes();
    for (const char* key : {"Equal Target", "Equal Source"}) {
        types.insert(qtr(key), assignable);
    }
    // Conditions take the types in use without the expressionTypes() filter that assignments have,
    // plus four names that are offered even when no variable uses them.
    const QStringList conditions = usedTypes() + QStringList{"DI", "DO", "TPDI", "SignalGi"};
    for (const char* key :
         {"If Condition", "Condition", "Till", "Sense", "Find", "waitCondition1", "waitCondition2"}) {
        types.insert(qtr(key), conditions);
    }
    return types;
}

void OrderEditerItem::buildPanel(const QString& icon, const QString& title) {
    BaseOrderEditerItem::buildPanel(icon, title);
    contentLayout_ = new QVBoxLayout(contentWidget_);
    contentLayout_->setSpacing(0);
    contentLayout_->setContentsMargins(10, 5, 10, 5);
    // The order of this list is the page number used by showOrderPage(): form 0, variable 1, If
    // structure 2, expression 3, type chooser 4. Reordering it would make setBaseCurrentIndex()
    // open the wrong page.
    for (QWidget* page : {static_cast<QWidget*>(orderCfg_), varPage_, static_cast<QWidget*>(structCfg_),
                          static_cast<QWidget*>(exprCfg_), static_cast<QWidget*>(dataSelect_)}) {
        stackedWidget_->addWidget(page);
    }
    contentLayout_->addWidget(stackedWidget_);
    varSubWidget_->setBackIconHidden(false);
    varSubWidget_->setBackButtonHidden(true);
    varSubWidget_->setAddOrderMode(true);
    varPage_->layout()->addWidget(varSubWidget_);
}

// Index 0 is used without stackedWidgetOffset_, so a subclass with pages of its own in front lands
// on its first page, not on the form.
void OrderEditerItem::showMainPage() {
    stackedWidget_->setCurrentIndex(0);
    if (searchBar_ != nullptr) {
        searchBar_->show();
    }
    if (titleBar_ != nullptr) {
        titleBar_->show();
    }
}

void OrderEditerItem::clearInput() {
    orderCfg_->clearLoaded();
}

QString OrderEditerItem::orderText() const {
    return orderCfg_->getOrderText();
}

// Translates an order page number into a stack index. With an offset of 2, the form (0) is at
// index 2 and the expression page (3) at index 5.
void OrderEditerItem::showOrderPage(int page) {
    stackedWidget_->setCurrentIndex(page + stackedWidgetOffset_);
}

void OrderEditerItem::setBaseCurrentIndex(int number) {
    QString title;
    switch (number) {
        case 1:
            title = QCoreApplication::translate("QObject", "Create Var");
            break;
        case 2:
            title = QCoreApplication::translate("QObject", "Edit If Struct");
            break;
        case 3:
            title = QCoreApplication::translate("QObject", "Edit Expr");
            break;
        case 4:
        case 5:
            title = QCoreApplication::translate("QObject", "Select Var Type");
            break;
        default:
            break;
    }
    // The pages 1 to 5 take the place of the title bar and the editor and get a back action.
    // Number 0 gives both back and clears the title with its action.
    if (number != 0) {
        setTitleBarVisible(false);
        emit hideEditerWidget();
        setTitle([this, number] { returnFrom(number); }, title);
    } else {
        emit showEditerWidget();
        setTitleBarVisible(true);
        setTitle({}, QString());
    }
    // 5 has no page of its own: it shows page 4 with changeVarType_ set. The chooser's apply and
    // cancel read this flag to know whether the type is meant for the whole order or for one
    // parameter. Going to another number clears it.
    changeVarType_ = number == 5;
    showOrderPage(number == 5 ? 4 : number);
}

// Does not touch the title bar, so both callers make it visible first.
void OrderEditerItem::returnToForm() {
    emit showEditerWidget();
    showOrderPage(0);
    setTitle({}, QString());
}

void OrderEditerItem::returnFrom(int number) {
    if (searchBar_ != nullptr) {
        searchBar_->setVisible(stackedWidget_->currentIndex() == stackedWidgetOffset_);
    }
    setTitleBarVisible(true);
    // The chooser opened as number 4 goes back to the expression page, not to the form. The editor
    // stays hidden there, and a second back action is installed that makes the remaining step to
    // the form.
    if (number == 4) {
        setTitleBarVisible(false);
        showOrderPage(3);
        setTitle(
            [this] {
                setTitleBarVisible(true);
                returnToForm();
            },
            QCoreApplication::translate("QObject", "Edit Expr"));
        return;
    }
    if (number != 5) {
        LOG_DEBUG("[OrderEditerItem::setBaseCurrentIndex]star index ={}; stackedWidgetOffset_ = {} ", number,
                  stackedWidgetOffset_);
    }
    returnToForm();
}

void OrderEditerItem::connectSignals() {
    connect(orderCfg_, &OrderCfgWidget::buttonClick, this, &OrderEditerItem::orderCfgButtonClick);
    connect(orderCfg_, &OrderCfgWidget::buttonClickSub, this, &OrderEditerItem::orderCfgButtonClickSub);
    connect(structCfg_, &OrderStructCfgWidget::cancel, this, [this] { setBaseCurrentIndex(0); });
    connect(structCfg_, &OrderStructCfgWidget::apply, this, [this](const QString& newText) {
        // Row type 1 replaces the order, as in applyChange(); no confirmation is asked on this
        // path.
        emit addInstruction(newText, 1);
        setBaseCurrentIndex(0);
        orderCfg_->loadChangeWidget();
    });
    connect(exprCfg_, &OrderExprCfgWidget::cancel, this, [this] { setBaseCurrentIndex(0); });
    connect(exprCfg_, &OrderExprCfgWidget::apply, this,
            [this](CodeComboBox* comboBox, const QString& newText, const QString& /*varType*/) {
                // The box is the one given to init(). It can be null, since applyChangeVarType()
                // passes null when the form shows fewer than two rows; the text is then dropped
                // and the form still comes back.
                if (comboBox != nullptr) {
                    comboBox->setCurrentText(newText, false);
                } else {
                    LOG_ERROR("[OrderEditerItem::connectSignals] comboBox Is Nullptr");
                }
                setBaseCurrentIndex(0);
            });
    connect(exprCfg_, &OrderExprCfgWidget::openSelectVarTypeWidget, this,
            [this](const QString& /*varType*/) { setBaseCurrentIndex(4); });
    connect(dataSelect_, &ProgramDataSelectWidget::apply, this, &OrderEditerItem::applyChangeVarType);
    // Cancel returns to where the chooser was opened for: the form for the type of the whole
    // order, the expression page for a single parameter.
    connect(dataSelect_, &ProgramDataSelectWidget::cancel, this,
            [this] { setBaseCurrentIndex(changeVarType_ ? 0 : 3); });
    connect(varSubWidget_, &ProgramDataVarSubWidget::addOrder_addVariable, this, [this](const QString& name) {
        // The new variable is filled into the form's current row; without a current row its name
        // is not used.
        if (CodeComboBox* box = orderCfg_->currentWidget()) {
            box->setCurrentText(name, true);
        }
    });
    connect(varSubWidget_, &ProgramDataVarSubWidget::backWidget, this, [this] {
        // Acts only while the variable page is really on screen, so the signal cannot pull the
        // user away from another page.
        if (isVisible() && varPage_->isVisible()) {
            orderCfg_->refreshCurrentCombo();
            setBaseCurrentIndex(0);
        }
    });
}

// Dispatches the form's buttons: 0 leaves, 1 adds or changes the order, 2 opens the If structure,
// and 3 and 4 open the type chooser for one parameter or for the whole order.
void OrderEditerItem::orderCfgButtonClick(int index) {
    LOG_DEBUG("[OrderEditerItem::orderCfgButtonClick]stop index = {}", index);
    switch (index) {
        case 0:
            goBack();
            break;
        case 1:
            if (addMode_ != 0) {
                // The empty text makes addOrderConfig() take the order from the form.
                addOrderConfig(QString());
            } else {
                TipWindow::getInstance()->addDialogItem(
                    4, qtr("Change") + qtr("Order"), qtr("Are you sure to modify the instruction?"),
                    [this] { applyChange(); }, qtr("cancel"), qtr("affirm"));
            }
            break;
        case 2: {
            QString text = orderCfg_->orderText();
            // The segments are parsed from the order text, not from the rows. The current row
            // values are therefore written into the text and it is parsed again; otherwise the
            // structure page would open with the conditions from before the edit.
            replaceOrderCondition(text, orderCfg_->ifConditions());
            orderCfg_->reparseIf(text);
            structCfg_->loadStruct(orderCfg_->orderName(), orderCfg_->ifSegments());
            setBaseCurrentIndex(2);
            break;
        }
        case 3:
            setBaseCurrentIndex(4);
            break;
        case 4:
            setBaseCurrentIndex(5);
            break;
        default:
            break;
    }
    LOG_DEBUG("[OrderEditerItem::orderCfgButtonClick]stop index = {}", index);
}

void OrderEditerItem::orderCfgButtonClickSub(CodeComboBox* comboBox, int index) {
    LOG_DEBUG("[OrderEditerItem::orderCfgButtonClickSub]start index = {}", index);
    if (comboBox == nullptr) {
        LOG_ERROR("[OrderEditerItem::connectSignals] comboBox Is Nullptr");
    } else if (index == 0) {
        const QString type = comboBox->getParaType();
        // The type is checked before the page opens, so the variable page is not shown for a
        // parameter type the model does not list.
        if (ProgramDataModel::getInstance()->getVarTypeList().contains(type)) {
            varSubWidget_->reloadWidget(type, QString(), true);
            setBaseCurrentIndex(1);
        } else {
            LOG_ERROR("[OrderEditerItem::loadVarCfgWidget] varType={} Invalid", type);
        }
    } else if (index == 1) {
        // init() has to run before the page is shown, because the page's showEvent() picks the
        // keypad icon from the expression type set here.
        exprCfg_->init(orderCfg_->orderName(), comboBox, comboBox->getEditorType(), comboBox->getParaType());
        setBaseCurrentIndex(3);
    }
    LOG_DEBUG("[OrderEditerItem::orderCfgButtonClickSub]stop index = {}", index);
}

// Checks the chosen type against the order type or against the current parameter name, depending
// on changeVarType_. A refused type brings up a message and leaves the chooser open with nothing
// changed.
void OrderEditerItem::applyChangeVarType(const QString& varType) {
    bool allowed = false;
    if (changeVarType_) {
        allowed = orderVarTypes().value(orderCfg_->orderType()).contains(varType);
        if (!allowed) {
            LOG_ERROR("[OrderEditerItem::applyChangeVarType] orderCfg_->getOrderType() = {}",
                      orderCfg_->orderType());
        }
    } else {
        QString key = orderCfg_->currentParaName();
        const QString ifCondition = QCoreApplication::translate("QObject", "If Condition");
        // The rows of an If order share one entry. A name that only begins with "If Condition" or
        // "Elseif", such as one followed by a number, is looked up as "If Condition".
        if (key.startsWith(ifCondition) || key.startsWith(QCoreApplication::translate("QObject", "Elseif"))) {
            key = ifCondition;
        }
        allowed = paraVarTypes().value(key).contains(varType);
    }
    if (!allowed) {
        TipWindow::getInstance()->addDialogItem(
            4, qtr("Select variable type"),
            QCoreApplication::translate("QObject", "The current order is not supported %1 var;").arg(varType),
            {}, qtr("cancel"), qtr("affirm"));
        return;
    }
    exprCfg_->changeVarType(varType);
    if (changeVarType_) {
        orderCfg_->applyDataType(varType);
        const std::vector<CodeComboBox*> shown = orderCfg_->visibleCombos();
        // For the whole order the form takes the new type first, then the expression page is
        // loaded from the second visible row, which is the right-hand side in changedOrderText().
        // With fewer than two rows init() gets null and loads no text.
        exprCfg_->init(orderCfg_->orderName(), shown.size() >= 2 ? shown[1] : nullptr, 3, varType);
        setBaseCurrentIndex(0);
    } else {
        setBaseCurrentIndex(3);
    }
}

void OrderEditerItem::addOrderConfig(const QString& text) {
    const QString order = text.isEmpty() ? orderCfg_->getOrderText() : text;
    CodeEditer* editor = Controller::getInstance()->getCodeEditer();
    if (editor == nullptr) {
        LOG_ERROR("[OrderEditerItem::addOrderConfig] codeEditer is nullptr");
        return;
    }
    // The order is captured by value, because the dialog can call this after addOrderConfig() has
    // returned.
    const auto below = [this, order] {
        emit addInstruction(order, 2);
        goBack();
    };
    const int row = editor->getCurRow();
    // A cursor row containing "<SMT>" takes the order below it without a question.
    if (editor->document()->findBlockByNumber(row).text().contains("<SMT>")) {
        below();
        return;
    }
    // The question comes up on the first two rows and right after a row that opens a block. With
    // the cursor on row 5 and "While " in row 4 it is asked; after a plain row the order goes
    // below at once.
    bool ask = row == 0 || row == 1;
    if (!ask) {
        const QString previous = editor->document()->findBlockByNumber(row - 1).text();
        // The match is case-sensitive and can be anywhere in the row. "If " does not match "Elseif
        // ", nor does "Func " match "Errorfunc", so these need entries of their own.
        for (const char* opening : {"Func ", "If ", "Elseif ", "For ", "While ", "Errorfunc"}) {
            if (previous.contains(QLatin1String(opening))) {
                ask = true;
                break;
            }
        }
    }
    if (!ask) {
        below();
        return;
    }
    // "Above" is an answer, not a way out: a question the program clears adds nothing.
    TipWindow::getInstance()->addDialogItem(
        2, qtr("Add Order"), qtr("Add order above or below?"),
        [this, order] {
            emit addInstruction(order, 0);
            goBack();
        },
        below, qtr("Above"), qtr("Below"), TipWindow::OnClear::DropCancel);
}

void OrderEditerItem::replaceOrderCondition(QString& text, const QMap<int, QString>& conditions) {
    QStringList values;
    for (CodeComboBox* row : orderCfg_->visibleCombos()) {
        values << row->getCurrentText();
    }
    // The callers are not told about a mismatch; they go on with the text as it was.
    if (values.size() != conditions.size()) {
        LOG_ERROR(
            "[OrderEditerItem::replaceOrderCondition] Order Conditions Are Different With Text And "
            "ChangeOrder");
        return;
    }
    // The map is sorted by position, so the last row belongs to the last key. For "If aa And bb"
    // the keys are 3 and 10: replacing "aa" with "count" first would move "bb" to 13 and the
    // second replacement would hit the wrong place. From the back, 3 is still right after 10 is
    // done. Two empty lists give rank -1, and the loop does not run.
    int rank = values.size() - 1;
    for (auto it = conditions.constEnd(); it != conditions.constBegin(); --rank) {
        --it;
        text.replace(it.key(), it.value().size(), values.at(rank));
    }
}

QString OrderEditerItem::changedOrderText() {
    const QString name = orderCfg_->orderName();
    const std::vector<CodeComboBox*> shown = orderCfg_->visibleCombos();
    switch (orderCfg_->orderType()) {
        case OrderIf: {
            const QStringList segments = orderCfg_->ifSegments();
            // The segments do not include the closing row, so "Endif" is added here. An empty
            // result makes applyChange() keep the old row.
            return segments.isEmpty() ? QString() : segments.join(QString()) + "Endif\n";
        }
        case OrderWhile:
        case OrderFor: {
            QString text = orderCfg_->orderText();
            // Only the fields inside the stored text are exchanged, so the rest of the loop's text
            // is kept as it is.
            replaceOrderCondition(text, orderCfg_->orderType() == OrderWhile ? orderCfg_->whileFields()
                                                                             : orderCfg_->forFields());
            return text;
        }
        case OrderLabel:
            return name + " " + orderCfg_->labelText() + ";";
        case OrderCall:
            // With the name "Call" and "Work" in the first row this gives "Call Work();".
            return shown.empty() ? QString() : name + " " + shown.front()->getCurrentText() + "()" + ";";
        case OrderAssign:
            // The name stands between the two rows: "a", "=" and "b + 1" give "a = b + 1;". The
            // three values go into one arg() call, so a "%1" inside a value is not replaced again.
            return shown.size() < 2 ? QString()
                                    : QString("%1 %2 %3;")
                                          .arg(shown[0]->getCurrentText(), name, shown[1]->getCurrentText());
        default:
            return orderCfg_->getOrderText();
    }
}

void OrderEditerItem::applyChange() {
    // The text is made before goBack(), so it does not depend on the state in which leaving the
    // panel puts the form.
    const QString text = changedOrderText();
    if (text.isEmpty()) {
        // Replacing the row with nothing would wipe it from the program.
        LOG_WARN("[OrderEditerItem::applyChange] empty order text, order = {}", orderCfg_->orderName());
        TipWindow::getInstance()->addDialogItem(4, qtr("Change") + qtr("Order"),
                                                qtr("The changed order is incomplete; the row is kept."), {},
                                                QString(), qtr("affirm"));
        return;
    }
    goBack();
    emit addInstruction(text, 1);
}

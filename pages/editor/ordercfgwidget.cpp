/*
 * Shows the parameters of one program order as a form and turns the form back into program text.
 * Add mode starts from a catalogue name, change mode from the line selected in the editor, and
 * both go through loadOrder, which sets the order type, lists the parameter names and fits one
 * CodeComboBox row to each. In change mode splitArguments then takes the line apart and fillValues
 * spreads the parts over the rows. affirm checks the form and emits buttonClick(1), and
 * getOrderText composes the line from widgets_, whose order is the order of the arguments.
 */
#include "pages/editor/ordercfgwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRegExp>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "catalog/orders/alarmlookup.h"
#include "catalog/orders/ordermodel.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/noteorderwidget.h"
#include "program/checker/codeparser.h"
#include "program/checker/codewords.h"
#include "program/model/programdatamodel.h"
#include "robotlink/linkclock.h"
#include "robotlink/resultcode.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/labels/captiontext.h"
#include "widgets/scrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {

// A range test: it holds as long as the motion types stand together in the enum, from OrderMoveJ
// to OrderJumpJ.
bool isMotion(OrderType type) {
    return type >= OrderMoveJ && type <= OrderJumpJ;
}

// The parts of an argument text between the ", " that stand outside double quotes, empty parts
// kept: a string constant is one argument whatever it holds ("a, b").
QStringList splitOutsideQuotes(const QString& text) {
    // Example: P1, "a, b", 5 gives the three parts P1, "a, b" and 5. A comma without a blank after
    // it does not split, so a,b stays one part.
    QStringList parts;
    bool quoted = false;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char(',') && i + 1 < text.size() &&
                   text.at(i + 1) == QLatin1Char(' ')) {
            parts << text.mid(start, i - start);
            start = i + 2;
            ++i;
        }
    }
    // The rest is added even when it is empty, so the result has at least one part and callers may
    // use front() and back() without a check.
    parts << text.mid(start);
    return parts;
}

// The motion orders whose target point the add page proposes.
bool takesAutoPoint(OrderType type) {
    return type == OrderMoveJ || type == OrderMoveL || type == OrderJump || type == OrderJumpL ||
           type == OrderJumpJ || type == OrderArcLStart || type == OrderArcL || type == OrderArcLEnd;
}

// The branch word stands alone at the start of the trimmed line: a blank or the line's end
// follows it, so "Ifx = 1;" is no If line.
bool startsWithWord(const QString& trimmed, const QString& word) {
    return trimmed == word || trimmed.startsWith(word + QLatin1Char(' '));
}

// The text with the decimal number after `word` lowered by one; unchanged without one.
QString renumbered(const QString& name, const QString& word) {
    // Example: "Elseif1 Condition3" with the word "Condition" becomes "Elseif1 Condition2"; the
    // number after Elseif stays, because the digits are read directly behind the word. Zero is
    // left alone, as lowering it would wrap the unsigned number.
    const int at = name.indexOf(word);
    if (at < 0) {
        return name;
    }
    const int first = at + word.size();
    int last = first;
    while (last < name.size() && name.at(last).isDigit()) {
        ++last;
    }
    bool ok = false;
    const uint number = name.mid(first, last - first).toUInt(&ok);
    if (!ok || number == 0) {
        return name;
    }
    return name.left(first) + QString::number(number - 1) + name.mid(last);
}

// In paramOptions' default case these types get other input flags than the rest.
const QStringList kFixedTypes{"DI", "DO", "TPDI", "Tool", "User"};

}  // namespace

OrderCfgWidget::OrderCfgWidget(QWidget* parent, const bool& addMode)
    : QWidget(parent),
      addMode_(addMode),
      titleLabel_(new QLabel(this)),
      contentLayout_(new QVBoxLayout),
      editStructButton_(createBaseButton(QStringLiteral(":/image/svg/code/compile"),
                                         qtr(QT_TRANSLATE_NOOP("QObject", "Edit Order Struct")),
                                         QStringLiteral("editOrderStruct"), this)),
      pageStack_(new QStackedWidget(this)),
      labelCaption_(new QLabel(withColon(qtr(QT_TRANSLATE_NOOP("QObject", "Label"))), this)),
      labelEdit_(new GeneralLineEdit(this, false)),
      dataTypeCaption_(new QLabel(withColon(qtr(QT_TRANSLATE_NOOP("QObject", "Data Type"))), this)) {
    titleLabel_->setObjectName(QStringLiteral("GridWidgetLabel"));
    initUI();
}

OrderCfgWidget::~OrderCfgWidget() = default;

// Runs once from the constructor and takes over the parts made in its initialiser list.
// contentLayout_ has no parent until it is set on the content widget here, and editStructButton_
// moves into the form through the layout.
void OrderCfgWidget::initUI() {
    auto* form = new QWidget(this);
    auto* formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    affirmButton_ =
        createBaseButton(QStringLiteral(":/image/svg/code/affirm.svg"),
                         qtr(QT_TRANSLATE_NOOP("QObject", "add")), QStringLiteral("rebooting"), form);
    top->addWidget(titleLabel_);
    top->addStretch();
    top->addWidget(affirmButton_);
    formLayout->addLayout(top);

    auto* content = new QWidget(form);
    content->setLayout(contentLayout_);
    contentLayout_->setContentsMargins(0, 0, 0, 0);
    contentLayout_->setSpacing(5);
    // The label caption, the label field, the type row and the note form stand before the
    // parameter rows. addComboBox places a row at its index plus fixedRowCount_, so that count has
    // to follow when an entry is added or removed here.
    contentLayout_->addWidget(labelCaption_);
    contentLayout_->addWidget(labelEdit_);
    auto* typeRow = new QHBoxLayout;
    typeRow->setContentsMargins(0, 0, 0, 0);
    dataTypeButton_ =
        createBaseButton(QString(), QStringLiteral("Int"), QStringLiteral("rebooting"), content);
    // A button the finger finds, in the face of the fields beside it (the style sheet).
    dataTypeButton_->setProperty("dataType", true);
    typeRow->addWidget(dataTypeCaption_);
    typeRow->addWidget(dataTypeButton_);
    typeRow->addStretch();
    contentLayout_->addLayout(typeRow);
    noteWidget_ = new NoteOrderWidget(content);
    contentLayout_->addWidget(noteWidget_);
    contentLayout_->addStretch();
    formLayout->addWidget(createVScrollArea(content, form, true, QStringLiteral("ScrollArea")));
    formLayout->addWidget(editStructButton_);

    auto* noLine = new QWidget(this);
    auto* noLineLayout = new QVBoxLayout(noLine);
    noLineLayout->setSpacing(0);
    noLineLayout->setContentsMargins(10, 20, 10, 0);
    auto* noLineText = new QLabel(
        qtr(QT_TRANSLATE_NOOP("QObject", "Not select an order line. Please select an order.")), noLine);
    noLineText->setWordWrap(true);
    noLineLayout->addWidget(noLineText);
    noLineLayout->addStretch();

    // The page numbers are used throughout the class: 0 is the form, 1 the hint to select a line,
    // 2 an empty page shown while loadOrder rebuilds the rows.
    pageStack_->addWidget(form);
    pageStack_->addWidget(noLine);
    pageStack_->addWidget(new QWidget(this));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pageStack_);

    // These parts belong to single order types; loadOrder hides them again on each load and shows
    // those the type uses.
    for (QWidget* fixed : {static_cast<QWidget*>(labelCaption_), static_cast<QWidget*>(labelEdit_),
                           static_cast<QWidget*>(dataTypeCaption_), static_cast<QWidget*>(dataTypeButton_),
                           static_cast<QWidget*>(noteWidget_), static_cast<QWidget*>(editStructButton_)}) {
        fixed->hide();
    }

    connect(affirmButton_, &QPushButton::clicked, this, [this] { affirm(); });
    connect(editStructButton_, &QPushButton::clicked, this, [this] { emit buttonClick(2); });
    connect(dataTypeButton_, &QPushButton::clicked, this, [this] {
        // applyDataType ignores a type while tillParaName_ is set, so a Till row used before must
        // not block the type asked for here.
        tillParaName_.clear();
        emit buttonClick(4);
    });
}

// ---------------------------------------------------------------- loading

bool OrderCfgWidget::checkAddRow(const bool& allowEmptyRow) {
    CodeEditer* editor = Controller::getInstance()->getCodeEditer();
    if (editor == nullptr) {
        return false;
    }
    // A row is usable when its order is in the catalogue or, with allowEmptyRow, when it holds the
    // SMT placeholder or starts with "#". Any other row also switches to the hint page, so this
    // check changes what is shown. Without an editor the page stays as it is.
    const QString name = editor->getSelectOrderName();
    const QString text = editor->getCurRowText().trimmed();
    if (!name.isEmpty() && OrderModel::getInstance()->allOrders().contains(name)) {
        return true;
    }
    if (allowEmptyRow && (text.startsWith(QLatin1String("<SMT>")) || text.startsWith(QLatin1Char('#')))) {
        return true;
    }
    pageStack_->setCurrentIndex(1);
    return false;
}

void OrderCfgWidget::loadAddWidget(int packageIndex, int orderIndex) {
    // Stored before the check: if the row is not usable now, updateAddWidget can still load this
    // order once a usable row is selected.
    packageIndex_ = packageIndex;
    orderIndex_ = orderIndex;
    if (!checkAddRow(true)) {
        return;
    }
    LOG_DEBUG(
        "[OrderCfgWidget::loadAddWidget] Instruction parameter list;Package_index = {}, order_index = {}",
        packageIndex, orderIndex);
    // updateTitle appends the order name to the text that stands here. Without this reset, the
    // names of successive orders would pile up in the title.
    titleLabel_->setText(qtr(QT_TRANSLATE_NOOP("QObject", "add :")));
    loadOrder(OrderModel::getInstance()->orderName(packageIndex, orderIndex));
}

void OrderCfgWidget::updateAddWidget() {
    tillParaName_.clear();
    if (!checkAddRow(true)) {
        return;
    }
    // The hint page is still showing although the row has become usable, so the order remembered
    // by loadAddWidget is loaded now. With the form already showing, what was entered is kept.
    if (pageStack_->currentIndex() == 1) {
        if (checkAddRow(true)) {
            LOG_DEBUG(
                "[OrderCfgWidget::loadAddWidget] Instruction parameter list;Package_index = {}, order_index "
                "= {}",
                packageIndex_, orderIndex_);
            titleLabel_->setText(qtr(QT_TRANSLATE_NOOP("QObject", "add :")));
            loadOrder(OrderModel::getInstance()->orderName(packageIndex_, orderIndex_));
        }
    } else if (orderType_ == OrderGoto && visibleComboCount() > 0) {
        // The labels belong to the routine at the cursor, which may be another one than when the
        // form was loaded.
        managedAt(0)->resetChoices(routineLabels());
    }
}

// Returns false when there is no usable line, when its block head cannot be parsed, and also when
// loadOrder finds the same row with the same text already loaded. False therefore does not mean
// that the form is empty.
bool OrderCfgWidget::loadChangeWidget() {
    if (Controller::getInstance()->getCodeEditer() == nullptr) {
        return false;
    }
    argValues_.clear();
    if (!checkAddRow(false)) {
        // Forgets the row, so that returning to the same line loads it again instead of taking it
        // for unchanged.
        clearLoaded();
        return false;
    }
    return loadOrder(Controller::getInstance()->getCodeEditer()->getSelectOrderName());
}

OrderType OrderCfgWidget::setOrderName(const QString& name) {
    orderType_ = OrderModel::orderType(name, false);
    orderName_ = name;
    // A starting type for the two orders with a type button. In change mode splitArguments
    // replaces it through applyDataType with the type of the variable found in the line.
    if (orderType_ == OrderAssign) {
        dataTypeButton_->setText(QStringLiteral("Int"));
        dataType_ = QStringLiteral("Int");
    } else if (orderType_ == OrderPrint) {
        dataTypeButton_->setText(qtr(QT_TRANSLATE_NOOP("QObject", "String")));
        dataType_ = dataTypeButton_->text();
    }
    // Rows are reused for the next order. Without the disconnect, a row that once held a register
    // or data type would go on changing its neighbours' choices through the handlers of
    // connectRegisterSignals.
    for (CodeComboBox* row : widgets_) {
        disconnect(row, &CodeComboBox::changeCurText, this, nullptr);
        row->hide();
    }
    // The row may stand for another parameter after this load, so refreshCurrentCombo has to do
    // nothing until a new row action sets it.
    current_ = nullptr;
    return orderType_;
}

void OrderCfgWidget::clearLoaded() {
    loadedRow_ = -1;
    orderText_.clear();
    orderName_.clear();
}

bool OrderCfgWidget::loadOrder(const QString& name) {
    tillParaName_.clear();
    CodeEditer* editor = Controller::getInstance()->getCodeEditer();
    if (name.isEmpty() || editor == nullptr) {
        orderText_.clear();
        return false;
    }
    // The change page reloads on every change of the editor's rows; values typed into the rows
    // survive while the same row with the same text stays selected.
    if (!addMode_ && editor->getBaseRow() == loadedRow_ && editor->getSelectRowsText() == orderText_) {
        return false;
    }
    // Comes before the rows are made, because paramType, paramOptions and numberInput all decide
    // by orderType_.
    setOrderName(name);
    orderText_ = editor->getSelectRowsText();
    loadedRow_ = editor->getBaseRow();

    // names gets one entry for each row to show. noRows is set for Label and Note, which have
    // their own widgets in place of parameter rows.
    bool noRows = false;
    QStringList names;
    if (!parseOrderText(orderType_, noRows, names, name)) {
        // A block head the form cannot take apart: showing it would write back a broken block.
        for (CodeComboBox* row : widgets_) {
            row->hide();
        }
        clearLoaded();
        pageStack_->setCurrentIndex(1);
        return false;
    }
    // Follows the parse, since parseOrderText may move loadedRow_ to the head of a block and the
    // title in change mode shows that row.
    updateTitle();

    for (QWidget* special : {static_cast<QWidget*>(editStructButton_), static_cast<QWidget*>(labelCaption_),
                             static_cast<QWidget*>(labelEdit_), static_cast<QWidget*>(dataTypeCaption_),
                             static_cast<QWidget*>(dataTypeButton_), static_cast<QWidget*>(noteWidget_)}) {
        special->hide();
    }
    if (orderType_ == OrderIf) {
        editStructButton_->show();
    } else if (orderType_ == OrderLabel) {
        // The dynamic value is the reference that affirm compares the shown name with to decide
        // whether the name needs a check.
        labelEdit_->setDynamicValue(labelEdit_->getText());
        if (addMode_) {
            labelEdit_->setText(ProgramDataModel::getInstance()->getAutoName(QStringLiteral("Tab")));
        }
        labelCaption_->show();
        labelEdit_->show();
    } else if (orderType_ == OrderAssign || orderType_ == OrderPrint) {
        dataTypeCaption_->show();
        dataTypeButton_->show();
    } else if (orderType_ == OrderNote) {
        noteWidget_->show();
    }
    // The empty page covers the form while its rows are reset, added and hidden one by one.
    pageStack_->setCurrentIndex(2);

    if (noRows) {
        for (CodeComboBox* row : widgets_) {
            row->hide();
        }
    } else {
        // Rows are reused by position: with five rows left from the last order and three names
        // now, rows 0 to 2 are reset and rows 3 and 4 hidden. The hidden ones have to stay behind
        // the shown ones, because visibleComboCount stops at the first hidden row.
        for (int i = 0; i < names.size(); ++i) {
            addComboBox(names.at(i).trimmed(), i, false);
            managedAt(i)->show();
        }
        for (int i = names.size(); i < managedCount(); ++i) {
            managedAt(i)->hide();
        }
        // Needs the row visibility settled above, as it does nothing with fewer than four visible
        // rows.
        connectRegisterSignals(orderType_);
    }
    pageStack_->setCurrentIndex(0);

    if (addMode_ && takesAutoPoint(orderType_)) {
        // Proposes a name without making the point. affirm makes it, provided the first row still
        // holds this name then.
        autoPointName_ = ProgramDataModel::getInstance()->getAutoName(QStringLiteral("P"));
        if (visibleComboCount() > 0) {
            managedAt(0)->resetChoices(paramVarNames(QStringLiteral("Points")) << autoPointName_);
            managedAt(0)->setCurrentText(autoPointName_, true);
        }
    } else if (!addMode_ && orderType_ == OrderIf) {
        // Sets which rows offer their menu action. The values are filled in further down, and
        // ifSegments() builds the heads again from them.
        updateIfStructure();
    } else if (!addMode_ && orderType_ == OrderWaitCondition && visibleComboCount() > 0) {
        // Two rows are the condition and the time, so a second condition can still be added. With
        // a logic word and a second condition already there, the action is hidden, as addLogic
        // does.
        managedAt(0)->setMenuActionVisible(visibleComboCount() == 2);
    }

    if (!addMode_) {
        // Splitting comes first not only for the values: for an assignment or Print it also sets
        // the data type, which resets the choices of the rows that fillValues then writes to.
        splitArguments(editor->getCurRowText().trimmed());
        fillValues();
    }
    return true;
}

void OrderCfgWidget::updateTitle() {
    if (addMode_) {
        titleLabel_->setText(titleLabel_->text() + orderName_);
        affirmButton_->setText(qtr(QT_TRANSLATE_NOOP("QObject", "add")));
    } else {
        titleLabel_->setText(qtr(QT_TRANSLATE_NOOP("QObject", "Change Line%1:")).arg(loadedRow_ + 1) +
                             orderName_);
        affirmButton_->setText(qtr(QT_TRANSLATE_NOOP("QObject", "Change")));
    }
}

bool OrderCfgWidget::addComboBox(const QString& paramName, int index, bool createNew) {
    // Returns true when a row was made and false when an existing one was reset. createNew inserts
    // a row even where the index is taken and moves the later ones back, which addLogic needs.
    const QString type = paramType(paramName);
    const ParamOptions options = paramOptions(paramName, type);
    if (index >= managedCount() || createNew) {
        auto* row = new CodeComboBox(type, paramName, options.choices, options.flags, options.kind, this);
        row->setFixedChoices(options.plain);
        connect(row, &CodeComboBox::buttonClick, this, [this, row](int action) { onRowAction(row, action); });
        if (!isManaged(row)) {
            // A negative index or one past the end appends the row.
            const int at = index < 0 ? managedCount() : std::min(index, managedCount());
            // The stretch closes the layout: rows go in front of it.
            contentLayout_->insertWidget(at + fixedRowCount_, row);
            // widgets_ and the layout take the row at the same place, so the order on the screen
            // stays the order in which the line is composed.
            widgets_.insert(widgets_.begin() + at, row);
        }
        applyRowInput(row, paramName, type);
        row->show();
        return true;
    }
    CodeComboBox* row = managedAt(index);
    row->resetPara(type, paramName, options.choices, options.flags, options.kind);
    row->setFixedChoices(options.plain);
    // The reused row may carry the number rule of its former parameter, so the rule is set anew on
    // reset as well as on creation.
    applyRowInput(row, paramName, type);
    row->show();
    return false;
}

void OrderCfgWidget::applyRowInput(CodeComboBox* row, const QString& paramName, const QString& type) {
    row->setNumberInput(numberInput(paramName, type));
    if (orderType_ == OrderWaitTime) {
        row->setUnit(qtr(QT_TRANSLATE_NOOP("QObject", "ms")));
        if (addMode_) {
            // A wait the checker takes: a whole number of milliseconds.
            row->setCurrentText(QStringLiteral("1000"), false);
        }
    }
}

void OrderCfgWidget::onRowAction(CodeComboBox* row, int action) {
    // Remembered for currentParaName and for refreshCurrentCombo, which later reloads the choices
    // of this row.
    current_ = row;
    // The name as the row has it now: a reused row carries the name of the order loaded last.
    tillParaName_ = row->getParaName() == qtr("Till") ? row->getParaName() : QString();
    // Actions 0 and 1 are passed on with the row; 2 adds a logic word with a second condition and
    // 3 removes a condition, both within this form.
    switch (action) {
        case 0:
        case 1:
            emit buttonClickSub(row, action);
            break;
        case 2:
            addLogic(row);
            break;
        case 3:
            deleteCondition(row);
            break;
        default:
            break;
    }
}

void OrderCfgWidget::showError(const QString& text) const {
    const QString title = addMode_ ? qtr(QT_TRANSLATE_NOOP("QObject", "Add Order"))
                                   : qtr(QT_TRANSLATE_NOOP("QObject", "Edit Order"));
    TipWindow::getInstance()->addDialogItem(5, title, text, {}, QString(),
                                            qtr(QT_TRANSLATE_NOOP("QObject", "affirm")));
}

void OrderCfgWidget::affirm() {
    const QString empty = qtr(QT_TRANSLATE_NOOP("QObject", "Drop down box detection is empty."));
    // The checks run from cheap to costly: empty rows, the label name, the composed text, and last
    // the new point, which needs an answer from outside. A failure shows a message and leaves the
    // form as it is.
    for (CodeComboBox* row : visibleCombos()) {
        if (row->getCurrentText().isEmpty()) {
            showError(empty);
            return;
        }
    }
    if (orderType_ == OrderLabel) {
        CodeEditer* editor = Controller::getInstance()->getCodeEditer();
        // A label belongs to a routine, so a Label order is refused where the cursor has no
        // routine before it.
        if (editor == nullptr || editor->getCurFuncName().isEmpty()) {
            showError(qtr(QT_TRANSLATE_NOOP("QObject", "No Func before cursor position.")));
            return;
        }
        const QString shown = labelEdit_->getText();
        // An unchanged name skips the check, so a Label line can be confirmed with the name it
        // already has.
        if (shown != labelEdit_->getDynamicValue()) {
            const int result = ProgramDataModel::getInstance()->checkName(shown, true);
            if (result != ResultCode::Success) {
                showError(alarmMessage(result, QString(), true));
                return;
            }
        }
        // The accepted name becomes the new reference, and confirming it again does not check it
        // again.
        labelEdit_->setDynamicValue(shown);
    }
    // An order that makes no text would empty the editor's row.
    if (orderType_ != OrderIf && orderType_ != OrderWhile && orderType_ != OrderFor &&
        getOrderText().isEmpty()) {
        showError(empty);
        return;
    }
    // A point is made when the first row still holds the proposed name. With another point chosen,
    // the confirmation goes straight to buttonClick(1) at the end.
    if (addMode_ && takesAutoPoint(orderType_) && visibleComboCount() > 0 && !autoPointName_.isEmpty() &&
        managedAt(0)->getCurrentText() == autoPointName_) {
        // A further tap while the position is being read is dropped, so one form has one read
        // running at a time.
        if (pointPending_) {
            return;
        }
        ProgramDataModel* model = ProgramDataModel::getInstance();
        QString name = autoPointName_;
        // Checked before the read starts, so a refused name is reported at once and leaves
        // pointPending_ unset.
        const int checked = model->checkName(name, true);
        if (checked != ResultCode::Success) {
            LOG_ERROR("[OrderCfgWidget::affirm] addPointVar {} failed, result = {}", name, checked);
            showError(alarmMessage(checked, name, true));
            return;
        }
        // The new point holds where the robot is at this tap: a status read that begins after it.
        pointPending_ = true;
        // The answer can arrive after the form is destroyed; the guarded pointer turns it into a
        // no-op then.
        QPointer<OrderCfgWidget> self(this);
        model->freshPointPos(MurakRobot::steadyMs(), [self, name](int result, const QStringList& texts) {
            if (self != nullptr) {
                self->pointPositionRead(name, result, texts);
            }
        });
        // Nothing is confirmed yet: pointPositionRead emits buttonClick(1) once the point is made.
        return;
    }
    emit buttonClick(1);
}

void OrderCfgWidget::pointPositionRead(const QString& name, int result, const QStringList& texts) {
    // Cleared before any of the returns below. Left set, it would make affirm ignore later
    // confirmations of a proposed point.
    pointPending_ = false;
    // A form taken away or turned to another order meanwhile confirms nothing.
    if (!isVisible() || name != autoPointName_) {
        LOG_WARN("[OrderCfgWidget::affirm] the form changed while the position of {} was read", name);
        return;
    }
    QString made = name;
    // A failed read skips making the point, and both kinds of failure share the report below
    // through result.
    if (result == ResultCode::Success) {
        result = ProgramDataModel::getInstance()->addPointVar(made, texts);
    }
    if (result != ResultCode::Success) {
        LOG_ERROR("[OrderCfgWidget::affirm] addPointVar {} failed, result = {}", name, result);
        showError(alarmMessage(result, name, true));
        return;
    }
    // Made once: a second confirmation of the same form does not make it again.
    autoPointName_.clear();
    emit buttonClick(1);
}

void OrderCfgWidget::hideEvent(QHideEvent* event) {
    KeyboardModel::getInstance()->hideKeyboard();
    QWidget::hideEvent(event);
}

int OrderCfgWidget::visibleComboCount() const {
    int count = 0;
    for (CodeComboBox* row : widgets_) {
        // isHidden() looks at the row's own state. isVisible() would also be false while another
        // page is showing, and loadOrder counts rows during such a time. Rows behind the first
        // hidden one do not count, whatever their state.
        if (row->isHidden()) {
            break;
        }
        ++count;
    }
    return count;
}

std::vector<CodeComboBox*> OrderCfgWidget::visibleCombos() const {
    return std::vector<CodeComboBox*>(widgets_.begin(), widgets_.begin() + visibleComboCount());
}

QString OrderCfgWidget::currentParaName() const {
    return current_ == nullptr ? QString() : current_->getParaName();
}

QString OrderCfgWidget::labelText() const {
    return labelEdit_->getText();
}

// ---------------------------------------------------------------- parameter rules

QStringList OrderCfgWidget::paramVarNames(const QString& type) {
    return ProgramDataModel::getInstance()->getVarNames(
        type, ProgramDataModel::VarNamesOptions | ProgramDataModel::VarNamesSystem);
}

QStringList OrderCfgWidget::writableVarNames(const QString& type) {
    // Leaves out the predefined variables, for rows such as the target of an assignment.
    return ProgramDataModel::getInstance()->getVarNames(
        type, ProgramDataModel::VarNamesOptions | ProgramDataModel::VarNamesNoPredefined);
}

CodeComboBox::NumberInput OrderCfgWidget::numberInput(const QString& paramName, const QString& type) const {
    // Velset's number is a percentage the checker takes with decimals.
    if (type != QLatin1String("Int") || orderType_ == OrderVelset) {
        return CodeComboBox::NumberInput::Any;
    }
    // The checker refuses a negative wait.
    if (orderType_ == OrderWaitTime || (orderType_ == OrderWaitCondition && paramName == qtr("TimeMax"))) {
        return CodeComboBox::NumberInput::NonNegativeWhole;
    }
    return CodeComboBox::NumberInput::Whole;
}

QStringList OrderCfgWidget::routineLabels() {
    // Labels of the routine at the cursor alone; without an editor the list is empty.
    CodeEditer* editor = Controller::getInstance()->getCodeEditer();
    if (editor == nullptr) {
        return {};
    }
    return ProgramDataModel::getInstance()->getLabelNames(editor->getCurFuncName());
}

QString OrderCfgWidget::paramType(const QString& name) const {
    // The first match decides. Rules for single orders come first, then rules on parts of the
    // name, then the tables of whole names. Names are compared in the language of the interface,
    // except where a rule uses the plain text.
    switch (orderType_) {
        case OrderFor:
        case OrderVelset:
        case OrderClockStart:
        case OrderClockStop:
        case OrderClockReset:
            return QStringLiteral("Int");
        case OrderSetPallet:
            return name == qtr("TrayNumber") || name == qtr("SubzoneNumber1") || name == qtr("SubzoneNumber2")
                       ? QStringLiteral("Int")
                       : QStringLiteral("Points");
        case OrderSetGOut:
            // The catalogue keeps these two names untranslated.
            if (name == QLatin1String("Value")) {
                return QStringLiteral("Int");
            }
            if (name == QLatin1String("SignalOut")) {
                return QStringLiteral("SignalGo");
            }
            break;
        case OrderAssign:
        case OrderPrint:
            return dataTypeButton_->text();
        case OrderAskQuestion:
            // The second name is put together from "Int" and the translated words for Var and
            // Name, so a change of any of these pieces breaks the match and the row becomes a
            // String.
            if (name == qtr("TimeMax") || name == QStringLiteral("Int") + qtr("Var") + qtr("Name")) {
                return QStringLiteral("Int");
            }
            return QStringLiteral("String");
        default:
            break;
    }
    // Matching a part of the name covers the numbered rows that findIfCondition makes: "If
    // Condition2" and "Elseif1 Condition1" both become Bool, and "If Logic1" becomes Logic by the
    // next rule.
    if (name.contains(qtr("Condition"))) {
        return QStringLiteral("Bool");
    }
    if (name.contains(qtr(QT_TRANSLATE_NOOP("QObject", "Logic")))) {
        return QStringLiteral("Logic");
    }
    if (name == qtr("TargetMidPos") || name == qtr("Points")) {
        return QStringLiteral("Points");
    }
    // "Value" means Bool here. SetGOut has returned Int for its own Value before this table is
    // reached.
    const struct {
        const char* name;
        const char* type;
    } exact[] = {{"Speed", "Speed"}, {"Arch", "Arch"},    {"Zone", "Zone"},      {"Tool", "Tool"},
                 {"User", "User"},   {"Value", "Bool"},   {"waitTime", "Int"},   {"ConstTime", "Int"},
                 {"TimeMax", "Int"}, {"StarAddr", "Int"}, {"waitLogic", "Logic"}};
    for (const auto& rule : exact) {
        if (name == qtr(rule.name)) {
            return QString::fromLatin1(rule.type);
        }
    }
    if (name.startsWith(qtr(QT_TRANSLATE_NOOP("QObject", "waitCondition")))) {
        return QStringLiteral("Bool");
    }
    const struct {
        const char* name;
        const char* type;
    } later[] = {{"SetOut", "DO"},
                 {"Singular", "Int"},
                 {"Till", "Bool"},
                 {"Sense", "Bool"},
                 {"Find", "Bool"},
                 {"Start and end arc para", "Seamdata"},
                 {"Main held para", "Welddata"},
                 {"Weave", "Weavedata"},
                 {"ExtSysSate", "Bool"}};
    for (const auto& rule : later) {
        if (name == qtr(rule.name)) {
            return QString::fromLatin1(rule.type);
        }
    }
    // A name without a rule serves as its own type, and paramOptions looks up the variables under
    // it.
    return name;
}

OrderCfgWidget::ParamOptions OrderCfgWidget::paramOptions(const QString& name, const QString& type) const {
    // Settles what a row offers: addComboBox hands choices, flags and kind to the row and plain to
    // setFixedChoices. A case that sets nothing keeps the defaults of ParamOptions, as Goto and
    // Call do for everything but their choices.
    ParamOptions o;
    const auto set = [&o](int flags, int kind) {
        o.flags = flags;
        o.kind = kind;
    };
    switch (orderType_) {
        case OrderIf:
            o.choices = paramVarNames(type);
            // The last digit of the name tells Condition1 from Condition2, which get different
            // flags.
            if (name.contains(qtr("Condition"))) {
                set(name.right(1).toInt() < 2 ? 7 : 11, 1);
            }
            break;
        case OrderWhile:
            o.choices = paramVarNames(type);
            set(3, 1);
            break;
        case OrderFor:
            o.choices = paramVarNames(type);
            if (name == qtr("Loop")) {
                set(3, 2);
            } else {
                set(19, 4);
            }
            break;
        case OrderGoto:
            o.choices = routineLabels();
            break;
        case OrderCall:
            o.choices = ProgramDataModel::getInstance()->getThreadFuncNames(QString());
            break;
        case OrderMoveJ:
        case OrderMoveL:
        case 12:
        case OrderJump:
        case OrderJumpL:
        case OrderJumpJ:
            o.choices = paramVarNames(type);
            if (name == qtr("Tool") || name == qtr("User")) {
                set(0, 3);
            } else if (name == qtr("Till") || name == qtr("Sense") || name == qtr("Find")) {
                set(3, 1);
            } else if (name == qtr("Singular")) {
                set(19, 2);
            } else {
                set(3, 2);
            }
            break;
        case OrderSetPallet:
            o.choices = paramVarNames(type);
            if (type == QLatin1String("Int")) {
                set(19, 3);
            } else {
                set(3, 2);
            }
            break;
        case OrderSetDO:
        case OrderSetExtSys:
            if (type == QLatin1String("Bool")) {
                // The two literals are the whole choice here, so variables are not looked up.
                o.choices = QStringList{"false", "true"};
                o.plain = true;
            } else if (type == QLatin1String("Int")) {
                o.choices = paramVarNames(type);
                set(19, 3);
            } else {
                o.choices = paramVarNames(type);
                o.plain = true;
            }
            break;
        case OrderSetGOut:
            if (type == QLatin1String("Int")) {
                set(64, 3);
            } else {
                o.choices = paramVarNames(type);
                o.flags = 1;
            }
            break;
        case OrderWaitTime:
            // A time in milliseconds: the Int variables, not the error number.
            o.choices = writableVarNames(type);
            set(19, 3);
            break;
        case OrderAskQuestion:
        case OrderError:
            o.choices = paramVarNames(type);
            set(19, 3);
            break;
        case OrderWaitCondition:
            o.choices = paramVarNames(type);
            if (name == qtr("waitCondition1")) {
                set(7, 1);
            } else if (name == qtr("waitCondition2")) {
                set(11, 1);
            } else if (name == qtr("TimeMax")) {
                set(19, 3);
            }
            break;
        case OrderAssign:
            // The left side of an assignment is written to, so it offers writable variables; the
            // right side may be any variable of the type.
            if (name == qtr("Equal Target")) {
                o.choices = writableVarNames(type);
                set(3, 2);
            } else {
                o.choices = paramVarNames(type);
                set(19, 4);
            }
            break;
        case OrderGetValue:
        case OrderSetValue:
            o.choices = paramVarNames(type);
            if (name == qtr("StarAddr")) {
                set(19, 3);
            } else if (name == qtr("VarName")) {
                set(35, 3);
                o.plain = true;
            }
            break;
        case OrderPrint:
            o.choices = paramVarNames(type);
            set(19, 2);
            break;
        case OrderVelset:
        case OrderClockStart:
        case OrderClockStop:
        case OrderClockReset:
            o.choices = paramVarNames(type);
            set(name == qtr("Var") ? 3 : 19, 3);
            break;
        default:
            o.choices = paramVarNames(type);
            set(kFixedTypes.contains(type) ? 2 : 3, 2);
            break;
    }
    return o;
}

void OrderCfgWidget::connectRegisterSignals(OrderType type) {
    // The handlers work on fixed places: row 0 holds the register type, row 2 the data type and
    // row 3 the variable. With fewer than four visible rows there is nothing to connect.
    if ((type != OrderGetValue && type != OrderSetValue) || visibleComboCount() < 4) {
        return;
    }
    CodeComboBox* registerRow = managedAt(0);
    CodeComboBox* dataTypeRow = managedAt(2);
    // Old connections go first, so that each change runs its handler once even if the rows were
    // connected before.
    disconnect(dataTypeRow, &CodeComboBox::changeCurText, this, nullptr);
    disconnect(registerRow, &CodeComboBox::changeCurText, this, nullptr);
    connect(dataTypeRow, &CodeComboBox::changeCurText, this, [this](const QString& text) {
        if (managedCount() > 3) {
            managedAt(3)->setParaChoices(text, ProgramDataModel::getInstance()->getVarNames(text, 20));
        }
    });
    connect(registerRow, &CodeComboBox::changeCurText, this,
            [this](const QString& text) { updateRegisterChoices(text); });
    // Runs the handler once for the present register type, so rows 2 and 3 start with matching
    // choices and not only after the first change.
    emit registerRow->changeCurText(registerRow->getCurrentText());
}

void OrderCfgWidget::updateRegisterChoices(const QString& registerType) {
    if (managedCount() < 4) {
        return;
    }
    CodeComboBox* dataTypeRow = managedAt(2);
    // The register type "HD" allows Int, Float and Points; any other leaves Bool alone.
    dataTypeRow->setParaChoices(QString(), registerType == QLatin1String("HD")
                                               ? QStringList{"Int", "Float", "Points"}
                                               : QStringList{"Bool"});
    // Read after the new choices are set, so the variable list follows the data type the row holds
    // now and not the one it held before.
    const QString dataType = dataTypeRow->getCurrentText();
    managedAt(3)->setParaChoices(dataType, ProgramDataModel::getInstance()->getVarNames(dataType, 4));
}

void OrderCfgWidget::applyDataType(const QString& type) {
    // While the last row used was the Till row, a chosen type does not belong to the data-type
    // button, and the form stays as it is.
    if (type.isEmpty() || !tillParaName_.isEmpty()) {
        return;
    }
    for (CodeComboBox* row : visibleCombos()) {
        row->initInputMenu();
    }
    // The data-type button belongs to "=" and Print alone.
    if (orderType_ == OrderAssign || orderType_ == OrderPrint) {
        dataTypeButton_->setText(type);
        dataType_ = type;
        refreshDataTypeChoices();
    }
}

void OrderCfgWidget::refreshDataTypeChoices() {
    const std::vector<CodeComboBox*> rows = visibleCombos();
    if (orderType_ == OrderAssign) {
        for (CodeComboBox* row : rows) {
            const bool target = row->getParaName() == qtr("Equal Target");
            row->setParaChoices(dataType_, target ? writableVarNames(dataType_) : paramVarNames(dataType_));
            // The number rule changes with the type: Int takes whole numbers, other types any
            // number. Without this, a switch from Int to another type would go on refusing
            // decimals.
            row->setNumberInput(numberInput(row->getParaName(), dataType_));
        }
    } else if (orderType_ == OrderPrint && !rows.empty()) {
        rows.front()->setParaChoices(dataType_, paramVarNames(dataType_));
        rows.front()->setNumberInput(numberInput(rows.front()->getParaName(), dataType_));
    }
}

void OrderCfgWidget::refreshCurrentCombo() {
    tillParaName_.clear();
    CodeComboBox* row = current_;
    if (row == nullptr) {
        return;
    }
    // Kept across the reset of the choices and put back below.
    const QString text = row->getCurrentText();
    // Has to agree with paramOptions on which rows take writable variables. Otherwise a refresh
    // would bring the predefined ones into a list that was built without them.
    const bool writable = (orderType_ == OrderAssign && row->getParaName() == qtr("Equal Target")) ||
                          orderType_ == OrderWaitTime;
    row->resetChoices(writable ? writableVarNames(row->getParaType()) : paramVarNames(row->getParaType()));
    row->setCurrentText(text, true);
}

// ---------------------------------------------------------------- reading an order line

bool OrderCfgWidget::parseOrderText(OrderType type, bool& noRows, QStringList& names, const QString& name) {
    // Fills names with one parameter name for each row. Returns false when a While or For head
    // cannot be taken apart; the other types return true.
    CodeEditer* editor = Controller::getInstance()->getCodeEditer();
    if (editor != nullptr && OrderModel::getInstance()->isBlockOrder(name) &&
        !editor->getSelectRowsText().contains(QLatin1Char('\n'))) {
        // The editor selects the whole block again from the start of its head.
        editor->moveCursorToRowStart();
        // The row and text kept for the unchanged check in loadOrder must describe the block now
        // selected, not the line the cursor stood on before.
        orderText_ = editor->getSelectRowsText();
        loadedRow_ = editor->getBaseRow();
    }
    const QString text = editor == nullptr ? orderText_ : editor->getSelectRowsText();
    noRows = false;
    switch (type) {
        case OrderIf:
            findIfCondition(text, names);
            return true;
        case OrderWhile:
            return parseWhile(text, names);
        case OrderFor:
            return parseFor(text, names);
        case OrderLabel:
        case OrderNote:
            noRows = true;
            return true;
        case OrderWaitCondition:
            names = OrderModel::getInstance()->orderParameters(name);
            // Without a logic word in the line, the entries at 1 and 2, the logic word and the
            // second condition, are dropped. The first condition and the time limit stay, and
            // addLogic can put the two back.
            if ((addMode_ || findLogicOperator(orderText_).isEmpty()) && names.size() > 2) {
                names.removeAt(1);
                names.removeAt(1);
            }
            return true;
        default:
            names = OrderModel::getInstance()->orderParameters(name);
            return true;
    }
}

bool OrderCfgWidget::parseFor(const QString& text, QStringList& names) {
    if (text.isEmpty()) {
        return true;
    }
    names << qtr("Loop") << qtr("InitValue") << qtr("EndValue") << qtr("Step");
    // The fields are read from the head line alone, each keyword after the one before it.
    const QString head = text.section(QLatin1Char('\n'), 0, 0);
    int at[5] = {};
    int from = 0;
    const char* words[] = {"For", "From", "To", "Step", "Do"};
    for (int i = 0; i < 5; ++i) {
        // The word boundaries keep a name such as Total from being taken for the keyword To.
        const QRegularExpression word(QStringLiteral("\\b(%1)\\b").arg(QLatin1String(words[i])));
        const QRegularExpressionMatch match = word.match(head, from);
        if (!match.hasMatch()) {
            forFields_.clear();
            return false;
        }
        at[i] = static_cast<int>(match.capturedStart(1));
        from = static_cast<int>(match.capturedEnd(1));
    }
    // Starts skip a keyword and one blank; lengths leave out the blank before the next keyword.
    // For "For i From 1 To 10 Step 2 Do" the keywords stand at 0, 6, 13, 19 and 26, which gives
    // starts 4, 11, 16, 24 and lengths 1, 1, 2, 1: the fields i, 1, 10 and 2.
    const int starts[4] = {at[0] + 4, at[1] + 5, at[2] + 3, at[3] + 5};
    const int lengths[4] = {at[1] - at[0] - 5, at[2] - at[1] - 6, at[3] - at[2] - 4, at[4] - at[3] - 6};
    // Keyed by position in the line, so values() returns the fields from left to right, in the
    // order of the four rows.
    QMap<int, QString> fields;
    for (int i = 0; i < 4; ++i) {
        // Two keywords with a single blank between them give -1. mid() would take a negative
        // length as the whole rest of the line, so the head is refused.
        if (lengths[i] < 0) {
            forFields_.clear();
            return false;
        }
        fields.insert(starts[i], head.mid(starts[i], lengths[i]));
    }
    forFields_ = fields;
    return true;
}

bool OrderCfgWidget::parseWhile(const QString& text, QStringList& names) {
    if (text.isEmpty()) {
        return true;
    }
    names << qtr("Condition");
    const QString head = text.section(QLatin1Char('\n'), 0, 0);
    const QRegularExpressionMatch start = QRegularExpression(QStringLiteral("\\b(While)\\b")).match(head);
    if (!start.hasMatch()) {
        whileFields_.clear();
        return false;
    }
    // Skips "While" and one blank. In "While a < b Do" the condition starts at 6 and Do stands at
    // 12, so the length is 12 - 6 - 1 = 5, the text "a < b".
    const int w = static_cast<int>(start.capturedStart(1)) + 6;
    const QRegularExpressionMatch end =
        QRegularExpression(QStringLiteral("\\b(Do)\\b")).match(head, static_cast<int>(start.capturedEnd(1)));
    if (!end.hasMatch() || end.capturedStart(1) - w - 1 < 0) {
        whileFields_.clear();
        return false;
    }
    whileFields_.clear();
    whileFields_.insert(w, head.mid(w, static_cast<int>(end.capturedStart(1)) - w - 1));
    return true;
}

void OrderCfgWidget::stripOrderName(QString& text) const {
    // Expects a trimmed line with the order name at its start, one blank after it and a semicolon
    // at its end: "Print x;" leaves "x". The cuts go by length and do not look at what they
    // remove.
    text = text.mid(orderName_.size() + 1);
    text.chop(1);
}

QString OrderCfgWidget::findLogicOperator(const QString& text) {
    // The blanks around the word keep names that contain it, such as band, from matching. With
    // both words in the text, "and" is the answer.
    if (text.contains(QLatin1String(" and "))) {
        return QStringLiteral("and");
    }
    if (text.contains(QLatin1String(" or "))) {
        return QStringLiteral("or");
    }
    return QString();
}

QStringList OrderCfgWidget::splitWaitCondition(const QString& line) const {
    QString text = line;
    stripOrderName(text);
    const QString logic = findLogicOperator(text);
    if (logic.isEmpty()) {
        return splitOutsideQuotes(text);
    }
    // Example: "a and b, TimeMax 5" splits into "a and b" and "TimeMax 5". The first part gives a
    // and b, the time is appended, and the logic word goes in at 1: a, and, b, TimeMax 5, in the
    // order of the four rows.
    const QStringList parts = splitOutsideQuotes(text);
    QStringList values = parts.front().split(QLatin1Char(' ') + logic + QLatin1Char(' '));
    // An even number of parts means that a time follows the condition.
    if (parts.size() % 2 == 0) {
        values << parts.back();
    }
    values.insert(1, logic);
    return values;
}

QStringList OrderCfgWidget::splitArguments(const QString& line) {
    argValues_.clear();
    QString text = line;
    switch (orderType_) {
        case OrderIf:
            // For the three block orders parseOrderText has already taken the head apart, so it
            // has to run before this method. The maps are sorted by position, which puts the
            // values in row order.
            argValues_ = ifConditions_.values();
            break;
        case OrderWhile:
            argValues_ = whileFields_.values();
            break;
        case OrderFor:
            argValues_ = forFields_.values();
            break;
        case OrderLabel:
            stripOrderName(text);
            if (!text.isEmpty()) {
                labelEdit_->setDynamicValue(text);
            }
            break;
        case OrderCall:
            // Cuts "Call " in front and "();" behind: "Call Foo();" gives Foo.
            text = text.mid(5);
            text.chop(3);
            argValues_ << text;
            break;
        case OrderWaitCondition:
            argValues_ = splitWaitCondition(line);
            break;
        case OrderAssign: {
            const QVector<CodeToken> tokens = CodeParser::tokenize(line, QString());
            // A target, the sign, at least one token of the source and the semicolon make four. A
            // shorter line gives no values and leaves the rows as they are.
            if (tokens.size() >= 4) {
                const QString target = tokens.front().text;
                // The 3 stands for the blank, the sign and the blank after the target: "x = y +
                // 1;" gives the source "y + 1" once the semicolon is cut.
                QString source = line.mid(target.size() + 3);
                source.chop(1);
                argValues_ << target << source;
                applyDataType(ProgramDataModel::getInstance()->getVarType(target, true, false));
            }
            break;
        }
        case OrderNote:
            // One blank after the slashes belongs to the notation and not to the comment. Further
            // blanks are kept.
            noteWidget_->setText(line.startsWith(QLatin1String("// ")) ? line.mid(3) : line.mid(2));
            break;
        case OrderPrint: {
            stripOrderName(text);
            // One parameter: the whole text is its value, whatever it holds.
            argValues_ = QStringList{text};
            const QVector<CodeToken> tokens = CodeParser::tokenize(line, QString());
            if (tokens.size() >= 3) {
                // The type comes from the first token after the order name, so the choices fit the
                // value before fillValues sets it.
                applyDataType(ProgramDataModel::getInstance()->getVarType(tokens.at(1).text, true, true));
            }
            break;
        }
        default: {
            stripOrderName(text);
            if (!isMotion(orderType_) && OrderModel::getInstance()->orderParameters(orderName_).size() == 1) {
                // A single-argument order keeps its whole text ("WaitTime n + 1;", "Error "a, b";").
                argValues_ = QStringList{text};
                break;
            }
            argValues_ = splitOutsideQuotes(text);
            if (isMotion(orderType_)) {
                const QStringList params = OrderModel::getInstance()->orderParameters(orderName_);
                // A motion line may leave out optional arguments, while each parameter has its
                // row. Empty values are put in for the missing ones, so that those behind them
                // still meet their own rows.
                if (argValues_.size() != params.size()) {
                    const QString last = argValues_.back();
                    // ProcessOut can carry two values, "ProcessOut a, b". The keyword then stands
                    // in the last part but one.
                    const QString before =
                        argValues_.size() > 1 ? argValues_.at(argValues_.size() - 2) : QString();
                    // The optional arguments the line may leave out in front of its last one.
                    int absentCount = 0;
                    if (last.startsWith(QLatin1String("Sense "))) {
                        absentCount = 1;
                    } else if (last.startsWith(QLatin1String("Find "))) {
                        absentCount = 2;
                    } else if (last.startsWith(QLatin1String("User "))) {
                        absentCount = 3;
                    } else if (last.startsWith(QLatin1String("Singular "))) {
                        absentCount = 4;
                    } else if (last.startsWith(QLatin1String("ProcessOut ")) ||
                               before.startsWith(QLatin1String("ProcessOut "))) {
                        absentCount = 5;
                    }
                    const char* keywords[] = {"Till", "Sense", "Find", "User", "Singular"};
                    // Example: with "User " on the last argument, Till, Sense and Find are looked
                    // for, and each one the line lacks gets an empty value at its place in the
                    // catalogue. Going in keyword order lets earlier insertions move the later
                    // values to their places.
                    for (int k = 0; k < absentCount; ++k) {
                        const QString keyword = QLatin1String(keywords[k]);
                        const int at = params.indexOf(qtr(keywords[k]));
                        if (at >= 0 && !text.contains(keyword + QLatin1Char(' '))) {
                            argValues_.insert(std::min(at, static_cast<int>(argValues_.size())), QString());
                        }
                    }
                    // What is still short at the end is filled with empty values for the trailing
                    // optional arguments.
                    while (argValues_.size() < params.size()) {
                        argValues_ << QString();
                    }
                }
            } else if (argValues_.size() <= 1 && !text.contains(QLatin1Char('"'))) {
                // No comma split the text, so the arguments are taken as separated by blanks. A
                // text with quotes is left whole, since its blanks may belong to a string.
                argValues_ = text.split(QLatin1Char(' '));
            }
            break;
        }
    }
    return argValues_;
}

void OrderCfgWidget::fillValues() {
    QStringList values = argValues_;
    const std::vector<CodeComboBox*> rows = visibleCombos();
    const int rowCount = static_cast<int>(rows.size());
    if (orderType_ == OrderSetPallet && values.size() == 7) {
        // The line writes the fourth point after the third; it belongs to the last row.
        values.append(values.takeAt(4));
    }
    // Rows and values may differ in number. Surplus values are dropped, and surplus rows keep what
    // they hold.
    const int count = std::min(rowCount, static_cast<int>(values.size()));
    for (int i = 0; i < count; ++i) {
        rows[static_cast<std::size_t>(i)]->setCurrentText(values.at(i), false);
        // All optional rows start unchecked, and the keyword pass below checks those the line
        // really names. Otherwise a reused row could keep the mark of an earlier order.
        rows[static_cast<std::size_t>(i)]->setOptionalChecked(false);
    }
    if (orderType_ == OrderSetPallet) {
        if (values.size() == 7 && rowCount > 6) {
            rows[6]->setOptionalChecked(true);
        }
        return;
    }
    // Maps a row index to the keyword its value begins with. The map runs in rising index order,
    // so a row is settled before the one behind it asks whether its predecessor is checked.
    const QMap<int, QString> keywords =
        OrderModel::getInstance()->rowKeywordMap(values, OrderModel::getInstance()->optionalParameters());
    for (auto it = keywords.constBegin(); it != keywords.constEnd() && it.key() < count; ++it) {
        CodeComboBox* row = rows[static_cast<std::size_t>(it.key())];
        if (!row->isOptionalPara()) {
            continue;  // a mandatory value that happens to begin with a keyword stays whole
        }
        if (it.value().isEmpty()) {
            // A value that shares the keyword of the optional argument before it ("ProcessOut a, b").
            const int i = it.key();
            CodeComboBox* previous = i > 0 ? rows[static_cast<std::size_t>(i - 1)] : nullptr;
            if (previous == nullptr || !previous->isOptionalChecked() ||
                previous->getParaName() != row->getParaName()) {
                continue;
            }
            row->setCurrentText(values.at(i).trimmed(), false);
        } else {
            // Cuts the keyword, as the row shows the bare value: "TimeMax 5" becomes "5".
            // Composing the line puts the keyword back.
            row->setCurrentText(values.at(it.key()).mid(it.value().size()).trimmed(), false);
        }
        row->setOptionalChecked(true);
    }
}

// ---------------------------------------------------------------- If conditions and logic rows

void OrderCfgWidget::findIfCondition(const QString& text, QStringList& names) {
    // Returns before anything is stored, so an empty text keeps the conditions and segments of the
    // last parse.
    if (text.isEmpty()) {
        return;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    QRegExp indent(QStringLiteral("^(( {%1})*)").arg(4));
    indent.indexIn(lines.front());
    LOG_DEBUG(
        "[OrderCfgWidget::findIfCondition] Number of indent segments before instruction; ifIndentNum = {}",
        indent.cap(1).size() / 4);

    const QString ifCondition = qtr("If Condition");
    const QString ifLogic = qtr(QT_TRANSLATE_NOOP("QObject", "If Logic"));
    const QString elseif = qtr("Elseif");
    const QString condition = qtr(QT_TRANSLATE_NOOP("QObject", " Condition"));
    const QString logic = qtr(QT_TRANSLATE_NOOP("QObject", " Logic"));

    // Collects the pieces of all heads under their position in the text, which makes values()
    // return them in reading order, matching names. segments gets one text for each branch, its
    // head line and its body.
    QMap<int, QString> map;
    QStringList segments;
    QString body;
    QString branch;
    bool open = false;
    int depth = 0;
    int elseifs = 0;
    int offset = 0;
    for (const QString& line : lines) {
        const int lineOffset = offset;
        // Adds one for the line break that split() removed, so positions stay those of the whole
        // text.
        offset += line.size() + 1;
        const QString t = line.trimmed();
        const bool isIf = startsWithWord(t, QStringLiteral("If"));
        const bool isElseif = startsWithWord(t, QStringLiteral("Elseif"));
        const bool isElse = isElseif || startsWithWord(t, QStringLiteral("Else"));
        const bool isEndif = startsWithWord(t, QStringLiteral("Endif"));
        if (isIf) {
            ++depth;
        }
        if (isEndif) {
            --depth;
        }
        // Everything that is not a head of the outer block goes into the body of the current
        // branch: plain lines, all lines of an inner If, and the Endif of an inner one, after
        // which depth is still 1.
        if (depth > 1 || !(isIf || isElse || isEndif) || (isEndif && depth > 0)) {
            body += line + QLatin1Char('\n');
            continue;
        }
        // An outer Elseif, Else or Endif closes the branch before it.
        if (!isIf && open) {
            segments << branch + body;
            body.clear();
            open = false;
        }
        if (isEndif) {
            // The outer Endif ends the reading and is part of no segment.
            break;
        }
        branch = t + QLatin1Char('\n');
        open = true;
        // A plain Else has a segment but no condition, and so no row.
        if (!isIf && !isElseif) {
            continue;
        }
        // The head's condition, taken apart into comparisons and logic words.
        const int wordLength = isIf ? 3 : 7;
        QString rest = t.mid(wordLength);
        if (rest.endsWith(QLatin1String(" Then"))) {
            rest.chop(5);
        }
        QString prefix;
        QString logicPrefix;
        if (isIf) {
            prefix = ifCondition;
            logicPrefix = ifLogic;
        } else {
            ++elseifs;
            prefix = elseif + QString::number(elseifs) + condition;
            logicPrefix = elseif + QString::number(elseifs) + logic;
        }
        // Position of the condition in the whole text. For "If a and b Then" it starts at 3: a is
        // stored at 3, "and" at 5, then p moves on by 1 + 3 + 2 to 9, where b stands. The names
        // made are If Condition1, If Logic1 and If Condition2.
        int p = lineOffset + codewords::leadingBlanks(line) + wordLength;
        int comparisons = 1;
        int words = 1;
        for (;;) {
            const int andAt = rest.indexOf(QLatin1String(" and "));
            const int orAt = rest.indexOf(QLatin1String(" or "));
            int at = -1;
            int length = 0;
            // The word that comes first is cut first, so mixed conditions are taken apart from
            // left to right.
            if (andAt >= 0 && (orAt < 0 || andAt < orAt)) {
                at = andAt;
                length = 3;
            } else if (orAt >= 0) {
                at = orAt;
                length = 2;
            }
            const QString piece = at < 0 ? rest : rest.left(at);
            names << prefix + QString::number(comparisons++);
            map.insert(p + codewords::leadingBlanks(piece), piece.trimmed());
            if (at < 0) {
                break;
            }
            names << logicPrefix + QString::number(words++);
            map.insert(p + at + 1, rest.mid(at + 1, length));
            p += at + length + 2;
            rest = rest.mid(at + length + 2);
        }
    }
    if (open) {
        // A block read without its Endif still keeps its last branch.
        segments << branch + body;
    }
    ifConditions_ = map;
    ifSegments_ = segments;
}

void OrderCfgWidget::updateIfStructure() {
    struct Branch {
        QString head;
        int logic = 0;
        std::vector<CodeComboBox*> rows;
    };
    const QString ifCondition = qtr("If Condition");
    const QString condition1 = qtr("Condition1");
    const QString logic = qtr(QT_TRANSLATE_NOOP("QObject", "Logic"));
    std::vector<Branch> branches(1);
    branches.front().head = QStringLiteral("If ");
    for (CodeComboBox* row : visibleCombos()) {
        const QString name = row->getParaName();
        // A first condition that is not the If's own opens the next branch. The rows have to stand
        // in reading order for this.
        if (!name.contains(ifCondition) && name.contains(condition1) && !branches.back().rows.empty()) {
            branches.push_back(Branch{QStringLiteral("Elseif "), 0, {}});
        }
        Branch& branch = branches.back();
        branch.head += row->getCurrentText() + QLatin1Char(' ');
        if (name.contains(logic)) {
            ++branch.logic;
        }
        branch.rows.push_back(row);
    }
    for (std::size_t b = 0; b < branches.size(); ++b) {
        const Branch& branch = branches[b];
        // Branches and segments share their index. An Else stands behind all branches with
        // conditions and has no rows, so its segment is left as it is.
        if (!branch.rows.empty() && static_cast<int>(b) < ifSegments_.size()) {
            QString& segment = ifSegments_[static_cast<int>(b)];
            const int lineEnd = segment.indexOf(QLatin1Char('\n'));
            // Searched in the head line alone, since a Then in the body belongs to an inner If.
            // For rows a, and, b the head becomes "If a and b " and the old text follows from Then
            // on. Without a Then the segment stays unchanged.
            const int then =
                segment.left(lineEnd < 0 ? segment.size() : lineEnd).lastIndexOf(QLatin1String("Then"));
            if (then >= 0) {
                segment = branch.head + segment.mid(then);
            }
        }
        for (CodeComboBox* row : branch.rows) {
            // A branch offers further conditions while it has fewer logic words than the limit.
            row->setMenuActionVisible(branch.logic < maxLogicCount_);
        }
    }
}

QStringList OrderCfgWidget::ifSegments() {
    // The heads are brought up to date first, so the caller gets the values the rows hold now.
    updateIfStructure();
    return ifSegments_;
}

void OrderCfgWidget::reparseIf(const QString& text) {
    // The names are thrown away: the rows stay as they are, and the call renews ifConditions_ and
    // ifSegments_ for the given text.
    QStringList names;
    findIfCondition(text, names);
}

void OrderCfgWidget::addLogic(CodeComboBox* row) {
    if (row == nullptr) {
        LOG_ERROR("[OrderCfgWidget::addLogic] combobox is nullptr");
        return;
    }
    const int i = managedIndex(row);
    if (i < 0) {
        return;
    }
    // Matches the number at the very end, so "Elseif1 Condition1" gives "Elseif1 Logic1" and
    // "Elseif1 Condition2" and keeps the number of its branch.
    const QRegularExpression digits(QStringLiteral("\\d+$"));
    QString first = row->getParaName();
    first.replace(qtr("Condition"), qtr(QT_TRANSLATE_NOOP("QObject", "Logic")));
    first.replace(digits, QStringLiteral("1"));
    QString second = row->getParaName();
    second.replace(digits, QStringLiteral("2"));
    if (orderType_ == OrderIf) {
        // The logic word goes directly behind the row and the condition behind that, because the
        // head is composed in row order.
        addComboBox(first, i + 1, true);
        addComboBox(second, i + 2, true);
    } else if (orderType_ == OrderWaitCondition) {
        const QStringList params = OrderModel::getInstance()->orderParameters(orderName_);
        if (params.size() > 2) {
            // The names come from the catalogue here. The places 1 and 2 lie between the first
            // condition and the time row, which has to stay last for composeWaitCondition.
            addComboBox(params.at(1), 1, true);
            addComboBox(params.at(2), 2, true);
        }
    }
    row->setMenuActionVisible(false);
}

void OrderCfgWidget::removeRow(int index) {
    CodeComboBox* row = managedAt(index);
    if (row == nullptr) {
        return;
    }
    if (current_ == row) {
        current_ = nullptr;
    }
    // Taken out of the list before it is hidden: a hidden row left in the middle would end the
    // count of visible rows there.
    widgets_.erase(widgets_.begin() + index);
    row->hide();
    // The removal is usually started by a signal of this very row, so it must outlive the running
    // handler.
    row->deleteLater();
}

void OrderCfgWidget::deleteCondition(CodeComboBox* row) {
    if (row == nullptr) {
        LOG_ERROR("[OrderCfgWidget::deleteCondition] combobox is nullptr");
        return;
    }
    const int i = managedIndex(row);
    if (i < 0) {
        return;
    }
    const QString name = row->getParaName();
    const QString condition = qtr(QT_TRANSLATE_NOOP("QObject", " Condition"));
    const int cut = name.indexOf(condition);
    // The branch the row belongs to: "If Condition2" gives "If", "Elseif1 Condition2" gives
    // "Elseif1". Read before the row is removed.
    const QString prefix = cut < 0 ? name : name.left(cut);
    removeRow(i);
    // The logic word in front joined this condition to the one before and goes with it.
    if (i > 0) {
        removeRow(i - 1);
    }
    const QString logic = qtr(QT_TRANSLATE_NOOP("QObject", "Logic"));
    // Closes the gap in the numbers. Without Condition2, the rows Condition1, Logic2, Condition3
    // remain, and the last two become Logic1 and Condition2. The loop ends at the first row of
    // another branch.
    for (int j = std::max(i - 1, 0); j < visibleComboCount(); ++j) {
        CodeComboBox* next = managedAt(j);
        const QString nextName = next->getParaName();
        if (!nextName.contains(prefix)) {
            break;
        }
        next->setParaName(renumbered(nextName, nextName.contains(logic) ? logic : qtr("Condition")));
    }
    // Besides the heads, this gives the remaining conditions their menu action back when the logic
    // words are below the limit again.
    updateIfStructure();
}

// ---------------------------------------------------------------- composing

QString OrderCfgWidget::getOrderText() const {
    const std::vector<CodeComboBox*> rows = visibleCombos();
    switch (orderType_) {
        case OrderIf:
            // The block orders give a fixed template whose placeholders are filled in the editor.
            // The values in the rows have no part in it; for an If they are found in ifSegments().
            return QStringLiteral("If <EXP> Then\n    <SMT>\nEndif");
        case OrderWhile:
            return QStringLiteral("While <EXP> Do\n    <SMT>\nEndwhile");
        case OrderFor:
            return QStringLiteral("For <EXP> From <EXP> To <EXP> Step 1 Do\n    <SMT>\nEndfor");
        case OrderLabel:
            return orderName_ + QLatin1Char(' ') + labelText() + QLatin1Char(';');
        case OrderCall:
            return rows.empty() ? QString()
                                : QStringLiteral("%1 %2();").arg(orderName_, rows.front()->getCurrentText());
        case OrderWaitCondition:
            return composeWaitCondition();
        case OrderAssign:
            // Too few rows give an empty text, which affirm refuses. Otherwise the order name
            // stands between the two values, as in "x = 1;".
            return rows.size() < 2
                       ? QString()
                       : QStringLiteral("%1 %2 %3;")
                             .arg(rows[0]->getCurrentText(), orderName_, rows[1]->getCurrentText());
        case OrderNote:
            // A comment line ends without a semicolon.
            return orderName_ + QLatin1Char(' ') + noteWidget_->noteText();
        default:
            return composeArguments(orderType_, orderName_);
    }
}

QString OrderCfgWidget::composeArguments(OrderType type, QString text) const {
    text += QLatin1Char(' ');
    const std::vector<CodeComboBox*> rows = visibleCombos();
    if (type == OrderSetPallet) {
        for (CodeComboBox* row : rows) {
            const QString value = row->getCurrentText() + QStringLiteral(", ");
            if (!row->isOptionalPara()) {
                text += value;
            } else if (row->isOptionalChecked()) {
                // The fourth point stands after the third in the line.
                int at = -1;
                // Looks for the fourth comma, the one after the third point, and inserts behind it
                // and its blank. This is the reverse of the move in fillValues; the two have to
                // change together.
                for (int n = 0; n < 4; ++n) {
                    at = text.indexOf(QLatin1Char(','), at + 1);
                    if (at < 0) {
                        break;
                    }
                }
                text.insert(at < 0 ? text.size() : at + 2, value);
            }
        }
    } else {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            CodeComboBox* row = rows[i];
            const QString value = row->getCurrentText() + QStringLiteral(", ");
            if (!row->isOptionalPara()) {
                text += value;
            } else if (row->isOptionalChecked()) {
                // The untranslated word is written, because the program text must not depend on
                // the language of the interface.
                const QString keyword = row->getUntranslatedType();
                CodeComboBox* previous = i > 0 ? rows[i - 1] : nullptr;
                // Two checked neighbours with the same keyword write it once: "ProcessOut a, b".
                // fillValues reads the second value back by the same rule.
                if (previous != nullptr && previous->isOptionalPara() && previous->isOptionalChecked() &&
                    previous->getUntranslatedType() == keyword) {
                    text += value;
                } else {
                    text += keyword + QLatin1Char(' ') + value;
                }
            }
        }
    }
    // Each value brought a comma and a blank along, so the last pair is cut. Without any value
    // just the blank after the order name goes, which leaves the name and the semicolon.
    if (text.endsWith(QLatin1String(", "))) {
        text.chop(2);
    } else {
        text.chop(1);
    }
    return text + QLatin1Char(';');
}

QString OrderCfgWidget::composeWaitCondition() const {
    const std::vector<CodeComboBox*> rows = visibleCombos();
    if (rows.empty()) {
        return QString();
    }
    // From two rows on, the last one is the time limit and the rows before it form the condition.
    // The rows a, and, b, 5 give "WaitCondition a and b, TimeMax 5;" when the time is checked, and
    // the part with TimeMax is left out when it is not.
    const bool withTime = rows.size() >= 2;
    const std::size_t conditionRows = withTime ? rows.size() - 1 : rows.size();
    QStringList condition;
    for (std::size_t i = 0; i < conditionRows; ++i) {
        condition << rows[i]->getCurrentText();
    }
    if (withTime && rows.back()->isOptionalChecked()) {
        return QStringLiteral("WaitCondition %1, TimeMax %2;")
            .arg(condition.join(QLatin1Char(' ')), rows.back()->getCurrentText());
    }
    return QStringLiteral("WaitCondition %1;").arg(condition.join(QLatin1Char(' ')));
}

/*
 * Shows the routines of a program module as a list of buttons and lets the user jump to one,
 * create, rename or delete it, and add or drop its error part. A routine exists in the program
 * data model and as rows of the editor text, and the buttons mirror it by name. A confirmed dialog
 * leads to createFunction, changeFunction or delFunction, where the model is asked first and may
 * refuse; the text, the button and the formatting of the module follow. Rename and delete work on
 * m_current, which a tap on a sub-button sets. Rows are looked up through cursortoFunctionSignal,
 * so a receiver must be connected.
 */
#include "pages/editor/funcmanagementwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextBlock>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/controller.h"
#include "catalog/orders/alarmlookup.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/editormodels.h"
#include "pages/editor/orderediterbutton.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "params/robotpara.h"
#include "program/checker/codeparser.h"
#include "program/model/programdatamodel.h"
#include "robotlink/resultcode.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/scrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {

// CreateDialogsFunc compares its title with this text to tell creating from changing, so a caller
// that wants a new routine must pass exactly this string.
QString newFunctionTitle() {
    return qtr("New") + qtr(QT_TRANSLATE_NOOP("QObject", "Function"));
}

void showFailure(const QString& title, const QString& text) {
    TipWindow::getInstance()->addDialogItem(TipWindow::Error, title, text, {}, QString(), qtr("affirm"));
}

// Only marked for translation here; qtr looks the text up when it is shown, because at static
// initialisation no translator is installed yet.
const char* const kChangeFailed = QT_TRANSLATE_NOOP("QObject", "Change function failed.");
const char* const kDeleteFailed = QT_TRANSLATE_NOOP("QObject", "Delete function failed.");
const QString kEndfunc = QStringLiteral("Endfunc");
const QString kErrorfunc = QStringLiteral("Errorfunc");
const QString kSmtMark = QStringLiteral("<SMT>");

using editormodels::programModel;

}  // namespace

FuncManagementWidget::FuncManagementWidget(QWidget* parent) : BaseOrderEditerItem(parent) {
    connect(this, &BaseOrderEditerItem::buttonGroupClick, this, &FuncManagementWidget::selectRoutine);
    connect(this, &BaseOrderEditerItem::findChangeText, this, &FuncManagementWidget::findChangeView);
    connect(buttonGroup_, &ButtonGroup::buttonSubGroup, this, &FuncManagementWidget::buttonSubGroup);
    // The model read the routines again from the text (a revoke or a recovery): the list shows
    // what it holds now.
    connect(programModel(),
            QOverload<CodeType, CodeOperation, QString, QString>::of(&ProgramDataModel::changeComponent),
            this, [this](CodeType type, CodeOperation, const QString&, const QString&) {
                // A hidden panel skips the rebuild, since showEvent reads the names from the model
                // again.
                if (type == CodeType_Function && isVisible()) {
                    refreshList();
                }
            });
}

FuncManagementWidget::~FuncManagementWidget() = default;

void FuncManagementWidget::buildPanel(const QString& icon, const QString& title) {
    BaseOrderEditerItem::buildPanel(icon, title);
    auto* layout = new QVBoxLayout(contentWidget_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(qtr(QT_TRANSLATE_NOOP("QObject", "func list")), contentWidget_);
    label->setObjectName("ColorA5");
    layout->addWidget(label);
    layout->addWidget(createVScrollArea(buttonGroup_, contentWidget_, true, "ScrollArea"));
}

void FuncManagementWidget::showMainPage() {}

QWidget* FuncManagementWidget::createTitleBar(const QString& icon, const QString& title) {
    QWidget* bar = BaseOrderEditerItem::createTitleBar(icon, title);
    m_newButton = createBaseButton(":/image/svg/code/creation.svg", qtr("New"), "rebooting", bar);
    // setEditable may have run before the bar existed, so the stored state is applied to the new
    // button here.
    m_newButton->setEnabled(m_editable);
    if (auto* layout = qobject_cast<QBoxLayout*>(bar->layout())) {
        layout->addWidget(m_newButton);
    }
    // "Function" stays untranslated: it is the stem from which the model makes a free routine
    // name, not a label.
    connect(m_newButton, &QPushButton::clicked, this,
            [this] { CreateDialogsFunc(newFunctionTitle(), QStringLiteral("Function")); });
    return bar;
}

void FuncManagementWidget::itemClicked(const QString& text) {
    const auto& buttons = buttonGroup_->managedWidgets();
    // Compares the whole name, which is what findChangeView puts into the list of finds.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        if (buttons[static_cast<std::size_t>(i)]->getText() == text) {
            selectRoutine(i);
        }
    }
}

void FuncManagementWidget::setEditable(bool editable) {
    // Stored as well as applied, because the title bar button and the routine buttons may be built
    // later and take their state from it.
    m_editable = editable;
    if (m_newButton != nullptr) {
        m_newButton->setEnabled(editable);
    }
    for (BaseButton* button : buttonGroup_->managedWidgets()) {
        if (auto* routine = qobject_cast<OrderEditerButton*>(button)) {
            routine->setSubButtonsEnabled(editable);
        }
    }
}

void FuncManagementWidget::refreshList() {
    buttonGroup_->removeAllButtons(buttonGroup_->getLayout());
    // The buttons are gone after the removal, so a kept m_current would dangle. A dialog still
    // open then finds no current routine: a confirmed deletion does nothing and a confirmed change
    // reports failure.
    m_current = nullptr;
    // The order of the names matters: CreateDialogsFunc takes the button after a routine's as the
    // next routine in the text.
    for (const QString& name : programModel()->getModuleFuncNames(QString())) {
        addFuncButton(name);
    }
}

void FuncManagementWidget::addFuncButton(const QString& name) {
    OrderEditerButton* button = buttonGroup_->addOrderEditerButton("generalopacity", QString(), name, 40);
    if (button == nullptr) {
        return;
    }
    button->addSubButtons();
    button->setSubButtonsEnabled(m_editable);
}

QStringList FuncManagementWidget::routineNames() const {
    QStringList names;
    for (BaseButton* button : buttonGroup_->managedWidgets()) {
        names << button->getText();
    }
    return names;
}

void FuncManagementWidget::showEvent(QShowEvent* event) {
    BaseOrderEditerItem::showEvent(event);
    refreshList();
}

void FuncManagementWidget::selectRoutine(int index) {
    BaseButton* button = buttonGroup_->managedAt(index);
    if (button != nullptr) {
        emit cursortoFunctionSignal(ProgramDataModel::makeFuncHeader(button->getText()), true);
    }
}

void FuncManagementWidget::findChangeView(const QString& text) {
    // The old finds go before the empty check, so clearing the search field also clears the
    // results.
    clearFindItems();
    if (text.isEmpty()) {
        return;
    }
    LOG_DEBUG("[FuncManagementWidget::findChangeView] find text = {}", text);
    for (const QString& name : routineNames()) {
        // Any part of the name counts, in either case: "ma" finds both "Main" and "format".
        if (name.contains(text, Qt::CaseInsensitive)) {
            addFindItem(name);
        }
    }
}

// Sub-button 0 opens the change dialog and 1 asks before deleting; other numbers only make the
// routine current.
void FuncManagementWidget::buttonSubGroup(int index_value, int index_num) {
    LOG_DEBUG(
        "[FuncManagementWidget::buttonSubGroup] A child button on a button Click slot function; "
        "index_value = {},index_num = {}",
        index_value, index_num);
    if (BaseButton* button = buttonGroup_->managedAt(index_value)) {
        m_current = button;
    }
    if (m_current == nullptr) {
        return;
    }
    const QString function = qtr("Function");
    if (index_num == 0) {
        CreateDialogsFunc(qtr("Change") + function, m_current->getText());
    } else if (index_num == 1) {
        // The tip window is a shared object and can outlive this panel, so the callback holds a
        // guarded pointer. It deletes whatever m_current is at the moment of confirming.
        QPointer<FuncManagementWidget> self(this);
        TipWindow::getInstance()->addDialogItem(
            TipWindow::Warning, qtr("Del") + function,
            qtr(QT_TRANSLATE_NOOP(
                "QObject", "Click the Confirm button to delete the function. Do you want to delete it?")),
            [self] {
                if (self) {
                    self->deleteCurrent();
                }
            },
            qtr("cancel"), qtr("affirm"));
    }
}

// The row comes back as the return value of the signal, which works only with a direct connection;
// a queued slot could not answer. Callers treat a negative row as not found. The false asks for
// the row alone, where selectRoutine passes true and ignores the result.
int FuncManagementWidget::headRow(const QString& name) {
    return emit cursortoFunctionSignal(ProgramDataModel::makeFuncHeader(name), false);
}

// Finds the row of the routine's Endfunc. With "Func A()" on row 0, a statement on row 1 and
// "Endfunc" on row 2, head 0 gives 2. The search starts below the head, because the head itself
// begins with "Func " and would end it at once with -1.
int FuncManagementWidget::endRow(CodeEditer* editor, int head) {
    const QTextDocument* document = editor->document();
    for (int row = head + 1; row < document->blockCount(); ++row) {
        const QString text = document->findBlockByNumber(row).text().trimmed();
        if (text == kEndfunc) {
            return row;
        }
        // The next routine's head: this one has no end of its own.
        if (text.startsWith(QLatin1String("Func "))) {
            return -1;
        }
    }
    return -1;
}

// Opens the dialog for a new routine or for changing the one called name. For a new one, name is
// only a stem and the error part starts switched off; for a change, the flag is read from the
// text.
void FuncManagementWidget::CreateDialogsFunc(const QString& title, const QString& name) {
    QString errorPart = QStringLiteral("0");
    QString shownName = name;
    const bool creating = title == newFunctionTitle();
    if (creating) {
        shownName = programModel()->getAutoName(name);
    } else if (CodeEditer* editor = Controller::getInstance()->getCodeEditer()) {
        const int start = headRow(name);
        const QStringList names = routineNames();
        const int position = names.indexOf(name);
        // The routine is taken to reach to the row before the next head, or to the last row when
        // it is the last one. With heads on rows 0 and 5, the first spans rows 0 to 4.
        int end = editor->lineCount() - 1;
        if (position >= 0 && position + 1 < names.size()) {
            const int next = headRow(names.at(position + 1));
            // A next head that is not found gives a negative row; without this test, -1 would turn
            // end into -2.
            if (next > start) {
                end = next - 1;
            }
        }
        // The line breaks on both sides make it match a whole unindented row, not the word inside
        // a statement.
        if (start >= 0 && editor->getRowsText(start, end).contains(QStringLiteral("\nErrorfunc\n"))) {
            errorPart = QStringLiteral("1");
        }
        LOG_DEBUG(
            "[FuncManagementWidget::CreateDialogsFunc] startLine = {}; endLine = {},isErrorProcessing = {}",
            start, end, errorPart);
    }
    // The dialog has no parent, but its connections have this panel as context, so they end with
    // the panel and no handler runs on a destroyed one.
    auto* dialog = new CreateDialogs(title, nullptr, {});
    if (creating) {
        connect(dialog, &CreateDialogs::affirm, this, [this, dialog] { createFromDialog(dialog); });
    } else {
        connect(dialog, &CreateDialogs::affirm, this, [this, dialog] { changeFromDialog(dialog); });
    }
    // The order of the rows is the order of getValues: createFunction and changeFunction read the
    // name at 0 and the error flag, "0" or "1", at 1.
    dialog->setParaRows({RobotPara(qtr("Function") + qtr("Name"), 0, QString(), shownName, {}, QString()),
                         RobotPara(qtr("Error") + qtr(QT_TRANSLATE_NOOP("QObject", "processProgram")), 5000,
                                   QString(), errorPart, {}, QString())});
}

QString FuncManagementWidget::failureText() const {
    return refusal_.isEmpty() ? qtr(kChangeFailed) : qtr(kChangeFailed) + QLatin1Char('\n') + refusal_;
}

// The model's refusal carries no reason for the user, so the name is checked once more for its
// code. A name that passes leaves refusal_ empty, and the message is then the general sentence
// alone.
void FuncManagementWidget::noteRefusal(const QString& name) {
    // The model's name rule that refused it, in the compiler's own words.
    const int code = programModel()->checkName(name, true);
    refusal_ = code == ResultCode::Success ? QString() : alarmMessage(code, name);
}

void FuncManagementWidget::createFromDialog(CreateDialogs* dialog) {
    // Cleared on each confirmation, so a failure for another reason does not show the name error
    // of an earlier attempt.
    refusal_.clear();
    if (!createFunction(dialog->getValues())) {
        showFailure(newFunctionTitle(), failureText());
    }
}

bool FuncManagementWidget::createFunction(const QStringList& values) {
    if (values.size() != 2) {
        return false;
    }
    const QString& name = values.at(0);
    const bool errorPart = values.at(1) == QLatin1String("1");
    CodeEditer* editor = Controller::getInstance()->getCodeEditer();
    if (editor == nullptr) {
        return false;
    }
    // Asked before the text is touched: a refused name returns with no row written.
    if (programModel()->addFunction(
            name, QString(), ProgramDataModel::AddFunctionCheck | ProgramDataModel::AddFunctionNoMain) !=
        ResultCode::Success) {
        noteRefusal(name);
        return false;
    }
    const QString body = QStringLiteral("    ") + kSmtMark;
    // Both values are filled in by one arg call, so a percent sign followed by a digit in the name
    // is not taken for a placeholder. The result has three rows, or five with the error part.
    const QString text =
        errorPart ? QStringLiteral("Func %1()\n%2\nErrorfunc\n%3\nEndfunc").arg(name, body, kSmtMark)
                  : QStringLiteral("Func %1()\n%2\nEndfunc").arg(name, body);
    // Below the last routine's end; in a module without one, after its last row. A module that
    // ends without a line break has its last routine's end on its last row.
    const QTextDocument* document = editor->document();
    int row = document->blockCount() - 1;
    // Searched from the bottom, so the first hit is the last routine's end. In seven rows with
    // Endfunc on rows 2 and 5 and an empty row 6, row becomes 5.
    for (int r = document->blockCount() - 1; r >= 0; --r) {
        if (document->findBlockByNumber(r).text().trimmed() == kEndfunc) {
            row = r;
            break;
        }
    }
    if (document->blockCount() == 1 && document->firstBlock().text().trimmed().isEmpty()) {
        // An empty module: the routine takes the place of its one empty row.
        editor->addTextToRow(0, text, 1, {0}, true);
    } else {
        editor->addTextToRow(row, text, 2, {}, true);
    }
    LOG_DEBUG("[FuncManagementWidget::createFunction] blockCount = {};FuncName = {}; isErrorProcess = {}",
              row, name, errorPart);
    addFuncButton(name);
    return editor->formatCurModuleFile() == ResultCode::Success;
}

void FuncManagementWidget::changeFromDialog(CreateDialogs* dialog) {
    refusal_.clear();
    if (!changeFunction(dialog->getValues())) {
        showFailure(qtr(QT_TRANSLATE_NOOP("QObject", "Change Function")), failureText());
    }
}

bool FuncManagementWidget::changeFunction(const QStringList& values) {
    if (values.size() != 2 || m_current == nullptr) {
        return false;
    }
    const QString& newName = values.at(0);
    const bool errorPart = values.at(1) == QLatin1String("1");
    const QString oldName = m_current->getText();
    CodeEditer* editor = Controller::getInstance()->getCodeEditer();
    if (editor == nullptr) {
        return false;
    }
    // The routine's rows first: a routine whose rows cannot be found is left as it is everywhere.
    const int head = headRow(oldName);
    const int end = head >= 0 ? endRow(editor, head) : -1;
    if (end < 0) {
        LOG_WARN("[FuncManagementWidget::changeFunction] no rows of routine {} (head {})", oldName, head);
        return false;
    }
    // The rule of a new routine: a second "main…" routine would leave the run pointer no main.
    if (!programModel()->changeFuncName(oldName, newName, QString(), true)) {
        noteRefusal(newName);
        return false;
    }
    // The button text is the key for later lookups by headRow and routineNames, so it must change
    // together with the model's name.
    m_current->setButtonText(newName);
    const QString newHead = ProgramDataModel::makeFuncHeader(newName);
    // Nothing is written when the row already reads like the new head, as when only the error part
    // changes. One row replaces one row, so end stays valid for the steps below.
    if (editor->document()->findBlockByNumber(head).text() != newHead) {
        editor->addTextToRow(head, newHead, 1, {head}, true);
    }
    const int errorRow = editor->findRow(kErrorfunc, head, end);
    // Takes out Errorfunc and its statements but keeps Endfunc. With Errorfunc on row 7 and
    // Endfunc on row 10, rows 7, 8 and 9 go.
    if (!errorPart && errorRow >= 0) {
        std::vector<int> rows;
        for (int row = errorRow; row < end; ++row) {
            rows.push_back(row);
        }
        editor->deleteRowsRecorded(rows);
    } else if (errorPart && errorRow < 0) {
        // Gives the routine the same form as createFunction does: Errorfunc and one statement
        // placeholder between the body and Endfunc.
        editor->addTextToRow(end, kErrorfunc + QLatin1Char('\n') + kSmtMark, 0, {}, true);
    }
    LOG_DEBUG("[FuncManagementWidget::CreateDialogsFunc] changeName= {}; newName = {}; isErrorProcess = {}",
              ProgramDataModel::makeFuncHeader(oldName), newName, errorPart);
    editor->formatCurModuleFile();
    return true;
}

void FuncManagementWidget::deleteCurrent() {
    if (m_current == nullptr) {
        return;
    }
    BaseButton* button = m_current;
    if (delFunction(button->getText())) {
        m_current = nullptr;
        buttonGroup_->removeButton(button);
        return;
    }
    showFailure(qtr("Del") + qtr("Function"), qtr(kDeleteFailed));
}

bool FuncManagementWidget::delFunction(const QString& name) {
    CodeEditer* editor = Controller::getInstance()->getCodeEditer();
    if (editor == nullptr) {
        return false;
    }
    // The rows first, as for a change: a routine without its end stays in the model and the text.
    const int head = headRow(name);
    const int end = head >= 0 ? endRow(editor, head) : -1;
    if (end < 0) {
        LOG_WARN("[FuncManagementWidget::delFunction] no rows of routine {} (head {})", name, head);
        return false;
    }
    // The model goes before the text: if it refuses, the rows and the button stay.
    if (!programModel()->delFunction(name, QString())) {
        return false;
    }
    const QVector<int> ends = CodeParser::findTextRow(editor->toPlainText(), kEndfunc, head, -1);
    std::vector<int> rows;
    // Head and Endfunc are both included: head 4 and end 8 remove five rows.
    for (int row = head; row <= end; ++row) {
        rows.push_back(row);
    }
    editor->deleteRowsRecorded(rows);
    LOG_DEBUG("[FuncManagementWidget::delFunction] rowStart= {}; vecEnd.size() = {}", head, ends.size());
    return editor->formatCurModuleFile() == ResultCode::Success;
}

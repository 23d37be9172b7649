/*
 * Shows the project's variables as rows of type, name and initial value, and swaps the list for
 * the variable editor on the same stack. The rows come from ProgramDataModel: a full load at
 * construction and after each finished compile, single-row updates in between. A click on a row's
 * small button passes through the button group to bottomButtonClicked, which opens the editor;
 * returnToList undoes that switch. Searches arrive through findChangeText, and the count label
 * follows the list or its filtered part. buildPanel has to run before the pages can be switched,
 * since it puts them on the stack.
 */
#include "pages/editor/procedurestatementwidget.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariant>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "pages/editor/codevariablebutton.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/programdata/programdatavarsubwidget.h"
#include "program/model/programdatamodel.h"
#include "widgets/codeprocedurestatementscrollareawidget.h"

namespace {

// The row of one variable: type, name and the text of its initial value, signal numbers shown
// as the names of their extended I/O points.
QStringList statementRow(ProgramDataModel* model, const QString& type, const QString& name) {
    QString value = model->getVarInitText(name, type);
    if (type == QLatin1String("SignalGi") || type == QLatin1String("SignalGo")) {
        value = ProgramDataModel::getSignalDisplayText(type, value);
    }
    // The column order is relied on below: column 0, the type, is sorted on, and column 1, the
    // name, is the key by which rows are updated and removed.
    return {type, name, value};
}

}  // namespace

ProcedureStatementWidget::ProcedureStatementWidget(QWidget* parent)
    : BaseOrderEditerItem(parent),
      // Each widget is made where it stays (a widget moved later is styled once more, all of its
      // children); the list takes the still empty button group into its area.
      countLabel_(new QLabel(qtr("item"), contentWidget_)),
      stack_(new QStackedWidget(contentWidget_)),
      list_(new CodeProcedureStatementScrollAreaWidget(8, 5, buttonGroup_, stack_)),
      editPage_(new QWidget(stack_)),
      editLayout_(new QVBoxLayout(editPage_)),
      varEditor_(new ProgramDataVarSubWidget(editPage_)) {
    editLayout_->setContentsMargins(0, 0, 0, 0);
    editLayout_->setSpacing(0);
    loadStatements();
    connect(this, &BaseOrderEditerItem::findChangeText, this, &ProcedureStatementWidget::onSearchTextChanged);
    connect(buttonGroup_, &ButtonGroup::buttonSubGroup, this, [this](int index, int funcIndex) {
        selectedRow_ = index;
        // The clicked row is made the current one first, so the group's selection matches the row
        // whose variable opens. A row that is already current is not clicked again, and an index
        // without a button is left to bottomButtonClicked to report.
        if (buttonGroup_->managedAt(index) != nullptr && buttonGroup_->currentIndex() != index) {
            buttonGroup_->buttonclicked(index);
        }
        bottomButtonClicked(index, funcIndex);
    });
    ProgramDataModel* model = ProgramDataModel::getInstance();
    connect(model, &ProgramDataModel::ProgramVariableOperation, this,
            [this](ProgramVariable operation, const QString& type, const QString& name) {
                onVariableOperation(static_cast<int>(operation), type, name);
            });
    connect(model, &ProgramDataModel::compileDone, this, &ProcedureStatementWidget::loadStatements);
}

ProcedureStatementWidget::~ProcedureStatementWidget() = default;

void ProcedureStatementWidget::buildPanel(const QString& icon, const QString& title) {
    BaseOrderEditerItem::buildPanel(icon, title);
    auto* layout = new QVBoxLayout(contentWidget_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(countLabel_);
    layout->addWidget(stack_);
    // The order of these two calls fixes the page numbers used by the rest of the class: the list
    // becomes 0 and the editor page 1.
    stack_->addWidget(list_);
    stack_->addWidget(editPage_);
    // The panel's title serves as the way back while the editor is open, so the editor's own
    // button is hidden.
    varEditor_->setBackButtonHidden(true);
    editLayout_->addWidget(varEditor_);
    connect(varEditor_, &ProgramDataVarSubWidget::backWidget, this, &ProcedureStatementWidget::onEditorBack);
    contentLayout_ = layout;
}

void ProcedureStatementWidget::showMainPage() {
    // returnToList emits closeVarEditWidget each time it runs; the check keeps that signal from
    // going out when the list is already shown.
    if (stack_->currentIndex() != 0) {
        returnToList();
    }
}

void ProcedureStatementWidget::goBack() {
    returnToList();
    BaseOrderEditerItem::goBack();
}

void ProcedureStatementWidget::setEditEnabled(bool enabled) {
    for (BaseButton* button : buttonGroup_->managedWidgets()) {
        if (auto* row = dynamic_cast<CodeVariableButton*>(button)) {
            row->setEnabled(enabled);
        }
    }
    // Disabling the rows does not reach an editor that is already open, so the page goes back to
    // the list as well.
    if (!enabled) {
        returnToList();
    }
}

QString ProcedureStatementWidget::variableName(int index) const {
    auto* button = dynamic_cast<CodeVariableButton*>(buttonGroup_->managedAt(index));
    return button != nullptr ? button->getText() : QString();
}

QString ProcedureStatementWidget::variableType(int index) const {
    auto* button = dynamic_cast<CodeVariableButton*>(buttonGroup_->managedAt(index));
    return button != nullptr ? button->getTypeText() : QString();
}

void ProcedureStatementWidget::loadStatements() {
    findText_ = qtr("screened");
    buttonGroup_->setButtonSize(-1, 90);
    buttonGroup_->setRepetition(false);
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const QStringList types = model->varUseTypeModel().usedVarType().value();
    const QStringList predefined = model->getUsedVarTypeList(QString());
    const QSet<QString> excluded(predefined.begin(), predefined.end());
    DynamicScrollAreaWidget::Rows rows;
    for (const QString& type : types) {
        // A QVariantMap is walked in ascending key order, so the names of one type are gathered in
        // order before the rows are sorted by type.
        const QVariantMap variables = model->getVarsOfType(type).toMap();
        for (auto it = variables.constBegin(); it != variables.constEnd(); ++it) {
            if (!excluded.contains(it.key())) {
                rows << statementRow(model, type, it.key());
            }
        }
    }
    ProgramDataModel::sortRowsByColumn(rows, 0, true);
    list_->setItems(rows);
    updateCount(rows.size());
}

void ProcedureStatementWidget::onVariableOperation(int operation, const QString& type, const QString& name) {
    switch (operation) {
        case ProgramVariable_Change:
            list_->updateItem(statementRow(ProgramDataModel::getInstance(), type, name), name, 1);
            break;
        case ProgramVariable_Add:
            list_->addItem(statementRow(ProgramDataModel::getInstance(), type, name), 0);
            break;
        case ProgramVariable_Delete:
        case ProgramVariable_DeleteQuiet:
            // Every row of the name goes, however many carry it.
            for (const QStringList& row : DynamicScrollAreaWidget::Rows(list_->rows())) {
                if (row.value(1) == name) {
                    list_->removeItemByKey(name, 1);
                }
            }
            break;
        default:
            break;
    }
    // Sent for every operation, ignored ones too. The constructor connects this signal to
    // onSearchTextChanged, so the unchanged search text is applied to the new rows and the count
    // is set again: with no search, 12 rows become 11 after one is deleted.
    emit findChangeText(list_->searchText());
}

void ProcedureStatementWidget::onSearchTextChanged(const QString& text) {
    list_->setSearchText(text);
    // An empty text filters nothing, so all rows count; otherwise the matches do: 12 rows with 3
    // matches show 3.
    updateCount(text.isEmpty() ? list_->rows().size() : list_->filteredCount());
}

void ProcedureStatementWidget::bottomButtonClicked(int index, int funcIndex) {
    switch (funcIndex) {
        case 0: {
            auto* button = dynamic_cast<CodeVariableButton*>(buttonGroup_->managedAt(index));
            if (button == nullptr) {
                LOG_ERROR("[ProcedureStatementWidget::bottomButtonClicked] Button is nullptr, index={}",
                          index);
                return;
            }
            varEditor_->reloadWidget(button->getTypeText(), button->getText(), false);
            stack_->setCurrentIndex(1);
            setTitleBarVisible(false);
            // The title doubles as the way back: its callback runs returnToList, which clears both
            // callback and text again.
            setTitle([this] { returnToList(); }, qtr("ProcedureStatement"));
            setSearchBarHidden(true);
            countLabel_->hide();
            emit openVarEditWidget();
            return;
        }
        // These two buttons need no action here; they are listed so that they do not end in the
        // error log below.
        case 1:
        case 2:
            return;
        default:
            LOG_ERROR("[ProcedureStatementWidget::bottomButtonClicked] Invalid funcButtonIndex={}",
                      funcIndex);
            return;
    }
}

void ProcedureStatementWidget::returnToList() {
    stack_->setCurrentIndex(0);
    setSearchBarHidden(false);
    countLabel_->show();
    setTitleBarVisible(true);
    setTitle(std::function<void()>(), QString());
    emit closeVarEditWidget();
}

void ProcedureStatementWidget::onEditorBack() {
    // The editor's signal is ignored while this page is hidden, so stack, title and search bar
    // stay as they are.
    if (isVisible()) {
        returnToList();
    }
}

void ProcedureStatementWidget::showEvent(QShowEvent* event) {
    BaseOrderEditerItem::showEvent(event);
    updateCount(list_->searchText().isEmpty() ? list_->rows().size() : list_->filteredCount());
}

void ProcedureStatementWidget::hideEvent(QHideEvent* event) {
    emit clearText();
    BaseOrderEditerItem::hideEvent(event);
}

void ProcedureStatementWidget::updateCount(int count) {
    countLabel_->setText(QString::number(count) + qtr("item"));
}

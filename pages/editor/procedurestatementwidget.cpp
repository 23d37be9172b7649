#include "pages/editor/procedurestatementwidget.h"

#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "pages/editor/codevariablebutton.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/programdata/programdatavarsubwidget.h"
#include "widgets/codeprocedurestatementscrollareawidget.h"

ProcedureStatementWidget::ProcedureStatementWidget(QWidget* parent)
    : BaseOrderEditerItem(parent),
      countLabel_(new QLabel(tr("item"), this)),
      stack_(new QStackedWidget(this)),
      list_(new CodeProcedureStatementScrollAreaWidget(8, 5, buttonGroup_, this)),
      editPage_(new QWidget(this)),
      editLayout_(new QVBoxLayout(editPage_)),
      varEditor_(new ProgramDataVarSubWidget(this)) {
    editLayout_->setContentsMargins(0, 0, 0, 0);
    editLayout_->setSpacing(0);
}

ProcedureStatementWidget::~ProcedureStatementWidget() = default;

void ProcedureStatementWidget::buildPanel(const QString& icon, const QString& title) {
    BaseOrderEditerItem::buildPanel(icon, title);
}

void ProcedureStatementWidget::showMainPage() {
    returnToList();
}

void ProcedureStatementWidget::goBack() {
    returnToList();
    BaseOrderEditerItem::goBack();
}

void ProcedureStatementWidget::setEditEnabled(bool enabled) {
    Q_UNUSED(enabled);
}

QString ProcedureStatementWidget::variableName(int index) const {
    auto* button = dynamic_cast<CodeVariableButton*>(buttonGroup_->managedAt(index));
    return button != nullptr ? button->getText() : QString();
}

QString ProcedureStatementWidget::variableType(int index) const {
    auto* button = dynamic_cast<CodeVariableButton*>(buttonGroup_->managedAt(index));
    return button != nullptr ? button->getTypeText() : QString();
}

void ProcedureStatementWidget::loadStatements() {}

void ProcedureStatementWidget::onVariableOperation(int operation, const QString& type, const QString& name) {
    Q_UNUSED(operation);
    Q_UNUSED(type);
    Q_UNUSED(name);
}

void ProcedureStatementWidget::onSearchTextChanged(const QString& text) {
    Q_UNUSED(text);
}

void ProcedureStatementWidget::bottomButtonClicked(int index, int funcIndex) {
    Q_UNUSED(index);
    Q_UNUSED(funcIndex);
}

void ProcedureStatementWidget::returnToList() {
    stack_->setCurrentIndex(0);
    emit closeVarEditWidget();
}

void ProcedureStatementWidget::onEditorBack() {
    if (isVisible()) {
        returnToList();
    }
}

void ProcedureStatementWidget::showEvent(QShowEvent* event) {
    BaseOrderEditerItem::showEvent(event);
}

void ProcedureStatementWidget::hideEvent(QHideEvent* event) {
    BaseOrderEditerItem::hideEvent(event);
}

void ProcedureStatementWidget::updateCount(int count) {
    countLabel_->setText(QString::number(count) + tr("item"));
}

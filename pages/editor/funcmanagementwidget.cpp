#include "pages/editor/funcmanagementwidget.h"

#include "pages/editor/orderediterbuttongroup.h"
#include "widgets/buttons/basebutton.h"

FuncManagementWidget::FuncManagementWidget(QWidget* parent) : BaseOrderEditerItem(parent) {
    connect(this, &BaseOrderEditerItem::buttonGroupClick, this, &FuncManagementWidget::selectRoutine);
    connect(this, &BaseOrderEditerItem::findChangeText, this, &FuncManagementWidget::findChangeView);
    connect(buttonGroup_, &ButtonGroup::buttonSubGroup, this, &FuncManagementWidget::buttonSubGroup);
}

FuncManagementWidget::~FuncManagementWidget() = default;

void FuncManagementWidget::buildPanel(const QString& icon, const QString& title) {
    BaseOrderEditerItem::buildPanel(icon, title);
}

void FuncManagementWidget::showMainPage() {}

QWidget* FuncManagementWidget::createTitleBar(const QString& icon, const QString& title) {
    return BaseOrderEditerItem::createTitleBar(icon, title);
}

void FuncManagementWidget::itemClicked(const QString& /*text*/) {}

void FuncManagementWidget::setEditable(bool editable) {
    m_editable = editable;
}

void FuncManagementWidget::refreshList() {}

void FuncManagementWidget::addFuncButton(const QString& /*name*/) {}

void FuncManagementWidget::CreateDialogsFunc(const QString& /*title*/, const QString& /*name*/) {}

bool FuncManagementWidget::createFunction(const QStringList& /*values*/) {
    return false;
}

bool FuncManagementWidget::changeFunction(const QStringList& /*values*/) {
    return false;
}

bool FuncManagementWidget::delFunction(const QString& /*name*/) {
    return false;
}

QStringList FuncManagementWidget::routineNames() const {
    return {};
}

void FuncManagementWidget::showEvent(QShowEvent* event) {
    BaseOrderEditerItem::showEvent(event);
    refreshList();
}

void FuncManagementWidget::selectRoutine(int /*index*/) {}

void FuncManagementWidget::findChangeView(const QString& /*text*/) {}

void FuncManagementWidget::buttonSubGroup(int /*index_value*/, int /*index_num*/) {}

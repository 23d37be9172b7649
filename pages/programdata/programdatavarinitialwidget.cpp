/*
 * Lets the operator view and edit a variable's initial value through a value grid. setVarInfo
 * stores a variable and redraws the grid, loadVarInfo stores an applied record, and getValue reads
 * the grid with its edits. New sizes, a new name and clear reach the grid only, so cancelChange
 * can always rebuild it from the stored members.
 */
#include "pages/programdata/programdatavarinitialwidget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "pages/programdata/programdatavarvaluewidget.h"
#include "pages/programdata/vartypekinds.h"
#include "program/model/programdatamodel.h"

ProgramDataVarInitialWidget::ProgramDataVarInitialWidget(QWidget* parent)
    : ProgramDataVarBaseWidget(parent), valueWidget_(new ProgramDataVarValueWidget(this, false)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 0, 100, 0);
    layout->addWidget(valueWidget_);
    connect(valueWidget_, &ProgramDataVarValueWidget::openSubParaEditWidget, this,
            &ProgramDataVarInitialWidget::openSubParaEditWidget);
    valueWidget_->setVarInfo(varType_, varName_, dims_, values_);
    valueWidget_->updateView();
}

QVariant ProgramDataVarInitialWidget::getValue() {
    return valueWidget_->getValue();
}

void ProgramDataVarInitialWidget::cancelChange() {
    valueWidget_->setVarInfo(varType_, varName_, dims_, values_);
    valueWidget_->updateView();
}

void ProgramDataVarInitialWidget::loadVarInfo(const QString& type, const QString& name, const int&,
                                              const int&, const QStringList& dims,
                                              const QList<QVariant>& values) {
    // The grid is given the values only; type, name and sizes are just stored, for the next
    // cancelChange.
    valueWidget_->updateCurrentField(values);
    varType_ = type;
    varName_ = name;
    dims_ = dims;
    values_ = values;
}

void ProgramDataVarInitialWidget::setDims(const QStringList& dims) {
    // The empty value list means no element text is carried over from the old shape.
    valueWidget_->loadValues(dims, {});
}

void ProgramDataVarInitialWidget::setVarName(const QString& name) {
    valueWidget_->setShownName(name);
}

QString ProgramDataVarInitialWidget::getVarName() {
    return valueWidget_->varName();
}

void ProgramDataVarInitialWidget::setEditable(const bool& editable) {
    valueWidget_->setEditEnabled(editable);
}

void ProgramDataVarInitialWidget::clear() {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    QVariant value = model->getDefaultInitValue(varType_);
    // The fields of a signal type show point names, so its default has to be converted before it
    // is shown.
    if (vartypekinds::isSignalType(varType_)) {
        value = ProgramDataModel::getSignalDisplayValue(varType_, value);
    }
    // Three "0" sizes describe a variable that is no array, which is why a single value is enough.
    const QString zero = QStringLiteral("0");
    valueWidget_->setVarInfo(varType_, varName_, {zero, zero, zero}, {value});
}

void ProgramDataVarInitialWidget::setVarInfo(const QString& type, const QString& name, const int&, const int&,
                                             const QStringList& dims, const QList<QVariant>& values, bool) {
    varType_ = type;
    varName_ = name;
    dims_ = dims;
    values_ = values;
    cancelChange();
}

/*
 * Builds the proposal in two steps: typeName_, "None" until set, yields a prefix, from which the
 * program model makes the name.
 */
#include "widgets/inputs/varstatelineedit.h"

#include "program/model/programdatamodel.h"

VarStateLineEdit::VarStateLineEdit(QWidget* parent)
    : GeneralLineEdit(parent, false), typeName_(QStringLiteral("None")) {}

void VarStateLineEdit::reset() {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const QString prefix = model->varUseTypeModel().getNamePrefix(typeName_);
    setText(model->getAutoName(prefix));
}

/*
 * Packs a variable's declaration into a plain list and reads such a list back, checking all of it
 * before the record changes.
 */
#include "pages/programdata/programdatavarbasewidget.h"

QVariantList ProgramDataVarRecord::declaration() const {
    return {type, name, attribute, dimCount, dims};
}

bool ProgramDataVarRecord::setDeclaration(const QVariant& declaration) {
    const QVariantList items = declaration.toList();
    if (items.size() != 5 || items.at(4).toStringList().size() != 3) {
        return false;
    }
    bool attributeOk = false;
    bool countOk = false;
    // The numbers go into locals first, so a refused list, say one with a count of 4, leaves the
    // record as it was.
    const int newAttribute = items.at(2).toInt(&attributeOk);
    const int newCount = items.at(3).toInt(&countOk);
    if (!attributeOk || !countOk || newCount < 0 || newCount > 3) {
        return false;
    }
    type = items.at(0).toString();
    name = items.at(1).toString();
    attribute = newAttribute;
    dimCount = newCount;
    dims = items.at(4).toStringList();
    return true;
}

ProgramDataVarBaseWidget::ProgramDataVarBaseWidget(QWidget* parent) : QWidget(parent) {}

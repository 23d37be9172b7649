/*
 * Connects the input and output function tables to the project's stored assignment: reads it,
 * replaces it with the defaults and limits the names a box offers.
 */
#include "pages/settings/iosettingview.h"

#include "program/model/programdatamodel.h"
#include "widgets/inputs/dynamiccombobox.h"

IOSettingView::IOSettingView(int kind, const QStringList& texts, const QSet<QString>& names, QWidget* parent)
    : MutualSettingView(kind, texts, names, parent) {}

QStringList IOSettingView::defaultSelections(int kind) {
    if (kind == 1) {
        return {"X6", "X7", "X10", "X11", "X12", "X13", "", ""};
    }
    if (kind == 2) {
        return {"Y10", "Y11", "Y12", "Y13", "Y14", "", ""};
    }
    return {};
}

void IOSettingView::reset() {
    if (isModelReset()) {
        MutualSettingView::reset();
        return;
    }
    setSelections(defaultSelections(kind()));
    ProgramDataModel::getInstance()->setIOSettingValue(kind(), currentSelections());
}

void IOSettingView::readSelections() {
    setSelections(ProgramDataModel::getInstance()->getSystemIOList(kind()));
}

QStringList IOSettingView::availableOptions(DynamicComboBox* combo) {
    QStringList options = freeNames(combo);
    // Box 2 of the inputs gets no empty choice, so scram cannot be cleared from its list; its
    // default is X10. A null combo does get the empty choice.
    const bool scram = combo != nullptr && kind() == 1 && managedIndex(combo) == kScramCombo;
    if (!scram) {
        options.prepend(emptyText());
    }
    return options;
}

/*
 * Fills the project chooser with the given names followed by one extra entry, which is appended to
 * a copy so that the caller's list does not gain it.
 */
#include "pages/editor/projectscombobox.h"

const QString ProJectsComboBox::kMoreEntry = QStringLiteral("<<......>>");

ProJectsComboBox::ProJectsComboBox(const QStringList& items, const QString& current, QWidget* parent)
    : DynamicComboBox(items, parent) {
    setItems(QStringList(items) << kMoreEntry, current);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setFixedWidth(160);
}

ProJectsComboBox::~ProJectsComboBox() = default;

void ProJectsComboBox::setProjectItems(const QStringList& items, const QString& current) {
    setItems(QStringList(items) << kMoreEntry, current);
}

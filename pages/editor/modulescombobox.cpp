#include "pages/editor/modulescombobox.h"

ModulesComboBox::ModulesComboBox(const QStringList& items, const QString& current, QWidget* parent)
    : DynamicComboBox(items, parent) {
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setMaximumSize(160, 40);
    setItems(items, current);
}

ModulesComboBox::~ModulesComboBox() = default;

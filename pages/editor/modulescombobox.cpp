#include "pages/editor/modulescombobox.h"

#include <algorithm>

ModulesComboBox::ModulesComboBox(const QStringList& items, const QString& current, QWidget* parent)
    : DynamicComboBox(items, parent) {
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setMaximumSize(160, 40);
    setItems(items, current);
    // The editor's top row is crowded: the box keeps room for a module name of a few characters.
    ensurePolished();
    setMinimumWidth(std::min(160, fontMetrics().horizontalAdvance(QStringLiteral("M000")) + 40));
}

ModulesComboBox::~ModulesComboBox() = default;

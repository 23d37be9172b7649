#pragma once

#include <QString>
#include <QStringList>

#include "widgets/inputs/dynamiccombobox.h"

// The module chooser of the program-editor page: at most 160 x 40, filled without a change signal.
class ModulesComboBox : public DynamicComboBox {
    Q_OBJECT
public:
    ModulesComboBox(const QStringList& items, const QString& current, QWidget* parent = nullptr);
    ~ModulesComboBox() override;
};

#pragma once

#include <QString>
#include <QStringList>

#include "widgets/inputs/dynamiccombobox.h"

// The project chooser of the project manager page, 160 wide: the project names, then the entry
// "<<......>>", which is no project (the page decides what choosing it does). Filled without a
// change signal.
class ProJectsComboBox : public DynamicComboBox {
    Q_OBJECT
public:
    static const QString kMoreEntry;

    ProJectsComboBox(const QStringList& items, const QString& current, QWidget* parent = nullptr);
    ~ProJectsComboBox() override;

    void setProjectItems(const QStringList& items, const QString& current);
};

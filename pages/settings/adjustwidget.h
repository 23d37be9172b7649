#pragma once

#include <QString>
#include <cstdint>

#include "pages/settings/baseheldwidget.h"

class OneDataTypeComboBox;
class WeldParaTableView;

// The initial values of the project's weld, weave and seam variables, one tab per data type: a
// chooser of the type's variables over the table of the chosen one, built at the first show.
class AdjustWidget : public BaseHeldWidget {
    Q_OBJECT
public:
    enum Kind { WeldKind, SwingKind, ArcInitKind, KindCount };

    AdjustWidget(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent);

    static QString typeName(int kind);
    // Both build the page first when it is not built.
    OneDataTypeComboBox* chooser(int kind);
    WeldParaTableView* table(int kind);

public slots:
    void weldAdjustmentComboBoxChange(const QString& name);
    void swingingAdjustmentComboBoxChange(const QString& name);
    void arcInitAdjustmentComboBoxChange(const QString& name);

protected:
    void initLayout() override;
    void initTables();
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createTab(int kind);
    void selectVariable(int kind, const QString& name, const char* tag);
    // The chooser names its table's variable while that exists; otherwise the table follows.
    void refillChooser(int kind);

    OneDataTypeComboBox* choosers_[KindCount] = {};
    WeldParaTableView* tables_[KindCount] = {};
};

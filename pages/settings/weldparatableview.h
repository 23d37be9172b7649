#pragma once

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QVector>

#include "app/core/observerstring.h"
#include "catalog/datatypefield.h"
#include "widgets/basetableview.h"

class DynamicComboBox;

// The fields of one welding data type as rows (label, current value, unit) over the initial value
// of one project variable of that type. Edits are checked against the field's range and kept on
// screen, red, until "affirm change" stores them in the project's variable store.
class WeldParaTableView : public BaseTableView {
    Q_OBJECT
public:
    enum Column { ParaColumn, CurrentColumn, UnitColumn };
    static constexpr int kPrecision = 2;

    WeldParaTableView(const QString& typeName, const QVector<DataTypeField>& fields, QWidget* parent);

    // The options of a drop-down field of the type (value = option index); empty for the others.
    static QStringList fieldOptions(const QString& typeName, int row);

    // Per row: a drop-down's option index, another cell's text, "" for a missing cell.
    QStringList columnValues(int column) const;
    // The value of each row as the store held it at the last load or save, shortened as shown.
    QString storedText(int row) const;

    ObserverString& weldVarName() { return weldVarName_; }
    const QString& weldDataTypeName() const { return weldDataTypeName_; }
    const QVector<DataTypeField>& fields() const { return fields_; }
    // The drop-down of a row; null for a text row.
    DynamicComboBox* comboAt(int row) const;
    // Whether the table shows a variable of its type, which a save can store into.
    bool hasVariable() const;
    // What a save without such a variable says.
    QString noVariableText() const;

public slots:
    void changeweldVarName(const QString& name);
    void reloadValues();
    // True when the store took the value.
    bool saveValues();
    void askRestoreDefault();
    void setItemText(int row, int column, const QString& text) override;
    CellRange cellRange(const QModelIndex& index) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void paintValuesNormal();
    static void tell(const QString& title, const QString& text);

    QString weldDataTypeName_;
    QVector<DataTypeField> fields_;
    ObserverString weldVarName_;
    QMap<int, DynamicComboBox*> comboCells_;  // by row
    QStringList storedValues_;
};

#pragma once

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

#include "widgets/basedynamicgroup.h"
#include "widgets/basetableview.h"
#include "widgets/dynamicbase.h"

class DynamicFloatModel;

// A block of parameter groups as a table: each key is one line (direction 0 a table row,
// direction 1 a table column), each of its rows one cell of the line. Plain cells are edited in
// place and written on the page's affirm; switch and check-box cells hold their control and write
// their whole line at once. Refreshed at the group's rate while shown; a cell whose text differs
// from the value last read or written is drawn red.
class DataTableView : public BaseTableView, public BaseDynamicGroup {
    Q_OBJECT
public:
    static constexpr int kDefaultRate = 3;

    DataTableView(QWidget* parent, int precision);
    ~DataTableView() override;

    // Loads and shows the rows of the keys; labels name the key-side header (the keys when empty).
    bool loadWidget(const QStringList& keys, int direction, const QStringList& labels, const QString& unused);
    // Shows the texts in the plain cells, in the normal colour.
    void updateMap(const QMap<QModelIndex, QString>& values);
    // Writes the line of switch and check-box cells that holds the index, in one request.
    void writeLine(const QModelIndex& index);
    QMap<QModelIndex, DynamicBase*> cellEditors() const { return cellEditors_; }
    int indexPosition(const QModelIndex& index) const;
    QModelIndex indexFromPosition(int position) const;
    DynamicBase* createCellEditor(const QModelIndex& index);
    QModelIndex indexOfEditor(DynamicBase* editor) const;
    bool isDynamicCell(const QModelIndex& index) const;
    bool isFloatCell(const QModelIndex& index) const;
    void setUnitLabels(const QStringList& units);
    void copyValuesToRows(const QMap<QModelIndex, QString>& values);
    void connectRefreshTimer();

    // The row a cell stands for, or null.
    RobotPara* rowOf(const QModelIndex& index) const;
    const QMap<QModelIndex, QString>& cellTexts() const { return cellTexts_; }
    const QMap<QModelIndex, QString>& defaultTexts() const { return defaultTexts_; }
    DynamicFloatModel* floatModel() const { return floatModel_; }
    int direction() const { return direction_; }
    int precision() const { return precision_; }

    void setItemText(int row, int column, const QString& text) override;
    void selectCell(int row, int column) override;
    CellRange cellRange(const QModelIndex& index) override;
    void insertRowTexts(int row, const QStringList& texts) override;

    bool isModified() override;
    bool cancel() override;
    bool valueDynamicChange() override;
    bool setDynamicDefaultValue() override;
    bool updateCurRobotTypeView() override;
    int refresh() override;
    int periodicUpdate() override;
    int reloadShown() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Whether affirm and restore send the row: by default every plain row bound to a key.
    virtual bool isWrittenRow(const RobotPara& row) const;
    // The text a cell stands for (the one a later write and cancel use), whatever it shows.
    void rememberCellText(const QModelIndex& index, const QString& text);

private:
    // 50001 or the link's code; the decimals of the current cell kind.
    int readRows();

    QMap<QModelIndex, QString> cellTexts_;
    QMap<QModelIndex, QString> defaultTexts_;
    QMap<QModelIndex, DynamicBase*> cellEditors_;
    int direction_ = 0;
    DynamicFloatModel* floatModel_;
    QStringList headerLabels_;
    int precision_;
};

// Paints the selected cell of a DataTableView: black while it shows its reference text, red
// otherwise, on the selection fill.
class DataTableDelegate : public QStyledItemDelegate {
public:
    explicit DataTableDelegate(DataTableView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    DataTableView* view_;
};

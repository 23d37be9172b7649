#pragma once

#include <QColor>
#include <QModelIndex>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

// The value limits of one table cell: element type name ("uint16", "float", …), default, minimum
// and maximum; empty texts where the cell has none.
struct CellRange {
    QString type;
    QString defaultValue;
    QString minimum;
    QString maximum;
    // The operator's name of the cell, for a message about it; empty: its headers name it.
    QString label;
};

// The table of every page: columns as wide as their titles and cells need, sharing the rest of
// the width; 40-pixel rows, a tinted row header, single selection, plain row/column signals and
// text operations. The table asks for the width its columns need; a free text (widgets/freetext.h)
// wider than its place is cut with "…" and shown whole by a press held on it. A cell is selected by a first
// tap and opened for editing by a second tap on the same cell, with the on-screen keyboard beside the editor;
// the keyboard hides when editing ends or the table hides.
class BaseTableView : public QTableView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 40;

    explicit BaseTableView(QWidget* parent);
    // Takes the given model (a subclass of the item model) and becomes its Qt parent.
    BaseTableView(QStandardItemModel* model, QWidget* parent);
    ~BaseTableView() override;

    int rowCount() const;
    int currentRow() const;
    QString itemText(int row, int column) const;
    QStringList rowTexts(int row) const;
    QStringList columnTexts(int column) const;
    // Overwrites an existing row, else inserts one; true.
    bool setRowTexts(int row, const QStringList& texts);
    // Overwrites an existing column (bypassing a model's own setData), else inserts one; true.
    bool setColumnTexts(int column, const QStringList& texts);
    // Direction 1: the row header; any other: the column header.
    void setHeaderLabels(const QStringList& labels, int direction);
    bool truncateRows(int from);
    bool removeRow(int row);
    bool isItemEnabled(int row, int column) const;
    bool setColumnEditable(int column, bool editable);
    bool setColumnEnabled(int column, bool enabled);
    // A disabled item is coloured grey whatever the colour asked.
    bool setItemColor(int row, int column, const QColor& color, int role);
    // Puts the widget, centred within the margins, over the cell; the cell loses its text and
    // becomes disabled and not editable.
    bool setCellWidget(const QModelIndex& index, QWidget* widget, int left, int top, int right, int bottom);
    void setClickEdit(bool on) { clickEdit_ = on; }
    // Columns that first take the width their header text and cells need and share the rest (on
    // by default); off, the columns are stretched evenly. See ElidedHeaderView::setSectionsFitTexts.
    void setColumnsFitTexts(bool on);

    // As wide as its columns need at the least, with its row header, frame and scroll bar.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // Whether the cell paints its text cut at the width its column has now.
    bool isCellElided(const QModelIndex& index) const;

    QStandardItemModel* standardModel() const { return model_; }
    // The item of a cell of the table, or null when the cell has none.
    QStandardItem* itemAt(const QModelIndex& index) const;
    bool clickEdit() const { return clickEdit_; }
    int keyboardType() const { return keyboardType_; }
    int skipRefreshCount() const { return skipRefreshCount_; }
    QColor normalColor() const { return normalColor_; }
    QColor changedColor() const { return changedColor_; }

signals:
    void dataChanged(int row, int column);
    void selectionChanged(int row, int column);

public slots:
    void hideKeyboard();

    virtual void updateRowTexts(int row, const QStringList& texts);
    virtual void setItemText(int row, int column, const QString& text);
    virtual void selectCell(int row, int column);
    virtual CellRange cellRange(const QModelIndex& index);
    virtual void insertRowTexts(int row, const QStringList& texts);
    virtual void insertColumnTexts(int column, const QStringList& texts);
    // A second tap on the cell tapped last opens its editor and the keyboard.
    virtual void openItemEditor(const QModelIndex& index);

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    QStandardItemModel* model_;
    QColor normalColor_{0, 0, 0, 255};
    QColor changedColor_{255, 0, 0, 255};
    int keyboardType_ = 1;
    bool clickEdit_ = true;
    QModelIndex lastClickedIndex_;
    int skipRefreshCount_ = 0;

private:
    void setUp();
    bool setColumnFlag(int column, Qt::ItemFlag flag, bool on);
};

// The model of tables whose editable cells hold names of the robot language: an edited text is
// stored only when it is one identifier; any other edit leaves the old text.
class VariableStandardModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
};

// The delegate of tables with a true/false value in column 1: green for exactly "true".
class CustomDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static const QColor kSelectionFill;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

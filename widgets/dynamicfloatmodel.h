#pragma once

#include <QColor>
#include <QMap>
#include <QModelIndex>
#include <QStandardItemModel>
#include <QString>

class BaseTableView;

// The model of the numeric parameter tables: remembers the last text stored in every cell, rounds
// shown texts to the precision, checks an operator's number against the cell's element type and
// its row's limits (reported by the owning table's cellRange), cuts it to the precision, puts the
// previous text back when it is not acceptable, and marks a cell red when its text changed.
class DynamicFloatModel : public QStandardItemModel {
    Q_OBJECT
public:
    DynamicFloatModel(int precision, QObject* parent);
    ~DynamicFloatModel() override;

    // Null is ignored; the view becomes the model's Qt parent.
    void setView(BaseTableView* view);
    // Whether the text lies within the limits of the cell's element type (true without a view).
    bool checkValueRange(const QModelIndex& index, const QString& text) const;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The limits of an element type name; any other type has the float range.
    static void typeLimits(const QString& type, double& lower, double& upper);

    BaseTableView* view() const { return view_; }
    int precision() const { return precision_; }

    // The text last stored in each cell; the owning table reads and clears it.
    QMap<QModelIndex, QString> mapValue_;

private:
    BaseTableView* view_ = nullptr;
    QColor normalColor_{0, 0, 0, 255};
    QColor changedColor_{255, 0, 0, 255};
    int precision_;
};

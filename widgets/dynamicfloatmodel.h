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
// A cell of a float (or of no integer type) holds only what a float keeps to the precision. A
// refused entry is said through `refused`, naming the cell, the text and the limit; a text the
// cell holds already (an editor closed untouched) is never refused.
class DynamicFloatModel : public QStandardItemModel {
    Q_OBJECT
public:
    DynamicFloatModel(int precision, QObject* parent);
    ~DynamicFloatModel() override;

    // Null is ignored; the view becomes the model's Qt parent, and it shows what the model refuses.
    void setView(BaseTableView* view);
    // Whether the text lies within the limits of the cell's element type (true without a view).
    bool checkValueRange(const QModelIndex& index, const QString& text) const;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The limits of an element type name; any other type has the float range.
    static void typeLimits(const QString& type, double& lower, double& upper);
    // Whether the number, cut to the decimals, is one a float holds to those decimals.
    static bool floatHolds(double number, int decimals);
    // The operator's name of a cell: its table's label for it, or its headers.
    virtual QString cellLabel(const QModelIndex& index) const;
    // The refusals, as the operator reads them.
    static QString notNumberText(const QString& label, const QString& text);
    static QString outsideText(const QString& label, const QString& text, const QString& lower,
                               const QString& upper);
    static QString precisionText(const QString& label, const QString& text);
    // The title of the message that shows a refusal.
    static QString refusalTitle();

    BaseTableView* view() const { return view_; }
    int precision() const { return precision_; }

    // The text last stored in each cell; the owning table reads and clears it.
    QMap<QModelIndex, QString> mapValue_;

signals:
    // An operator's entry the cell did not take, and why.
    void refused(const QString& message);

private:
    BaseTableView* view_ = nullptr;
    QColor normalColor_{0, 0, 0, 255};
    QColor changedColor_{255, 0, 0, 255};
    int precision_;
};

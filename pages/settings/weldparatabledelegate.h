#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class WeldParaTableView;

// Draws a selected value cell on the selection tint, red while its text differs from the stored
// value; every other cell as usual.
class WeldParaTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit WeldParaTableDelegate(WeldParaTableView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QPointer<WeldParaTableView> view_;
};

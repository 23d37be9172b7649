#pragma once

#include <QStyledItemDelegate>

class HandPulseConfigView;

// Paints a selected value of the hand-wheel settings on the selection fill, red while it differs
// from the value stored.
class HandPulseConfigDelegate : public QStyledItemDelegate {
public:
    explicit HandPulseConfigDelegate(HandPulseConfigView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    HandPulseConfigView* view_;
};

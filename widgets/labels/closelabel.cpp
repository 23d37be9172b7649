/*
 * Holds a replaceable content layout and paints a rule beneath it. Passing null to
 * setContentLayout only empties the bar; the old layout stays installed.
 */
#include "widgets/labels/closelabel.h"

#include <QLayout>
#include <QPainter>

CloseLabel::CloseLabel(QWidget* parent) : QFrame(parent) {}

CloseLabel::~CloseLabel() {
    delete layout_;
}

void CloseLabel::setContentLayout(QLayout* layout) {
    if (layout_ != nullptr) {
        while (QLayoutItem* item = layout_->takeAt(0)) {
            // An item without a widget, such as a spacer, returns null here, and deleting null
            // does nothing.
            delete item->widget();
            delete item;
        }
    }
    if (layout != nullptr) {
        // A widget holds one layout: the emptied one gives way to the new one.
        delete layout_;
        layout_ = layout;
        setLayout(layout);
    }
}

void CloseLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(186, 186, 186), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // At width 400 the line runs from x = 10 to 380 on the bottom pixel row.
    painter.drawLine(10, height() - 1, width() - 20, height() - 1);
}

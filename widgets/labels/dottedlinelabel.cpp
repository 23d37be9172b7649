/*
 * Paints the picture first, so that the dashed line lies over it, at half the height and 2 pixels
 * in from either side.
 */
#include "widgets/labels/dottedlinelabel.h"

#include <QPainter>

DottedLineLabel::DottedLineLabel(const QString& picturePath, int width, int height, QWidget* parent)
    : BackdropLabel(picturePath, width, height, parent) {}

void DottedLineLabel::paintEvent(QPaintEvent* event) {
    BackdropLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    const int middle = height() / 2;
    painter.drawLine(2, middle, width() - 2, middle);
}

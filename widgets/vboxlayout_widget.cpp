/*
 * Builds a widget whose vertical layout starts empty.
 */
#include "widgets/vboxlayout_widget.h"

#include <QVBoxLayout>

Vboxlayout_Widget::Vboxlayout_Widget(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
    // Without this, a QWidget subclass paints no style sheet background.
    setAttribute(Qt::WA_StyledBackground);
}

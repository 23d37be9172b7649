/*
 * Installs an empty horizontal layout and lets style sheets paint the background.
 */
#include "widgets/hboxlayoutwidget.h"

#include <QHBoxLayout>

HBoxLayoutWidget::HBoxLayoutWidget(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
    setAttribute(Qt::WA_StyledBackground);
}

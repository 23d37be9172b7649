#include "widgets/murakbackloadwidget.h"

MurakBackLoadWidget::MurakBackLoadWidget(QWidget* parent) : QWidget(parent) {}

void MurakBackLoadWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shown_ = true;
    emit shownChanged(true);
}

void MurakBackLoadWidget::hideEvent(QHideEvent* event) {
    shown_ = false;
    emit shownChanged(false);
    QWidget::hideEvent(event);
}

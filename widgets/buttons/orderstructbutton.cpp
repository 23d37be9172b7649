/*
 * Keeps the branch's text in a child label and gives the base an empty string, so getText is
 * overridden to read the label.
 */
#include "widgets/buttons/orderstructbutton.h"

#include <QHBoxLayout>
#include <QLabel>

OrderStructButton::OrderStructButton(const QString& text, const QString& name, QWidget* parent)
    : BaseButton(name, QString(), parent), label_(new QLabel(text, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    label_->setObjectName("Font16");
    layout->addWidget(label_, 0, Qt::AlignLeft | Qt::AlignTop);
}

QString OrderStructButton::getText() {
    return label_->text();
}

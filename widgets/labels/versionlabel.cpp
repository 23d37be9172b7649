/*
 * Shows a name and a value side by side; once a provider is set, each show event replaces the
 * value with what the provider returns.
 */
#include "widgets/labels/versionlabel.h"
#include "widgets/labels/captiontext.h"

#include <QHBoxLayout>
#include <QLabel>

VersionLabel::VersionLabel(const QString& name, const QString& value, QWidget* parent)
    : QWidget(parent), layout_(new QHBoxLayout(this)), valueLabel_(new QLabel(value, this)) {
    auto* nameLabel = new QLabel(withColon(name), this);
    nameLabel->setObjectName("7F7F7F");
    layout_->setContentsMargins(9, 5, 9, 5);
    layout_->addWidget(nameLabel, 0, Qt::AlignRight);
    layout_->addWidget(valueLabel_, 0, Qt::AlignLeft);
    layout_->addStretch();
}

void VersionLabel::setValueProvider(std::function<QString()> valueFunc) {
    valueFunc_ = std::move(valueFunc);
}

QString VersionLabel::valueText() const {
    return valueLabel_->text();
}

void VersionLabel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Without a provider the constructor's value stays; calling an empty std::function would
    // throw.
    if (valueFunc_) {
        valueLabel_->setText(valueFunc_());
    }
}

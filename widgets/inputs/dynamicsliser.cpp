/*
 * A percentage field whose buttons and slider only propose values. Each step or release goes
 * through commit() to the row widget, and setDynamicValue() brings the value back and updates the
 * slider, the label and the buttons together. The steps start from the slider's position, so it
 * must follow the bound value.
 */
#include "widgets/inputs/dynamicsliser.h"

#include <QGridLayout>
#include <QLabel>

#include "widgets/buttons/basebutton.h"
#include "widgets/buttons/connectpressselect.h"
#include "widgets/dynamicwidget.h"
#include "widgets/inputs/mysliser.h"

DynamicSliser::DynamicSliser(const QString&, QWidget* parent)
    : QWidget(parent),
      owner_(parent),
      layout_(new QGridLayout(this)),
      slider_(new MySliser(this)),
      valueLabel_(new QLabel(this)),
      addButton_(new BaseButton("SliserButton", ":/image/svg/controlpanel/sliser_add_008cd6.svg",
                                ":/image/svg/controlpanel/sliser_add_047cbc.svg", QString(), this)),
      subButton_(new BaseButton("SliserButton", ":/image/svg/controlpanel/sliser_sub_008cd6.svg",
                                ":/image/svg/controlpanel/sliser_sub_047cbc.svg", QString(), this)) {
    for (BaseButton* button : {addButton_, subButton_}) {
        // A held button emits clicked again after 1 s and then every 500 ms, each time through the
        // same step handler.
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(1000);
        button->setAutoRepeatInterval(500);
        connectPressSelect(this, button);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    valueLabel_->setAlignment(Qt::AlignCenter);
    // The value shows whole in the pendant's font, also where the row is short of height.
    valueLabel_->ensurePolished();
    valueLabel_->setMinimumHeight(valueLabel_->fontMetrics().height());
    layout_->addWidget(subButton_, 0, 0);
    layout_->addWidget(valueLabel_, 0, 1, Qt::AlignCenter);
    layout_->addWidget(addButton_, 0, 2);
    layout_->addWidget(slider_, 1, 0, 1, 3);
    connect(slider_, &QSlider::sliderReleased, this, &DynamicSliser::onSliderReleased);
    connect(subButton_, &QPushButton::clicked, this, &DynamicSliser::onSubClicked);
    connect(addButton_, &QPushButton::clicked, this, &DynamicSliser::onAddClicked);
}

DynamicSliser::~DynamicSliser() {
    // No step handler may run while the field goes.
    disconnect(addButton_, nullptr, this, nullptr);
    disconnect(subButton_, nullptr, this, nullptr);
}

// The owner is the parent given at construction, held in a QPointer: once it is destroyed, or if
// it is no DynamicWidget, the value is dropped.
void DynamicSliser::commit(int value) {
    if (auto* row = qobject_cast<DynamicWidget*>(owner_.data())) {
        row->valueChange(QString::number(value));
    }
}

void DynamicSliser::onAddClicked() {
    // The slider is not moved here; until the row writes the new value back, a further step starts
    // from the same number.
    commit(slider_->value() + step_);
}

void DynamicSliser::onSubClicked() {
    const int value = slider_->value();
    // At the value 1 a step of 1 would commit 0, so nothing is sent.
    if (value != step_) {
        commit(value - step_);
    }
}

void DynamicSliser::onSliderReleased() {
    const int value = slider_->value();
    if (value != 0) {
        commit(value);
        return;
    }
    // A release at 0 is raised to 1, on the slider and its display as well, so that they agree
    // with what is committed.
    slider_->setValue(1);
    slider_->updateDisplayLabel();
    commit(1);
}

int DynamicSliser::setDynamicValue(const QString& text) {
    // A text that is no integer reads as 0.
    const int value = text.toInt();
    slider_->setValue(value);
    slider_->updateDisplayLabel();
    valueLabel_->setText(QString::number(value) + QStringLiteral("%"));
    // A button is enabled only while a full step stays in range, and the lower end stops one above
    // the minimum. With a range of 0 to 100 and a step of 1, "+" goes off at 100 and "-" at 1.
    addButton_->setEnabled(slider_->maximum() >= value + step_);
    subButton_->setEnabled(value - step_ >= slider_->minimum() + 1);
    return DynamicBase::setDynamicValue(text);
}

void DynamicSliser::setDynamicEnabled(bool enabled, const QString&) {
    setEnabled(enabled);
}

/*
 * Keeps a value label in step with a horizontal slider. Value changes, presses and resizes all end
 * in updateDisplayLabel, which derives the label's text and position afresh from the current
 * value, range and width.
 */
#include "widgets/inputs/mysliser.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

MySliser::MySliser(QWidget* parent) : QSlider(parent), displayLabel_(new QLabel(this)) {
    setFocusPolicy(Qt::NoFocus);
    setRange(0, 100);
    setOrientation(Qt::Horizontal);
    setSingleStep(1);
    // With a page step of 0, a page-step action in the base class's press handling adds nothing to
    // the jump made in mousePressEvent.
    setPageStep(0);
    displayLabel_->setFixedSize(30, 30);
    displayLabel_->setAlignment(Qt::AlignCenter);
    displayLabel_->setObjectName("displayLabel");
    connect(this, &QSlider::valueChanged, this, &MySliser::updateDisplayLabel);
}

MySliser::~MySliser() {
    disconnect(this, &QSlider::valueChanged, this, &MySliser::updateDisplayLabel);
}

void MySliser::updateDisplayLabel() {
    const int v = value();
    displayLabel_->setText(QString::number(v));
    const int span = maximum() - minimum();
    const double travel = static_cast<double>(width() - displayLabel_->width()) * (v - 1);
    // With width 230, a 30-wide label, range 0 to 100 and value 51, travel is 200 * 50 = 10000,
    // giving 100 + 2 = 102. An empty range skips the division and puts the label at 2.
    const int x = static_cast<int>((span == 0 ? 0.0 : travel / span) + 2.0);
    displayLabel_->move(x, 0);
}

QSize MySliser::sizeHint() const {
    const QSize base = QSlider::sizeHint();
    return {base.width(), std::max(base.height(), displayLabel_->height() + base.height())};
}

QSize MySliser::minimumSizeHint() const {
    const QSize base = QSlider::minimumSizeHint();
    // Takes the height of the full size hint, so a tight layout may narrow the slider but not
    // squeeze the label's room.
    return {base.width(), std::max(base.height(), displayLabel_->height() + QSlider::sizeHint().height())};
}

void MySliser::mousePressEvent(QMouseEvent* event) {
    if (width() > 0) {
        const double share = static_cast<double>(event->pos().x()) / width();
        // Adding 0.5 rounds to the nearest value: at width 200 a press at x = 51 gives 25.5 + 0.5,
        // so 26.
        setValue(static_cast<int>(minimum() + (maximum() - minimum()) * share + 0.5));
        updateDisplayLabel();
    }
    QSlider::mousePressEvent(event);
}

void MySliser::resizeEvent(QResizeEvent* event) {
    QSlider::resizeEvent(event);
    // The label's position depends on the width, so it has to move even though the value stays.
    updateDisplayLabel();
}

/*
 * Paints a track and a knob from the stored state and moves the knob with short animations. A
 * release of the mouse leaves the state alone: outside wait mode it emits a request, in wait mode
 * it only slides the knob. Each of the two setters works in its own mode and returns at once in
 * the other. The knob's end positions come from resizeEvent and are both (0, 0) until the first
 * one arrives.
 */
#include "widgets/buttons/switchbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QVariantAnimation>

SwitchButton::SwitchButton(QWidget* parent) : QPushButton(parent) {
    setFixedSize(60, 28);
    setObjectName("DynamicSwitchButton");
}

void SwitchButton::setBackColor(const QColor& color) {
    if (color != backColor_) {
        backColor_ = color;
    }
}

void SwitchButton::slideKnob(const QPointF& from, const QPointF& to) {
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(animationPeriod_);
    animation->setStartValue(from);
    animation->setEndValue(to);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        knobRect_.moveTopLeft(value.toPointF());
        update();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void SwitchButton::fadeTrackTo(const QColor& color) {
    // The animation writes through the Qt property, so the name must match the Q_PROPERTY line.
    // setBackColor does not repaint, hence the update on each step.
    auto* animation = new QPropertyAnimation(this, "pBackColor", this);
    animation->setDuration(animationPeriod_);
    animation->setStartValue(backColor_);
    animation->setEndValue(color);
    connect(animation, &QVariantAnimation::valueChanged, this, [this] { update(); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void SwitchButton::setSwitch(bool onoff) {
    if (waitModel_) {
        return;
    }
    fadeTrackTo(onoff ? backOnColor_ : backOffColor_);
    on_ = onoff;
    slideKnob(knobRect_.topLeft(), positionOf(on_));
}

void SwitchButton::setSwitchForWaitModel(bool onoff) {
    if (!waitModel_) {
        return;
    }
    if (onoff == on_) {
        // Refused: the knob the tap sent across comes back.
        slideKnob(positionOf(!on_), positionOf(on_));
        return;
    }
    // Accepted: the tap has already sent the knob across, so only the track's colour has to
    // follow.
    on_ = onoff;
    fadeTrackTo(on_ ? backOnColor_ : backOffColor_);
}

// QWidget::setEnabled is not virtual: a call through a base pointer does not come here and leaves
// enabled_, which the painting and the click check read, unchanged.
void SwitchButton::setEnabled(bool enable) {
    enabled_ = enable;
    QPushButton::setEnabled(enable);
    update();
}

void SwitchButton::setButtonColor(QColor color) {
    buttonColor_ = color;
    update();
}

void SwitchButton::setBackOnColor(QColor color) {
    backOnColor_ = color;
    update();
}

void SwitchButton::setBackOffColor(QColor color) {
    backOffColor_ = color;
    update();
}

void SwitchButton::setEdgeColor(QColor color) {
    edgeColor_ = color;
    update();
}

void SwitchButton::mouseReleaseEvent(QMouseEvent* event) {
    if (waitModel_) {
        slideKnob(positionOf(on_), positionOf(!on_));
        return;
    }
    if (!enabled_) {
        return;
    }
    if (!precisionClick_ || knobRect_.contains(event->pos())) {
        // Sent before the base handles the release, so an owner that answers directly with
        // setSwitch has changed the state by the time clicked is emitted.
        emit sigSwitchChanged(!on_);
    }
    QPushButton::mouseReleaseEvent(event);
}

void SwitchButton::enterEvent(QEvent* event) {
    QPushButton::enterEvent(event);
    update();
}

void SwitchButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    update();
}

void SwitchButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QRectF whole = rect();
    QPainterPath corners;
    // With the odd-even rule the area inside both shapes stays empty, so only the four corners
    // outside the rounded track get the edge colour.
    corners.setFillRule(Qt::OddEvenFill);
    corners.addRect(whole);
    corners.addRoundedRect(whole, radius_, radius_);
    painter.fillPath(corners, edgeColor_);

    backColor_ = on_ ? backOnColor_ : backOffColor_;
    backColor_.setAlpha(255);
    QPainterPath track;
    track.addRoundedRect(whole, radius_, radius_);
    painter.fillPath(track, backColor_);

    painter.setBrush(buttonColor_);
    painter.drawEllipse(knobRect_);

    if (!enabled_) {
        painter.setOpacity(0.5);
        painter.fillPath(track, Qt::black);
    }
}

// Derives the geometry from the shorter side. At 60 x 28 the radius is 14, the knob 22.4 wide and
// the margin 2.8; the positions are cut to whole pixels, which gives (2, 2) for off and (34, 2)
// for on. The knob is then set straight to the place of the present state.
void SwitchButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    const int side = qMin(width(), height());
    radius_ = side / 2;
    const double diameter = side * 0.8;
    const double margin = (side - diameter) * 0.5;
    offPosition_ = QPointF(static_cast<int>(margin), static_cast<int>(margin));
    onPosition_ = QPointF(static_cast<int>(width() - margin - diameter), static_cast<int>(margin));
    knobRect_ = QRectF(positionOf(on_), QSizeF(diameter, diameter));
    update();
}

#pragma once

#include <QColor>
#include <QPointF>
#include <QPushButton>
#include <QRectF>

// The animated on/off toggle: a rounded track with a round knob. A tap only asks for the other
// state (sigSwitchChanged); the owner sets the state with setSwitch once the change is accepted.
// In wait mode a tap moves the knob at once and setSwitchForWaitModel confirms or sends it back.
class SwitchButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor pBackColor READ backColor WRITE setBackColor)
public:
    explicit SwitchButton(QWidget* parent = nullptr);

    bool getSwitch() const { return on_; }
    QColor backColor() const { return backColor_; }
    // Stores a different colour only; the next paint shows the state's colour anyway.
    void setBackColor(const QColor& color);

    QRectF knobRect() const { return knobRect_; }
    QPointF onPosition() const { return onPosition_; }
    QPointF offPosition() const { return offPosition_; }
    int radius() const { return radius_; }
    bool precisionClick() const { return precisionClick_; }
    bool waitModel() const { return waitModel_; }
    int animationPeriod() const { return animationPeriod_; }

signals:
    void sigSwitchChanged(bool onoff);

public slots:
    void setSwitch(bool onoff);
    void setEnabled(bool enable);
    bool getEnabled() const { return enabled_; }
    void setAnimationPeriod(int period) { animationPeriod_ = period; }
    void setPrecisionClick(bool flag) { precisionClick_ = flag; }
    void setWaitModel(bool flag) { waitModel_ = flag; }
    void setSwitchForWaitModel(bool onoff);
    void setButtonColor(QColor color);
    void setBackOnColor(QColor color);
    void setBackOffColor(QColor color);
    void setEdgeColor(QColor color);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF positionOf(bool onoff) const { return onoff ? onPosition_ : offPosition_; }
    void slideKnob(const QPointF& from, const QPointF& to);
    void fadeTrackTo(const QColor& color);

    bool on_ = false;
    bool enabled_ = true;
    bool precisionClick_ = false;
    bool waitModel_ = false;
    int radius_ = 4;
    int animationPeriod_ = 200;
    QColor backOnColor_{0, 140, 214};
    QColor backOffColor_{170, 170, 170};
    QColor buttonColor_{Qt::white};
    QColor backColor_{170, 170, 170};
    QColor edgeColor_{Qt::transparent};
    QRectF knobRect_;
    QPointF onPosition_{0, 0};
    QPointF offPosition_{0, 0};
};

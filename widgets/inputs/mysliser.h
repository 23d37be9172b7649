#pragma once

#include <QSlider>

class QLabel;

// A 0-to-100 slider that jumps to the pressed position and carries a small label with its value
// above the handle.
class MySliser : public QSlider {
    Q_OBJECT
public:
    explicit MySliser(QWidget* parent = nullptr);
    ~MySliser() override;

    // Puts the value into the label and moves the label along the groove.
    void updateDisplayLabel();
    QLabel* displayLabel() const { return displayLabel_; }

    // Tall enough for the value label over the groove, so that the label shows whole.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* displayLabel_;
};

#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// The busy indicator without a value: five dots run from the left, gather in the middle and
// leave on the right, over and over, while the widget is shown.
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    ProgressBar(int width, int height, QWidget* parent = nullptr);
    ~ProgressBar() override = default;

    // Where dot 0 to 4 stands at a counter value, for a widget `width` wide.
    static int dotX(int dot, int step, int width);
    // The top of a dot at x.
    static int dotY(int x, int width, int height);

    int step() const { return step_; }
    bool isRunning() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void onTimeout();

    QTimer timer_;
    int step_ = 0;
    QColor color_{0, 0, 0, 255};
    int dotSize_ = 5;
};

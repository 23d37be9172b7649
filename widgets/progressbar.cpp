#include "widgets/progressbar.h"

#include <QPainter>

namespace {
struct DotRun {
    int lo;  // the counter at which the dot reaches the middle
    int hi;  // the counter at which it leaves it
    int den;
    int shift;  // how far behind the first dot it starts
};

constexpr DotRun kDots[5] = {
    {25, 45, 50, 0}, {30, 55, 60, 20}, {35, 65, 70, 40}, {40, 75, 80, 60}, {45, 85, 90, 80},
};

// One tick every 20 ms moves the run by 2; the GUI thread never sleeps for it.
constexpr int kTickMs = 20;
}  // namespace

ProgressBar::ProgressBar(int width, int height, QWidget* parent) : QWidget(parent), timer_(this) {
    setFixedSize(width, height);
    connect(&timer_, &QTimer::timeout, this, &ProgressBar::onTimeout);
}

int ProgressBar::dotX(int dot, int step, int width) {
    const DotRun& run = kDots[dot];
    if (step < run.lo) {
        return width * step / run.den - run.shift;
    }
    if (step <= run.hi) {
        return width * run.lo / run.den - run.shift;
    }
    return width / 2 + width * (step - run.hi) / run.den - run.shift;
}

int ProgressBar::dotY(int x, int width, int height) {
    const int offset = x <= width / 2 ? 10 * x / width + 3 : 5 * (width - 2 * x) / width + 5;
    return (height - offset) / 2;
}

void ProgressBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    timer_.start(kTickMs);
}

void ProgressBar::hideEvent(QHideEvent* event) {
    timer_.stop();
    QWidget::hideEvent(event);
}

void ProgressBar::onTimeout() {
    step_ += 2;
    update();
}

void ProgressBar::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(color_, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(color_, Qt::SolidPattern));
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    int lastX = 0;
    for (int dot = 0; dot < 5; ++dot) {
        const int x = dotX(dot, step_, w);
        painter.drawEllipse(x, dotY(x, w, height()), dotSize_, dotSize_);
        lastX = x;
    }
    if (lastX > w) {
        step_ = 0;
    }
}

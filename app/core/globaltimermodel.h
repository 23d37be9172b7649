#pragma once

#include <cstdint>

#include <QObject>

#include "app/core/singleton.h"

class QTimer;

// The one shared tick of the user interface: a 1 ms timer whose counted timeouts are fanned out
// to signals every 100 to 60000 ticks. Ticks are counted only while the main window is shown
// and idle, so the periods are counts of timer events, not measured time.
class GlobalTimerModel : public QObject, public Singleton<GlobalTimerModel> {
    Q_OBJECT
public:
    explicit GlobalTimerModel(QObject* parent = nullptr);

    // The next timeToArrive_100ms comes 100 counted ticks from now.
    void resetTimeToArrive();

    std::uint32_t tickCount() const { return tickCount_; }

public slots:
    void onTimeout();

signals:
    void timeToArrive_100ms();
    void timer100_signals();
    void timer200_signals();
    void timer500_signals();
    void timer1000_signals();
    void timer2000_signals();
    void timerminute_signals();

private:
    QTimer* timer_;
    std::uint32_t tickCount_ = 0;
    std::uint32_t arrivalCount_ = 0;
};

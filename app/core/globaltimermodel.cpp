/*
 * Divides a 1 ms timer into slower signals with two counters, of which callers can restart only
 * arrivalCount_, leaving the phase of the other signals alone.
 */
#include "app/core/globaltimermodel.h"

#include <QTimer>

#include "app/core/mainwidgetstate.h"

GlobalTimerModel::GlobalTimerModel(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, &GlobalTimerModel::onTimeout, Qt::DirectConnection);
    timer_->start(1);
}

void GlobalTimerModel::resetTimeToArrive() {
    arrivalCount_ = 0;
}

void GlobalTimerModel::onTimeout() {
    if (!MainWidgetState::loadMainWidget) {
        return;
    }
    ++arrivalCount_;
    ++tickCount_;
    if (arrivalCount_ % 100u == 0) {
        emit timeToArrive_100ms();
    }
    // The slower periods are multiples of 100, so their tests can wait behind this one. Tick 1000
    // emits the 100, 200, 500 and 1000 signals, in that order.
    if (tickCount_ % 100u != 0) {
        return;
    }
    emit timer100_signals();
    if (tickCount_ % 200u == 0) {
        emit timer200_signals();
    }
    if (tickCount_ % 500u == 0) {
        emit timer500_signals();
    }
    if (tickCount_ % 1000u == 0) {
        emit timer1000_signals();
    }
    if (tickCount_ % 2000u == 0) {
        emit timer2000_signals();
    }
    if (tickCount_ % 60000u == 0) {
        emit timerminute_signals();
    }
}

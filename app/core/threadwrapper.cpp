#include "app/core/threadwrapper.h"

ThreadWrapper::ThreadWrapper(QObject* parent, int periodMs) : QThread(parent), period_(periodMs) {
    start(QThread::InheritPriority);
}

ThreadWrapper::~ThreadWrapper() {
    stopLoop();
}

void ThreadWrapper::pause() {
    paused_.exchange(true);
}

void ThreadWrapper::resume() {
    paused_.exchange(false);
}

void ThreadWrapper::stopLoop() {
    pause();
    requestInterruption();
    wait();
}

void ThreadWrapper::run() {
    while (!isInterruptionRequested()) {
        if (!paused_.load()) {
            process();
        }
        QThread::msleep(static_cast<unsigned long>(period_ > 0 ? period_ : 0));
    }
}

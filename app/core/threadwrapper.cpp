/*
 * Runs process() in a loop until interruption is requested; a pause skips the passes but keeps the
 * thread alive.
 */
#include "app/core/threadwrapper.h"

#include "app/core/crashreporter.h"

ThreadWrapper::ThreadWrapper(QObject* parent, int periodMs) : QThread(parent), period_(periodMs) {}

void ThreadWrapper::launch() {
    if (!isRunning() && !isFinished()) {
        start(QThread::InheritPriority);
    }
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
    // The loop sees the request only between rounds, so wait lasts through the pass and sleep
    // under way.
    requestInterruption();
    wait();
}

void ThreadWrapper::run() {
    CrashReporter::prepareThread();
    while (!isInterruptionRequested()) {
        if (!paused_.load()) {
            process();
        }
        // The sleep follows the pass: with a period of 200, a pass of 50 ms puts the next start
        // about 250 ms later.
        QThread::msleep(static_cast<unsigned long>(period_ > 0 ? period_ : 0));
    }
}

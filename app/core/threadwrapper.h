#pragma once

#include <atomic>

#include <QThread>

// A background thread that runs process() once per period while resumed. It starts paused,
// running from construction on; pause and resume may be called from any thread.
class ThreadWrapper : public QThread {
    Q_OBJECT
public:
    ThreadWrapper(QObject* parent, int periodMs);
    ~ThreadWrapper() override;

    void pause();
    void resume();
    bool isPaused() const { return paused_.load(); }
    int period() const { return period_; }

protected:
    // One pass, on the wrapper's thread.
    virtual void process() = 0;

    // Ends the loop and waits for it. A subclass calls this first in its destructor, so that no
    // pass runs on a half-destroyed object; calling it again does nothing.
    void stopLoop();

    void run() override;

private:
    std::atomic<bool> paused_{true};
    const int period_;
};

#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include <QThread>

// A background thread that runs process() once per period while resumed. It starts paused;
// pause and resume may be called from any thread. Made through create, which starts the thread
// only once the object is whole, so the thread never meets a half-built object.
class ThreadWrapper : public QThread {
    Q_OBJECT
public:
    ThreadWrapper(QObject* parent, int periodMs);
    ~ThreadWrapper() override;

    // A wrapper of type T, its thread running (paused) from the moment it is returned.
    template <class T, class... Args>
    static std::unique_ptr<T> create(Args&&... args) {
        auto wrapper = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<ThreadWrapper*>(wrapper.get())->launch();
        return wrapper;
    }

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
    // Starts the thread; the object must be whole. Once only.
    void launch();

    std::atomic<bool> paused_{true};
    const int period_;
};

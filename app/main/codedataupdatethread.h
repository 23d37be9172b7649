#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>

#include "app/core/threadwrapper.h"

// The Controller's update thread: while the controller runs it re-reads the program variables
// every 600 ms and writes one queued operation-log text per pass into the event log.
class CodeDataUpdateThread : public ThreadWrapper {
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 200;

    CodeDataUpdateThread();
    ~CodeDataUpdateThread() override;

    // GUI thread: queue one text (already prefixed).
    void enqueue(const QString& text);
    // Update thread: record the oldest queued text; false when none was waiting or it failed.
    bool writeOperationLog();

    // Ends the loop for good, after the pass under way.
    void stop() { stopLoop(); }

    int queuedCount() const;
    std::uint32_t passCount() const { return passes_.load(); }

protected:
    void process() override;

private:
    mutable QMutex mutex_;  // the queue is appended on the GUI thread and drained here
    QStringList queue_;
    std::atomic<std::uint32_t> passes_{0};
};

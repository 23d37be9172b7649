#pragma once

// Waiting for a condition in a Qt test: the event loop runs meanwhile, so timers, queued signals
// and socket reads of this thread go on while the test waits.
#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <functional>

#include "tests/support/waituntil.h"

namespace testsupport {

constexpr int kDeadlineMs = static_cast<int>(kDeadline.count());

// Runs the event loop until the condition holds or the deadline passes; true when it held (also
// when the last pass of the loop brought it about).
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = kDeadlineMs) {
    const bool held = waitUntil(
        [&condition] {
            if (condition()) {
                return true;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return false;
        },
        std::chrono::milliseconds(timeoutMs));
    return held || condition();
}

}  // namespace testsupport

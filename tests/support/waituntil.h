#pragma once

// Waiting for what another thread, a timer or a socket brings about: a condition and a deadline,
// never a guessed sleep. Qt-free, for the link, Modbus and SDK tests; the widget tests wait through
// qtwait.h, which runs the event loop meanwhile.
#include <chrono>
#include <thread>

namespace testsupport {

// One deadline for every wait: generous, since the stand-in, the link thread and the screen may
// share two busy cores. A passing run never waits this long.
constexpr std::chrono::milliseconds kDeadline{20000};

// Polls the condition every millisecond until it holds or the deadline passes; whether it held.
template <typename Condition>
bool waitUntil(Condition holds, std::chrono::milliseconds deadline = kDeadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport

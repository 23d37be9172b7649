#pragma once

#include <chrono>
#include <cstdint>

namespace MurakRobot {

// The link's schedule clock in milliseconds: monotonic, so a change of the wall clock never
// makes a keep-alive late or a command old.
inline std::uint64_t steadyMs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace MurakRobot

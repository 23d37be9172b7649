#pragma once

#include <cstdint>
#include <limits>

namespace MurakRobot {

// How the link fares, for a screen that must say when it cannot vouch for what it shows: a
// snapshot taken without an exchange and without a lock an exchange holds, so it is ready at
// once however slow or silent the controller is.
struct LinkHealth {
    static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

    // The link object holds a connection.
    bool connected = false;
    // The controller answered since the link was last lost.
    bool answering = false;
    // Milliseconds since the status block was last found current: the start of the last
    // counter read that went through (its block reloaded when the counter had moved). kNever
    // before the first one.
    std::uint64_t statusAgeMs = kNever;
    // Milliseconds since the last whole mailbox cycle ended; kNever before the first one.
    std::uint64_t cycleAgeMs = kNever;
    // The slowest of the link's last few exchanges in milliseconds, an exchange still waiting
    // for its answer counted with the time it has waited so far.
    std::uint32_t slowestExchangeMs = 0;

    // Up, but its controller answers later than the bound.
    bool slowerThan(std::uint32_t boundMs) const {
        return connected && answering && slowestExchangeMs > boundMs;
    }
    // The status values are not the controller's of the last boundMs: the link is down or the
    // status block was not found current since.
    bool staleAfter(std::uint64_t boundMs) const { return !connected || !answering || statusAgeMs > boundMs; }
};

}  // namespace MurakRobot

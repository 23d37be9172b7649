/*
 * Keeps two atomic numbers for each fault: a state, where 0 is off, -1 (kOn) is on until switched
 * off and a positive value is the requests still to hit, and a skip count of requests to let pass
 * first. The set, arm and armAt calls write both; take reads the state, then uses up a skip or a
 * hit. Cut connections run on a separate path: noteCut stores a steady-clock deadline and
 * refusingConnections compares the present time with it.
 */
#include "sim/faultswitches.h"

#include <climits>

namespace sim {

namespace {
// Matched to Fault by position, so a new fault needs its name at the same place. A list that is
// too short still compiles and leaves null pointers at the end.
constexpr const char* kNames[kFaultCount] = {
    "drop-connection",      "stop-answering",       "delay-reply",         "split-reply",
    "wrong-transaction-id", "exception-reply",      "mailbox-never-freed", "frozen-counters",
    "corrupt-reply-header", "wrong-key-bytes-size", "cut-at-packet",       "cut-at-ready-word",
    "refuse-connections",
};
}  // namespace

const char* faultName(Fault fault) {
    const int i = static_cast<int>(fault);
    return i >= 0 && i < kFaultCount ? kNames[i] : "?";
}

bool faultFromName(const std::string& name, Fault& fault) {
    for (int i = 0; i < kFaultCount; ++i) {
        if (name == kNames[i]) {
            fault = static_cast<Fault>(i);
            return true;
        }
    }
    // Without an exact match, fault keeps the value the caller gave it.
    return false;
}

bool isRequestFault(Fault fault) {
    switch (fault) {
        case Fault::DropConnection:
        case Fault::StopAnswering:
        case Fault::DelayReply:
        case Fault::SplitReply:
        case Fault::WrongTransactionId:
        case Fault::ExceptionReply:
        case Fault::CutAtPacket:
        case Fault::CutAtReadyWord:
            return true;
        // These faults describe a lasting condition. A request fault missing from the list above
        // could not be counted: arm would switch it on for good.
        default:
            return false;
    }
}

FaultSwitches::FaultSwitches() {
    // The arrays have no initialisers in the class, and before C++20 a default-constructed atomic
    // holds no defined value.
    for (auto& s : states_) {
        s = 0;
    }
    for (auto& s : skips_) {
        s = 0;
    }
}

void FaultSwitches::arm(Fault fault, unsigned requests) {
    if (!isRequestFault(fault) || requests == 0) {
        set(fault, requests != 0);
        return;
    }
    // Drops what an earlier armAt left, so the count starts with the next request.
    skip(fault) = 0;
    // A count beyond int, such as 3000000000, becomes kOn instead of wrapping to a negative state.
    state(fault) = requests > static_cast<unsigned>(INT_MAX) ? kOn : static_cast<int>(requests);
}

void FaultSwitches::armAt(Fault fault, unsigned nth) {
    if (!isRequestFault(fault) || nth == 0) {
        set(fault, nth != 0);
        return;
    }
    // For nth 3 this stores skip 2 and state 1: two takes return false, the third returns true and
    // brings the state to 0. The skip goes first, so a take that sees a fault newly switched on
    // sees its skip too.
    skip(fault) = nth - 1 > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(nth - 1);
    state(fault) = 1;
}

void FaultSwitches::noteCut() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    // With a time of 0 the deadline is now, which refuses nothing. A time set later does not move
    // a deadline already stored.
    refuseUntilMs_ = now + refuseAfterCutMs_.load();
}

bool FaultSwitches::refusingConnections() const {
    if (on(Fault::RefuseConnections)) {
        return true;
    }
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    return now < refuseUntilMs_.load();
}

bool FaultSwitches::take(Fault fault) {
    std::atomic<int>& s = state(fault);
    // Checked before the skip count, so a fault that is off uses up no passes.
    if (s.load() == 0) {
        return false;
    }
    // An armAt lets its requests pass first.
    std::atomic<int>& pass = skip(fault);
    for (int left = pass.load(); left > 0;) {
        // A failed exchange reloads left, so concurrent requests each use up one pass of their
        // own.
        if (pass.compare_exchange_weak(left, left - 1)) {
            return false;
        }
    }
    int current = s.load();
    while (current != 0) {
        if (current == kOn) {
            return true;
        }
        // A failed exchange reloads current, and the loop ends if it has become 0. Taking one from
        // a stored 0 would give -1, which is kOn.
        if (s.compare_exchange_weak(current, current - 1)) {
            return true;
        }
    }
    return false;
}

}  // namespace sim

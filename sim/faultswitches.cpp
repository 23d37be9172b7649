#include "sim/faultswitches.h"

#include <climits>

namespace sim {

namespace {
constexpr const char* kNames[kFaultCount] = {
    "drop-connection",      "stop-answering",       "delay-reply",         "split-reply",
    "wrong-transaction-id", "exception-reply",      "mailbox-never-freed", "frozen-counters",
    "corrupt-reply-header", "wrong-key-bytes-size",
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
            return true;
        default:
            return false;
    }
}

FaultSwitches::FaultSwitches() {
    for (auto& s : states_) {
        s = 0;
    }
}

void FaultSwitches::arm(Fault fault, unsigned requests) {
    if (!isRequestFault(fault) || requests == 0) {
        set(fault, requests != 0);
        return;
    }
    state(fault) = requests > static_cast<unsigned>(INT_MAX) ? kOn : static_cast<int>(requests);
}

bool FaultSwitches::take(Fault fault) {
    std::atomic<int>& s = state(fault);
    int current = s.load();
    while (current != 0) {
        if (current == kOn) {
            return true;
        }
        if (s.compare_exchange_weak(current, current - 1)) {
            return true;
        }
    }
    return false;
}

}  // namespace sim

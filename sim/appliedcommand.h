#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sim {

// One command the controller took from its mailbox, as tests inspect it.
struct AppliedCommand {
    uint32_t cmdId = 0;
    // Name and compact JSON text of each member of "args", in the order of the text.
    std::vector<std::pair<std::string, std::string>> members;
    bool accepted = false;
    std::string reason;                        // why it was refused; empty when accepted
    std::string text;                          // the command text as it arrived
    std::chrono::steady_clock::time_point at;  // when the controller took it
};

}  // namespace sim

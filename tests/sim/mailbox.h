#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/controllercore.h"

namespace sim {

// Writes a packet into the command mailbox the way the link does: header and text (the first word
// reads 1), then the word 2; lengthOverride puts another length in the header.
inline void postToMailbox(ControllerCore& core, const std::string& text, int64_t lengthOverride = -1) {
    std::vector<uint8_t> packet(12, 0);
    packet[0] = 1;
    const auto length = static_cast<uint32_t>(lengthOverride >= 0 ? lengthOverride : text.size());
    for (int i = 0; i < 4; ++i) {
        packet[8 + i] = static_cast<uint8_t>(length >> (8 * i));
    }
    packet.insert(packet.end(), text.begin(), text.end());
    RegisterBank& bank = *core.bank(ControllerCore::kCommandArea);
    bank.writeBytes(0, packet.data(), packet.size());
    core.registersWritten(ControllerCore::kCommandArea, 0, static_cast<uint32_t>((packet.size() + 1) / 2));
    bank.setReg(0, 2);
    core.registersWritten(ControllerCore::kCommandArea, 0, 1);
}

}  // namespace sim

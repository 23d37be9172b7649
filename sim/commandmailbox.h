#pragma once

#include <cstdint>
#include <string>

#include "robotlink/linklayout.h"
#include "sim/registerbank.h"

namespace sim {

// The controller's end of the command mailbox: holding registers 0 to 1999 of area 128.
// The link writes a packet (12-byte header, then the command text) and then the word 2 at
// register 0; the controller takes it and sets the word to 4, which frees the mailbox.
class CommandMailbox {
public:
    static constexpr uint32_t kRegister = MurakRobot::Layout::kCommandRegister;
    static constexpr uint32_t kSizeBytes = MurakRobot::Layout::kCommandMailboxSize;
    static constexpr uint32_t kHeaderBytes = MurakRobot::Layout::kPacketHeaderSize;
    static constexpr uint32_t kLengthByte = MurakRobot::Layout::kPacketLengthOffset;
    static constexpr uint16_t kReady = MurakRobot::Layout::kMailboxReady;
    static constexpr uint16_t kTaken = MurakRobot::Layout::kMailboxTaken;

    enum class Take {
        Nothing,    // the word is not 2: no command is waiting
        Packet,     // text holds the command text
        Malformed,  // the header announces no text or more than the mailbox holds
    };

    explicit CommandMailbox(RegisterBank& bank) : bank_(bank) {}

    uint16_t statusWord() const { return bank_.reg(kRegister); }
    Take take(std::string& text, std::string& why) const;
    void release() { bank_.setReg(kRegister, kTaken); }

private:
    RegisterBank& bank_;
};

}  // namespace sim

#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "robotlink/linklayout.h"
#include "sim/registerbank.h"

namespace sim {

// The controller's end of the reply mailbox: holding registers 2000 to 2999 of area 128.
// A reply is a 12-byte header whose first word is 2 and whose u32 at byte 8 is the payload
// length, then the payload from register 2006. The link answers 4 once it has read it.
// Replies wait in a queue while the mailbox still holds one the link has not acknowledged.
class ReplyMailbox {
public:
    static constexpr uint32_t kRegister = MurakRobot::Layout::kReplyRegister;
    static constexpr uint32_t kPayloadRegister = MurakRobot::Layout::kReplyPayloadRegister;
    static constexpr uint32_t kCapacity = MurakRobot::Layout::kReplyPayloadMax;
    static constexpr uint16_t kPosted = MurakRobot::Layout::kMailboxReady;
    static constexpr uint16_t kAcknowledged = MurakRobot::Layout::kMailboxTaken;

    explicit ReplyMailbox(RegisterBank& bank) : bank_(bank) {}

    // A payload longer than the mailbox is cut to it. announcedLength, when given, is put in
    // the header instead of the real length (to present a corrupt header).
    void enqueue(std::string payload, int64_t announcedLength = -1);
    // Called after every client write into the area: counts an acknowledgement and posts the
    // next waiting reply when the mailbox is free again.
    void serve();
    bool busy() const { return bank_.reg(kRegister) == kPosted; }
    size_t waiting() const { return queue_.size(); }
    size_t acknowledged() const { return acknowledged_; }

private:
    struct Pending {
        std::string payload;
        int64_t announcedLength;
    };
    void post(const Pending& reply);

    RegisterBank& bank_;
    std::deque<Pending> queue_;
    bool outstanding_ = false;
    size_t acknowledged_ = 0;
};

}  // namespace sim

/*
 * Hands replies to the link one at a time: enqueue appends to the queue, and serve posts the front
 * one when the mailbox is free.
 */
#include "sim/replymailbox.h"

#include <array>

namespace sim {

void ReplyMailbox::enqueue(std::string payload, int64_t announcedLength) {
    if (payload.size() > kCapacity) {
        payload.resize(kCapacity);
    }
    queue_.push_back({std::move(payload), announcedLength});
    serve();
}

void ReplyMailbox::serve() {
    // Any first word other than 2 counts as the acknowledgement, not just 4. The outstanding flag
    // keeps an untouched, empty mailbox from being counted.
    if (outstanding_ && !busy()) {
        outstanding_ = false;
        ++acknowledged_;
    }
    if (!outstanding_ && !queue_.empty()) {
        const Pending next = std::move(queue_.front());
        queue_.pop_front();
        post(next);
    }
}

void ReplyMailbox::post(const Pending& reply) {
    const uint32_t length = reply.announcedLength >= 0 ? static_cast<uint32_t>(reply.announcedLength)
                                                       : static_cast<uint32_t>(reply.payload.size());
    std::array<uint8_t, 12> header{};
    header[0] = static_cast<uint8_t>(kPosted);
    for (int i = 0; i < 4; ++i) {
        header[8 + i] = static_cast<uint8_t>(length >> (8 * i));
    }
    // Clears the whole payload area, so a short reply is not followed by the tail of a longer one.
    bank_.fillBytes(kPayloadRegister, 0, kCapacity);
    bank_.writeBytes(kPayloadRegister, reply.payload.data(), reply.payload.size());
    // The header goes last: its first word tells the link that the reply is complete.
    bank_.writeBytes(kRegister + 1, header.data() + 2, header.size() - 2);
    bank_.setReg(kRegister, kPosted);
    outstanding_ = true;
}

}  // namespace sim

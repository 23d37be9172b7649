/*
 * Reads a waiting command out of the register table without changing it; the caller then frees the
 * mailbox with release().
 */
#include "sim/commandmailbox.h"

namespace sim {

CommandMailbox::Take CommandMailbox::take(std::string& text, std::string& why) const {
    if (statusWord() != kReady) {
        return Take::Nothing;
    }
    // Registers hold two bytes each, so the byte offset is halved.
    const uint32_t length = bank_.u32(kRegister + kLengthByte / 2);
    if (length == 0) {
        why = "empty command text";
        return Take::Malformed;
    }
    if (length > kSizeBytes - kHeaderBytes) {
        why = "command length " + std::to_string(length) + " beyond the mailbox";
        return Take::Malformed;
    }
    text = bank_.readText(kRegister + kHeaderBytes / 2, length);
    return Take::Packet;
}

}  // namespace sim

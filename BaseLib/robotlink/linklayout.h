#pragma once

// Where things lie in the controller's holding registers (area 128) and in the pendant's status
// image. The controller fixes these numbers; both sides of the link use them.
namespace MurakRobot {
namespace Layout {

// Register area of the mailboxes and the status blocks.
constexpr int kArea = 128;

// Status image: the copy of registers 3000 to 4547, one register as two little-endian bytes.
constexpr int kImageRegister = 3000;
constexpr int kImageSize = 3096;
constexpr int kImageRegisterCount = kImageSize / 2;

// Status block (read-only values) and parameter block; each opens with a u32 change counter.
constexpr int kStatusBlockOffset = 0;
constexpr int kStatusBlockSize = 556;
constexpr int kStatusBlockRegister = kImageRegister + kStatusBlockOffset / 2;
constexpr int kParamBlockOffset = 556;
constexpr int kParamBlockSize = 2540;
constexpr int kParamBlockRegister = kImageRegister + kParamBlockOffset / 2;
constexpr int kCounterSize = 4;

// Command mailbox: the packet from register 0 on; its first word is the mailbox status word.
constexpr int kCommandRegister = 0;
constexpr int kCommandMailboxSize = 4000;

// Reply mailbox: a 12-byte header at register 2000, the payload from register 2006 up to 2999.
constexpr int kReplyRegister = 2000;
constexpr int kReplyPayloadRegister = 2006;
constexpr int kReplyPayloadMax = 1988;

// Every packet, command or reply, starts with this header.
constexpr int kPacketHeaderSize = 12;
constexpr int kPacketLengthOffset = 8;

// Mailbox status words.
constexpr int kMailboxFree = 0;
constexpr int kMailboxWriting = 1;
constexpr int kMailboxReady = 2;
constexpr int kMailboxTaken = 4;

// Byte offset in the image of a register of the image, and back.
constexpr int registerOfOffset(int offset) {
    return kImageRegister + offset / 2;
}
constexpr int offsetOfRegister(int reg) {
    return (reg - kImageRegister) * 2;
}

static_assert(kStatusBlockSize + kParamBlockSize == kImageSize, "blocks cover the image");
static_assert(kReplyPayloadRegister + kReplyPayloadMax / 2 == kImageRegister,
              "reply mailbox ends at the image");
static_assert(kCommandRegister + kCommandMailboxSize / 2 == kReplyRegister,
              "command mailbox ends at the reply");

}  // namespace Layout
}  // namespace MurakRobot

#pragma once

#include <cstdint>

// Where things lie in the controller's holding registers (area 128 and the program area 136) and in
// the pendant's status image. The controller fixes these numbers; both sides of the link use them.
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
// The program area (area 136): the keep-alive word, the variable image with its digest and size
// word, the code digest and the code blocks of the thread slots. Every multi-byte field is
// little-endian; register k of a span carries bytes 2k (low) and 2k + 1.
namespace ProgramArea {
constexpr std::uint32_t kArea = 136;
constexpr std::uint32_t kKeepAliveRegister = 20997;
constexpr std::uint32_t kVarDigestRegister = 21982;
constexpr std::uint32_t kSizeWordRegister = 21998;  // u32: bytes of the variable image
constexpr std::uint32_t kImageRegister = 22000;     // the type table, then the records
constexpr std::uint32_t kRecordsRegister = 22138;
constexpr std::uint32_t kCodeDigestRegister = 99984;
constexpr std::uint32_t kCodeBlockRegister = 100000;
constexpr std::uint32_t kCodeBlockStride = 20000;  // registers per thread slot
constexpr std::uint32_t kAreaRegisters = 200000;   // the area ends here whatever a size word claims
constexpr std::uint32_t kDigestBytes = 32;
// One 12-byte entry per type code: record count, offset of the first record, bytes of all.
constexpr int kTypeCodes = 23;
constexpr int kTypeEntryBytes = 12;
constexpr int kTypeTableBytes = kTypeCodes * kTypeEntryBytes;
// A variable record opens with a 56-byte header: name at 0, distances to the previous and the
// next record of its type at 40 and 44; its elements follow.
constexpr int kRecordHeaderBytes = 56;
constexpr int kPreviousDistanceOffset = 40;
constexpr int kNextDistanceOffset = 44;
// The image ends where the code digest begins.
constexpr std::uint32_t kMaxImageBytes = (kCodeDigestRegister - kImageRegister) * 2;
constexpr int kCodeSlots = 5;
constexpr int kCodeBlockBytes = 40000;
constexpr int kCodeHeaderBytes = 280;
// The header, the text and its zero byte fit one block.
constexpr int kMaxCodeTextBytes = kCodeBlockBytes - kCodeHeaderBytes - 1;
constexpr int kMaxModules = 10;
constexpr int kNameBytes = 20;

static_assert(kImageRegister + kTypeTableBytes / 2 == kRecordsRegister, "records follow the type table");
static_assert(kCodeBlockBytes == static_cast<int>(kCodeBlockStride) * 2, "a code block fills its slot");
static_assert(kCodeBlockRegister + kCodeSlots * kCodeBlockStride == kAreaRegisters,
              "the code blocks end the area");
}  // namespace ProgramArea

}  // namespace MurakRobot

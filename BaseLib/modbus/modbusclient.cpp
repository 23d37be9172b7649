// Client requests: build, send, receive one confirmation, check it, take the results out.

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "modbusprivate.h"

using namespace modbusinternal;

namespace {

// Stands for a reply length that can't be worked out from the request, as with code 17;
// checkConfirmation then leaves out its length comparison.
constexpr int LengthUndefined = -1;

// A quantity and the table it reads from or writes to.
bool checkArgs(modbus_context* ctx, int nb, const void* table) {
    if (!checkContext(ctx)) {
        return false;
    }
    if (nb < 0 || (nb > 0 && table == nullptr)) {
        errno = EINVAL;
        return false;
    }
    return true;
}

// True means refused, with errno set; a quantity equal to the limit passes. The format must take
// exactly two ints, the quantity and then the limit. alwaysPrint writes the message even when
// debug is off.
bool overLimit(modbus_context* ctx, int nb, int limit, const char* format, bool alwaysPrint = false) {
    if (nb <= limit) {
        return false;
    }
    if (ctx->debug || alwaysPrint) {
        std::fprintf(stderr, format, nb, limit);
    }
    errno = MODBUS_ERR_TOO_MANY_DATA;
    return true;
}

// Modbus words travel high byte first: 0x1234 is stored as 0x12, 0x34. Bits above the low 16 are
// dropped without notice, so callers check the range where it matters.
void putWord(uint8_t* p, int value) {
    p[0] = uint8_t((value >> 8) & 0xFF);
    p[1] = uint8_t(value & 0xFF);
}

// The 14-byte header of the maker's codes: the start address takes four bytes.
int buildExtRequest(modbus_context* ctx, int function, uint32_t addr, int nb, uint8_t* req) {
    // Called for the first bytes of the frame only: its 16-bit address and quantity, passed as 0,
    // are overwritten below by the 32-bit address in bytes 8 to 11. The quantity moves to bytes 12
    // and 13, which is why the checks for codes 30 to 33 read it at h + 5 instead of h + 3.
    ctx->backend->buildRequestBasis(ctx, function, 0, 0, req);
    req[8] = uint8_t(addr >> 24);
    req[9] = uint8_t((addr >> 16) & 0xFF);
    req[10] = uint8_t((addr >> 8) & 0xFF);
    req[11] = uint8_t(addr & 0xFF);
    putWord(req + 12, nb);
    return 14;
}

// Turns one byte per bit into eight bits per byte, the first element in the lowest bit; any
// nonzero element counts as 1. With nb = 10 it writes two bytes: elements 8 and 9 become bits 0
// and 1 of the second, and its upper six bits stay 0. Returns the bytes written, which the callers
// store as the byte count.
int packBits(const uint8_t* src, int nb, uint8_t* out) {
    const int byteCount = (nb + 7) / 8;
    int pos = 0;
    for (int i = 0; i < byteCount; ++i) {
        uint8_t byte = 0;
        for (int bit = 0; bit < 8 && pos < nb; ++bit, ++pos) {
            if (src[pos]) {
                byte |= uint8_t(1u << bit);
            }
        }
        out[i] = byte;
    }
    return byteCount;
}

// The reverse of packBits. nb bounds what is written to dest, so the padding bits of the last byte
// are left out: two bytes with nb = 10 fill ten elements.
void unpackBits(const uint8_t* bytes, int byteCount, int nb, uint8_t* dest) {
    int pos = 0;
    for (int i = 0; i < byteCount; ++i) {
        for (int bit = 0; bit < 8 && pos < nb; ++bit, ++pos) {
            dest[pos] = (bytes[i] >> bit) & 1;
        }
    }
}

// Does nothing unless the caller chose MODBUS_ERROR_RECOVERY_PROTOCOL. When it runs, the failed
// call lasts a further response timeout, so that a late rest of the bad frame can arrive and be
// flushed with it.
void protocolRecovery(modbus_context* ctx) {
    if (ctx->errorRecovery & MODBUS_ERROR_RECOVERY_PROTOCOL) {
        sleepResponseTimeout(ctx);
        // The caller is about to return -1 with the reason in errno, so the flush must not replace
        // it.
        int saved = errno;
        modbus_flush(ctx);
        errno = saved;
    }
}

// Length of the whole normal reply, worked out from the request alone. Reading 10 registers with
// code 3 gives a PDU of 2 + 20 bytes, function code and byte count included; with the 7-byte
// header and no checksum that is 29. Exception replies are shorter and are handled before this
// value is compared.
int expectedLength(modbus_context* ctx, const uint8_t* req) {
    const int h = ctx->backend->headerLength;
    int length;
    switch (req[h]) {
        case 1:
        case 2:
            // Rounds up to whole bytes: 10 bits need (10 + 7) / 8 = 2 data bytes, so the PDU is 4
            // bytes long.
            length = 2 + (word(req + h + 3) + 7) / 8;
            break;
        case 30:
            length = 2 + (word(req + h + 5) + 7) / 8;
            break;
        case 3:
        case 4:
        case 23:
            length = 2 + 2 * word(req + h + 3);
            break;
        case 32:
            length = 2 + 2 * word(req + h + 5);
            break;
        case 7:
            length = 3;
            break;
        case 17:
            return LengthUndefined;
        case 20:
            // Four bytes precede the data: function code, total byte count, the record group's own
            // length and the reference type. The record count sits at h + 7, where
            // buildFileRequest puts it, and each record is 2 bytes.
            length = 4 + 2 * word(req + h + 7);
            break;
        case 21:
            // The reply to a file write repeats the request, so its length follows from the
            // request's own byte count.
            length = 2 + req[h + 1];
            break;
        case 22:
        case 31:
        case 33:
            // Code 22 echoes an address and two masks; codes 31 and 33 return a 4-byte address and
            // a 2-byte quantity. Either way that is six bytes after the function code.
            length = 7;
            break;
        default:
            // Function code, 2-byte address and 2-byte value or quantity, as in the replies to
            // codes 5, 6, 15 and 16.
            length = 5;
    }
    return h + length + ctx->backend->checksumLength;
}

// Returns the confirmed quantity in the request's own unit: bytes for the bit reads and code 17,
// registers or records for the other reads, items written for the multiple writes, and 1 where the
// reply carries no quantity. On failure it returns -1 with errno set. The order matters: an
// exception is recognised before the length check, which its short frame would otherwise fail.
int checkConfirmation(modbus_context* ctx, const uint8_t* req, const uint8_t* rsp, int rspLength) {
    const int h = ctx->backend->headerLength;
    if (ctx->backend->preCheckConfirmation(ctx, req, rsp, rspLength) == -1) {
        protocolRecovery(ctx);
        return -1;
    }
    const int function = rsp[h];
    const int requested = req[h];
    const int expected = expectedLength(ctx, req);

    // A refusing peer sets the top bit of the function code, so a request with code 3 is refused
    // with 0x83. Exception code 2 behind it becomes errno 900000002. A wrong length or another
    // request's function code makes it an invalid exception, which cleanException does not accept.
    if (function >= 0x80) {
        const int exceptionLength = h + 2 + ctx->backend->checksumLength;
        if (rspLength == exceptionLength && function == requested + 0x80) {
            const int code = rsp[h + 1];
            // Code 0 is no exception at all: it counts as an invalid one.
            errno = (code >= 1 && code < MODBUS_EXCEPTION_MAX) ? MODBUS_ERRNO_BASE + code
                                                               : MODBUS_ERR_INVALID_EXCEPTION_CODE;
        } else {
            errno = MODBUS_ERR_INVALID_EXCEPTION_CODE;
        }
        errorPrint(ctx, nullptr);
        return -1;
    }

    if (expected != LengthUndefined && rspLength != expected) {
        if (ctx->debug) {
            std::fprintf(stderr, "Message length not corresponding to the computed length (%d != %d)\n",
                         rspLength, expected);
        }
        errno = MODBUS_ERR_INVALID_DATA;
        protocolRecovery(ctx);
        return -1;
    }

    if (function != requested) {
        if (ctx->debug) {
            std::fprintf(stderr, "Received function not corresponding to the request (0x%X != 0x%X)\n",
                         function, requested);
        }
        errno = MODBUS_ERR_INVALID_DATA;
        protocolRecovery(ctx);
        return -1;
    }

    int rspValue;
    int reqValue;
    switch (function) {
        case 1:
        case 2:
            rspValue = rsp[h + 1];
            reqValue = (word(req + h + 3) + 7) / 8;
            break;
        case 30:
            rspValue = rsp[h + 1];
            reqValue = (word(req + h + 5) + 7) / 8;
            break;
        case 3:
        case 4:
        case 23:
            // The byte count is halved to compare registers with registers: 20 bytes answer a
            // request for 10.
            rspValue = rsp[h + 1] / 2;
            reqValue = word(req + h + 3);
            break;
        case 32:
            rspValue = rsp[h + 1] / 2;
            reqValue = word(req + h + 5);
            break;
        case 15:
        case 16:
            // A multiple write is confirmed by address and quantity; the quantity stands at the
            // same offset in request and reply.
            rspValue = word(rsp + h + 3);
            reqValue = word(req + h + 3);
            break;
        case 31:
        case 33:
            rspValue = word(rsp + h + 5);
            reqValue = word(req + h + 5);
            break;
        case 20:
            // The group length also counts the reference type byte: 10 records arrive as length
            // 21, and (21 - 1) / 2 = 10.
            rspValue = (rsp[h + 2] - 1) / 2;
            reqValue = word(req + h + 7);
            break;
        case 21:
            rspValue = word(rsp + h + 7);
            reqValue = word(req + h + 7);
            break;
        case 17:
            // The request names no quantity to compare with, so the peer's byte count is handed on
            // as it came.
            return rsp[h + 1];
        default:
            // Codes 5, 6, 7 and 22 end here: nothing further is compared and success is reported
            // as 1.
            rspValue = 1;
            reqValue = 1;
    }
    if (rspValue != reqValue) {
        if (ctx->debug) {
            std::fprintf(stderr, "Quantity not corresponding to the request (%d != %d)\n", rspValue,
                         reqValue);
        }
        errno = MODBUS_ERR_INVALID_DATA;
        protocolRecovery(ctx);
        return -1;
    }
    return rspValue;
}

// Puts the transaction identifier, the first word of the frame, into a ring that overwrites its
// oldest entry when full. exchange calls this once a request is over, answered or not, so that a
// late or duplicate answer to it can be told from a foreign frame.
void rememberRequest(modbus_context* ctx, const uint8_t* req) {
    ctx->recentTids[ctx->recentNext] = uint16_t(word(req));
    ctx->recentNext = (ctx->recentNext + 1) % RecentTidCount;
    if (ctx->recentCount < RecentTidCount) {
        ++ctx->recentCount;
    }
}

bool isRecent(const modbus_context* ctx, uint16_t tid) {
    for (int i = 0; i < ctx->recentCount; ++i) {
        // Walks back from the newest entry. Adding RecentTidCount keeps the index from going
        // negative when recentNext is 0, and recentCount keeps slots that were never filled out of
        // the search.
        if (ctx->recentTids[(ctx->recentNext - 1 - i + RecentTidCount) % RecentTidCount] == tid) {
            return true;
        }
    }
    return false;
}

// Whether errno is a peer's clean exception answer: the stream is in step after it.
bool cleanException() {
    return errno >= MODBUS_ERR_ILLEGAL_FUNCTION && errno <= MODBUS_ERR_GATEWAY_TARGET;
}

// Bytes taken from the socket but not framed when a request leaves arrived before it, so none of
// them is its reply. Whole frames of recent requests (a duplicate) and the start of one are kept
// to be skipped as usual; anything else means the stream is out of step.
bool leftoversInStep(modbus_context* ctx) {
    int at = ctx->rxStart;
    while (at < ctx->rxEnd) {
        const uint8_t* f = ctx->rx + at;
        const int have = ctx->rxEnd - at;
        // The length field ends at byte 6; with fewer bytes the frame can't be identified, so it
        // counts as out of step.
        if (have < 6) {
            return false;
        }
        // The MBAP length counts what follows it, from the unit identifier on: a length of 6 makes
        // a frame of 12 bytes. The smallest valid total, 8, holds just the unit identifier and the
        // function code.
        const int total = 6 + word(f + 4);
        if (f[2] != 0 || f[3] != 0 || total < 8 || total > MODBUS_MAX_ADU_LENGTH ||
            !isRecent(ctx, uint16_t(word(f)))) {
            return false;
        }
        at += total;  // past the end: its start is kept, its rest is still to come
    }
    return true;
}

// After a failed exchange (or with bytes in hand that belong to no recent request) everything
// received but not framed and everything waiting in the socket is dropped before the request
// leaves, so a reply is never parsed out of bytes that came before its request.
int sendRequest(modbus_context* ctx, uint8_t* req, int reqLength) {
    if (!ctx->streamDirty && ctx->rxEnd > ctx->rxStart && !leftoversInStep(ctx)) {
        ctx->streamDirty = true;
    }
    if (ctx->streamDirty && ctx->socket != -1) {
        // Flushing is housekeeping for an earlier exchange; its errno must not show up as the
        // result of this one.
        int saved = errno;
        int flushed = ctx->backend->flush(ctx);
        if (flushed > 0 && ctx->debug) {
            std::printf("Bytes flushed (%d)\n", flushed);
        }
        errno = saved;
    }
    // Cleared before the send, so that a mark set from here on belongs to the new request.
    ctx->streamDirty = false;
    return sendMsg(ctx, req, reqLength);
}

// One request and its confirmation; the checked response value, or -1. The response timeout,
// counted from the send, bounds the whole call, frames skipped on the way included. Every failure
// but a clean exception reply leaves the stream dirty: the next request starts on a clean one.
int exchange(modbus_context* ctx, uint8_t* req, int reqLength, uint8_t* rsp) {
    int rc = sendRequest(ctx, req, reqLength);
    if (rc <= 0) {
        if (rc == -1) {
            ctx->streamDirty = true;
        }
        return rc;
    }
    // Taken once, outside the loop: a peer that keeps sending old answers can't extend the wait,
    // because each further receive gets the same deadline.
    const int64_t deadline = receiveDeadline(ctx, MessageType::Confirmation);
    const uint16_t tid = uint16_t(word(req));
    for (;;) {
        rc = receiveMsg(ctx, rsp, MessageType::Confirmation, deadline);
        if (rc == FrameRefused) {
            // Consumed by its MBAP length; what its PDU left behind is dropped before the next one.
            errorPrint(ctx, nullptr);
            protocolRecovery(ctx);
            ctx->streamDirty = true;
            // The answer may still come after a failure, so the identifier is recorded here too; a
            // later exchange can then skip that answer instead of failing on it.
            rememberRequest(ctx, req);
            return -1;
        }
        if (rc == -1) {
            ctx->streamDirty = true;
            rememberRequest(ctx, req);
            return -1;
        }
        const uint16_t rspTid = uint16_t(word(rsp));
        // The comparison with tid comes first, so a reply to the current request is never skipped
        // even if the same identifier is still in the ring. A frame that is neither ours nor
        // recent falls through to checkConfirmation.
        if (rspTid != tid && rsp[2] == 0 && rsp[3] == 0 && isRecent(ctx, rspTid)) {
            // A late answer to an earlier request, or a duplicate of one: skip it, wait for ours.
            if (ctx->debug) {
                std::fprintf(stderr, "Reply to earlier transaction 0x%X skipped\n", rspTid);
            }
            continue;
        }
        // Recorded only after the isRecent test above, and whatever the check says, so that a
        // second copy of this reply is skipped during the next exchange.
        rememberRequest(ctx, req);
        rc = checkConfirmation(ctx, req, rsp, rc);
        // After a clean exception the stream is still in step, and flushing would gain nothing;
        // any other failed check leaves the position in doubt.
        if (rc == -1 && !cleanException()) {
            ctx->streamDirty = true;
        }
        return rc;
    }
}

// Shared by codes 1 and 2. dest receives one byte, 0 or 1, per bit. The return value is nb and not
// the result of exchange, which counts packed bytes: for 10 bits that would be 2.
int readBits(modbus_context* ctx, int function, int addr, int nb, uint8_t* dest, const char* limitText) {
    if (!checkArgs(ctx, nb, dest) || overLimit(ctx, nb, MODBUS_MAX_READ_BITS, limitText)) {
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    int reqLength = ctx->backend->buildRequestBasis(ctx, function, addr, nb, req);
    int rc = exchange(ctx, req, reqLength, rsp);
    if (rc == -1) {
        return -1;
    }
    const int h = ctx->backend->headerLength;
    // checkConfirmation has already matched this byte count with nb, so the bytes read here cover
    // exactly the bits asked for.
    unpackBits(rsp + h + 2, rsp[h + 1], nb, dest);
    return nb;
}

// Shared by codes 3 and 4. rc is the register count, already found equal to nb, so the copy loop
// fills dest exactly; each register is converted from the wire's high byte first.
int readRegisters(modbus_context* ctx, int function, int addr, int nb, uint16_t* dest, const char* limitText,
                  bool alwaysPrint) {
    if (!checkArgs(ctx, nb, dest) || overLimit(ctx, nb, MODBUS_MAX_READ_REGISTERS, limitText, alwaysPrint)) {
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    int reqLength = ctx->backend->buildRequestBasis(ctx, function, addr, nb, req);
    int rc = exchange(ctx, req, reqLength, rsp);
    if (rc == -1) {
        return -1;
    }
    const uint8_t* values = rsp + ctx->backend->headerLength + 2;
    for (int i = 0; i < rc; ++i) {
        dest[i] = uint16_t(word(values + 2 * i));
    }
    return rc;
}

// For requests with a single value, which takes the place of the quantity in the basic request.
// Returns 1 on success.
int writeSingle(modbus_context* ctx, int function, int addr, int value) {
    if (!checkContext(ctx)) {
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    int reqLength = ctx->backend->buildRequestBasis(ctx, function, addr, value, req);
    return exchange(ctx, req, reqLength, rsp);
}

constexpr const char* TooManyBitsRequested = "ERROR Too many bits requested (%d > %d)\n";
constexpr const char* TooManyRegistersRequested = "ERROR Too many registers requested (%d > %d)\n";
constexpr const char* WritingTooManyBits = "ERROR Writing too many bits (%d > %d)\n";
constexpr const char* WritingTooManyRegisters = "ERROR Trying to write to too many registers (%d > %d)\n";

}  // namespace

int modbus_read_bits(modbus_context* ctx, int addr, int nb, uint8_t* dest) {
    return readBits(ctx, MODBUS_FC_READ_COILS, addr, nb, dest, TooManyBitsRequested);
}

int modbus_read_input_bits(modbus_context* ctx, int addr, int nb, uint8_t* dest) {
    return readBits(ctx, MODBUS_FC_READ_DISCRETE_INPUTS, addr, nb, dest,
                    "ERROR Too many discrete inputs requested (%d > %d)\n");
}

int modbus_read_registers(modbus_context* ctx, int addr, int nb, uint16_t* dest) {
    return readRegisters(ctx, MODBUS_FC_READ_HOLDING_REGISTERS, addr, nb, dest, TooManyRegistersRequested,
                         false);
}

int modbus_read_input_registers(modbus_context* ctx, int addr, int nb, uint16_t* dest) {
    return readRegisters(ctx, MODBUS_FC_READ_INPUT_REGISTERS, addr, nb, dest,
                         "ERROR Too many input registers requested (%d > %d)\n", true);
}

int modbus_read_bits_ext(modbus_context* ctx, uint32_t addr, int nb, uint8_t* dest) {
    if (!checkArgs(ctx, nb, dest) || overLimit(ctx, nb, MODBUS_MAX_READ_BITS, TooManyBitsRequested)) {
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    int reqLength = buildExtRequest(ctx, MODBUS_FC_READ_BITS_EXT, addr, nb, req);
    if (exchange(ctx, req, reqLength, rsp) == -1) {
        return -1;
    }
    const int h = ctx->backend->headerLength;
    unpackBits(rsp + h + 2, rsp[h + 1], nb, dest);
    return nb;
}

int modbus_write_bits_ext(modbus_context* ctx, uint32_t addr, int nb, const uint8_t* src) {
    if (!checkArgs(ctx, nb, src) || overLimit(ctx, nb, MODBUS_MAX_WRITE_BITS_EXT, WritingTooManyBits)) {
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    int reqLength = buildExtRequest(ctx, MODBUS_FC_WRITE_BITS_EXT, addr, nb, req);
    // Data goes one byte past the current end to leave room for its byte count, written next. The
    // limit of 1960 bits fills the frame exactly: 14 + 1 + 245 = 260 bytes.
    int byteCount = packBits(src, nb, req + reqLength + 1);
    req[reqLength] = uint8_t(byteCount);
    reqLength += 1 + byteCount;
    return exchange(ctx, req, reqLength, rsp);
}

int modbus_read_registers_ext(modbus_context* ctx, uint32_t addr, int nb, uint16_t* dest) {
    if (!checkArgs(ctx, nb, dest) ||
        overLimit(ctx, nb, MODBUS_MAX_READ_REGISTERS, TooManyRegistersRequested)) {
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    int reqLength = buildExtRequest(ctx, MODBUS_FC_READ_REGISTERS_EXT, addr, nb, req);
    int rc = exchange(ctx, req, reqLength, rsp);
    if (rc == -1) {
        return -1;
    }
    const uint8_t* values = rsp + ctx->backend->headerLength + 2;
    for (int i = 0; i < rc; ++i) {
        dest[i] = uint16_t(word(values + 2 * i));
    }
    return rc;
}

int modbus_write_registers_ext(modbus_context* ctx, uint32_t addr, int nb, const uint16_t* src) {
    if (!checkArgs(ctx, nb, src) ||
        overLimit(ctx, nb, MODBUS_MAX_WRITE_REGISTERS_EXT, WritingTooManyRegisters)) {
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    int reqLength = buildExtRequest(ctx, MODBUS_FC_WRITE_REGISTERS_EXT, addr, nb, req);
    // Fits in one byte because at most 122 registers pass the check: 244 bytes, and a frame of 14
    // + 1 + 244 = 259.
    req[reqLength++] = uint8_t(nb * 2);
    for (int i = 0; i < nb; ++i) {
        putWord(req + reqLength, src[i]);
        reqLength += 2;
    }
    return exchange(ctx, req, reqLength, rsp);
}

int modbus_write_bit(modbus_context* ctx, int addr, int status) {
    // The protocol knows two values for a coil, 0xFF00 for on and 0 for off, so any nonzero status
    // is mapped to the first.
    return writeSingle(ctx, MODBUS_FC_WRITE_SINGLE_COIL, addr, status ? 0xFF00 : 0);
}

int modbus_write_register(modbus_context* ctx, int addr, uint16_t value) {
    return writeSingle(ctx, MODBUS_FC_WRITE_SINGLE_REGISTER, addr, value);
}

int modbus_write_bits(modbus_context* ctx, int addr, int nb, const uint8_t* src) {
    if (!checkArgs(ctx, nb, src) || overLimit(ctx, nb, MODBUS_MAX_WRITE_BITS, WritingTooManyBits)) {
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    int reqLength = ctx->backend->buildRequestBasis(ctx, MODBUS_FC_WRITE_MULTIPLE_COILS, addr, nb, req);
    // As in modbus_write_bits_ext, but behind the shorter header: 1968 bits make 246 bytes and a
    // frame of 12 + 1 + 246 = 259.
    int byteCount = packBits(src, nb, req + reqLength + 1);
    req[reqLength] = uint8_t(byteCount);
    reqLength += 1 + byteCount;
    return exchange(ctx, req, reqLength, rsp);
}

int modbus_write_registers(modbus_context* ctx, int addr, int nb, const uint16_t* src) {
    if (!checkArgs(ctx, nb, src) || overLimit(ctx, nb, MODBUS_MAX_WRITE_REGISTERS, WritingTooManyRegisters)) {
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    int reqLength = ctx->backend->buildRequestBasis(ctx, MODBUS_FC_WRITE_MULTIPLE_REGISTERS, addr, nb, req);
    req[reqLength++] = uint8_t(nb * 2);
    for (int i = 0; i < nb; ++i) {
        putWord(req + reqLength, src[i]);
        reqLength += 2;
    }
    return exchange(ctx, req, reqLength, rsp);
}

int modbus_mask_write_register(modbus_context* ctx, int addr, uint16_t andMask, uint16_t orMask) {
    if (!checkContext(ctx)) {
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    // The AND mask travels in the quantity field and the OR mask is appended behind it. Success
    // returns 1.
    int reqLength = ctx->backend->buildRequestBasis(ctx, MODBUS_FC_MASK_WRITE_REGISTER, addr, andMask, req);
    putWord(req + reqLength, orMask);
    reqLength += 2;
    return exchange(ctx, req, reqLength, rsp);
}

// Returns the number of registers read; the written quantity is not part of the reply. Both
// quantities are checked before anything is sent, so a bad read quantity can't leave a write done.
int modbus_write_and_read_registers(modbus_context* ctx, int writeAddr, int writeNb, const uint16_t* src,
                                    int readAddr, int readNb, uint16_t* dest) {
    if (!checkArgs(ctx, writeNb, src) || !checkArgs(ctx, readNb, dest) ||
        overLimit(ctx, writeNb, MODBUS_MAX_WR_WRITE_REGISTERS,
                  "ERROR Too many registers to write (%d > %d)\n") ||
        overLimit(ctx, readNb, MODBUS_MAX_READ_REGISTERS, TooManyRegistersRequested)) {
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    // The read part comes first on the wire, at the offsets code 3 uses, which lets expectedLength
    // and checkConfirmation treat code 23 like a register read. The write address, quantity, byte
    // count and values follow.
    int reqLength =
        ctx->backend->buildRequestBasis(ctx, MODBUS_FC_WRITE_AND_READ_REGISTERS, readAddr, readNb, req);
    putWord(req + reqLength, writeAddr);
    putWord(req + reqLength + 2, writeNb);
    req[reqLength + 4] = uint8_t(writeNb * 2);
    reqLength += 5;
    for (int i = 0; i < writeNb; ++i) {
        putWord(req + reqLength, src[i]);
        reqLength += 2;
    }
    int rc = exchange(ctx, req, reqLength, rsp);
    if (rc == -1) {
        return -1;
    }
    const uint8_t* values = rsp + ctx->backend->headerLength + 2;
    for (int i = 0; i < rc; ++i) {
        dest[i] = uint16_t(word(values + 2 * i));
    }
    return rc;
}

// Copies at most maxDest bytes but returns the length the peer reported. A result above maxDest
// therefore means truncation: with maxDest 10 and 20 bytes reported, 10 are copied and 20 is
// returned.
int modbus_report_slave_id(modbus_context* ctx, int maxDest, uint8_t* dest) {
    if (!checkArgs(ctx, maxDest, dest)) {
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    ctx->backend->buildRequestBasis(ctx, MODBUS_FC_REPORT_SLAVE_ID, 0, 0, req);
    // The request is the header and the function code only.
    const int reqLength = ctx->backend->headerLength + 1;
    int rc = exchange(ctx, req, reqLength, rsp);
    if (rc == -1) {
        return -1;
    }
    const int offset = ctx->backend->headerLength + 2;
    const int count = rc < maxDest ? rc : maxDest;
    std::memcpy(dest, rsp + offset, size_t(count));
    return rc;
}

namespace {

// Header, byte count, reference type 6, file number, record number and record count.
int buildFileRequest(modbus_context* ctx, int function, int fileNo, int recordNo, int recordCount,
                     int byteCount, uint8_t* req) {
    // Takes back the 4 address and quantity bytes, which the file codes don't have, so the byte
    // count lands right behind the function code.
    int length = ctx->backend->buildRequestBasis(ctx, function, 0, 0, req) - 4;
    req[length++] = uint8_t(byteCount);
    req[length++] = 6;
    putWord(req + length, fileNo);
    putWord(req + length + 2, recordNo);
    putWord(req + length + 4, recordCount);
    // Returns the length up to the end of the record count; a write appends its data from there.
    return length + 6;
}

bool checkFileArgs(modbus_context* ctx, int fileNo, int recordNo, int recordCount, const void* table) {
    if (!checkArgs(ctx, recordCount, table)) {
        return false;
    }
    // putWord would cut a larger number to 16 bits and address another record: 65537 would go out
    // as 1.
    if (fileNo < 0 || fileNo > 0xFFFF || recordNo < 0 || recordNo > 0xFFFF) {
        errno = EINVAL;
        return false;
    }
    return true;
}

}  // namespace

int modbus_read_file_record(modbus_context* ctx, int fileNo, int recordNo, int recordCount, uint8_t* dest) {
    if (!checkFileArgs(ctx, fileNo, recordNo, recordCount, dest) ||
        overLimit(ctx, fileNo, MODBUS_MAX_FILE_NO, "ERROR Trying to read file no (%d > %d)\n") ||
        overLimit(ctx, recordCount, MODBUS_MAX_READ_RECORDS, "ERROR Trying to read record num (%d > %d)\n")) {
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    // The byte count 7 covers the one group that follows: reference type, file number, record
    // number and record count, 1 + 2 + 2 + 2 bytes.
    int reqLength = buildFileRequest(ctx, MODBUS_FC_READ_FILE_RECORD, fileNo, recordNo, recordCount, 7, req);
    int rc = exchange(ctx, req, reqLength, rsp);
    if (rc == -1) {
        return -1;
    }
    // dest must hold two bytes per record. They are copied in wire order, without the swap the
    // register reads do, and the return value counts records, not bytes.
    std::memcpy(dest, rsp + ctx->backend->headerLength + 4, size_t(2 * recordCount));
    return rc;
}

int modbus_write_file_record(modbus_context* ctx, int fileNo, int recordNo, int recordCount,
                             const uint8_t* src) {
    if (!checkFileArgs(ctx, fileNo, recordNo, recordCount, src)) {
        return -1;
    }
    if (fileNo > MODBUS_MAX_FILE_NO || recordCount > MODBUS_MAX_WRITE_RECORDS) {
        errno = MODBUS_ERR_TOO_MANY_DATA;
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    int reqLength = buildFileRequest(ctx, MODBUS_FC_WRITE_FILE_RECORD, fileNo, recordNo, recordCount,
                                     7 + 2 * recordCount, req);
    std::memcpy(req + reqLength, src, size_t(2 * recordCount));
    reqLength += 2 * recordCount;
    return exchange(ctx, req, reqLength, rsp);
}

// Sends without waiting; the answer is fetched with modbus_receive_confirmation. Neither of the
// two records the transaction for isRecent. Stale input is still dropped first, as for the other
// requests.
int modbus_send_raw_request(modbus_context* ctx, const uint8_t* raw, int length) {
    if (!checkContext(ctx)) {
        return -1;
    }
    // The first six bytes of the frame are the MBAP fields before the unit identifier, which
    // leaves 254 for raw; 2 is the unit identifier plus the function code.
    if (raw == nullptr || length < 2 || length > MODBUS_MAX_ADU_LENGTH - 6) {
        errno = EINVAL;
        return -1;
    }
    uint8_t req[MODBUS_MAX_ADU_LENGTH] = {};
    // Transaction identifier 0: the caller matches the confirmation itself.
    req[6] = raw[0];
    req[7] = raw[1];
    std::memcpy(req + 8, raw + 2, size_t(length - 2));
    return sendRequest(ctx, req, 6 + length);
}

// Returns the frame's length without comparing it with a request, so an exception reply also
// arrives here as an ordinary frame for the caller to examine. The timeout starts with this call,
// not with the send.
int modbus_receive_confirmation(modbus_context* ctx, uint8_t* rsp) {
    if (!checkContext(ctx)) {
        return -1;
    }
    if (rsp == nullptr) {
        errno = EINVAL;
        return -1;
    }
    const int rc =
        receiveMsg(ctx, rsp, MessageType::Confirmation, receiveDeadline(ctx, MessageType::Confirmation));
    // Every negative result, a refused frame included, becomes -1 for the caller, and the next
    // request starts by dropping what is left over.
    if (rc < 0) {
        ctx->streamDirty = true;
        return -1;
    }
    return rc;
}

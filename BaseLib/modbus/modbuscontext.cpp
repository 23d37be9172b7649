// The context: settings, connect and close, error texts, and the send and receive steps shared by
// the client and the server side.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "modbusprivate.h"

using namespace modbusinternal;

namespace {

const char* const errorTexts[] = {
    nullptr,
    "Illegal function",
    "Illegal data address",
    "Illegal data value",
    "Slave device or server failure",
    "Acknowledge",
    "Slave device or server is busy",
    "Negative acknowledge",
    "Memory parity error",
    nullptr,
    "Gateway path unavailable",
    "Target device failed to respond",
    "Invalid CRC",
    "Invalid data",
    "Invalid exception code",
    nullptr,
    "Too many data",
    "Response not from requested slave",
};

// Meta part after the function code.
int metaLength(int function, MessageType type) {
    if (type == MessageType::Indication) {
        if (function >= 1 && function <= 6) {
            return 4;
        }
        switch (function) {
            case 15:
            case 16:
                return 5;
            case 20:
            case 21:
                return 8;
            case 22:
            case 30:
            case 32:
                return 6;
            case 23:
                return 9;
            case 31:
            case 33:
                return 7;
            default:
                return 0;
        }
    }
    switch (function) {
        case 5:
        case 6:
        case 15:
        case 16:
            return 4;
        case 22:
        case 31:
        case 33:
            return 6;
        default:
            return 1;
    }
}

// Data part after the meta part; pdu starts at the function code.
int dataLength(const uint8_t* pdu, MessageType type) {
    const int function = pdu[0];
    if (type == MessageType::Indication) {
        switch (function) {
            case 15:
            case 16:
                return pdu[5];
            case 21:
                return 2 * word(pdu + 7);
            case 23:
                return pdu[9];
            case 31:
            case 33:
                return pdu[7];
            default:
                return 0;
        }
    }
    switch (function) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 17:
        case 20:
        case 21:
        case 23:
        case 30:
        case 32:
            return pdu[1];
        default:
            return 0;
    }
}

// The request codes whose length the indication framing knows.
bool framedByCode(int function) {
    return (function >= 1 && function <= 7) || (function >= 15 && function <= 17) ||
           (function >= 20 && function <= 23) || (function >= 30 && function <= 33);
}

void printBytes(const char* format, const uint8_t* bytes, int count) {
    for (int i = 0; i < count; ++i) {
        std::printf(format, bytes[i]);
    }
}

}  // namespace

namespace modbusinternal {

bool countsDisagree(const uint8_t* pdu) {
    switch (pdu[0]) {
        case 15:
            return pdu[5] != (word(pdu + 3) + 7) / 8;
        case 16:
            return pdu[5] != 2 * word(pdu + 3);
        case 23:
            return pdu[9] != 2 * word(pdu + 7);
        case 31:
            return pdu[7] != (word(pdu + 5) + 7) / 8;
        case 33:
            return pdu[7] != 2 * word(pdu + 5);
        default:
            return false;
    }
}

int64_t nowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void errorPrint(modbus_context* ctx, const char* context) {
    if (ctx->debug) {
        int saved = errno;
        std::fprintf(stderr, "ERROR %s", modbus_strerror(saved));
        if (context != nullptr) {
            std::fprintf(stderr, ": %s\n", context);
        } else {
            std::fprintf(stderr, "\n");
        }
        errno = saved;
    }
}

void sleepResponseTimeout(modbus_context* ctx) {
    int saved = errno;
    std::this_thread::sleep_for(std::chrono::milliseconds(ctx->responseTimeout.sleepMillis()));
    errno = saved;
}

int sendMsg(modbus_context* ctx, uint8_t* msg, int msgLength) {
    msgLength = ctx->backend->sendMsgPre(msg, msgLength);
    if (ctx->debug) {
        printBytes("[%.2X]", msg, msgLength);
        std::printf("\n");
    }
    int reconnects = 0;
    int rc;
    for (;;) {
        rc = ctx->backend->send(ctx, msg, msgLength);
        if (rc != -1) {
            break;
        }
        errorPrint(ctx, nullptr);
        if (!(ctx->errorRecovery & MODBUS_ERROR_RECOVERY_LINK)) {
            return -1;
        }
        const int saved = errno;
        if (saved == EBADF || saved == ECONNRESET || saved == EPIPE) {
            ctx->backend->close(ctx);
            sleepResponseTimeout(ctx);
            ++reconnects;
            if (ctx->reconnectMax != 0 && reconnects > ctx->reconnectMax) {
                errno = saved;
                return -1;
            }
            if (ctx->debug) {
                std::fprintf(stderr, "TCP link error. re-connect: %d \n", reconnects);
            }
            ctx->backend->connect(ctx);
        } else {
            sleepResponseTimeout(ctx);
            int flushed = ctx->backend->flush(ctx);
            if (flushed != -1 && ctx->debug) {
                std::printf("Bytes flushed (%d)\n", flushed);
            }
        }
        errno = saved;
    }
    if (rc > 0 && rc != msgLength) {
        errno = MODBUS_ERR_INVALID_DATA;
        return -1;
    }
    return rc;
}

int64_t receiveDeadline(modbus_context* ctx, MessageType type) {
    if (type == MessageType::Indication) {
        return ctx->indicationTimeout.isZero() ? -1 : nowMicros() + ctx->indicationTimeout.totalMicros();
    }
    return nowMicros() + ctx->responseTimeout.totalMicros();
}

void dropReceived(modbus_context* ctx) {
    ctx->rxStart = 0;
    ctx->rxEnd = 0;
}

namespace {

// The wait for more bytes of a message of which `have` bytes are in hand.
int64_t waitDeadline(modbus_context* ctx, MessageType type, int64_t deadline, int have) {
    if (have == 0 || ctx->byteTimeout.isZero()) {
        return deadline;
    }
    const int64_t byteDeadline = nowMicros() + ctx->byteTimeout.totalMicros();
    // The response timeout bounds the whole exchange; the byte timeout never stretches it.
    if (type == MessageType::Confirmation && deadline >= 0 && deadline < byteDeadline) {
        return deadline;
    }
    return byteDeadline;
}

// A receive that failed (0 bytes counts as a reset), with the link recovery the receive step describes.
int failedRecv(modbus_context* ctx) {
    errorPrint(ctx, "read");
    const int saved = errno;
    if ((ctx->errorRecovery & MODBUS_ERROR_RECOVERY_LINK) &&
        (saved == ECONNRESET || saved == ECONNREFUSED || saved == EBADF)) {
        ctx->backend->close(ctx);
        ctx->backend->connect(ctx);
    }
    errno = saved;
    return -1;
}

// Waits until the socket is readable and takes at most `most` bytes of what it holds into the
// receive buffer. 0 when bytes came, -1 on a failure (with the link recovery the receive step
// describes). With tryFirst the socket is read before any wait: bytes that are likely there
// already (the rest of a begun message, a request the caller's poll saw) cost no wait call.
int fill(modbus_context* ctx, int64_t deadline, int most, bool tryFirst) {
    const Backend* backend = ctx->backend;
    if (ctx->rxStart > 0) {
        std::memmove(ctx->rx, ctx->rx + ctx->rxStart, size_t(ctx->rxEnd - ctx->rxStart));
        ctx->rxEnd -= ctx->rxStart;
        ctx->rxStart = 0;
    }
    if (most > RxBufferSize - ctx->rxEnd) {
        most = RxBufferSize - ctx->rxEnd;
    }
    int rc = backend->recvWait(ctx, ctx->rx + ctx->rxEnd, most, deadline);
    if (rc > 0) {
        ctx->rxEnd += rc;
        return 0;
    }
    if (rc == -1 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        return failedRecv(ctx);
    }
    if (tryFirst && rc == -1) {
        rc = backend->recv(ctx, ctx->rx + ctx->rxEnd, most);
        if (rc > 0) {
            ctx->rxEnd += rc;
            return 0;
        }
        if (rc == -1 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            return failedRecv(ctx);
        }
        if (rc == -1) {
            rc = -2;  // nothing there yet: wait below
        }
    }
    for (;;) {
        if (rc == 0) {
            break;
        }
        if (backend->select(ctx, deadline) == -1) {
            errorPrint(ctx, "select");
            if (ctx->errorRecovery & MODBUS_ERROR_RECOVERY_LINK) {
                const int saved = errno;
                if (saved == ETIMEDOUT) {
                    sleepResponseTimeout(ctx);
                    modbus_flush(ctx);
                } else if (saved == EBADF) {
                    backend->close(ctx);
                    backend->connect(ctx);
                }
                errno = saved;
            }
            return -1;
        }
        rc = backend->recv(ctx, ctx->rx + ctx->rxEnd, most);
        if (rc == -1 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            continue;  // readable but nothing to take (spurious wake-up): wait again
        }
        break;
    }
    if (rc == 0) {
        errno = ECONNRESET;
        rc = -1;
    }
    if (rc == -1) {
        return failedRecv(ctx);
    }
    ctx->rxEnd += rc;
    return 0;
}

}  // namespace

namespace {

enum class Framing { Incomplete, Complete, Refuse, Broken };

void printLengthMismatch(modbus_context* ctx, int mbapTotal, int framed) {
    if (ctx->debug) {
        std::fprintf(stderr, "MBAP length not corresponding to the message (%d != %d)\n", mbapTotal - 6,
                     framed - 6);
    }
}

// A request, framed by its MBAP length. need gets the bytes to take from the socket next: the MBAP
// header first, then the rest of the frame, never a byte of the request after it. A frame whose
// function code frames it otherwise is refused (Refuse), unless its byte count disagrees with its
// own quantity: that one is handed on whole, so that the reply answers it with exception 3.
Framing indicationFrameOf(modbus_context* ctx, const uint8_t* frame, int have, int& need) {
    const Backend* backend = ctx->backend;
    const int h = backend->headerLength;
    need = h;
    if (have < need) {
        return Framing::Incomplete;
    }
    const int mbapTotal = 6 + word(frame + 4);
    if (mbapTotal < h + 1 || mbapTotal > backend->maxAduLength) {
        if (ctx->debug) {
            std::fprintf(stderr, "MBAP length %d frames no request\n", mbapTotal - 6);
        }
        return Framing::Broken;  // no length to get in step again by
    }
    need = mbapTotal;
    if (have < need) {
        return Framing::Incomplete;
    }
    const uint8_t* pdu = frame + h;
    if (!framedByCode(pdu[0])) {
        return Framing::Complete;  // answered with exception 1
    }
    const int meta = h + 1 + metaLength(pdu[0], MessageType::Indication);
    if (mbapTotal < meta) {
        printLengthMismatch(ctx, mbapTotal, meta);
        return Framing::Refuse;
    }
    const int total = meta + dataLength(pdu, MessageType::Indication);
    if (total == mbapTotal || countsDisagree(pdu)) {
        return Framing::Complete;
    }
    if (total > backend->maxAduLength && ctx->debug) {
        std::fprintf(stderr, "msg_length = %d, length_to_read = %d, max_adu_length = %d\r\n", meta,
                     total - meta, backend->maxAduLength);
    }
    printLengthMismatch(ctx, mbapTotal, total);
    return Framing::Refuse;
}

// How far the bytes in hand frame one confirmation. need gets the bytes the message takes so far
// (framed by its function code), or for Refuse the frame's MBAP length to consume.
Framing confirmationFrameOf(modbus_context* ctx, const uint8_t* frame, int have, int& need) {
    const Backend* backend = ctx->backend;
    const int h = backend->headerLength;
    need = h + 1;
    if (have < need) {
        return Framing::Incomplete;
    }
    const int mbapTotal = 6 + word(frame + 4);
    const int meta = h + 1 + metaLength(frame[h], MessageType::Confirmation);
    int total = -1;
    if (have >= meta) {
        total = meta + dataLength(frame + h, MessageType::Confirmation);
        if (total > backend->maxAduLength) {
            if (ctx->debug) {
                std::fprintf(stderr, "msg_length = %d, length_to_read = %d, max_adu_length = %d\r\n", meta,
                             total - meta, backend->maxAduLength);
            }
            errno = MODBUS_ERR_INVALID_DATA;
            errorPrint(ctx, "too many data");
        }
    }
    const bool disagrees =
        mbapTotal < meta || (total >= 0 && (total != mbapTotal || total > backend->maxAduLength));
    if (!disagrees) {
        need = total >= 0 ? total : meta;
        return total >= 0 && have >= total ? Framing::Complete : Framing::Incomplete;
    }
    printLengthMismatch(ctx, mbapTotal, total >= 0 ? total : meta);
    if (mbapTotal < h + 1 || mbapTotal > backend->maxAduLength) {
        return Framing::Broken;  // no length to get in step again by
    }
    need = mbapTotal;
    return Framing::Refuse;
}

}  // namespace

int receiveMsg(modbus_context* ctx, uint8_t* msg, MessageType type, int64_t deadline) {
    if (ctx->debug) {
        std::printf(type == MessageType::Indication ? "Waiting for an indication...\n"
                                                    : "Waiting for a confirmation...\n");
    }
    const bool indication = type == MessageType::Indication;
    int refuseAt = 0;  // the MBAP length of a confirmation being consumed unread
    for (;;) {
        const uint8_t* frame = ctx->rx + ctx->rxStart;
        const int have = ctx->rxEnd - ctx->rxStart;
        int need = refuseAt;
        Framing framing;
        if (indication) {
            framing = indicationFrameOf(ctx, frame, have, need);
        } else if (refuseAt > 0) {
            framing = have >= need ? Framing::Refuse : Framing::Incomplete;
        } else {
            framing = confirmationFrameOf(ctx, frame, have, need);
        }
        if (framing == Framing::Broken) {
            dropReceived(ctx);
            errno = MODBUS_ERR_INVALID_DATA;
            return -1;
        }
        if (framing == Framing::Refuse && have < need) {
            refuseAt = need;
            framing = Framing::Incomplete;
        }
        if (framing != Framing::Incomplete) {
            ctx->rxStart += need;
            if (ctx->rxStart == ctx->rxEnd) {
                dropReceived(ctx);
            }
            if (framing == Framing::Refuse) {
                errno = MODBUS_ERR_INVALID_DATA;
                return FrameRefused;
            }
            std::memcpy(msg, frame, size_t(need));
            if (ctx->debug) {
                printBytes("<%.2X>", msg, need);
                std::printf("\n");
            }
            return ctx->backend->checkIntegrity(ctx, msg, need);
        }
        // A server takes exactly the bytes of the request in hand, so that the next request stays
        // in the socket, where the caller's poll sees it; a client takes what the socket holds.
        const int most = indication ? need - have : RxBufferSize;
        if (fill(ctx, waitDeadline(ctx, type, deadline, have), most, indication || have > 0) == -1) {
            return -1;
        }
    }
}

}  // namespace modbusinternal

void modbus_free(modbus_context* ctx) {
    if (ctx == nullptr) {
        return;
    }
    if (ctx->backend != nullptr && ctx->backendData != nullptr) {
        ctx->backend->free(ctx);
    }
    delete ctx;
}

int modbus_set_slave(modbus_context* ctx, int slave) {
    if (!checkContext(ctx)) {
        return -1;
    }
    return ctx->backend->setSlave(ctx, slave);
}

int modbus_get_slave(modbus_context* ctx) {
    if (!checkContext(ctx)) {
        return -1;
    }
    return ctx->slave;
}

int modbus_set_error_recovery(modbus_context* ctx, int flags) {
    if (!checkContext(ctx)) {
        return -1;
    }
    ctx->errorRecovery = uint8_t(flags & 0xFF);
    return 0;
}

int modbus_set_reconnect_max(modbus_context* ctx, int count) {
    if (!checkContext(ctx)) {
        return -1;
    }
    ctx->reconnectMax = uint8_t(count & 0xFF);
    return 0;
}

int modbus_set_socket(modbus_context* ctx, int socket) {
    if (!checkContext(ctx)) {
        return -1;
    }
    ctx->socket = socket;
    ctx->blockingSocket = false;
    dropReceived(ctx);
    return 0;
}

int modbus_get_socket(modbus_context* ctx) {
    if (!checkContext(ctx)) {
        return -1;
    }
    return ctx->socket;
}

namespace {

int getTimeout(const Timeout& t, uint32_t* sec, uint32_t* usec) {
    if (sec == nullptr || usec == nullptr) {
        errno = EINVAL;
        return -1;
    }
    *sec = t.sec;
    *usec = t.usec;
    return 0;
}

int setTimeout(Timeout& t, uint32_t sec, uint32_t usec, bool zeroAllowed) {
    if (usec > 999999 || (!zeroAllowed && sec == 0 && usec == 0)) {
        errno = EINVAL;
        return -1;
    }
    t.sec = sec;
    t.usec = usec;
    return 0;
}

}  // namespace

int modbus_get_response_timeout(modbus_context* ctx, uint32_t* sec, uint32_t* usec) {
    if (!checkContext(ctx)) {
        return -1;
    }
    return getTimeout(ctx->responseTimeout, sec, usec);
}

int modbus_set_response_timeout(modbus_context* ctx, uint32_t sec, uint32_t usec) {
    if (!checkContext(ctx)) {
        return -1;
    }
    return setTimeout(ctx->responseTimeout, sec, usec, false);
}

int modbus_get_byte_timeout(modbus_context* ctx, uint32_t* sec, uint32_t* usec) {
    if (!checkContext(ctx)) {
        return -1;
    }
    return getTimeout(ctx->byteTimeout, sec, usec);
}

int modbus_set_byte_timeout(modbus_context* ctx, uint32_t sec, uint32_t usec) {
    if (!checkContext(ctx)) {
        return -1;
    }
    return setTimeout(ctx->byteTimeout, sec, usec, true);
}

int modbus_get_indication_timeout(modbus_context* ctx, uint32_t* sec, uint32_t* usec) {
    if (!checkContext(ctx)) {
        return -1;
    }
    return getTimeout(ctx->indicationTimeout, sec, usec);
}

int modbus_set_indication_timeout(modbus_context* ctx, uint32_t sec, uint32_t usec) {
    if (!checkContext(ctx)) {
        return -1;
    }
    return setTimeout(ctx->indicationTimeout, sec, usec, true);
}

int modbus_get_header_length(modbus_context* ctx) {
    if (!checkContext(ctx)) {
        return -1;
    }
    return ctx->backend->headerLength;
}

int modbus_connect(modbus_context* ctx) {
    if (!checkContext(ctx)) {
        return -1;
    }
    return ctx->backend->connect(ctx);
}

void modbus_close(modbus_context* ctx) {
    if (ctx == nullptr) {
        return;
    }
    ctx->backend->close(ctx);
}

int modbus_flush(modbus_context* ctx) {
    if (!checkContext(ctx)) {
        return -1;
    }
    int rc = ctx->backend->flush(ctx);
    if (rc != -1 && ctx->debug) {
        std::printf("Bytes flushed (%d)\n", rc);
    }
    return rc;
}

int modbus_set_debug(modbus_context* ctx, int flag) {
    if (!checkContext(ctx)) {
        return -1;
    }
    ctx->debug = flag;
    return 0;
}

const char* modbus_strerror(int errnum) {
    const int index = errnum - MODBUS_ERRNO_BASE;
    if (index > 0 && index < int(sizeof(errorTexts) / sizeof(errorTexts[0])) &&
        errorTexts[index] != nullptr) {
        return errorTexts[index];
    }
    return std::strerror(errnum);
}

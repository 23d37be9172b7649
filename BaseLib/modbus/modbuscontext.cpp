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

bool checkContext(modbus_context* ctx) {
    if (ctx == nullptr) {
        errno = EINVAL;
        return false;
    }
    return true;
}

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
                return 2 * ((pdu[7] << 8) | pdu[8]);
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

void printBytes(const char* format, const uint8_t* bytes, int count) {
    for (int i = 0; i < count; ++i) {
        std::printf(format, bytes[i]);
    }
}

}  // namespace

namespace modbusinternal {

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

int receiveMsg(modbus_context* ctx, uint8_t* msg, MessageType type) {
    const Backend* backend = ctx->backend;
    if (ctx->debug) {
        std::printf(type == MessageType::Indication ? "Waiting for an indication...\n"
                                                    : "Waiting for a confirmation...\n");
    }

    enum class Step { Function, Meta, Data } step = Step::Function;
    int lengthToRead = backend->headerLength + 1;
    int msgLength = 0;

    int64_t deadline;
    if (type == MessageType::Indication) {
        deadline = ctx->indicationTimeout.isZero() ? -1 : nowMicros() + ctx->indicationTimeout.totalMicros();
    } else {
        deadline = nowMicros() + ctx->responseTimeout.totalMicros();
    }

    bool waitFirst = true;  // the first part is never there yet; later parts usually are
    while (lengthToRead != 0) {
        int rc = -1;
        if (!waitFirst) {
            rc = backend->recv(ctx, msg + msgLength, lengthToRead);
        }
        if (waitFirst || (rc == -1 && (errno == EAGAIN || errno == EWOULDBLOCK))) {
            if (backend->select(ctx, deadline) == -1) {
                errorPrint(ctx, "select");
                if (ctx->errorRecovery & MODBUS_ERROR_RECOVERY_LINK) {
                    const int saved = errno;
                    if (saved == ETIMEDOUT) {
                        sleepResponseTimeout(ctx);
                        backend->flush(ctx);
                    } else if (saved == EBADF) {
                        backend->close(ctx);
                        backend->connect(ctx);
                    }
                    errno = saved;
                }
                return -1;
            }
            rc = backend->recv(ctx, msg + msgLength, lengthToRead);
            waitFirst = false;
        }
        if (rc == 0) {
            errno = ECONNRESET;
            rc = -1;
        }
        if (rc == -1) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // Readable but nothing to take (spurious wake-up): wait again.
                waitFirst = true;
                continue;
            }
            errorPrint(ctx, "read");
            const int saved = errno;
            if ((ctx->errorRecovery & MODBUS_ERROR_RECOVERY_LINK) &&
                (saved == ECONNRESET || saved == ECONNREFUSED || saved == EBADF)) {
                backend->close(ctx);
                backend->connect(ctx);
            }
            errno = saved;
            return -1;
        }

        if (ctx->debug) {
            printBytes("<%.2X>", msg + msgLength, rc);
        }
        msgLength += rc;
        lengthToRead -= rc;

        if (lengthToRead == 0) {
            if (step == Step::Function) {
                lengthToRead = metaLength(msg[backend->headerLength], type);
                step = Step::Meta;
            }
            if (lengthToRead == 0 && step == Step::Meta) {
                lengthToRead = dataLength(msg + backend->headerLength, type);
                if (msgLength + lengthToRead > backend->maxAduLength) {
                    if (ctx->debug) {
                        std::fprintf(stderr, "msg_length = %d, length_to_read = %d, max_adu_length = %d\r\n",
                                     msgLength, lengthToRead, backend->maxAduLength);
                    }
                    errno = MODBUS_ERR_INVALID_DATA;
                    errorPrint(ctx, "too many data");
                    return -1;
                }
                step = Step::Data;
            }
        }
        if (lengthToRead > 0 && !ctx->byteTimeout.isZero()) {
            deadline = nowMicros() + ctx->byteTimeout.totalMicros();
        }
    }
    if (ctx->debug) {
        std::printf("\n");
    }
    return backend->checkIntegrity(ctx, msg, msgLength);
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

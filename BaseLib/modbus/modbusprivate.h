#pragma once

// Internals shared by the transport's sources; not part of the public interface.

#include <cerrno>
#include <cstdint>

#include "modbus/modbus.h"

namespace modbusinternal {

enum class MessageType { Indication, Confirmation };

struct Timeout {
    uint32_t sec;
    uint32_t usec;
    bool isZero() const { return sec == 0 && usec == 0; }
    int64_t totalMicros() const { return int64_t(sec) * 1000000 + usec; }
    int64_t sleepMillis() const { return int64_t(sec) * 1000 + usec / 1000; }
};

// One constant table per endpoint kind; the two differ only in the connect operation.
struct Backend {
    int type;
    int headerLength;
    int checksumLength;
    int maxAduLength;
    int (*setSlave)(modbus_context* ctx, int slave);
    int (*buildRequestBasis)(modbus_context* ctx, int function, int addr, int nb, uint8_t* req);
    int (*buildResponseBasis)(const uint8_t* req, int function, uint8_t* rsp);
    int (*prepareResponseTid)(const uint8_t* req);
    int (*sendMsgPre)(uint8_t* req, int reqLength);
    int (*send)(modbus_context* ctx, const uint8_t* req, int reqLength);
    int (*receive)(modbus_context* ctx, uint8_t* req);
    int (*recv)(modbus_context* ctx, uint8_t* rsp, int rspLength);
    // Waits for bytes and takes them in one call where the socket allows it; -1 with EAGAIN
    // when it cannot (the caller then waits with select and takes them with recv).
    int (*recvWait)(modbus_context* ctx, uint8_t* rsp, int rspLength, int64_t deadlineMicros);
    int (*checkIntegrity)(modbus_context* ctx, uint8_t* msg, int msgLength);
    int (*preCheckConfirmation)(modbus_context* ctx, const uint8_t* req, const uint8_t* rsp, int rspLength);
    int (*connect)(modbus_context* ctx);
    void (*close)(modbus_context* ctx);
    int (*flush)(modbus_context* ctx);
    int (*select)(modbus_context* ctx, int64_t deadlineMicros);
    void (*free)(modbus_context* ctx);
};

constexpr int TcpBackendType = 1;
constexpr int TcpIpMaxLength = 15;
constexpr int TcpNodeMaxLength = 1024;
constexpr int TcpServiceMaxLength = 31;

struct TcpEndpointBase {
    uint16_t transactionId = 0;
};

struct TcpEndpoint : TcpEndpointBase {
    int port = 0;
    char ip[TcpIpMaxLength + 1] = {};
};

struct TcpPiEndpoint : TcpEndpointBase {
    char node[TcpNodeMaxLength + 1] = {};
    char service[TcpServiceMaxLength + 1] = {};
};

// The transaction ids of the last requests are kept, so that a frame answering one of them (a late
// reply to a failed request, a duplicate of an answered one) is skipped instead of failing the next
// exchange.
constexpr int RecentTidCount = 16;

// Bytes taken from the socket but not yet framed: one read takes what the socket holds.
constexpr int RxBufferSize = 2 * MODBUS_MAX_ADU_LENGTH;

// receiveMsg's result for a frame whose MBAP length disagrees with its framing: it was consumed by
// its MBAP length, so the stream is in step again (errno is MODBUS_ERR_INVALID_DATA).
constexpr int FrameRefused = -2;

extern const Backend tcpBackend;
extern const Backend tcpPiBackend;

// Monotonic time in microseconds; -1 as a deadline means no limit.
int64_t nowMicros();

void errorPrint(modbus_context* ctx, const char* context);
void sleepResponseTimeout(modbus_context* ctx);
int sendMsg(modbus_context* ctx, uint8_t* msg, int msgLength);
// One message into msg. deadline (nowMicros, -1 = none) bounds the first wait and, for a
// confirmation, every wait; the byte timeout bounds the waits once part of the message is in hand.
int receiveMsg(modbus_context* ctx, uint8_t* msg, MessageType type, int64_t deadline);
// The deadline of a receive that starts now: the response timeout, or the indication timeout.
int64_t receiveDeadline(modbus_context* ctx, MessageType type);
// Forgets bytes taken but not framed (a new or closed connection, a flush).
void dropReceived(modbus_context* ctx);
// Whether a request's byte count disagrees with its own quantity (codes 15, 16, 23, 31 and 33);
// pdu starts at the function code and holds at least its fixed fields.
bool countsDisagree(const uint8_t* pdu);

// Every entry point refuses a null context with EINVAL.
inline bool checkContext(modbus_context* ctx) {
    if (ctx == nullptr) {
        errno = EINVAL;
        return false;
    }
    return true;
}

// A 16-bit field of a frame, high byte first.
inline int word(const uint8_t* p) {
    return (p[0] << 8) | p[1];
}

}  // namespace modbusinternal

struct modbus_context {
    int slave = -1;
    int socket = -1;
    int debug = 0;
    uint8_t errorRecovery = 0;
    uint8_t reconnectMax = 0;
    modbusinternal::Timeout responseTimeout{0, 500000};
    modbusinternal::Timeout byteTimeout{0, 500000};
    modbusinternal::Timeout indicationTimeout{0, 0};
    const modbusinternal::Backend* backend = nullptr;
    modbusinternal::TcpEndpointBase* backendData = nullptr;

    // Late-reply guard of the client side.
    bool streamDirty = false;  // an exchange failed after its request left: flush before the next one
    uint16_t recentTids[modbusinternal::RecentTidCount] = {};
    int recentCount = 0;
    int recentNext = 0;

    // A socket this context connected is blocking, with a receive timeout of socketWaitMs: a
    // wait for a reply is then the receive itself. Other sockets are waited on with select.
    bool blockingSocket = false;
    int64_t socketWaitMs = -1;

    uint8_t rx[modbusinternal::RxBufferSize];
    int rxStart = 0;
    int rxEnd = 0;
};

#pragma once

// Internals shared by the transport's sources; not part of the public interface.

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

// Requests that failed after they were sent may still be answered later; their transaction ids are
// kept so that such a late reply is recognised and dropped instead of failing the next exchange.
constexpr int StaleTidCount = 16;

extern const Backend tcpBackend;
extern const Backend tcpPiBackend;

// Monotonic time in microseconds; -1 as a deadline means no limit.
int64_t nowMicros();

void errorPrint(modbus_context* ctx, const char* context);
void sleepResponseTimeout(modbus_context* ctx);
int sendMsg(modbus_context* ctx, uint8_t* msg, int msgLength);
int receiveMsg(modbus_context* ctx, uint8_t* msg, MessageType type);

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
    uint16_t staleTids[modbusinternal::StaleTidCount] = {};
    int staleCount = 0;
    int staleNext = 0;
};

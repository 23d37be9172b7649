#pragma once

#include <memory>

#include "modbus/modbus.h"
#include "scriptedpeer.h"

struct ContextCloser {
    void operator()(modbus_context* ctx) const {
        modbus_close(ctx);
        modbus_free(ctx);
    }
};
using ContextPtr = std::unique_ptr<modbus_context, ContextCloser>;

// A client context on 127.0.0.1:port with short timeouts, connected.
inline ContextPtr connectedClient(int port, uint32_t responseUsec = 500000) {
    ContextPtr ctx(modbus_new_tcp("127.0.0.1", port));
    if (ctx) {
        modbus_set_response_timeout(ctx.get(), responseUsec / 1000000, responseUsec % 1000000);
        if (modbus_connect(ctx.get()) != 0) {
            ctx.reset();
        }
    }
    return ctx;
}

// Bytes of a frame after its transaction identifier.
inline Bytes afterTid(const Bytes& frame) {
    return Bytes(frame.begin() + 2, frame.end());
}

#pragma once

#include <poll.h>

#include <chrono>
#include <memory>
#include <thread>

#include "modbus/modbus.h"
#include "scriptedpeer.h"
#include "tests/support/waituntil.h"

struct ContextCloser {
    void operator()(modbus_context* ctx) const {
        modbus_close(ctx);
        modbus_free(ctx);
    }
};
using ContextPtr = std::unique_ptr<modbus_context, ContextCloser>;

struct MappingDeleter {
    void operator()(modbus_mapping* m) const { modbus_mapping_free(m); }
};
using MappingPtr = std::unique_ptr<modbus_mapping, MappingDeleter>;

// A client context on 127.0.0.1:port, connected. The default response timeout is far above what
// a peer thread needs on a loaded machine; a test of the timeout itself gives its own.
inline ContextPtr connectedClient(int port, uint32_t responseUsec = 5000000) {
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

// Waits until bytes are waiting on fd, at most the deadline.
inline bool waitReadable(int fd, std::chrono::milliseconds deadline = testsupport::kDeadline) {
    pollfd pfd{fd, POLLIN, 0};
    return ::poll(&pfd, 1, int(deadline.count())) == 1;
}

// Waits until a condition holds, to the tests' one deadline.
using testsupport::waitUntil;

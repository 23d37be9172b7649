// The TCP endpoints: MBAP framing, sockets, connect with a timeout, listen and accept.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "modbusprivate.h"

using namespace modbusinternal;

namespace {

// Carries Modbus frames over TCP sockets, for clients and servers. modbus_new_tcp and
// modbus_new_tcp_pi create a context and attach one of two function tables, which differ only in
// how they connect and how they free the endpoint. A client then connects; a server listens, gets
// a descriptor it keeps itself, and accepts a connection into the context. From then on, sending,
// receiving and waiting all work on ctx->socket, with blockingSocket and socketWaitMs recording
// how that socket is set up.
TcpEndpoint* tcpEndpoint(modbus_context* ctx) {
    return static_cast<TcpEndpoint*>(ctx->backendData);
}
// The cast is right only for contexts that use tcpPiBackend. Both tables have the same backend
// type, so the type field cannot tell the two endpoint records apart.
TcpPiEndpoint* tcpPiEndpoint(modbus_context* ctx) {
    return static_cast<TcpPiEndpoint*>(ctx->backendData);
}

int tcpSetSlave(modbus_context* ctx, int slave) {
    // 0 broadcasts on a serial line only; over TCP the unit identifier routes through gateways.
    if ((slave >= 0 && slave <= 247) || slave == MODBUS_TCP_SLAVE) {
        ctx->slave = slave;
        return 0;
    }
    errno = EINVAL;
    return -1;
}

// Counts up and goes from 65535 back to 0. As newTcpContext starts at 0, the first request carries
// 1. tcpPreCheckConfirmation uses the number to match an answer to its request.
uint16_t nextTransactionId(modbus_context* ctx) {
    uint16_t& tid = ctx->backendData->transactionId;
    tid = tid < 65535 ? uint16_t(tid + 1) : 0;
    return tid;
}

// The 12-byte header of the standard codes; the maker's codes widen the address in modbusclient.cpp.
int tcpBuildRequestBasis(modbus_context* ctx, int function, int addr, int nb, uint8_t* req) {
    uint16_t tid = nextTransactionId(ctx);
    req[0] = uint8_t(tid >> 8);
    req[1] = uint8_t(tid & 0xFF);
    // Bytes 2 and 3 are the protocol identifier, which is 0 for Modbus; answers are held to the
    // same value in tcpPreCheckConfirmation.
    req[2] = 0;
    req[3] = 0;
    req[4] = 0;  // length, written by sendMsgPre
    req[5] = 0;
    req[6] = uint8_t(ctx->slave);
    req[7] = uint8_t(function);
    req[8] = uint8_t(addr >> 8);
    req[9] = uint8_t(addr & 0xFF);
    req[10] = uint8_t(nb >> 8);
    req[11] = uint8_t(nb & 0xFF);
    return 12;
}

// Transaction and unit identifiers come from the request, not from the context, so the client can
// match the answer. The 8 returned includes the function code, so data is appended straight after
// it.
int tcpBuildResponseBasis(const uint8_t* req, int function, uint8_t* rsp) {
    rsp[0] = req[0];
    rsp[1] = req[1];
    rsp[2] = 0;
    rsp[3] = 0;
    rsp[4] = 0;
    rsp[5] = 0;
    rsp[6] = req[6];
    rsp[7] = uint8_t(function);
    return 8;
}

int tcpPrepareResponseTid(const uint8_t* req) {
    return word(req);
}

// The length field leaves out the first 6 bytes, up to and including itself: a 12-byte request
// announces 6. It therefore has to be written once the message is complete.
int tcpSendMsgPre(uint8_t* req, int reqLength) {
    int length = reqLength - 6;
    req[4] = uint8_t(length >> 8);
    req[5] = uint8_t(length & 0xFF);
    return reqLength;
}

// When the socket's send buffer is full this fails with EAGAIN instead of waiting, and it may
// return fewer bytes than asked for.
int tcpSend(modbus_context* ctx, const uint8_t* req, int reqLength) {
    // MSG_NOSIGNAL: a peer that reset the connection must not raise SIGPIPE in the process.
    // MSG_DONTWAIT: a connected socket is blocking for its receives, never for a send.
    return int(::send(ctx->socket, req, size_t(reqLength), MSG_NOSIGNAL | MSG_DONTWAIT));
}

int tcpReceive(modbus_context* ctx, uint8_t* req) {
    const int rc =
        receiveMsg(ctx, req, MessageType::Indication, receiveDeadline(ctx, MessageType::Indication));
    // A request whose length field disagrees with its function code is refused unanswered; the
    // bytes after it are the next request.
    return rc == FrameRefused ? 0 : rc;
}

int tcpRecv(modbus_context* ctx, uint8_t* rsp, int rspLength) {
    // Never blocks, also on a socket handed in by modbus_set_socket: waiting is select's job.
    return int(::recv(ctx->socket, rsp, size_t(rspLength), MSG_DONTWAIT));
}

// Waits inside recv itself, using the socket's receive timeout, in place of a poll followed by a
// recv. Whenever that is not possible it fails with EAGAIN, the same result as finding no data. A
// negative deadline means no limit.
int tcpRecvWait(modbus_context* ctx, uint8_t* rsp, int rspLength, int64_t deadline) {
    const int64_t left = deadline < 0 ? -1 : deadline - nowMicros();
    // Less than a millisecond left would round down to 0, and a receive timeout of 0 means waiting
    // for ever, so that case is turned away here.
    if (!ctx->blockingSocket || (deadline >= 0 && left < 1000)) {
        errno = EAGAIN;
        return -1;
    }
    // Whole milliseconds, never past the deadline; the socket keeps the value, so a run of
    // requests with one timeout sets it once. A receive that ends early is finished by select.
    const int64_t ms = left < 0 ? 0 : left / 1000;
    // Keeps the socket's present timeout if it is equal or at most 2 ms shorter: with 499 set and
    // 500 wanted nothing is done, with 499 set and 498 wanted it is changed, since a longer wait
    // would pass the deadline. Zero is left out of the tolerance because it means no limit.
    if (ms != ctx->socketWaitMs &&
        !(ms > 0 && ctx->socketWaitMs > 0 && ctx->socketWaitMs < ms && ms - ctx->socketWaitMs <= 2)) {
        // Splits milliseconds into seconds and microseconds: 1500 becomes 1 s and 500000 us.
        timeval tv{time_t(ms / 1000), suseconds_t((ms % 1000) * 1000)};
        if (::setsockopt(ctx->socket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv)) == -1) {
            errno = EAGAIN;
            return -1;
        }
        // Recorded only after setsockopt succeeded, so that it agrees with what the socket really
        // holds.
        ctx->socketWaitMs = ms;
    }
    return int(::recv(ctx->socket, rsp, size_t(rspLength), 0));
}

// TCP already protects the bytes with its own checksum and the frame has none, so the length is
// passed back unchanged.
int tcpCheckIntegrity(modbus_context*, uint8_t*, int msgLength) {
    return msgLength;
}

// Compares the header of an answer with that of its request. A different transaction identifier
// means the answer belongs to another request, for example one that had timed out.
int tcpPreCheckConfirmation(modbus_context* ctx, const uint8_t* req, const uint8_t* rsp, int) {
    if (req[0] != rsp[0] || req[1] != rsp[1]) {
        if (ctx->debug) {
            std::fprintf(stderr, "Invalid transaction ID received 0x%X (not 0x%X)\n", (rsp[0] << 8) + rsp[1],
                         (req[0] << 8) + req[1]);
        }
        errno = MODBUS_ERR_INVALID_DATA;
        return -1;
    }
    if (rsp[2] != 0 || rsp[3] != 0) {
        if (ctx->debug) {
            std::fprintf(stderr, "Invalid protocol ID received 0x%X (not 0x0)\n", (rsp[2] << 8) + rsp[3]);
        }
        errno = MODBUS_ERR_INVALID_DATA;
        return -1;
    }
    return 0;
}

// TCP_NODELAY sends small frames at once, without waiting for more data to join them. Non-blocking
// mode is what lets connectWithTimeout limit its wait. On failure the descriptor stays open and
// the caller closes it.
int setNoDelayNonBlocking(int fd) {
    int on = 1;
    if (::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)) == -1) {
        return -1;
    }
    // The present flags are read first so that adding O_NONBLOCK leaves the others as they are.
    int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == -1) {
        return -1;
    }
    return 0;
}

// Connects fd; an attempt in progress is waited for at most the response timeout.
int connectWithTimeout(modbus_context* ctx, int fd, const sockaddr* addr, socklen_t addrLength) {
    int rc = ::connect(fd, addr, addrLength);
    if (rc == 0) {
        return 0;
    }
    // After EINTR the connection attempt goes on in the background, just as after EINPROGRESS, so
    // it is waited for and connect is not called again.
    if (errno != EINPROGRESS && errno != EINTR) {
        return -1;
    }
    // A fixed end time, from which the time left is worked out in each round; a series of signals
    // cannot stretch the wait.
    const int64_t deadline = nowMicros() + ctx->responseTimeout.totalMicros();
    pollfd pfd{fd, POLLOUT, 0};
    for (;;) {
        int64_t left = deadline - nowMicros();
        if (left < 0) {
            left = 0;
        }
        // Splits microseconds into seconds and nanoseconds: 2500000 becomes 2 s and 500000000 ns.
        timespec ts{time_t(left / 1000000), long((left % 1000000) * 1000)};
        rc = ::ppoll(&pfd, 1, &ts, nullptr);
        if (rc == -1 && errno == EINTR) {
            continue;
        }
        break;
    }
    if (rc <= 0) {
        if (rc == 0) {
            // ppoll leaves errno alone when the time runs out, so it is set here.
            errno = ETIMEDOUT;
        }
        return -1;
    }
    int pending = 0;
    socklen_t length = sizeof(pending);
    // The socket becomes writable when the attempt ends, whether it worked or not; SO_ERROR holds
    // the outcome. Any failure found here is reported as ECONNREFUSED.
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &length) == -1 || pending != 0) {
        errno = ECONNREFUSED;
        return -1;
    }
    return 0;
}

// A new connection carries no reply of the old one.
void forgetStaleReplies(modbus_context* ctx) {
    ctx->streamDirty = false;
    ctx->recentCount = 0;
    dropReceived(ctx);
}

// After the connect (which needs the descriptor non-blocking for its timeout) receives may block:
// every other call passes MSG_DONTWAIT.
void makeBlocking(modbus_context* ctx) {
    // No computed wait is ever -1, so the first tcpRecvWait on a new socket is sure to set the
    // timeout.
    ctx->socketWaitMs = -1;
    const int flags = ::fcntl(ctx->socket, F_GETFL, 0);
    // If the mode cannot be changed, the flag stays false and tcpRecvWait declines with EAGAIN,
    // leaving the waiting to tcpSelect.
    ctx->blockingSocket = flags != -1 && ::fcntl(ctx->socket, F_SETFL, flags & ~O_NONBLOCK) != -1;
}

// Keeps errno across the close, so the caller still sees why the earlier step failed.
void closeSocket(int fd) {
    int saved = errno;
    ::close(fd);
    errno = saved;
}

// Opens an IPv4 connection to a numeric address. The descriptor is stored in the context only once
// the connection stands, so after a failure the context is simply unconnected.
int tcpConnect(modbus_context* ctx) {
    TcpEndpoint* ep = tcpEndpoint(ctx);
    if (ctx->socket != -1) {
        // A second connect replaces the connection instead of leaking its descriptor.
        ctx->backend->close(ctx);
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd == -1) {
        return -1;
    }
    if (setNoDelayNonBlocking(fd) == -1) {
        closeSocket(fd);
        return -1;
    }
    if (ctx->debug) {
        std::printf("Connecting to %s:%d\n", ep->ip, ep->port);
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(ep->port));
    // inet_aton reads numeric addresses only; host names need the context of modbus_new_tcp_pi.
    if (::inet_aton(ep->ip, &addr.sin_addr) == 0) {
        closeSocket(fd);
        // Set after closing, because inet_aton does not set errno.
        errno = EINVAL;
        return -1;
    }
    if (connectWithTimeout(ctx, fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == -1) {
        closeSocket(fd);
        return -1;
    }
    ctx->socket = fd;
    // Runs before any receive on the new socket, so bytes buffered from the old connection cannot
    // be taken for an answer.
    forgetStaleReplies(ctx);
    makeBlocking(ctx);
    return 0;
}

// Resolves the node and service names and tries the addresses in the order returned until one
// connects. Each attempt has the full response timeout, so several unreachable addresses add up.
int tcpPiConnect(modbus_context* ctx) {
    TcpPiEndpoint* ep = tcpPiEndpoint(ctx);
    if (ctx->socket != -1) {
        ctx->backend->close(ctx);
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_ADDRCONFIG;
    addrinfo* results = nullptr;
    int rc = ::getaddrinfo(ep->node[0] ? ep->node : nullptr, ep->service, &hints, &results);
    if (rc != 0) {
        if (ctx->debug) {
            std::fprintf(stderr, "Error returned by getaddrinfo: %s\n", ::gai_strerror(rc));
        }
        // getaddrinfo reports through its own return codes, so errno is given a fixed value for
        // the caller.
        errno = ECONNREFUSED;
        return -1;
    }
    int fd = -1;
    for (addrinfo* ai = results; ai != nullptr; ai = ai->ai_next) {
        fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC, ai->ai_protocol);
        if (fd == -1) {
            continue;
        }
        // Every family gets the same treatment so that the timeouts hold for IPv6 too.
        if (setNoDelayNonBlocking(fd) == -1) {
            closeSocket(fd);
            // Back to -1 after each failure, because the test after the loop takes any other value
            // for a connected socket.
            fd = -1;
            continue;
        }
        if (ctx->debug) {
            std::printf("Connecting to [%s]:%s\n", ep->node, ep->service);
        }
        if (connectWithTimeout(ctx, fd, ai->ai_addr, ai->ai_addrlen) == -1) {
            closeSocket(fd);
            fd = -1;
            continue;
        }
        break;
    }
    ::freeaddrinfo(results);
    if (fd == -1) {
        return -1;
    }
    ctx->socket = fd;
    forgetStaleReplies(ctx);
    makeBlocking(ctx);
    return 0;
}

// May be called again on a closed context: the socket is then -1 and only the buffer is emptied.
// errno is preserved, so closing after an error does not hide its cause.
void tcpClose(modbus_context* ctx) {
    dropReceived(ctx);
    ctx->blockingSocket = false;
    if (ctx->socket != -1) {
        int saved = errno;
        ::shutdown(ctx->socket, SHUT_RDWR);
        ::close(ctx->socket);
        ctx->socket = -1;
        errno = saved;
    }
}

// Discards whatever has arrived and returns the number of bytes dropped, without waiting for more.
int tcpFlush(modbus_context* ctx) {
    // Bytes already read into the context count too, so they are added up before dropReceived
    // clears them.
    int total = ctx->rxEnd - ctx->rxStart;
    dropReceived(ctx);
    uint8_t devnull[MODBUS_MAX_ADU_LENGTH];
    for (;;) {
        pollfd pfd{ctx->socket, POLLIN, 0};
        int rc = ::poll(&pfd, 1, 0);
        if (rc == -1) {
            if (errno == EINTR) {
                continue;
            }
            return -1;
        }
        if (rc == 0 || !(pfd.revents & POLLIN)) {
            break;
        }
        ssize_t n = ::recv(ctx->socket, devnull, sizeof(devnull), MSG_DONTWAIT);
        if (n == -1) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                break;
            }
            return -1;
        }
        total += int(n);
        // A read that does not fill the buffer has emptied the socket. This also ends the loop
        // when the peer has closed and recv returns 0.
        if (n < ssize_t(sizeof(devnull))) {
            break;
        }
    }
    return total;
}

// Waits until the socket is readable or the deadline (microseconds of nowMicros, -1 = none) passes.
int tcpSelect(modbus_context* ctx, int64_t deadline) {
    if (ctx->socket < 0) {
        // poll skips a negative descriptor: without this a closed context would wait forever.
        errno = EBADF;
        return -1;
    }
    pollfd pfd{ctx->socket, POLLIN, 0};
    for (;;) {
        int rc;
        if (deadline < 0) {
            rc = ::ppoll(&pfd, 1, nullptr, nullptr);
        } else {
            // Worked out afresh after each signal, so interruptions do not lengthen the wait. A
            // deadline already past becomes 0, which still checks the socket once.
            int64_t left = deadline - nowMicros();
            if (left < 0) {
                left = 0;
            }
            timespec ts{time_t(left / 1000000), long((left % 1000000) * 1000)};
            rc = ::ppoll(&pfd, 1, &ts, nullptr);
        }
        if (rc == -1) {
            if (errno == EINTR) {
                if (ctx->debug) {
                    std::fprintf(stderr, "A non blocked signal was caught\n");
                }
                continue;
            }
            return -1;
        }
        if (rc == 0) {
            errno = ETIMEDOUT;
            return -1;
        }
        // An invalid descriptor makes ppoll return as if something were ready; without this test
        // the caller would go on to read from it. A hang-up or socket error does count as ready,
        // so the following recv reports it.
        if (pfd.revents & POLLNVAL) {
            errno = EBADF;
            return -1;
        }
        return rc;
    }
}

// The record is deleted through its own endpoint type, and the pointer is cleared so that it
// cannot be used afterwards.
void tcpFree(modbus_context* ctx) {
    delete tcpEndpoint(ctx);
    ctx->backendData = nullptr;
}

void tcpPiFree(modbus_context* ctx) {
    delete tcpPiEndpoint(ctx);
    ctx->backendData = nullptr;
}

}  // namespace

namespace modbusinternal {

// Filled by position, so the order must follow the fields of Backend. Two neighbouring functions
// with the same signature could be swapped without a compile error.
const Backend tcpBackend = {TcpBackendType,
                            MODBUS_TCP_HEADER_LENGTH,
                            0,
                            MODBUS_MAX_ADU_LENGTH,
                            tcpSetSlave,
                            tcpBuildRequestBasis,
                            tcpBuildResponseBasis,
                            tcpPrepareResponseTid,
                            tcpSendMsgPre,
                            tcpSend,
                            tcpReceive,
                            tcpRecv,
                            tcpRecvWait,
                            tcpCheckIntegrity,
                            tcpPreCheckConfirmation,
                            tcpConnect,
                            tcpClose,
                            tcpFlush,
                            tcpSelect,
                            tcpFree};

// Differs from tcpBackend in the connect and free entries only. The listen functions tell the two
// apart by the address of the table.
const Backend tcpPiBackend = {TcpBackendType,
                              MODBUS_TCP_HEADER_LENGTH,
                              0,
                              MODBUS_MAX_ADU_LENGTH,
                              tcpSetSlave,
                              tcpBuildRequestBasis,
                              tcpBuildResponseBasis,
                              tcpPrepareResponseTid,
                              tcpSendMsgPre,
                              tcpSend,
                              tcpReceive,
                              tcpRecv,
                              tcpRecvWait,
                              tcpCheckIntegrity,
                              tcpPreCheckConfirmation,
                              tcpPiConnect,
                              tcpClose,
                              tcpFlush,
                              tcpSelect,
                              tcpPiFree};

}  // namespace modbusinternal

namespace {

// A TCP context with its endpoint record; null with ENOMEM when either cannot be had.
template <typename Endpoint>
modbus_context* newTcpContext(const modbusinternal::Backend* backend, Endpoint*& ep) {
    // The nothrow form yields null, so that running out of memory reaches the C-style caller as
    // ENOMEM and not as an exception.
    auto* ctx = new (std::nothrow) modbus_context;
    if (ctx == nullptr) {
        errno = ENOMEM;
        return nullptr;
    }
    ctx->slave = MODBUS_TCP_SLAVE;
    ctx->backend = backend;
    ep = new (std::nothrow) Endpoint;
    if (ep == nullptr) {
        // No endpoint is attached yet, so the context is deleted directly and not through
        // modbus_free.
        delete ctx;
        errno = ENOMEM;
        return nullptr;
    }
    // Attached before any text is copied, because copyEndpointText releases context and endpoint
    // together if the text is refused.
    ctx->backendData = ep;
    ep->transactionId = 0;
    return ctx;
}

// Copies an endpoint text into its field; an empty or too long text frees the context and fails.
bool copyEndpointText(modbus_context* ctx, char* field, const char* text, size_t maxLength,
                      const char* what) {
    // A null text counts as empty. Text above maxLength is refused and never shortened.
    const size_t length = text == nullptr ? 0 : std::strlen(text);
    const char* problem = length == 0 ? "is empty" : length > maxLength ? "has been truncated" : nullptr;
    if (problem != nullptr) {
        std::fprintf(stderr, "The %s string %s\n", what, problem);
        // The context is gone after this, so a caller that gets false must return without touching
        // it. errno is set afterwards so that freeing cannot change it.
        modbus_free(ctx);
        errno = EINVAL;
        return false;
    }
    // Copies the terminating zero too, so the field must have room for maxLength + 1 characters.
    std::memcpy(field, text, length + 1);
    return true;
}

}  // namespace

modbus_context* modbus_new_tcp(const char* ip, int port) {
    TcpEndpoint* ep = nullptr;
    modbus_context* ctx = newTcpContext(&tcpBackend, ep);
    if (ctx == nullptr) {
        return nullptr;
    }
    if (ip == nullptr) {
        // The text "0" stands for no particular address; modbus_tcp_listen turns it into all local
        // interfaces.
        std::strcpy(ep->ip, "0");
    } else if (!copyEndpointText(ctx, ep->ip, ip, size_t(TcpIpMaxLength), "IP")) {
        return nullptr;
    }
    ep->port = port;
    return ctx;
}

// The node may be null, but a service is required. Names are not resolved here, so a wrong one
// shows up only on connect or listen.
modbus_context* modbus_new_tcp_pi(const char* node, const char* service) {
    TcpPiEndpoint* ep = nullptr;
    modbus_context* ctx = newTcpContext(&tcpPiBackend, ep);
    if (ctx == nullptr) {
        return nullptr;
    }
    if (node != nullptr && !copyEndpointText(ctx, ep->node, node, size_t(TcpNodeMaxLength), "node")) {
        return nullptr;
    }
    if (!copyEndpointText(ctx, ep->service, service, size_t(TcpServiceMaxLength), "service")) {
        return nullptr;
    }
    return ctx;
}

// Returns a listening descriptor that belongs to the caller; the context does not store it. It is
// meant to be passed to modbus_tcp_accept, and the caller closes it.
int modbus_tcp_listen(modbus_context* ctx, int backlog) {
    if (ctx == nullptr) {
        errno = EINVAL;
        return -1;
    }
    // The table address is compared because tcpEndpoint would misread the record of a context made
    // by modbus_new_tcp_pi.
    if (ctx->backend != &tcpBackend) {
        errno = EINVAL;
        return -1;
    }
    TcpEndpoint* ep = tcpEndpoint(ctx);
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd == -1) {
        return -1;
    }
    int on = 1;
    // Lets a restarted server bind its port while connections of the previous run are still in
    // TIME_WAIT.
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) == -1) {
        closeSocket(fd);
        return -1;
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(ep->port));
    if (std::strcmp(ep->ip, "0") == 0) {
        addr.sin_addr.s_addr = htonl(INADDR_ANY);
    } else if (::inet_aton(ep->ip, &addr.sin_addr) == 0) {
        closeSocket(fd);
        errno = EINVAL;
        return -1;
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == -1 || ::listen(fd, backlog) == -1) {
        closeSocket(fd);
        return -1;
    }
    return fd;
}

// Listens on the first resolved address on which all steps succeed, and only on that one. As with
// modbus_tcp_listen, the descriptor belongs to the caller.
int modbus_tcp_pi_listen(modbus_context* ctx, int backlog) {
    if (ctx == nullptr) {
        errno = EINVAL;
        return -1;
    }
    if (ctx->backend != &tcpPiBackend) {
        errno = EINVAL;
        return -1;
    }
    TcpPiEndpoint* ep = tcpPiEndpoint(ctx);
    const char* node = ep->node[0] ? ep->node : nullptr;
    const char* service = ep->service[0] ? ep->service : "502";
    addrinfo hints{};
    // With AI_PASSIVE a null node resolves to the wildcard address, so the server accepts on every
    // interface.
    hints.ai_flags = AI_PASSIVE | AI_ADDRCONFIG;
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    int rc = ::getaddrinfo(node, service, &hints, &results);
    if (rc != 0) {
        if (ctx->debug) {
            std::fprintf(stderr, "Error returned by getaddrinfo: %s\n", ::gai_strerror(rc));
        }
        errno = ECONNREFUSED;
        return -1;
    }
    // Printing may change errno, so it is restored for the caller.
    auto report = [ctx](const char* what) {
        if (ctx->debug) {
            int saved = errno;
            std::fprintf(stderr, "%s: %s\n", what, std::strerror(saved));
            errno = saved;
        }
    };
    int fd = -1;
    for (addrinfo* ai = results; ai != nullptr; ai = ai->ai_next) {
        // Kept apart from fd, which stays -1 until a socket is bound and listening; that is also
        // the result when no address works.
        int s = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC, ai->ai_protocol);
        if (s == -1) {
            report("socket");
            continue;
        }
        int on = 1;
        if (::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) == -1) {
            report("setsockopt");
            closeSocket(s);
            continue;
        }
        if (::bind(s, ai->ai_addr, ai->ai_addrlen) == -1) {
            report("bind");
            closeSocket(s);
            continue;
        }
        if (::listen(s, backlog) == -1) {
            report("listen");
            closeSocket(s);
            continue;
        }
        fd = s;
        break;
    }
    ::freeaddrinfo(results);
    return fd;
}

namespace {

// Accepts one connection and makes it the context's socket. The socket held before is not closed,
// so a server that handles several clients keeps the returned descriptors and closes them itself.
int acceptInto(modbus_context* ctx, int* listenSocket, bool byName) {
    if (ctx == nullptr || listenSocket == nullptr) {
        errno = EINVAL;
        return -1;
    }
    // Large enough for an address of either family, as the listener may be IPv4 or IPv6.
    sockaddr_storage addr{};
    socklen_t length = sizeof(addr);
    int fd;
    do {
        fd = ::accept4(*listenSocket, reinterpret_cast<sockaddr*>(&addr), &length, SOCK_CLOEXEC);
    } while (fd == -1 && errno == EINTR);
    if (fd == -1) {
        return -1;
    }
    // Served connections get the client's treatment: replies leave at once and never block the server.
    if (setNoDelayNonBlocking(fd) == -1) {
        closeSocket(fd);
        return -1;
    }
    ctx->socket = fd;
    forgetStaleReplies(ctx);
    // The accepted socket stays non-blocking, unlike a client's, so tcpRecvWait declines and
    // waiting is left to tcpSelect.
    ctx->blockingSocket = false;
    if (ctx->debug) {
        if (byName) {
            std::printf("The client connection is accepted.\n");
        } else {
            // The question mark is what gets printed for a peer that is not IPv4.
            char text[INET6_ADDRSTRLEN] = "?";
            if (addr.ss_family == AF_INET) {
                ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&addr)->sin_addr, text, sizeof(text));
            }
            std::printf("The client connection from %s is accepted\n", text);
        }
    }
    return fd;
}

}  // namespace

int modbus_tcp_accept(modbus_context* ctx, int* listenSocket) {
    return acceptInto(ctx, listenSocket, false);
}

// Differs from modbus_tcp_accept only in the debug text, which leaves out the peer's address.
int modbus_tcp_pi_accept(modbus_context* ctx, int* listenSocket) {
    return acceptInto(ctx, listenSocket, true);
}

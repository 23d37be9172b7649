/*
 * Runs a Modbus TCP listener that gives each accepted connection its own thread and can spoil
 * replies on demand. start() opens the socket and a wake pipe, then acceptLoop() passes each
 * accepted socket to serve(), which receives a request, consults the fault switches, lets the
 * responder answer into a socket pair and forwards the captured bytes. mutex_ guards the stop
 * flag, the live descriptors and the client list that these threads share. stop() raises the flag,
 * shuts the sockets down and joins the accept thread before the client threads; after that start()
 * may be called again.
 */
#include "sim/simserver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "modbus/modbus.h"
#include "robotlink/linklayout.h"

namespace sim {

namespace {
// Many clients may connect at once (an SDK program's threads, test runs): none is refused.
constexpr int kBacklog = 128;
constexpr int kSendWaitMs = 2000;  // a client that reads nothing for this long is dropped

// Gives "address:port" for the log, or "?" when the lookup fails or the peer is not IPv4.
std::string peerName(int fd) {
    sockaddr_in addr{};
    socklen_t length = sizeof addr;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0 || addr.sin_family != AF_INET) {
        return "?";
    }
    char text[INET_ADDRSTRLEN] = "?";
    ::inet_ntop(AF_INET, &addr.sin_addr, text, sizeof text);
    return std::string(text) + ":" + std::to_string(ntohs(addr.sin_port));
}

// What a request does to the command mailbox (register 0 of area 128, codes 30 to 33).
enum class MailboxWrite { None, Packet, ReadyWord };

// The shortest write that counts has 17 bytes: function at 7, address at 8 to 11, quantity at 12
// and 13, byte count at 14 and one register at 15 and 16. The length check thus also keeps the
// reads below inside the request.
MailboxWrite mailboxWrite(const uint8_t* request, int length) {
    // MBAP header, function, 32-bit address, quantity, byte count, values.
    if (length < 17 || request[7] != MODBUS_FC_WRITE_REGISTERS_EXT) {
        return MailboxWrite::None;
    }
    const uint32_t address = (uint32_t{request[8]} << 24) | (uint32_t{request[9]} << 16) |
                             (uint32_t{request[10]} << 8) | request[11];
    // The top byte is the area and the lower 24 bits are the register, so the bytes 80 00 00 00
    // name area 128, register 0.
    if (address >> 24 != static_cast<uint32_t>(MurakRobot::Layout::kArea) ||
        (address & 0xFFFFFF) != static_cast<uint32_t>(MurakRobot::Layout::kCommandRegister)) {
        return MailboxWrite::None;
    }
    const int quantity = (request[12] << 8) | request[13];
    const int first = (request[15] << 8) | request[16];
    // A single register is an event only if it carries kMailboxReady. Any other quantity starting
    // at this register counts as a packet, whatever its values are.
    if (quantity == 1) {
        return first == MurakRobot::Layout::kMailboxReady ? MailboxWrite::ReadyWord : MailboxWrite::None;
    }
    return MailboxWrite::Packet;
}

// Reads what a reply left in the capturing socket.
std::vector<uint8_t> takeCaptured(int fd) {
    std::vector<uint8_t> frame;
    uint8_t buffer[MODBUS_MAX_ADU_LENGTH];
    // The responder has returned on this same thread before the call, so its bytes are already
    // queued. Reading without waiting until nothing is left yields the whole frame, or an empty
    // one if it wrote nothing.
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0) {
            break;
        }
        frame.insert(frame.end(), buffer, buffer + n);
    }
    return frame;
}
}  // namespace

// Peeks, so the bytes stay queued for takeCaptured(). Byte 7 is the function code, whose high bit
// marks an exception (0x03 becomes 0x83). Fewer than 8 captured bytes, including no reply at all,
// also count as refused.
bool SimServer::ReplyChannel::refused() const {
    uint8_t head[8];
    const ssize_t n = ::recv(captureFd_, head, sizeof head, MSG_PEEK | MSG_DONTWAIT);
    return n < static_cast<ssize_t>(sizeof head) || (head[7] & 0x80) != 0;
}

SimServer::SimServer(FaultSwitches& faults, Responder responder, Log log)
    : faults_(faults), responder_(std::move(responder)), log_(std::move(log)) {}

SimServer::~SimServer() {
    stop();
}

// Each failing step undoes the earlier ones, so listenFd_ is -1 again, running() stays false and
// start() can be retried.
bool SimServer::start(const std::string& address, int port, std::string& error) {
    if (running()) {
        error = "already running";
        return false;
    }
    listenContext_ = modbus_new_tcp(address.c_str(), port);
    if (listenContext_ == nullptr) {
        error = "bad listen address \"" + address + "\"";
        return false;
    }
    listenFd_ = modbus_tcp_listen(listenContext_, kBacklog);
    if (listenFd_ < 0) {
        // Saved first, because building the message may change errno.
        const int reason = errno;
        error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + std::strerror(reason);
        if (reason == EACCES && port < 1024) {
            error +=
                " (ports below 1024 need root or CAP_NET_BIND_SERVICE; choose another with --port, "
                "e.g. --port 1502)";
        }
        modbus_free(listenContext_);
        listenContext_ = nullptr;
        return false;
    }
    // Asks the socket for its real port: with port 0 the system picks one, and port() must report
    // that one.
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&bound), &length);
    port_ = ntohs(bound.sin_port);
    // acceptLoop() polls without a timeout, so stop() needs this pipe to wake it.
    if (::pipe2(wakeFds_, O_CLOEXEC) != 0) {
        error = std::string("cannot make the wake pipe: ") + std::strerror(errno);
        ::close(listenFd_);
        listenFd_ = -1;
        modbus_free(listenContext_);
        listenContext_ = nullptr;
        return false;
    }
    {
        // Must happen before the thread starts; a flag left over from an earlier stop() would end
        // the new accept loop on its first wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = false;
    }
    acceptThread_ = std::thread(&SimServer::acceptLoop, this);
    return true;
}

void SimServer::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Makes a second call harmless, such as the destructor's after an explicit stop().
        if (!acceptThread_.joinable()) {
            return;
        }
        // Setting the flag and shutting the sockets down under one lock leaves no gap: a new
        // client is either already in liveFds_ or acceptLoop() sees the flag and closes it. The
        // sockets are only shut down here, since each serve() thread closes its own.
        stopping_ = true;
        for (int fd : liveFds_) {
            ::shutdown(fd, SHUT_RDWR);
        }
    }
    stopped_.notify_all();
    const char wake = 1;
    [[maybe_unused]] const ssize_t woken = ::write(wakeFds_[1], &wake, 1);
    // The accept thread goes first, so no client can be added while the rest are reaped. The pipe
    // and the listening socket are closed only once nobody polls them.
    acceptThread_.join();
    reapClients(true);
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
    wakeFds_[0] = wakeFds_[1] = -1;
    modbus_set_socket(listenContext_, -1);
    modbus_free(listenContext_);
    listenContext_ = nullptr;
    ::close(listenFd_);
    listenFd_ = -1;
}

size_t SimServer::clientCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return liveFds_.size();
}

// Shutdown ends the blocked receive in each serve() thread, which then cleans up by itself. The
// server keeps listening.
void SimServer::dropConnections() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (int fd : liveFds_) {
        ::shutdown(fd, SHUT_RDWR);
    }
}

void SimServer::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            log_(std::string("accept loop stops: ") + std::strerror(errno));
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) {
                return;
            }
        }
        if (!(fds[0].revents & POLLIN)) {
            continue;
        }
        const int fd = modbus_tcp_accept(listenContext_, &listenFd_);
        // The accept call leaves the client's descriptor in the listening context. It is cleared
        // because serve() owns that descriptor from here on.
        modbus_set_socket(listenContext_, -1);
        if (fd < 0) {
            log_(std::string("accept failed: ") + std::strerror(errno));
            continue;
        }
        const std::string peer = peerName(fd);
        // The connection is accepted and closed at once, so the client sees a connect that
        // succeeds and then ends.
        if (faults_.refusingConnections()) {
            ::close(fd);
            log_("client " + peer + " refused" +
                 (faults_.on(Fault::RefuseConnections)
                      ? std::string(" (fault refuse-connections)")
                      : " for " + std::to_string(faults_.refuseAfterCut().count()) + " ms after a cut"));
            continue;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        // stop() may have run since the check after poll. A client added now would miss its
        // shutdown, and stop() could wait for that thread without end.
        if (stopping_) {
            ::close(fd);
            return;
        }
        liveFds_.insert(fd);
        clients_.push_back(std::make_unique<Client>());
        // The list holds pointers, so this address stays valid for the thread even when
        // reapClients() moves the entry to another list.
        Client* client = clients_.back().get();
        client->thread = std::thread(&SimServer::serve, this, fd, peer, client);
        log_("client " + peer + " connected");
        // Threads of clients that have gone are joined here, so they never pile up.
        for (auto it = clients_.begin(); it != clients_.end();) {
            // Joining with the mutex held cannot deadlock: done is set as the last act of serve(),
            // after its final use of the mutex in forget().
            if ((*it)->done && (*it)->thread.joinable()) {
                (*it)->thread.join();
                it = clients_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void SimServer::reapClients(bool all) {
    std::list<std::unique_ptr<Client>> finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = clients_.begin(); it != clients_.end();) {
            if (all || (*it)->done) {
                finished.push_back(std::move(*it));
                it = clients_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Joined without the lock, because threads still running need the mutex in forget() and
    // pause() before they can end.
    for (auto& client : finished) {
        if (client->thread.joinable()) {
            client->thread.join();
        }
    }
}

// Must come before the descriptor is closed. Otherwise the system could give the same number to a
// new client, and this erase would remove the wrong entry.
void SimServer::forget(int fd) {
    std::lock_guard<std::mutex> lock(mutex_);
    liveFds_.erase(fd);
}

bool SimServer::pause(std::chrono::milliseconds duration) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate absorbs spurious wake-ups and returns at once if the stop flag is already set.
    // True means the full duration has passed.
    return !stopped_.wait_for(lock, duration, [this] { return stopping_; });
}

bool SimServer::sendReply(int fd, const uint8_t* frame, size_t length) {
    size_t sent = 0;
    while (sent < length) {
        // May take only part of the frame, hence the loop. MSG_NOSIGNAL turns a write to a closed
        // connection into an error instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(fd, frame + sent, length - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            // A ready socket is tried again; a timeout or a poll error falls through to the
            // failure return.
            if (::poll(&p, 1, kSendWaitMs) > 0) {
                continue;
            }
        }
        return false;
    }
    return true;
}

void SimServer::serve(int fd, std::string peer, Client* self) {
    // Requests arrive through rx on the client's socket. Replies made on tx go into capture[0] and
    // are read back from capture[1], so nothing reaches the client before the faults have been
    // applied.
    int capture[2] = {-1, -1};
    modbus_context* rx = modbus_new_tcp(nullptr, 0);
    modbus_context* tx = modbus_new_tcp(nullptr, 0);
    if (rx == nullptr || tx == nullptr ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, capture) != 0) {
        log_("client " + peer + ": cannot set up its contexts");
    } else {
        modbus_set_socket(rx, fd);
        modbus_set_socket(tx, capture[0]);
        // Exceptions go out at once (no error recovery is set on tx); should anyone set it,
        // the pause before some exceptions stays short.
        modbus_set_response_timeout(tx, 0, 1000);

        uint8_t request[MODBUS_MAX_ADU_LENGTH];
        std::string ending = "disconnected";
        for (;;) {
            const int length = modbus_receive(rx, request);
            if (length < 0) {
                const int reason = errno;
                // ECONNRESET is also what the library reports when the peer simply closes, so it
                // is logged without a reason.
                if (reason != ECONNRESET) {
                    ending = std::string("disconnected (") + modbus_strerror(reason) + ")";
                }
                break;
            }
            if (length == 0) {
                continue;
            }
            // A cut closes the connection instead of carrying the request out.
            const MailboxWrite write = mailboxWrite(request, length);
            // The mailbox test stands first, so this switch is taken only by a request that
            // matches it and not by unrelated traffic.
            if (write == MailboxWrite::Packet && faults_.take(Fault::CutAtPacket)) {
                ending = "cut at the command packet (fault cut-at-packet)";
                faults_.noteCut();
                break;
            }
            if (write == MailboxWrite::ReadyWord && faults_.take(Fault::CutAtReadyWord)) {
                ending = "cut at the ready word (fault cut-at-ready-word)";
                faults_.noteCut();
                break;
            }
            if (faults_.take(Fault::DropConnection)) {
                ending = "dropped (fault drop-connection)";
                faults_.noteCut();
                break;
            }
            // The request is swallowed without running the responder and the connection stays
            // open, so the client meets silence.
            if (faults_.take(Fault::StopAnswering)) {
                continue;
            }
            if (faults_.take(Fault::ExceptionReply)) {
                modbus_reply_exception(tx, request, faults_.exceptionCode());
            } else {
                responder_(request, length, ReplyChannel(tx, capture[1]));
            }
            std::vector<uint8_t> frame = takeCaptured(capture[1]);
            // Without the two bytes of the transaction id there is no frame to shape or send.
            if (frame.size() < 2) {
                continue;
            }
            if (faults_.take(Fault::WrongTransactionId)) {
                // Adds one across both bytes: 00 FF becomes 01 00, and FF FF wraps to 00 00.
                const auto tid = static_cast<uint16_t>(((frame[0] << 8) | frame[1]) + 1);
                frame[0] = static_cast<uint8_t>(tid >> 8);
                frame[1] = static_cast<uint8_t>(tid & 0xFF);
            }
            if (faults_.take(Fault::DelayReply) && !pause(faults_.replyDelay())) {
                break;
            }
            bool sent = false;
            if (faults_.take(Fault::SplitReply)) {
                // An 11-byte frame goes out as 5 and then 6 bytes. The chain stops at the first
                // failed send or when the server is stopping.
                const size_t half = frame.size() / 2;
                sent = sendReply(fd, frame.data(), half) && pause(faults_.splitPause()) &&
                       sendReply(fd, frame.data() + half, frame.size() - half);
            } else {
                sent = sendReply(fd, frame.data(), frame.size());
            }
            if (!sent) {
                ending = "disconnected (reply not sent)";
                break;
            }
        }
        log_("client " + peer + " " + ending);
    }
    // Reached on every way out, including a failed setup, where some contexts or capture ends may
    // be missing.
    forget(fd);
    ::close(fd);
    if (rx != nullptr) {
        modbus_set_socket(rx, -1);
        modbus_free(rx);
    }
    if (tx != nullptr) {
        modbus_set_socket(tx, -1);
        modbus_free(tx);
    }
    for (int end : capture) {
        if (end >= 0) {
            ::close(end);
        }
    }
    // Must stay the last statement: once it is set, the accept loop may join this thread and free
    // self.
    self->done = true;
}

}  // namespace sim

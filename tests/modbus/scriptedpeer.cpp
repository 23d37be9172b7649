/*
 * Plays the remote end of Modbus TCP connections: a background thread accepts one client at a time
 * and hands it to the script, which must return before the next client is accepted. Reads are
 * bound by a deadline, and the connection closes itself when the script returns. The test and the
 * script share the recorded requests and two running counters under one mutex, and one condition
 * variable wakes the waiters of both. The free functions at the end build MBAP frames.
 */
#include "scriptedpeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {

// The deadline is a fixed point in time, so bytes that trickle in cannot stretch the wait.
// Timeout, end of stream and error all give false, and out may then be partly filled.
bool readExact(int fd, uint8_t* out, size_t count, std::chrono::steady_clock::time_point deadline) {
    size_t got = 0;
    while (got < count) {
        // The cast drops fractions, so less than a millisecond left counts as expired. The check
        // below also keeps a negative timeout, which means no limit, away from poll.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd pfd{fd, POLLIN, 0};
        int rc = ::poll(&pfd, 1, int(left.count()));
        if (rc < 0 && errno == EINTR) {
            continue;
        }
        if (rc <= 0) {
            return false;
        }
        ssize_t n = ::recv(fd, out + got, count - got, 0);
        if (n <= 0) {
            return false;
        }
        got += size_t(n);
    }
    return true;
}

}  // namespace

PeerConnection::~PeerConnection() {
    close();
}

Bytes PeerConnection::readFrame(std::chrono::milliseconds wait) {
    if (fd_ == -1) {
        return {};
    }
    auto deadline = std::chrono::steady_clock::now() + wait;
    Bytes frame(6);
    if (!readExact(fd_, frame.data(), 6, deadline)) {
        return {};
    }
    // The big-endian length counts what follows the first six bytes, unit identifier included:
    // 0x00 0x06 makes a frame of 12 bytes.
    size_t length = size_t((frame[4] << 8) | frame[5]);
    frame.resize(6 + length);
    if (length > 0 && !readExact(fd_, frame.data() + 6, length, deadline)) {
        return {};
    }
    return frame;
}

void PeerConnection::send(const Bytes& bytes) {
    if (fd_ != -1 && !bytes.empty()) {
        ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
}

void PeerConnection::sendSplit(const Bytes& bytes, size_t at, std::chrono::milliseconds pause) {
    // at must not exceed the size; at either end one part is empty and send skips it.
    send(Bytes(bytes.begin(), bytes.begin() + long(at)));
    std::this_thread::sleep_for(pause);
    send(Bytes(bytes.begin() + long(at), bytes.end()));
}

void PeerConnection::close() {
    if (fd_ != -1) {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        // The -1 turns later sends, reads and closes into no-ops, the destructor's close included.
        fd_ = -1;
    }
}

void PeerConnection::reset() {
    if (fd_ != -1) {
        // Linger switched on with zero seconds makes close drop the connection with RST instead of
        // FIN.
        linger lg{1, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &lg, sizeof(lg));
        ::close(fd_);
        fd_ = -1;
    }
}

ScriptedPeer::ScriptedPeer(Script script) : script_(std::move(script)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::listen(listenFd_, 8) != 0) {
        throw std::runtime_error("peer cannot listen");
    }
    socklen_t length = sizeof(addr);
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &length);
    port_ = ntohs(addr.sin_port);
    // Started last, because run uses the listening socket at once.
    thread_ = std::thread([this] { run(); });
}

ScriptedPeer::~ScriptedPeer() {
    // The flag is set before the shutdown wakes poll, and the descriptor is closed only after the
    // join, when run can no longer use it.
    stop_ = true;
    ::shutdown(listenFd_, SHUT_RDWR);
    thread_.join();
    ::close(listenFd_);
}

void ScriptedPeer::run() {
    int index = 0;
    while (!stop_) {
        pollfd pfd{listenFd_, POLLIN, 0};
        int rc = ::poll(&pfd, 1, 50);
        if (rc <= 0 || stop_) {
            continue;
        }
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd == -1) {
            continue;
        }
        int nodelay = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &nodelay, sizeof(nodelay));
        ++connections_;
        PeerConnection connection(fd);
        script_(connection, index++);
    }
}

std::vector<Bytes> ScriptedPeer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void ScriptedPeer::record(const Bytes& frame) {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(frame);
}

void ScriptedPeer::signal() {
    std::lock_guard<std::mutex> lock(mutex_);
    // A count, never reset, so a signal given before the wait is not lost; waiting for a second
    // one takes count 2.
    ++signals_;
    cond_.notify_all();
}

bool ScriptedPeer::waitSignals(int count, std::chrono::milliseconds deadline) {
    std::unique_lock<std::mutex> lock(mutex_);
    return cond_.wait_for(lock, deadline, [&] { return signals_ >= count; });
}

void ScriptedPeer::release() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++releases_;
    cond_.notify_all();
}

bool ScriptedPeer::waitReleased(int count, std::chrono::milliseconds deadline) {
    std::unique_lock<std::mutex> lock(mutex_);
    return cond_.wait_for(lock, deadline, [&] { return releases_ >= count; });
}

Bytes frame(uint16_t tid, uint8_t unit, const Bytes& pdu) {
    Bytes out(7 + pdu.size());
    out[0] = uint8_t(tid >> 8);
    out[1] = uint8_t(tid & 0xFF);
    out[6] = unit;
    for (size_t i = 0; i < pdu.size(); ++i) {
        out[7 + i] = pdu[i];
    }
    // Unit plus PDU: 5 PDU bytes give 12 in all and a length of 6. Bytes 2 and 3, the protocol
    // identifier, stay zero.
    size_t length = out.size() - 6;
    out[4] = uint8_t(length >> 8);
    out[5] = uint8_t(length & 0xFF);
    return out;
}

Bytes responseTo(const Bytes& request, const Bytes& pdu) {
    return frame(uint16_t((request[0] << 8) | request[1]), request[6], pdu);
}

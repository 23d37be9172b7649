#pragma once

// A loopback peer of the tests' own: it accepts connections on 127.0.0.1 (a free port) and runs a
// script per connection on its own thread. The script reads request frames and answers with given
// bytes, split, delayed, cut short or not at all.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/support/waituntil.h"

using Bytes = std::vector<uint8_t>;

class PeerConnection {
public:
    explicit PeerConnection(int fd) : fd_(fd) {}
    ~PeerConnection();
    PeerConnection(const PeerConnection&) = delete;
    PeerConnection& operator=(const PeerConnection&) = delete;

    // One MBAP frame (6 bytes, then the length field's count); empty when the client closed or
    // nothing came within the wait.
    Bytes readFrame(std::chrono::milliseconds wait = std::chrono::seconds(10));
    void send(const Bytes& bytes);
    // The bytes in two parts, the second after pause.
    void sendSplit(const Bytes& bytes, size_t at, std::chrono::milliseconds pause);
    // Graceful close (FIN) or abortive close (RST).
    void close();
    void reset();
    bool closed() const { return fd_ == -1; }

private:
    int fd_;
};

class ScriptedPeer {
public:
    using Script = std::function<void(PeerConnection& connection, int index)>;

    explicit ScriptedPeer(Script script);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    int port() const { return port_; }
    int connections() const { return connections_.load(); }
    // Frames the scripts read, in order, across connections.
    std::vector<Bytes> requests() const;
    void record(const Bytes& frame);
    // Marks a point in a script that the test waits for.
    void signal();
    bool waitSignals(int count, std::chrono::milliseconds deadline = testsupport::kDeadline);
    // Lets a script that waits in waitReleased go on.
    void release();
    bool waitReleased(int count, std::chrono::milliseconds deadline = testsupport::kDeadline);

private:
    void run();

    Script script_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<int> connections_{0};
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::condition_variable cond_;
    std::vector<Bytes> requests_;
    int signals_ = 0;
    int releases_ = 0;
    std::thread thread_;
};

// A response to request with the same transaction and unit identifiers: pdu is function code onwards.
Bytes responseTo(const Bytes& request, const Bytes& pdu);
// A frame with an explicit transaction identifier.
Bytes frame(uint16_t tid, uint8_t unit, const Bytes& pdu);

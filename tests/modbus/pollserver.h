#pragma once

// Our own server side as a many-client server runs it: one thread polls the listening socket and
// every client's socket, and only for a socket that poll shows readable does it call modbus_receive
// (on one context, switched to that socket) and answer with modbus_reply.

#include <atomic>
#include <thread>
#include <vector>

#include "modbus/modbus.h"

class PollServer {
public:
    explicit PollServer(modbus_mapping* mapping);
    ~PollServer();
    PollServer(const PollServer&) = delete;
    PollServer& operator=(const PollServer&) = delete;

    int port() const { return port_; }
    // Requests answered and requests refused at framing (modbus_receive gave 0), so far.
    int answered() const { return answered_.load(); }
    int refused() const { return refused_.load(); }

private:
    void run();

    modbus_mapping* mapping_;
    modbus_context* ctx_ = nullptr;
    int listenFd_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<int> answered_{0};
    std::atomic<int> refused_{0};
    std::thread thread_;
};

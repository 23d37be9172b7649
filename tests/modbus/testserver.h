#pragma once

// Our own server side on 127.0.0.1 (a free port), serving one mapping on a thread, one client at a time.

#include <atomic>
#include <thread>

#include "modbus/modbus.h"

class TestServer {
public:
    explicit TestServer(modbus_mapping* mapping);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return port_; }
    modbus_context* context() { return ctx_; }

private:
    void run();

    modbus_mapping* mapping_;
    modbus_context* ctx_ = nullptr;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

/*
 * Answers requests from the caller's mapping on a background thread, one client at a time. The
 * constructor listens on a port the system picks and starts the thread last. The thread serves a
 * client until a receive fails, then closes and accepts again. The destructor joins it before
 * closing and freeing the context, which the thread uses to the end.
 */
#include "testserver.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

TestServer::TestServer(modbus_mapping* mapping) : mapping_(mapping) {
    ctx_ = modbus_new_tcp("127.0.0.1", 0);
    // Exceptions 1 and 3 wait the response timeout first; keep that short here.
    modbus_set_response_timeout(ctx_, 0, 1000);
    // Wake up now and then to notice the end of the test.
    modbus_set_indication_timeout(ctx_, 0, 50000);
    listenFd_ = modbus_tcp_listen(ctx_, 4);
    if (listenFd_ == -1) {
        throw std::runtime_error("server cannot listen");
    }
    sockaddr_in addr{};
    socklen_t length = sizeof(addr);
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &length);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { run(); });
}

TestServer::~TestServer() {
    stop_ = true;
    thread_.join();
    modbus_close(ctx_);
    ::close(listenFd_);
    modbus_free(ctx_);
}

void TestServer::run() {
    while (!stop_) {
        pollfd pfd{listenFd_, POLLIN, 0};
        if (::poll(&pfd, 1, 50) <= 0) {
            continue;
        }
        if (modbus_tcp_accept(ctx_, &listenFd_) == -1) {
            continue;
        }
        uint8_t req[MODBUS_MAX_ADU_LENGTH];
        while (!stop_) {
            int rc = modbus_receive(ctx_, req);
            if (rc == -1) {
                // The client is merely idle: keep the connection and look at stop_ again.
                if (errno == ETIMEDOUT) {
                    continue;
                }
                break;
            }
            // Zero is a refused request, which gets no reply.
            if (rc > 0) {
                modbus_reply(ctx_, req, rc, mapping_);
            }
        }
        modbus_close(ctx_);
    }
}

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "sim/faultswitches.h"

struct modbus_context;

namespace sim {

// The controller's Modbus TCP server: it listens, serves every client on a thread of its
// own, receives requests with the transport's server side and sends the replies, shaped by
// the request faults (dropped, unanswered, refused, delayed, split, wrong transaction id).
// The answer itself comes from the responder, which replies on a context whose socket
// captures the frame, so that the frame can be shaped before it goes out.
class SimServer {
public:
    using Log = std::function<void(const std::string&)>;
    // Where a responder answers: a context whose socket captures the frame.
    class ReplyChannel {
    public:
        ReplyChannel(modbus_context* context, int captureFd) : context_(context), captureFd_(captureFd) {}
        modbus_context* context() const { return context_; }
        // Whether the reply made so far is an exception response.
        bool refused() const;

    private:
        modbus_context* context_;
        int captureFd_;
    };
    // Answers one request (length bytes, MBAP header first) with modbus_reply or
    // modbus_reply_exception on the channel's context. Called on a client thread.
    using Responder = std::function<void(const uint8_t* request, int length, const ReplyChannel& channel)>;

    SimServer(FaultSwitches& faults, Responder responder, Log log);
    ~SimServer();
    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    bool start(const std::string& address, int port, std::string& error);
    void stop();
    bool running() const { return listenFd_ >= 0; }
    uint16_t port() const { return port_; }
    size_t clientCount() const;
    void dropConnections();

private:
    struct Client {
        std::thread thread;
        std::atomic<bool> done{false};
    };

    void acceptLoop();
    void serve(int fd, std::string peer, Client* self);
    bool sendReply(int fd, const uint8_t* frame, size_t length);
    bool pause(std::chrono::milliseconds duration);  // false when stopping
    void reapClients(bool all);
    void forget(int fd);

    FaultSwitches& faults_;
    Responder responder_;
    Log log_;
    modbus_context* listenContext_ = nullptr;
    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    uint16_t port_ = 0;
    std::thread acceptThread_;

    mutable std::mutex mutex_;  // guards the fields below
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::set<int> liveFds_;  // open client sockets; a socket is closed only after leaving it
    std::list<std::unique_ptr<Client>> clients_;
};

}  // namespace sim

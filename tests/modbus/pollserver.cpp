/*
 * Serves Modbus clients on one thread that polls a wake pipe, the listening socket and the client
 * sockets. The constructor reads back the port the kernel chose before it starts the thread, so
 * port() needs no lock. For a client that poll reports, run() points the one context at that
 * socket, receives a request and replies from the mapping, which must outlive the server.
 */
#include "pollserver.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

PollServer::PollServer(modbus_mapping* mapping) : mapping_(mapping) {
    ctx_ = modbus_new_tcp("127.0.0.1", 0);
    listenFd_ = modbus_tcp_listen(ctx_, 16);
    if (listenFd_ == -1 || ::pipe(wake_) != 0) {
        throw std::runtime_error("poll server cannot listen");
    }
    sockaddr_in addr{};
    socklen_t length = sizeof(addr);
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &length);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { run(); });
}

PollServer::~PollServer() {
    const char byte = 1;
    // The byte makes poll return and run() leave its loop. Joining before the closes keeps the
    // thread from polling descriptors that are gone.
    [[maybe_unused]] const ssize_t n = ::write(wake_[1], &byte, 1);
    thread_.join();
    modbus_set_socket(ctx_, -1);
    modbus_free(ctx_);
    ::close(listenFd_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void PollServer::run() {
    std::vector<int> clients;
    uint8_t req[MODBUS_MAX_ADU_LENGTH];
    for (;;) {
        std::vector<pollfd> fds = {{wake_[0], POLLIN, 0}, {listenFd_, POLLIN, 0}};
        for (int fd : clients) {
            fds.push_back({fd, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            continue;
        }
        if (fds[0].revents != 0) {
            break;
        }
        if (fds[1].revents & POLLIN) {
            const int fd = modbus_tcp_accept(ctx_, &listenFd_);
            if (fd != -1) {
                clients.push_back(fd);
            }
        }
        // Entries 0 and 1 are the pipe and the listener. A client accepted above is not in fds
        // yet; the next round polls it.
        for (size_t i = 2; i < fds.size(); ++i) {
            if (fds[i].revents == 0) {
                continue;
            }
            modbus_set_socket(ctx_, fds[i].fd);
            const int rc = modbus_receive(ctx_, req);
            if (rc > 0) {
                modbus_reply(ctx_, req, rc, mapping_);
                ++answered_;
            } else if (rc == 0) {
                // The connection stays open here; only a negative result closes it.
                ++refused_;
            } else {
                ::close(fds[i].fd);
                clients.erase(std::find(clients.begin(), clients.end(), fds[i].fd));
            }
        }
    }
    for (int fd : clients) {
        ::close(fd);
    }
}

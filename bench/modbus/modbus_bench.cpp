// Round trips of the two requests the controller link lives on, against an in-process loopback peer,
// beside a raw-socket request and response of the same sizes on the same peer (the floor). And the
// server side: pipelined reads served by a poll loop over modbus_receive and modbus_reply, beside a
// poll loop that echoes the same bytes back (its floor).
// Goals, as each label states them: BM_PairedCode32 the client within 2x the raw floor;
// BM_PairedCode33 the client within 2x the raw floor; BM_ReadOneRegisterCode32_Client <= 2x
// BM_ReadOneRegisterCode32_RawFloor; BM_ReadOneRegisterCode32_RawFloor the floor: raw socket, same
// bytes; BM_Write64RegistersCode33_Client <= 2x BM_Write64RegistersCode33_RawFloor;
// BM_Write64RegistersCode33_RawFloor the floor: raw socket, same bytes;
// BM_ServerPipelinedReads_PollLoop <= 2x BM_ServerPipelinedReads_EchoFloor;
// BM_ServerPipelinedReads_EchoFloor the floor: an echo of the same bytes;
// BM_PairedServerPipelinedReads the poll loop within 2x the echo floor.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include "benchrun.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "modbus/modbus.h"

namespace {

bool readExact(int fd, uint8_t* out, size_t count) {
    size_t got = 0;
    while (got < count) {
        ssize_t n = ::recv(fd, out + got, count - got, 0);
        if (n <= 0) {
            return false;
        }
        got += size_t(n);
    }
    return true;
}

void setNoDelay(int fd) {
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

// Answers code 32 with zeroed registers and code 33 with its address and quantity, one client.
class LoopbackPeer {
public:
    LoopbackPeer() {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::listen(listenFd_, 1);
        socklen_t length = sizeof(addr);
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &length);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackPeer() {
        thread_.join();
        ::close(listenFd_);
    }
    int port() const { return port_; }

private:
    void serve() {
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd == -1) {
            return;
        }
        setNoDelay(fd);
        uint8_t req[MODBUS_MAX_ADU_LENGTH];
        uint8_t rsp[MODBUS_MAX_ADU_LENGTH] = {};
        for (;;) {
            if (!readExact(fd, req, 6)) {
                break;
            }
            const size_t length = size_t((req[4] << 8) | req[5]);
            if (length > sizeof(req) - 6 || !readExact(fd, req + 6, length)) {
                break;
            }
            std::memcpy(rsp, req, 8);
            size_t n;
            if (req[7] == MODBUS_FC_READ_REGISTERS_EXT) {
                const int nb = (req[12] << 8) | req[13];
                rsp[8] = uint8_t(2 * nb);
                n = 9 + size_t(2 * nb);
            } else {
                std::memcpy(rsp + 8, req + 8, 6);
                n = 14;
            }
            rsp[4] = uint8_t((n - 6) >> 8);
            rsp[5] = uint8_t((n - 6) & 0xFF);
            ::send(fd, rsp, n, MSG_NOSIGNAL);
        }
        ::close(fd);
    }

    int listenFd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// A plain blocking socket to the peer, or -1.
int connectRaw(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    setNoDelay(fd);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(uint16_t(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The frame the client sends for a code-32 read of one register or a code-33 write of 64, and
// the length of its answer.
std::vector<uint8_t> rawRequest(bool write, size_t& answer) {
    std::vector<uint8_t> req = {0,    0, 0,    0,    0, 0, 255, MODBUS_FC_READ_REGISTERS_EXT,
                                0x80, 0, 0x0B, 0xB8, 0, 1};
    answer = 11;
    if (write) {
        req[7] = MODBUS_FC_WRITE_REGISTERS_EXT;
        req[13] = 64;
        req.push_back(128);
        for (int i = 0; i < 64; ++i) {
            req.push_back(0);
            req.push_back(uint8_t(i));
        }
        answer = 14;
    }
    req[5] = uint8_t(req.size() - 6);
    return req;
}

void runClient(benchmark::State& state, bool write) {
    LoopbackPeer peer;
    modbus_context* ctx = modbus_new_tcp("127.0.0.1", peer.port());
    if (modbus_connect(ctx) != 0) {
        state.SkipWithError("connect failed");
        modbus_free(ctx);
        return;
    }
    uint16_t regs[64];
    for (int i = 0; i < 64; ++i) {
        regs[i] = uint16_t(i);
    }
    const uint32_t address = (128u << 24) + 3000;
    for (auto _ : state) {
        int rc = write ? modbus_write_registers_ext(ctx, address, 64, regs)
                       : modbus_read_registers_ext(ctx, address, 1, regs);
        if (rc == -1) {
            state.SkipWithError(modbus_strerror(errno));
            break;
        }
        benchmark::DoNotOptimize(regs[0]);
    }
    modbus_close(ctx);
    modbus_free(ctx);
}

// The same bytes over a plain blocking socket: one send, then receive until the answer is whole.
void runFloor(benchmark::State& state, bool write) {
    LoopbackPeer peer;
    const int fd = connectRaw(peer.port());
    if (fd == -1) {
        state.SkipWithError("connect failed");
        return;
    }
    size_t answer = 0;
    std::vector<uint8_t> req = rawRequest(write, answer);
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    uint16_t tid = 0;
    for (auto _ : state) {
        ++tid;
        req[0] = uint8_t(tid >> 8);
        req[1] = uint8_t(tid & 0xFF);
        if (::send(fd, req.data(), req.size(), MSG_NOSIGNAL) != ssize_t(req.size()) ||
            !readExact(fd, rsp, answer)) {
            state.SkipWithError("raw exchange failed");
            break;
        }
        benchmark::DoNotOptimize(rsp[0]);
    }
    ::close(fd);
}

// Client and floor side by side: blocks of exchanges of each, taken in turn on one peer each, so
// that a change of load on a shared machine hits both alike. Reports the median over blocks of
// client time / floor time as "client_over_floor".
void runPaired(benchmark::State& state, bool write) {
    LoopbackPeer clientPeer;
    LoopbackPeer floorPeer;
    modbus_context* ctx = modbus_new_tcp("127.0.0.1", clientPeer.port());
    const int fd = connectRaw(floorPeer.port());
    if (modbus_connect(ctx) != 0 || fd == -1) {
        state.SkipWithError("connect failed");
        modbus_free(ctx);
        if (fd != -1) {
            ::close(fd);
        }
        return;
    }
    uint16_t regs[64];
    for (int i = 0; i < 64; ++i) {
        regs[i] = uint16_t(i);
    }
    size_t answer = 0;
    std::vector<uint8_t> req = rawRequest(write, answer);
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    const uint32_t address = (128u << 24) + 3000;
    constexpr int kBlock = 100;
    std::vector<double> ratios;
    uint16_t tid = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto a = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            const int rc = write ? modbus_write_registers_ext(ctx, address, 64, regs)
                                 : modbus_read_registers_ext(ctx, address, 1, regs);
            if (rc == -1) {
                state.SkipWithError(modbus_strerror(errno));
                break;
            }
        }
        const auto b = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            ++tid;
            req[0] = uint8_t(tid >> 8);
            req[1] = uint8_t(tid & 0xFF);
            if (::send(fd, req.data(), req.size(), MSG_NOSIGNAL) != ssize_t(req.size()) ||
                !readExact(fd, rsp, answer)) {
                state.SkipWithError("raw exchange failed");
                break;
            }
        }
        const auto c = Clock::now();
        ratios.push_back(std::chrono::duration<double>(b - a).count() /
                         std::chrono::duration<double>(c - b).count());
    }
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        state.counters["client_over_floor"] = ratios[ratios.size() / 2];
    }
    modbus_close(ctx);
    modbus_free(ctx);
    ::close(fd);
}

// A server on one loopback connection, run as a many-client server runs: it waits with poll until
// the socket is readable, then either serves one request with our server side or (the floor)
// echoes what the socket holds in one receive and one send.
class PollLoopServer {
public:
    explicit PollLoopServer(bool echo) : echo_(echo) {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::listen(listenFd_, 1);
        socklen_t length = sizeof(addr);
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &length);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~PollLoopServer() {
        thread_.join();
        ::close(listenFd_);
    }
    int port() const { return port_; }

private:
    void serve() {
        modbus_context* ctx = modbus_new_tcp("127.0.0.1", 0);
        modbus_mapping* mapping = modbus_mapping_new_start_address(0, 0, 0, 0, int(128u << 24), 4000, 0, 0);
        int fd = -1;
        if (echo_) {
            fd = ::accept(listenFd_, nullptr, nullptr);
            setNoDelay(fd);
        } else {
            fd = modbus_tcp_accept(ctx, &listenFd_);
        }
        uint8_t buffer[4096];
        while (fd != -1) {
            pollfd pfd{fd, POLLIN, 0};
            if (::poll(&pfd, 1, -1) != 1) {
                break;
            }
            if (echo_) {
                const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
                if (n <= 0 || ::send(fd, buffer, size_t(n), MSG_NOSIGNAL) != n) {
                    break;
                }
                continue;
            }
            modbus_set_socket(ctx, fd);
            const int length = modbus_receive(ctx, buffer);
            if (length < 0 || (length > 0 && modbus_reply(ctx, buffer, length, mapping) == -1)) {
                break;
            }
        }
        if (fd != -1) {
            ::close(fd);
        }
        modbus_set_socket(ctx, -1);
        modbus_free(ctx);
        modbus_mapping_free(mapping);
    }

    bool echo_;
    int listenFd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

constexpr int kPipelined = 8;  // reads sent back to back in one segment

// kPipelined one-register code-32 reads in one buffer, with transaction ids from tid on.
std::vector<uint8_t> pipelinedReads(uint16_t& tid) {
    size_t answer = 0;
    const std::vector<uint8_t> one = rawRequest(false, answer);
    std::vector<uint8_t> all;
    for (int i = 0; i < kPipelined; ++i) {
        std::vector<uint8_t> r = one;
        ++tid;
        r[0] = uint8_t(tid >> 8);
        r[1] = uint8_t(tid & 0xFF);
        all.insert(all.end(), r.begin(), r.end());
    }
    return all;
}

// One batch to a server: send the pipelined reads, read back answerBytes.
bool pipelinedBatch(int fd, uint16_t& tid, size_t answerBytes) {
    const std::vector<uint8_t> batch = pipelinedReads(tid);
    std::vector<uint8_t> answers(answerBytes);
    return ::send(fd, batch.data(), batch.size(), MSG_NOSIGNAL) == ssize_t(batch.size()) &&
           readExact(fd, answers.data(), answers.size());
}

// Answers a pipelined batch takes: 11 bytes per read from our server, the 14 request bytes echoed.
size_t answerBytes(bool echo) {
    return size_t(kPipelined) * (echo ? 14 : 11);
}

void runServer(benchmark::State& state, bool echo) {
    PollLoopServer server(echo);
    const int fd = connectRaw(server.port());
    if (fd == -1) {
        state.SkipWithError("connect failed");
        return;
    }
    uint16_t tid = 0;
    for (auto _ : state) {
        if (!pipelinedBatch(fd, tid, answerBytes(echo))) {
            state.SkipWithError("pipelined batch failed");
            break;
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kPipelined);  // requests per second
    ::close(fd);
}

// Our poll-loop server and the echo floor side by side, in blocks taken in turn. Reports both
// rates in requests per second and the median over blocks of server time / floor time.
void runServerPaired(benchmark::State& state) {
    PollLoopServer server(false);
    PollLoopServer floor(true);
    const int serverFd = connectRaw(server.port());
    const int floorFd = connectRaw(floor.port());
    if (serverFd == -1 || floorFd == -1) {
        state.SkipWithError("connect failed");
    }
    constexpr int kBlock = 50;
    std::vector<double> ratios;
    double serverSeconds = 0;
    double floorSeconds = 0;
    uint16_t serverTid = 0;
    uint16_t floorTid = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        if (serverFd == -1 || floorFd == -1) {
            break;
        }
        bool ok = true;
        const auto a = Clock::now();
        for (int i = 0; i < kBlock && ok; ++i) {
            ok = pipelinedBatch(serverFd, serverTid, answerBytes(false));
        }
        const auto b = Clock::now();
        for (int i = 0; i < kBlock && ok; ++i) {
            ok = pipelinedBatch(floorFd, floorTid, answerBytes(true));
        }
        const auto c = Clock::now();
        if (!ok) {
            state.SkipWithError("pipelined batch failed");
            break;
        }
        const double s = std::chrono::duration<double>(b - a).count();
        const double f = std::chrono::duration<double>(c - b).count();
        serverSeconds += s;
        floorSeconds += f;
        ratios.push_back(s / f);
    }
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        const double requests = double(ratios.size()) * kBlock * kPipelined;
        state.counters["server_requests_per_s"] = requests / serverSeconds;
        state.counters["floor_requests_per_s"] = requests / floorSeconds;
        state.counters["server_over_floor"] = ratios[ratios.size() / 2];
    }
    for (int fd : {serverFd, floorFd}) {
        if (fd != -1) {
            ::close(fd);
        }
    }
}

void BM_PairedCode32(benchmark::State& state) {
    runPaired(state, false);
    state.SetLabel("goal: the client within 2x the raw floor");
}
void BM_PairedCode33(benchmark::State& state) {
    runPaired(state, true);
    state.SetLabel("goal: the client within 2x the raw floor");
}

void BM_ReadOneRegisterCode32_Client(benchmark::State& state) {
    runClient(state, false);
    state.SetLabel("goal: <= 2x BM_ReadOneRegisterCode32_RawFloor");
}
void BM_ReadOneRegisterCode32_RawFloor(benchmark::State& state) {
    runFloor(state, false);
    state.SetLabel("the floor: raw socket, same bytes");
}
void BM_Write64RegistersCode33_Client(benchmark::State& state) {
    runClient(state, true);
    state.SetLabel("goal: <= 2x BM_Write64RegistersCode33_RawFloor");
}
void BM_Write64RegistersCode33_RawFloor(benchmark::State& state) {
    runFloor(state, true);
    state.SetLabel("the floor: raw socket, same bytes");
}

void BM_ServerPipelinedReads_PollLoop(benchmark::State& state) {
    runServer(state, false);
    state.SetLabel("goal: <= 2x BM_ServerPipelinedReads_EchoFloor");
}
void BM_ServerPipelinedReads_EchoFloor(benchmark::State& state) {
    runServer(state, true);
    state.SetLabel("the floor: an echo of the same bytes");
}
void BM_PairedServerPipelinedReads(benchmark::State& state) {
    runServerPaired(state);
    state.SetLabel("goal: the poll loop within 2x the echo floor");
}

}  // namespace

BENCHMARK(BM_PairedCode32)->UseRealTime()->Iterations(100);
BENCHRUN_GOAL(BM_PairedCode32, benchrun::counterAtMost("client_over_floor", 2, "x"),
              "the client against the raw floor, paired");
BENCHMARK(BM_PairedCode33)->UseRealTime()->Iterations(100);
BENCHRUN_GOAL(BM_PairedCode33, benchrun::counterAtMost("client_over_floor", 2, "x"),
              "the client against the raw floor, paired");
BENCHMARK(BM_ReadOneRegisterCode32_Client)->UseRealTime();
BENCHRUN_GOAL(BM_ReadOneRegisterCode32_Client,
              benchrun::timeRatioAtMost("BM_ReadOneRegisterCode32_RawFloor", 2),
              "one register read by the client");
BENCHMARK(BM_ReadOneRegisterCode32_RawFloor)->UseRealTime();
BENCHRUN_GOAL(BM_ReadOneRegisterCode32_RawFloor, benchrun::yardstick(), "raw socket, same bytes");
BENCHMARK(BM_Write64RegistersCode33_Client)->UseRealTime();
BENCHRUN_GOAL(BM_Write64RegistersCode33_Client,
              benchrun::timeRatioAtMost("BM_Write64RegistersCode33_RawFloor", 2),
              "64 registers written by the client");
BENCHMARK(BM_Write64RegistersCode33_RawFloor)->UseRealTime();
BENCHRUN_GOAL(BM_Write64RegistersCode33_RawFloor, benchrun::yardstick(), "raw socket, same bytes");
BENCHMARK(BM_PairedServerPipelinedReads)->UseRealTime()->Iterations(100);
BENCHRUN_GOAL(BM_PairedServerPipelinedReads, benchrun::counterAtMost("server_over_floor", 2, "x"),
              "the server against the echo floor, paired");
BENCHMARK(BM_ServerPipelinedReads_PollLoop)->UseRealTime();
BENCHRUN_GOAL(BM_ServerPipelinedReads_PollLoop,
              benchrun::timeRatioAtMost("BM_ServerPipelinedReads_EchoFloor", 2),
              "pipelined reads served by the poll loop");
BENCHMARK(BM_ServerPipelinedReads_EchoFloor)->UseRealTime();
BENCHRUN_GOAL(BM_ServerPipelinedReads_EchoFloor, benchrun::yardstick(), "an echo of the same bytes");

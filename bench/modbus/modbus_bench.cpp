// Round trips of the two requests the controller link lives on, against an in-process loopback peer,
// beside a raw-socket request and response of the same sizes on the same peer (the floor).

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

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

void BM_PairedCode32(benchmark::State& state) {
    runPaired(state, false);
}
void BM_PairedCode33(benchmark::State& state) {
    runPaired(state, true);
}

void BM_ReadOneRegisterCode32_Client(benchmark::State& state) {
    runClient(state, false);
}
void BM_ReadOneRegisterCode32_RawFloor(benchmark::State& state) {
    runFloor(state, false);
}
void BM_Write64RegistersCode33_Client(benchmark::State& state) {
    runClient(state, true);
}
void BM_Write64RegistersCode33_RawFloor(benchmark::State& state) {
    runFloor(state, true);
}

}  // namespace

BENCHMARK(BM_PairedCode32)->UseRealTime()->Iterations(100);
BENCHMARK(BM_PairedCode33)->UseRealTime()->Iterations(100);
BENCHMARK(BM_ReadOneRegisterCode32_Client)->UseRealTime();
BENCHMARK(BM_ReadOneRegisterCode32_RawFloor)->UseRealTime();
BENCHMARK(BM_Write64RegistersCode33_Client)->UseRealTime();
BENCHMARK(BM_Write64RegistersCode33_RawFloor)->UseRealTime();

BENCHMARK_MAIN();

#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "robotlink/igeneralethernet.h"
#include "robotlink/linkhealth.h"
#include "robotlink/linklayout.h"

struct modbus_context;

namespace MurakRobot {

class Robot;

// The link object over one Modbus TCP context. One mutex makes the exchanges one at a time
// across all threads, held for one request, never for a whole transfer; under the pendant's rules
// a transfer called on another thread while the daemon runs is handed to the link thread request
// by request (see LinkHandOver). The connected flag, address and port can be read from any thread
// without waiting for an exchange in flight.
class NetWorkWapper : public IGeneralEthernet {
public:
    // Register area and word the controller watches for the keep-alive.
    static constexpr std::uint32_t kKeepAliveArea = ProgramArea::kArea;
    static constexpr std::uint32_t kKeepAliveRegister = ProgramArea::kKeepAliveRegister;
    static constexpr std::uint64_t kKeepAlivePeriodMs = 400;
#ifndef MURAK_ROBOT_SDK
    // How long the pendant waits for an answer: a slow controller (replies 800 ms late) is slow,
    // not gone.
    static constexpr std::uint32_t kResponseTimeoutMs = 1500;
#endif
#ifndef MURAK_ROBOT_SDK
    // The run-state coil the pendant's daemon reads, at most once per period.
    static constexpr std::uint32_t kRunStateArea = 13;
    static constexpr std::uint32_t kRunStateCoil = 0;
    static constexpr std::uint64_t kRunStatePeriodMs = 200;
    // The controller's state as last read: 0 not connected, 1 connected with the controller
    // stopped, 2 running. No exchange: it returns at once whatever the controller does.
    int runState() const;
    // Reads the run-state coil now, keeps what it found and returns it.
    int readRunState();
#endif
    // Most coils or register bytes in one request.
    static constexpr std::uint32_t kChunk = 128;

    NetWorkWapper(Robot* robot, const std::string& address, std::uint16_t port);
    ~NetWorkWapper() override;

    NetWorkWapper(const NetWorkWapper&) = delete;
    NetWorkWapper& operator=(const NetWorkWapper&) = delete;

    int SetNetworkAddress(const std::string& address) override;
    std::string NetworkAddress() const override;
    int SetNetworkPort(std::uint16_t port) override;
    std::uint16_t NetworkPort() const override;
    bool IsConnected() const override;

    int Init() override;
    int Connect() override;
    int Disconnect() override;
    int Release() override;

    int StartDaemon() override;
    int StopDaemon() override;
    // This link's daemon is registered with the task thread (StartDaemon took it, no StopDaemon or
    // endDaemon since): just then the handed-over transfers are served.
    bool daemonRegistered() const;
    void ResetKeepAlive() override;

    int ReadCoil(std::uint32_t address, std::uint32_t count, std::vector<std::uint8_t>& out,
                 std::uint32_t area) override;
    int WriteCoil(std::uint32_t address, const std::vector<std::uint8_t>& data, std::uint32_t area) override;
    int ReadRegister(std::uint32_t address, std::uint32_t count, std::string& out,
                     std::uint32_t area) override;
    int WriteRegister(std::uint32_t address, const std::string& data, std::uint32_t area) override;

    virtual int SetConnected(bool connected);

    // Ends this link's daemon for good: waits for a pass in progress, and later passes of a task
    // left registered do nothing. The owner calls it before it lets go of anything a pass uses.
    void endDaemon();

    // One pass of the daemon: reconnect when down, one mailbox cycle, keep-alive when due (also
    // between the cycle's steps, so a slow cycle does not hold it back).
    void onDaemonTick();
    void OnKeepAlive();

    // Whether the keep-alive goes over its own connection on its own cadence (the pendant's
    // daemon does so while that connection works; otherwise the daemon writes it itself).
    bool keepAliveOnOwnConnection() const {
        return keeper_.state == KeeperState::Active;
    }

    // How the link fares (connection, answers, age of the status, speed of the exchanges);
    // no exchange, no wait.
    LinkHealth health() const;
    // The slowest of the last exchanges, one still waiting counted with its wait so far.
    std::uint32_t slowestExchangeMs() const;

private:
    // Lets a daemon task that outlives its link object find it gone instead of running on it.
    struct DaemonGuard {
        std::mutex mutex;
        NetWorkWapper* link = nullptr;
    };

    // What fails a transfer at once on its caller's thread, before any request is run or handed
    // over: a link that is down, or nothing to transfer (the common checks say which code).
    int refusedAtOnce(bool empty);
    // Runs requests 0 to count - 1 of a transfer, each under mutex_ after the common checks and
    // stopping at the first failure: here, or handed to the link thread (see the class comment);
    // giveUpCode is the result when the link thread stopped taking them.
    int runRequests(bool isShort, std::size_t count, const std::function<int(std::size_t)>& request,
                    int giveUpCode);
    // The handed-over requests are served while this link's daemon task is registered.
    void setServing(bool on);
    // Common checks of the four transfers, called under mutex_.
    int checkTransfer(bool empty) const;
    void log(const std::string& message) const;
    // A register transfer failed without an answer: the link is down.
    void linkLost();
    // A new connection: the image's blocks are read whole on the next cycle.
    void reloadBlocksNext();
    // A transfer went through: the controller answers.
    void linkAnswered();
    void keepAliveIfDue();
    // Whether a waiting jog release or stop holds the keep-alive back now; logs when that changes.
    bool keepAliveWithheld();
    static constexpr std::uint64_t kWithheldRecheckMs = 20;
    std::atomic<bool> withholding_{false};
    // Runs one request of a transfer and keeps how long it took. Under mutex_.
    template <typename Exchange>
    int timed(Exchange&& exchange);

    enum class KeeperState { None, Active, Failed };
    // The keep-alive sender of the pendant: its own thread and connection, so that a keep-alive
    // never waits behind the mailbox cycle's exchanges.
    struct Keeper {
        std::thread thread;
        std::mutex mutex;
        std::condition_variable wake;
        bool stop = false;
        std::atomic<KeeperState> state{KeeperState::None};
    };
    void startKeeper();
    void stopKeeper();
    void runKeeper();

    mutable std::mutex endpointMutex_;
    std::string address_;
    std::atomic<std::uint16_t> port_;
    std::atomic<bool> connected_{false};
    Robot* robot_;
    modbus_context* context_ = nullptr;
    std::mutex mutex_;
    std::atomic<std::uint64_t> nextKeepAlive_{0};
    std::atomic<int> runState_{0};
    std::uint64_t nextRunState_ = 0;  // the daemon's own
    std::shared_ptr<DaemonGuard> guard_;
    Keeper keeper_;
    // Round trips of the last requests, in ms, and the start of the one under way (0: none).
    static constexpr unsigned kRecentExchanges = 8;
    std::array<std::atomic<std::uint32_t>, kRecentExchanges> recentExchangeMs_{};
    std::atomic<unsigned> nextExchange_{0};
    std::atomic<std::uint64_t> exchangeStartedAt_{0};
};

}  // namespace MurakRobot

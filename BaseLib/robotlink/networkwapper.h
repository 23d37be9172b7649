#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "robotlink/igeneralethernet.h"

struct modbus_context;

namespace MurakRobot {

class Robot;

// The link object over one Modbus TCP context. One mutex makes the exchanges one at a time
// across all threads; the connected flag, address and port can be read from any thread without
// waiting for an exchange in flight.
class NetWorkWapper : public IGeneralEthernet {
public:
    // Register area and word the controller watches for the keep-alive.
    static constexpr std::uint32_t kKeepAliveArea = 136;
    static constexpr std::uint32_t kKeepAliveRegister = 20997;
    static constexpr std::uint64_t kKeepAlivePeriodMs = 400;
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

    // One pass of the daemon: reconnect when down, one mailbox cycle, keep-alive when due.
    void onDaemonTick();
    void OnKeepAlive();

private:
    // Lets a daemon task that outlives its link object find it gone instead of running on it.
    struct DaemonGuard {
        std::mutex mutex;
        NetWorkWapper* link = nullptr;
    };

    // Common checks of the four transfers, called under mutex_.
    int checkTransfer(bool empty) const;
    void log(const std::string& message) const;

    mutable std::mutex endpointMutex_;
    std::string address_;
    std::atomic<std::uint16_t> port_;
    std::atomic<bool> connected_{false};
    Robot* robot_;
    modbus_context* context_ = nullptr;
    std::mutex mutex_;
    std::atomic<std::uint64_t> nextKeepAlive_{0};
    std::shared_ptr<DaemonGuard> guard_;
};

}  // namespace MurakRobot

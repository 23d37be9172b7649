#pragma once

// Stand-ins for the robot's link object in the link tests and benchmarks. Qt-free.
//  - ForwardingLink passes every call to a real link; a double derived from it overrides the
//    transfers it watches or disturbs.
//  - OfflineLink is a link without a network whose connection calls all succeed; a double derived
//    from it serves the transfers from memory.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"

namespace testsupport {

class ForwardingLink : public MurakRobot::IGeneralEthernet {
public:
    explicit ForwardingLink(MurakRobot::IGeneralEthernet& real) : real_(real) {}

    int SetNetworkAddress(const std::string& a) override { return real_.SetNetworkAddress(a); }
    std::string NetworkAddress() const override { return real_.NetworkAddress(); }
    int SetNetworkPort(std::uint16_t p) override { return real_.SetNetworkPort(p); }
    std::uint16_t NetworkPort() const override { return real_.NetworkPort(); }
    bool IsConnected() const override { return real_.IsConnected(); }
    int Init() override { return real_.Init(); }
    int Connect() override { return real_.Connect(); }
    int Disconnect() override { return real_.Disconnect(); }
    int Release() override { return real_.Release(); }
    int StartDaemon() override { return real_.StartDaemon(); }
    int StopDaemon() override { return real_.StopDaemon(); }
    void ResetKeepAlive() override { real_.ResetKeepAlive(); }
    int ReadCoil(std::uint32_t a, std::uint32_t n, std::vector<std::uint8_t>& out,
                 std::uint32_t area) override {
        return real_.ReadCoil(a, n, out, area);
    }
    int WriteCoil(std::uint32_t a, const std::vector<std::uint8_t>& d, std::uint32_t area) override {
        return real_.WriteCoil(a, d, area);
    }
    int ReadRegister(std::uint32_t a, std::uint32_t n, std::string& out, std::uint32_t area) override {
        return real_.ReadRegister(a, n, out, area);
    }
    int WriteRegister(std::uint32_t a, const std::string& data, std::uint32_t area) override {
        return real_.WriteRegister(a, data, area);
    }

protected:
    MurakRobot::IGeneralEthernet& real_;
};

class OfflineLink : public MurakRobot::IGeneralEthernet {
public:
    explicit OfflineLink(std::string address = "memory") : address_(std::move(address)) {}

    int SetNetworkAddress(const std::string&) override { return ResultCode::Success; }
    std::string NetworkAddress() const override { return address_; }
    int SetNetworkPort(std::uint16_t) override { return ResultCode::Success; }
    std::uint16_t NetworkPort() const override { return 0; }
    bool IsConnected() const override { return true; }
    int Init() override { return ResultCode::Success; }
    int Connect() override { return ResultCode::Success; }
    int Disconnect() override { return ResultCode::Success; }
    int Release() override { return ResultCode::Success; }
    int StartDaemon() override { return ResultCode::Success; }
    int StopDaemon() override { return ResultCode::Success; }
    void ResetKeepAlive() override {}

private:
    std::string address_;
};

}  // namespace testsupport

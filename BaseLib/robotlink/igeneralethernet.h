#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace MurakRobot {

// The robot link's only path to the controller: endpoint, connection, the link thread's daemon
// and coil and register transfers by area and address. Every result is a ResultCode.
//
// Register transfers are byte strings holding the registers' little-endian image (register k is
// bytes 2k and 2k + 1); coil transfers hold one byte per coil, 0 or 1.
class IGeneralEthernet {
public:
    virtual ~IGeneralEthernet() = default;

    // The endpoint takes effect at the next Init.
    virtual int SetNetworkAddress(const std::string& address) = 0;
    virtual std::string NetworkAddress() const = 0;
    virtual int SetNetworkPort(std::uint16_t port) = 0;
    virtual std::uint16_t NetworkPort() const = 0;
    virtual bool IsConnected() const = 0;

    virtual int Init() = 0;
    virtual int Connect() = 0;
    virtual int Disconnect() = 0;
    virtual int Release() = 0;

    // The daemon reconnects a dropped link, runs one mailbox cycle and keeps the link alive on
    // every pass of the process-wide task thread.
    virtual int StartDaemon() = 0;
    virtual int StopDaemon() = 0;
    virtual void ResetKeepAlive() = 0;

    virtual int ReadCoil(std::uint32_t address, std::uint32_t count, std::vector<std::uint8_t>& out,
                         std::uint32_t area) = 0;
    virtual int WriteCoil(std::uint32_t address, const std::vector<std::uint8_t>& data, std::uint32_t area) = 0;
    virtual int ReadRegister(std::uint32_t address, std::uint32_t count, std::string& out, std::uint32_t area) = 0;
    virtual int WriteRegister(std::uint32_t address, const std::string& data, std::uint32_t area) = 0;
};

}  // namespace MurakRobot

// Long coil transfers are cut into requests of at most 128 coils. The controller stand-in has
// only a few coils, so a scripted peer of the transport's tests answers here.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"
#include "scriptedpeer.h"

using namespace MurakRobot;

namespace {

// Bytes 8 to 11, highest first. The top byte carries the area and the lower 24 bits the coil: area
// 13, coil 133 arrives as 0x0D000085.
std::uint32_t addressOf(const Bytes& request) {
    return static_cast<std::uint32_t>(request[8]) << 24 | static_cast<std::uint32_t>(request[9]) << 16 |
           static_cast<std::uint32_t>(request[10]) << 8 | request[11];
}
int quantityOf(const Bytes& request) {
    return request[12] << 8 | request[13];
}

// Coil k of the peer is on when k is a multiple of 3.
void serveCoils(ScriptedPeer& peer, PeerConnection& connection) {
    for (;;) {
        const Bytes request = connection.readFrame();
        // A shorter frame has no complete quantity field, so it ends the service instead of being
        // indexed past its end.
        if (request.size() < 14) {
            return;
        }
        peer.record(request);
        const std::uint32_t first = addressOf(request) & 0xFFFFFF;
        const int quantity = quantityOf(request);
        if (request[7] == 30) {
            // The byte count is rounded up: 128 coils take 16 bytes, 44 take 6.
            Bytes pdu{30, static_cast<std::uint8_t>((quantity + 7) / 8)};
            pdu.resize(2 + (quantity + 7) / 8, 0);
            for (int i = 0; i < quantity; ++i) {
                // Uses the coil's own address, not its place in the reply. The second request
                // starts at coil 128, so its first coil that is on is 129; pieces joined wrongly
                // would break the pattern.
                if ((first + i) % 3 == 0) {
                    // Eight coils to a byte, the first in the lowest bit.
                    pdu[2 + i / 8] |= static_cast<std::uint8_t>(1 << (i % 8));
                }
            }
            connection.send(responseTo(request, pdu));
        } else {
            // A write is answered by echoing bytes 7 to 13: operation, address and quantity.
            connection.send(responseTo(request, Bytes(request.begin() + 7, request.begin() + 14)));
        }
    }
}

TEST(LinkCoils, CoilTransfersAreCutIntoRequestsOfAtMost128) {
    // The handler needs the peer, which does not exist yet while the handler is being made. It
    // captures this pointer by reference, and the pointer is set before the link connects.
    ScriptedPeer* self = nullptr;
    ScriptedPeer peer([&self](PeerConnection& connection, int) { serveCoils(*self, connection); });
    self = &peer;
    Robot* robot = createRobot();
    ASSERT_NE(robot, nullptr);
    IGeneralEthernet& link = *robot->link();
    link.SetNetworkAddress("127.0.0.1");
    link.SetNetworkPort(static_cast<std::uint16_t>(peer.port()));
    ASSERT_EQ(link.Init(), ResultCode::Success);
    ASSERT_EQ(link.Connect(), ResultCode::Success);

    std::vector<std::uint8_t> coils;
    ASSERT_EQ(link.ReadCoil(0, 300, coils, 13), ResultCode::Success);
    ASSERT_EQ(coils.size(), 300u);
    for (std::size_t k = 0; k < coils.size(); ++k) {
        ASSERT_EQ(coils[k], k % 3 == 0 ? 1 : 0) << "coil " << k;
    }
    ASSERT_EQ(link.WriteCoil(5, std::vector<std::uint8_t>(300, 9), 13), ResultCode::Success);

    std::vector<std::string> seen;
    // Each entry reads operation, area, first coil, quantity.
    for (const Bytes& request : peer.requests()) {
        seen.push_back(std::to_string(request[7]) + ":" + std::to_string(addressOf(request) >> 24) + ":" +
                       std::to_string(addressOf(request) & 0xFFFFFF) + ":" +
                       std::to_string(quantityOf(request)));
    }
    // 300 coils split into 128, 128 and 44. The write starts at coil 5, so its pieces begin at 5,
    // 133 and 261: the cuts count from the first coil, not from multiples of 128.
    EXPECT_EQ(seen, (std::vector<std::string>{"30:13:0:128", "30:13:128:128", "30:13:256:44", "31:13:5:128",
                                              "31:13:133:128", "31:13:261:44"}));
    link.Release();
    releaseTaskTimer();
    destroyRobot(robot);
}

}  // namespace

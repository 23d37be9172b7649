// The controller's message block at register 5000 of area 128.
#include <gtest/gtest.h>

#include "sim/controllersim.h"

namespace sim {
namespace {

TEST(MessageBlock, PostedTextLiesInTheRegistersUntilAcknowledged) {
    ControllerSim sim;
    EXPECT_FALSE(sim.messageWaiting());
    ASSERT_TRUE(sim.postMessage(3, 2, "abc"));
    EXPECT_TRUE(sim.messageWaiting());
    const std::vector<uint16_t> words = sim.registers(128, 5000, 8);
    const std::vector<uint16_t> expected{2, 3, 2, 3, 0, 0, 'a' | ('b' << 8), 'c'};
    EXPECT_EQ(words, expected);

    ASSERT_TRUE(sim.setRegisters(128, 5000, {0}));
    EXPECT_FALSE(sim.messageWaiting());

    // The longest text the block holds ends at register 7005.
    ASSERT_TRUE(sim.postMessage(0, 1, std::string(4000, 'x')));
    EXPECT_EQ(sim.registers(128, 7005, 1), std::vector<uint16_t>{'x' | ('x' << 8)});
    EXPECT_FALSE(sim.postMessage(0, 1, std::string(4001, 'x')));
}

}  // namespace
}  // namespace sim

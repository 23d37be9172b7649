// Every accessor end to end against the controller stand-in: a setter's command reaches it
// with exactly one member, named as in the register map, under the map's group as cmdID; once
// the block's counter has moved, the getter returns what the stand-in holds.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "accessortable.h"
#include "simlink.h"

using namespace MurakRobot;
using namespace linktest;

namespace {

// The stand-in's copy of a variable, as the getter would return its bytes.
std::string heldBytes(const sim::ControllerSim& controller, const Accessor& a) {
    const std::vector<std::uint8_t> bytes = controller.variableBytes(a.name);
    std::string held(bytes.begin(), bytes.end());
    if (a.text) {
        held = held.substr(0, held.find('\0'));
    }
    return held;
}

using AccessorCrossCheck = LiveLink;

TEST_F(AccessorCrossCheck, StatusGettersShowWhatTheControllerHolds) {
    const auto& rows = statusGetters();
    ASSERT_EQ(rows.size(), 34u);
    int variant = 1;
    for (const Accessor& a : rows) {
        SCOPED_TRACE(a.name);
        const std::string json = a.json(variant++, a.count);
        std::string why;
        ASSERT_TRUE(sim_->setVariable(a.name, json, &why)) << why;
        ASSERT_TRUE(pumpUntil([&] { return a.get(*robot_) == heldBytes(*sim_, a); }))
            << "the getter never showed " << json;
    }
}

TEST_F(AccessorCrossCheck, EverySetterReachesTheControllerAndItsGetterReadsItBack) {
    const auto& rows = settableAccessors();
    ASSERT_EQ(rows.size(), 185u);
    int variant = 1;
    for (const Accessor& a : rows) {
        SCOPED_TRACE(a.cls + "::" + a.name);
        ++variant;
        const int elements = a.text ? 8 : a.count;
        sim_->clearCommands();
        ASSERT_EQ(a.set(*robot_, variant, elements), ResultCode::Success);
        ASSERT_TRUE(pumpUntil([&] { return sim_->commands().size() == 1; })) << "the command never arrived";
        const sim::AppliedCommand command = sim_->commands().front();
        EXPECT_EQ(command.cmdId, static_cast<std::uint32_t>(a.group));
        ASSERT_EQ(command.members.size(), 1u) << command.text;
        EXPECT_EQ(command.members[0].first, a.name);
        EXPECT_EQ(command.members[0].second, a.json(variant, elements));
        EXPECT_TRUE(command.accepted) << command.reason;
        ASSERT_TRUE(pumpUntil([&] { return a.get(*robot_) == heldBytes(*sim_, a); }))
            << "the getter never showed the controller's value";
    }
    // The parameter block as a whole agrees once the last change is in.
    EXPECT_TRUE(pumpUntil([&] { return imageOf(*robot_).substr(556) == imageOf(*sim_).substr(556); }));
}

}  // namespace

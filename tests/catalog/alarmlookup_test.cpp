/*
 * Checks the alarm text lookups with codes the table holds and codes it lacks. The fixture builds
 * the table before each test, and alarmMessage and alarmText then read it, so a lookup has to
 * leave the table as it found it.
 */
#include <gtest/gtest.h>

#include "catalog/alarmcatalog.h"
#include "catalog/orders/alarmlookup.h"
#include "fixture.h"

namespace {

class AlarmLookup : public ::testing::Test {
protected:
    void SetUp() override { buildAlarmTable(); }
};

TEST_F(AlarmLookup, MessagesFillTheirArgumentAndUnknownCodesLeaveTheTableAlone) {
    EXPECT_EQ(alarmMessage(50001), QStringLiteral("succeed."));
    // Taken before the misses, so that a lookup which inserted its missing key would show up as a
    // larger table. Only a third argument of false turns the fallback text into an empty one.
    const int size = alarmTable().size();
    EXPECT_EQ(alarmMessage(70001, QStringLiteral("x")), QStringLiteral("Unknown message."));
    EXPECT_EQ(alarmMessage(70001, QStringLiteral("x"), false), QString());
    EXPECT_EQ(alarmMessage(70001, QString(), true), QStringLiteral("Unknown message."));
    EXPECT_EQ(alarmTable().size(), size);
    EXPECT_FALSE(alarmTable().contains(70001));
}

TEST_F(AlarmLookup, EachTextTakesItsOwnArgument) {
    const AlarmText soft = alarmText(20001, QStringLiteral("m"), QStringLiteral("3"), QString());
    EXPECT_EQ(soft.code, 20001);
    EXPECT_EQ(soft.info, QStringLiteral("Maximum soft limit overreach"));
    // The second argument, "3", lands in the cause.
    EXPECT_EQ(soft.cause, QStringLiteral("Axis 3 maximum soft limit overreach"));
    const AlarmText unknown = alarmText(70002, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    EXPECT_EQ(unknown.code, 70002);
    EXPECT_EQ(unknown.info, QStringLiteral("Unknown message."));
    EXPECT_TRUE(unknown.cause.isEmpty());
    EXPECT_TRUE(unknown.method.isEmpty());
}

}  // namespace

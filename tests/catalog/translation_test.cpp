/*
 * Checks that the icon, alarm and data-type tables take their texts from whichever translator is
 * installed while they are built. The one test builds them three times: on the source texts, under
 * a small word list, and again once that list is removed, with lookups after each build. The
 * tables outlive the test, so its last steps also put the source texts back.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include "catalog/alarmcatalog.h"
#include "catalog/datatypecatalog.h"
#include "catalog/iconcatalog.h"
#include "catalog/orders/alarmlookup.h"
#include "fixture.h"
#include "robotlink/resultcode.h"
#include "tests/support/wordtranslator.h"

namespace {

using testsupport::WordTranslator;

void buildAll() {
    buildIconTables();
    buildAlarmTable();
    buildDataTypeTable();
}

}  // namespace

TEST(CatalogTranslation, RebuildFollowsTheInstalledTranslation) {
    WordTranslator chinese({{"J1", "关节1"},
                            {"Setting", "设置"},
                            {"HandPulse", "手轮"},
                            {"Para", "参数"},
                            {"WeldSpeed", "焊接速度"},
                            {"Servo error", "伺服错误"},
                            {"Robot shaft servo reported an error or drive offline", "机器人轴伺服报错"},
                            {"Axis %1 maximum soft limit overreach", "轴%1最大软限位超限"},
                            {"Unknown message.", "未知消息。"}});
    buildAll();
    // Taken before the translator goes in, as the baseline for the field-by-field comparison
    // below.
    const QVector<DataTypeField> english = dataTypeFields(QStringLiteral("Welddata"));

    ASSERT_TRUE(QCoreApplication::installTranslator(&chinese));
    buildAll();
    QStringList on, off, icons;
    // The lookup keys are translated too: once "J1" has become "关节1", only the latter is found.
    EXPECT_EQ(directionIcons(QStringLiteral("J1"), on, off), ResultCode::TableKeyNotFound);
    EXPECT_EQ(directionIcons(QStringLiteral("关节1"), on, off), ResultCode::Success);
    EXPECT_EQ(directionIcons(QStringLiteral("J2"), on, off), ResultCode::Success);  // no translation: source
    // Menu keys are joined from separately translated parts: "Setting" alone turns "I/OSetting"
    // into "I/O设置", and "HandPulse" with "Para" gives "手轮参数".
    EXPECT_EQ(menuIcons(QStringLiteral("I/O设置"), icons), ResultCode::Success);
    EXPECT_EQ(menuIcons(QStringLiteral("手轮参数"), icons), ResultCode::Success);
    EXPECT_EQ(menuIcons(QStringLiteral("I/OSetting"), icons), ResultCode::TableKeyNotFound);
    EXPECT_EQ(menuIconTable().size(), 20);

    const AlarmText servo = alarmText(2);
    EXPECT_EQ(servo.info, QStringLiteral("伺服错误"));
    EXPECT_EQ(servo.cause, QStringLiteral("机器人轴伺服报错"));
    // The word list has no entry for this remedy, so the source text stands.
    EXPECT_EQ(servo.method, QStringLiteral("Check single-axis alarm cause or servo status"));
    // The pattern is translated with its %1 still in place and filled afterwards: "轴%1最大软限位超限"
    // with "2" gives "轴2最大软限位超限".
    EXPECT_EQ(alarmText(20001, QString(), QStringLiteral("2")).cause, QStringLiteral("轴2最大软限位超限"));
    EXPECT_EQ(alarmMessage(99), QStringLiteral("未知消息。"));

    const QVector<DataTypeField> translated = dataTypeFields(QStringLiteral("Welddata"));
    ASSERT_EQ(translated.size(), english.size());
    EXPECT_EQ(translated[0].label, QStringLiteral("焊接速度"));
    // Language may change labels only; the other fields must match at the same index, so the order
    // counts too.
    for (int i = 0; i < translated.size(); ++i) {
        EXPECT_EQ(translated[i].member, english[i].member);
        EXPECT_EQ(translated[i].unit, english[i].unit);
        EXPECT_EQ(translated[i].defaultValue, english[i].defaultValue);
        EXPECT_EQ(translated[i].minimum, english[i].minimum);
        EXPECT_EQ(translated[i].maximum, english[i].maximum);
        EXPECT_EQ(translated[i].elementType, english[i].elementType);
    }
    EXPECT_EQ(english[0].label, QStringLiteral("WeldSpeed"));  // copies handed out keep their language

    // Removal has to come before the rebuild, which would otherwise pick up the Chinese texts
    // again.
    QCoreApplication::removeTranslator(&chinese);
    buildAll();
    EXPECT_EQ(directionIcons(QStringLiteral("J1"), on, off), ResultCode::Success);
    EXPECT_EQ(alarmText(2).info, QStringLiteral("Servo error"));
    EXPECT_EQ(dataTypeFields(QStringLiteral("Welddata"))[0].label, QStringLiteral("WeldSpeed"));
}

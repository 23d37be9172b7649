#include <gtest/gtest.h>

#include <QCoreApplication>

#include "catalog/alarmcatalog.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Start-up builds the alarm table the error lines take their messages from.
    buildAlarmTable();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "catalog/alarmcatalog.h"
#include "catalog/datatypecatalog.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Start-up builds the alarm table the error lines take their messages from and the data
    // types whose members the operands name.
    buildAlarmTable();
    buildDataTypeTable();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

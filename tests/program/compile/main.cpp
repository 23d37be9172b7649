#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "catalog/datatypecatalog.h"

// Main routines and name lists follow the default locale's collation: pinned, so the orders
// tested hold everywhere.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    buildDataTypeTable();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

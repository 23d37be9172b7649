#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "catalog/datatypecatalog.h"

// Folder listings follow the default locale's collation: pinned, so the orders tested hold
// everywhere ("T2" before "T10"). The data types are known, as after start-up, so that projects
// compile.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    buildDataTypeTable();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

// Folder listings follow the default locale's collation: pinned, so the orders tested hold
// everywhere ("T2" before "T10").
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

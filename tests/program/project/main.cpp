#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

// Listings follow the default locale's collation: pinned, so the orders tested are the same
// on every machine.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

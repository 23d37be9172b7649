#include <gtest/gtest.h>

#include <QCoreApplication>

// Translators and the link's event handling need an application object.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

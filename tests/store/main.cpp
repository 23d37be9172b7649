#include <gtest/gtest.h>

#include <QCoreApplication>

// Translators, queued signals and the embedded resources need an application object.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

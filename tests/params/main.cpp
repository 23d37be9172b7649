#include <gtest/gtest.h>

#include <QApplication>

// Translators, timers and the status grid's widget need an application object.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <QGuiApplication>

// Translators and SVG rendering need an application object.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

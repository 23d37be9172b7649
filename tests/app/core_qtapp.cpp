// One QCoreApplication for the whole test executable: watchers, timers and signal spies need it.
#include <memory>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {
class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "appcore_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QCoreApplication> app_;
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);
}  // namespace

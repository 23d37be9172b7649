// The test executable's application object is the program's own, so that its event dispatch
// and key handling are the ones under test.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/core/sqlpath.h"
#include "app/main/myapplication.h"
#include "main_fixture.h"

namespace {
class PendantAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "appmain_tests";
        static char* argv[] = {name, nullptr};
        // Left alive to the end: singletons created during the tests hold widgets.
        app_ = new MyApplication(argc, argv);
        dataDir_ = new QTemporaryDir;
        SQLPath::getInstance()->initSQLPathIn(dataDir_->path(), "User.sqlite", ":/sqlite/User.sqlite");
    }

private:
    MyApplication* app_ = nullptr;
    QTemporaryDir* dataDir_ = nullptr;
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new PendantAppEnvironment);
}  // namespace

MyApplication* testApp() {
    return qobject_cast<MyApplication*>(QCoreApplication::instance());
}

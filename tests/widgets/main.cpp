// The test executable's application object is the program's own, so that its event dispatch
// is the one the controls meet in the program.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/core/globalconfig.h"
#include "app/core/logmanager.h"
#include "app/core/sqlpath.h"
#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "fixture.h"

namespace {
class PendantAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "widgets_tests";
        static char* argv[] = {name, nullptr};
        // Left alive to the end: singletons created during the tests hold widgets.
        app_ = new MyApplication(argc, argv);
        dataDir_ = new QTemporaryDir;
        SQLPath::getInstance()->initSQLPathIn(dataDir_->path(), "User.sqlite", ":/sqlite/User.sqlite");
        const QString config = dataDir_->filePath("config.json");
        QFile::copy(":/config/config.json", config);
        QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner);
        GlobalConfig::getInstance()->load(config);
        LogManager::getInstance()->init(0);
        // Built before the tests set rights: it logs the operator in.
        Controller::getInstance();
        // Clicks reach the widgets only while the program counts as up.
        MyApplication::loadMainWidget = true;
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

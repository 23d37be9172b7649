// The test executable's application object is the program's own, so that its event dispatch
// is the one the controls meet in the program.
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/core/globalconfig.h"
#include "app/core/logmanager.h"
#include "app/core/sqlpath.h"
#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "app/main/splashscreen.h"
#include "fixture.h"

namespace {
// The page factory shows its progress on the start-up picture, which the program closes once its
// window stands. A test builds pages long after any start-up: the picture it brings up would stay
// over the screen, where no operator ever sees it, so it goes again at once.
class StartPictureCloser : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<SplashScreen*>(watched) != nullptr) {
            QMetaObject::invokeMethod(watched, "hide", Qt::QueuedConnection);
        }
        return false;
    }
};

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
        app_->installEventFilter(new StartPictureCloser);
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

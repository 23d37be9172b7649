// Entry of the pendant program.
#include <QCommandLineParser>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>

#include "app/core/crashreporter.h"
#include "app/core/globalconfig.h"
#include "app/core/qbreakpadhandler.h"
#include "app/main/commandline.h"
#include "app/main/controller.h"
#include "app/main/globalmgr.h"
#include "app/main/myapplication.h"
#include "app/main/quitonsignal.h"
#include "app/main/splashscreen.h"
#include "app/main/startupprobe.h"
#include "program/model/tcpstate.h"
#include "robotlink/tasktimer.h"
#include "shell/mainwindow.h"
#include "store/user_sysinfoevent.h"

int main(int argc, char* argv[]) {
    // The process start: the kernel's exec, the dynamic loader mapping and relocating the
    // shared libraries and this program, and the static initialisers.
    StartupProbe::mark("process start");
    int earlyExit = 0;
    if (CommandLine::endsBeforeWindow(argc, argv, earlyExit)) {
        return earlyExit;
    }
    // Never deleted: it outlives every process-wide object that holds widgets.
    auto* application = new MyApplication(argc, argv);
    StartupProbe::mark("application");
    if (!initCrashFile("crashes", application)) {
        std::printf("initCrashFile fail... \r\n");
        return 1;
    }
    // The link thread gets the crash handler's signal stack too; the update and log threads
    // get theirs on their own.
    MurakRobot::TaskTimer::setThreadStartHook(&CrashReporter::prepareThread);
    qRegisterMetaType<User_sysinfoevent>("User_sysinfoevent");
    qRegisterMetaType<std::function<void(int)>>("std::function<void(int)>");
    qRegisterMetaType<std::function<int(void)>>("std::function<int(void)>");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<TCPState>("TCPState");

    StartupProbe probe(application->arguments());
    StartupProbe::mark("crash handler and types");
    QuitOnSignal quitOnSignal;

    GlobalMgr* mgr = GlobalMgr::getInstance();
    mgr->installEarlyTranslation(application);
    SplashScreen::setEcho(probe.active());
    StartupProbe::mark("early translation");
    mgr->loadEarlyFont();
    StartupProbe::mark("early font");
    SplashScreen::getInstance()->showProgressMessage(0, QObject::tr("Loading boot screen files..."));
    StartupProbe::mark("splash screen");
    mgr->setControllerOverride(probe.controllerAddress(), probe.controllerPort());
    mgr->global_initial(application);
    SplashScreen::getInstance()->showProgressMessage(10, QObject::tr("Loading config files..."));

    auto* window = new MainWindow(application);
    StartupProbe::mark("main window built");
    window->show();
    StartupProbe::mark("main window shown");
    probe.watch(window);

    const int result = application->exec();
    mgr->global_release();
    application->deleteLater();
    return result;
}

/*
 * Brings up the whole pendant inside the benchmark's own process and takes it down again. The
 * constructor runs the start-up in order: translations, simulator, global set-up, window, link. A
 * step that fails leaves its reason in error_, which callers read before they use the window.
 */
#include "benchpendant.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>

#include "app/core/mainwidgetstate.h"
#include "app/main/controller.h"
#include "app/main/globalmgr.h"
#include "app/main/myapplication.h"
#include "program/project/robotraskmodel.h"
#include "shell/mainwindow.h"
#include "tests/support/qtwait.h"

namespace benchapp {

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    return testsupport::waitFor(condition, timeoutMs);
}

Pendant::Pendant(int linkedFrom) {
    // The cast gives null unless a MyApplication already exists, so the caller creates one first.
    auto* application = qobject_cast<MyApplication*>(QCoreApplication::instance());
    const QString folder = folder_.path();
    for (const char* qm : {"Tolvane_zh_CN.qm", "Tolvane_en_tr.qm"}) {
        QFile::copy(QStringLiteral(TOLVANE_PROGRAM_DIR "/") + qm, folder + "/" + qm);
    }
    sim::SimOptions options;
    options.quiet = true;
    sim_ = std::make_unique<sim::ControllerSim>(options);
    std::string why;
    if (!sim_->start(&why)) {
        error_ = "no stand-in: " + why;
        // window_ is still null on this return and the next.
        return;
    }
    RobotRaskModel::setDefaultProgramFolder(folder);
    GlobalMgr* mgr = GlobalMgr::getInstance();
    mgr->setProgramFolder(folder);
    mgr->installEarlyTranslation(application);
    mgr->loadEarlyFont();
    // The port is asked of the running simulator, hence its start above.
    mgr->setControllerOverride(QStringLiteral("127.0.0.1"), sim_->port());
    if (!mgr->global_initial(application)) {
        error_ = "the start-up sequence failed";
        return;
    }
    window_ = new MainWindow(application);
    window_->show();
    // Each wait has its own 20000 ms limit, so failure can take 40 s; a failed first wait skips
    // the second.
    if (!waitFor([this] { return window_->isVisible() && MainWidgetState::loadMainWidget; }) ||
        !waitFor([linkedFrom] { return Controller::getInstance()->tcpState() >= linkedFrom; })) {
        error_ = "the main window did not come up linked";
    }
}

Pendant::~Pendant() {
    // A benchmark may have left the stand-in slow; the release's last exchanges need not wait.
    if (sim_) {
        sim_->setFault(sim::Fault::DelayReply, false);
    }
    GlobalMgr::getInstance()->global_release();
    // Objects given to deleteLater are destroyed here, without an event loop, while the simulator
    // still runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (sim_) {
        sim_->stop();
    }
}

}  // namespace benchapp

/*
 * Backs the settings pages: it reads and stores configuration values, composes version and date
 * texts, rebuilds the windows after a language change, unmounts the USB disk and sends the time to
 * the controller. setLanguage just stores the choice and reloadLanguage puts it on the screen, so
 * a caller runs them in that order. The mount check and the unmount share the path from udiskPath,
 * and a command run by the model's own process blocks the calling thread.
 */
#include "app/main/syssettingmodel.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/main/controller.h"
#include "app/main/globalmgr.h"
#include "app/main/myapplication.h"
#include "params/rbparamodel.h"
#include "robotlink/axis.h"
#include "robotlink/basehighinfo.h"
#include "robotlink/controll.h"
#include "robotlink/programmgr.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/statemgr.h"
#include "shell/loginwidget.h"
#include "shell/mainwindow.h"

SyssettingModel::SyssettingModel() : QObject(nullptr) {
    process_.setReadChannel(QProcess::StandardOutput);
}

QString SyssettingModel::controllerDateText(std::uint32_t buildWord) {
    // The build word holds the date in its hex digits: 0x20260315 becomes "20260315" and then
    // "2026/03/15". The later slash goes in first, while position 6 is still right; a zero word
    // gives "0000/00/00".
    QString digits = QString::number(buildWord, 16).rightJustified(8, QLatin1Char('0'));
    digits.insert(6, QLatin1Char('/'));
    digits.insert(4, QLatin1Char('/'));
    return digits;
}

QString SyssettingModel::controllerVersionText(std::uint16_t major, std::uint16_t sub, std::uint16_t bug,
                                               std::uint32_t buildWord) {
    // mid(2) drops the century digits, so versions 1, 2 and 3 with 0x20260315 give
    // "KCU-V1.2.3.260315".
    return QStringLiteral("KCU-V%1.%2.%3.%4")
        .arg(major)
        .arg(sub)
        .arg(bug)
        .arg(QString::number(buildWord, 16).mid(2));
}

QString SyssettingModel::getControllerDate() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    return controllerDateText(robot != nullptr ? robot->controll()->getRobBuildData() : 0);
}

QString SyssettingModel::getControllerVersion() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr) {
        return controllerVersionText(0, 0, 0, 0);
    }
    MurakRobot::Controll* c = robot->controll();
    return controllerVersionText(c->getRobVersionMajor_t(), c->getRobVersionSub_t(), c->getRobVersionBug_t(),
                                 c->getRobBuildData());
}

QLocale SyssettingModel::languageLocale(int language) {
    return language == 2 ? QLocale(QLocale::English, QLocale::UnitedStates)
                         : QLocale(QLocale::Chinese, QLocale::China);
}

int SyssettingModel::getLanguage() {
    return GlobalConfig::getInstance()->getValue({"global", "language"}, 0).toInt();
}

QString SyssettingModel::getCurUserName() {
    return GlobalConfig::getInstance()->getValue({"cur_user", "name"}, QString()).toString();
}

QString SyssettingModel::getVersion(const QString& key) {
    return GlobalConfig::getInstance()->getValue({"version", key}, QString()).toString();
}

QString SyssettingModel::getBuildDate(const QString& format) {
    return buildDateText(QStringLiteral(__DATE__), QStringLiteral(__TIME__), format);
}

QString SyssettingModel::buildDateText(const QString& compilerDate, const QString& compilerTime,
                                       const QString& format) {
    // The compiler writes a day below 10 with a leading blank ("Dec  5 2026").
    QString text = compilerDate + compilerTime;
    // Puts a zero in place of the leading blank: "Dec  5 2026" and "09:03:07" join to "Dec 05
    // 202609:03:07", which the pattern reads. The English locale is fixed because the compiler's
    // month names do not follow the pendant's language; a text that does not parse gives an empty
    // result.
    text.replace(QStringLiteral("  "), QStringLiteral(" 0"));
    const QDateTime built = QLocale(QLocale::English).toDateTime(text, QStringLiteral("MMM dd yyyyhh:mm:ss"));
    return built.toString(format);
}

// True means that the language changed and is saved; false covers both an unchanged choice and a
// failed save.
bool SyssettingModel::setLanguage(int language) {
    GlobalConfig* config = GlobalConfig::getInstance();
    // The invalid default tells "never stored" from a stored 0, so a first choice of 0 is still
    // written.
    const QVariant stored = config->getValue({"global", "language"}, QVariant());
    if (stored.isValid() && stored.toInt() == language) {
        return false;
    }
    config->setValue({"global", "language"}, language);
    if (!config->saveFile()) {
        // Not stored, not switched: the next start would come up in the old language.
        LOG_ERROR("[SyssettingModel::setLanguage] the configuration could not be saved; language = {}",
                  language);
        // The value in memory goes back to what it was, so that a later save does not write the
        // language that was not switched to.
        config->setValue({"global", "language"}, stored.isValid() ? stored : QVariant());
        return false;
    }
    return true;
}

void SyssettingModel::reloadLanguage(bool closeMainWindow) {
    GlobalMgr* mgr = GlobalMgr::getInstance();
    mgr->loadLanguage();
    mgr->loadMenuPath();
    // Sent after the texts and menu paths are loaded, so that directly connected slots see the new
    // ones.
    emit updateMenu();
    Controller* controller = Controller::getInstance();
    if (closeMainWindow) {
        if (QWidget* window = controller->getMainWindow()) {
            window->hide();
        }
        controller->closeMainWindow();
        // The new language's window, built before the frame so that the frame sits in its screen
        // beside the drawn pendant keys; the parameter table comes first in the new language.
        RbParaModel::getInstance()->changeRobotType(0, true);
        MyApplication* application = GlobalMgr::getInstance()->application();
        if (application == nullptr) {
            application = qobject_cast<MyApplication*>(QCoreApplication::instance());
        }
        new MainWindow(application);
    }
    auto* login = new LoginWidget(nullptr);
    // After a rebuild this fetches the window through the controller, otherwise the one that
    // stayed open; with no window at all the login frame stands alone and needs a size of its own.
    if (QWidget* window = controller->getMainWindow()) {
        window->show();
    } else {
        login->setFixedSize(800, 600);
    }
    login->show();
}

bool SyssettingModel::mountTableHas(const QByteArray& table, const QByteArray& mountPoint) {
    // Each line: device, mount point, type, options...; the mount point is compared whole.
    for (const QByteArray& line : table.split('\n')) {
        // The kernel writes a blank inside a path as \040, so splitting at blanks keeps the fields
        // apart. "/mnt/udisk2" does not match "/mnt/udisk", and the empty piece after the last
        // line break has one field and is passed over.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 2 && fields.at(1) == mountPoint) {
            return true;
        }
    }
    return false;
}

void SyssettingModel::setCommandRunner(CommandRunner runner) {
    runner_ = std::move(runner);
}

void SyssettingModel::setMountTablePath(const QString& path) {
    mountTablePath_ = path;
}

void SyssettingModel::setUdiskPath(const QString& path) {
    udiskPath_ = path;
}

QString SyssettingModel::udiskPath() const {
    return udiskPath_.isEmpty() ? QString::fromLatin1(kUdiskPath) : udiskPath_;
}

bool SyssettingModel::isUdiskMounted() {
    // The mount table is a kernel file: reading it never blocks the way a shell pipe could.
    QFile mounts(mountTablePath_.isEmpty() ? QString::fromLatin1(kMountTable) : mountTablePath_);
    // An unreadable table counts as not mounted.
    if (!mounts.open(QIODevice::ReadOnly)) {
        return false;
    }
    return mountTableHas(mounts.readAll(), udiskPath().toLocal8Bit());
}

SyssettingModel::CommandOutcome SyssettingModel::runProcess(const QString& program,
                                                            const QStringList& arguments, int waitMs) {
    // One QProcess serves every call and cannot start while it is running, so a leftover process
    // is ended first.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(1000);
    }
    CommandOutcome outcome;
    process_.start(program, arguments, QIODevice::ReadWrite);
    // Starting and ending each get the full waitMs, so a call can block for up to twice that, and
    // each kill may add another second.
    outcome.started = process_.waitForStarted(waitMs);
    outcome.finished = outcome.started && process_.waitForFinished(waitMs);
    // A crash counts as finished but leaves the exit code at -1, which umountUdisk then reports as
    // a failure.
    if (outcome.finished && process_.exitStatus() == QProcess::NormalExit) {
        outcome.exitCode = process_.exitCode();
    }
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(1000);
    }
    return outcome;
}

bool SyssettingModel::umountUdisk() {
    // Unmount the mount point by argument vector: no shell, no fixed device name.
    const QString program = QStringLiteral("umount");
    const QStringList arguments{udiskPath()};
    const CommandOutcome outcome =
        runner_ ? runner_(program, arguments, kShellWaitMs) : runProcess(program, arguments, kShellWaitMs);
    if (!outcome.started) {
        LOG_ERROR("[SyssettingModel::umountUdisk] umount {} could not be started", udiskPath());
        return false;
    }
    if (!outcome.finished) {
        LOG_ERROR("[SyssettingModel::umountUdisk] umount {} did not end within {} ms", udiskPath(),
                  kShellWaitMs);
        return false;
    }
    if (outcome.exitCode != 0) {
        LOG_ERROR("[SyssettingModel::umountUdisk] umount {} failed, exit code {}", udiskPath(),
                  outcome.exitCode);
        return false;
    }
    return true;
}

// A timestamp of -1 is refused, and without write nothing is sent. Success does not tell that the
// controller took the time: it is also returned with no robot linked, and the result of the write
// is not passed on. setControllerTime does report both.
int SyssettingModel::syncControllerTime(std::int64_t timestamp, bool write) {
    if (timestamp == -1) {
        return ResultCode::Failed;
    }
    if (!write) {
        return ResultCode::Success;
    }
    // The pendant's own clock is sent; the page's timestamp only says that a sync is wanted.
    if (MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot()) {
        robot->stateMgr()->setSetDataTime(static_cast<std::uint64_t>(QDateTime::currentSecsSinceEpoch()));
    }
    return ResultCode::Success;
}

int SyssettingModel::setControllerTime(std::int64_t timestamp) {
    // Negative values stop here, before the cast to unsigned would turn -5 into a huge moment.
    if (timestamp < 0) {
        return ResultCode::Failed;
    }
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr) {
        return ResultCode::LinkNoContext;
    }
    const int result = robot->stateMgr()->setSetDataTime(static_cast<std::uint64_t>(timestamp));
    if (result != ResultCode::Success) {
        LOG_ERROR("[SyssettingModel::setControllerTime] setDataTime = {} refused, code = {}", timestamp,
                  result);
    }
    return result;
}

int SyssettingModel::startAutoTime() {
    return ResultCode::Success;
}

#include "app/main/syssettingmodel.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/main/controller.h"
#include "app/main/globalmgr.h"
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
    QString digits = QString::number(buildWord, 16).rightJustified(8, QLatin1Char('0'));
    digits.insert(6, QLatin1Char('/'));
    digits.insert(4, QLatin1Char('/'));
    return digits;
}

QString SyssettingModel::controllerVersionText(std::uint16_t major, std::uint16_t sub, std::uint16_t bug,
                                               std::uint32_t buildWord) {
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
    // __DATE__ writes a day below 10 with a leading blank ("Dec  5 2026").
    QString text = QStringLiteral(__DATE__) + QStringLiteral(__TIME__);
    text.replace(QStringLiteral("  "), QStringLiteral(" 0"));
    const QDateTime built = QLocale(QLocale::English).toDateTime(text, QStringLiteral("MMM dd yyyyhh:mm:ss"));
    return built.toString(format);
}

bool SyssettingModel::setLanguage(int language) {
    GlobalConfig* config = GlobalConfig::getInstance();
    const QVariant stored = config->getValue({"global", "language"}, QVariant());
    if (stored.isValid() && stored.toInt() == language) {
        return false;
    }
    config->setValue({"global", "language"}, language);
    config->saveFile();
    return true;
}

void SyssettingModel::reloadLanguage(bool closeMainWindow) {
    GlobalMgr* mgr = GlobalMgr::getInstance();
    mgr->loadLanguage();
    mgr->loadMenuPath();
    emit updateMenu();
    Controller* controller = Controller::getInstance();
    if (QWidget* window = controller->getMainWindow()) {
        window->hide();
    }
    if (closeMainWindow) {
        controller->closeMainWindow();
    }
    auto* login = new LoginWidget(nullptr);
    login->setFixedSize(800, 600);
    login->show();
}

bool SyssettingModel::mountTableHas(const QByteArray& table, const QByteArray& mountPoint) {
    // Each line: device, mount point, type, options...; the mount point is compared whole.
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 2 && fields.at(1) == mountPoint) {
            return true;
        }
    }
    return false;
}

bool SyssettingModel::isUdiskMounted() {
    // The mount table is a kernel file: reading it never blocks the way a shell pipe could.
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly)) {
        return false;
    }
    return mountTableHas(mounts.readAll(), kUdiskPath);
}

bool SyssettingModel::umountUdisk() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(1000);
    }
    // Unmount the mount point by argument vector: no shell, no fixed device name.
    process_.start(QStringLiteral("umount"), {QString::fromLatin1(kUdiskPath)}, QIODevice::ReadWrite);
    const bool finished = process_.waitForFinished(kShellWaitMs);
    if (!finished && process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(1000);
    }
    return finished;
}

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

int SyssettingModel::applyAutoTime() {
    return ResultCode::Success;
}

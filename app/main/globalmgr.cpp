#include "app/main/globalmgr.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLibraryInfo>
#include <QResource>

#include "app/core/filewatcher.h"
#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/core/loginit.h"
#include "app/core/sqlpath.h"
#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "app/main/myapplication.h"
#include "app/main/startupprobe.h"
#include "app/main/syssettingmodel.h"
#include "catalog/alarmcatalog.h"
#include "catalog/datatypecatalog.h"
#include "catalog/iconcatalog.h"
#include "catalog/orders/ordermodel.h"
#include "params/linkoutcomes.h"
#include "params/rbparamodel.h"
#include "program/image/program.h"
#include "program/model/programdatamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/linklog.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "store/databaseguard.h"
#include "store/eventlogmodel.h"

namespace {
// Files created from the embedded defaults: read and write for owner, user and group.
constexpr QFileDevice::Permissions kCreatedFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
    QFileDevice::ReadGroup | QFileDevice::WriteGroup;

bool holdsJsonObject(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    return error.error == QJsonParseError::NoError && doc.isObject();
}
}  // namespace

GlobalMgr::GlobalMgr() : QWidget(nullptr), fileWatcher_(std::make_shared<FileWatcher>()) {}

GlobalMgr::~GlobalMgr() = default;

QString GlobalMgr::programFolder() const {
    return programFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder_;
}

QString GlobalMgr::translationFile(int language) {
    return language == 2 ? QStringLiteral("/Tolvane_en_tr.qm") : QStringLiteral("/Tolvane_zh_CN.qm");
}

QString GlobalMgr::menuFile(int language) {
    return language == 2 ? QStringLiteral(":/config/menuEnglish.json")
                         : QStringLiteral(":/config/menuChinese.json");
}

QString GlobalMgr::softwareVersion(const QString& buildDate) {
    return QStringLiteral("TVL-V2.0.5.%1").arg(buildDate);
}

void GlobalMgr::setControllerOverride(const QString& address, int port) {
    overrideAddress_ = address;
    overridePort_ = port;
}

bool GlobalMgr::global_initial(MyApplication* application) {
    application_ = application;
    SQLPath::getInstance()->initSQLPathIn(programFolder(), QStringLiteral("User.sqlite"),
                                          QStringLiteral(":/sqlite/User.sqlite"));
    // A damaged database would lock every user out: it goes aside for the seed, and the login
    // frame tells the operator.
    DatabaseGuard* const database = DatabaseGuard::getInstance();
    database->checkAtStart(QString::fromStdString(SQLPath::getInstance()->getSQLPath()),
                           QStringLiteral(":/sqlite/User.sqlite"));

    StartupProbe::mark("database path");
    if (!loadConfiguration()) {
        qDebug() << "[global_initial] load_json_config fail.";
        return false;
    }
    if (!LOG_INIT()) {
        qDebug() << "[global_initial] LOG_INIT fail.";
        return false;
    }
    StartupProbe::mark("configuration and log");
    LOG_INFO("[GlobalMgr::global_initial] System startup.....!");
    routeLinkLog();
    if (!brokenConfigNote_.isEmpty()) {
        LOG_WARN("{}", brokenConfigNote_);
        brokenConfigNote_.clear();
    }
    if (!database->logLine().empty()) {
        LOG_ERROR("{}", database->logLine());
    }

    loadStyleSheet();
    StartupProbe::mark("style sheet");
    loadApplicationFont(GlobalConfig::getInstance()->getValue({"global", "font"}, QString()).toString());
    StartupProbe::mark("font");

    if (!loadLanguage()) {
        LOG_ERROR("[global_initial] load language menupath fail");
        return false;
    }
    loadMenuPath();
    StartupProbe::mark("translation and catalogues");

    startLink();
    StartupProbe::mark("controller link");
    if (application != nullptr) {
        application->loadDebugLog();
    }
    KeyboardModel::getInstance()->getKeyboard(0);
    StartupProbe::mark("keyboards");
    ProgramDataModel::getInstance()->init();
    StartupProbe::mark("project");
    RbParaModel::getInstance()->init();
    StartupProbe::mark("parameter model");
    readProgramImage();

    GlobalConfig* config = GlobalConfig::getInstance();
    config->setValue({"version", "software_version"},
                     softwareVersion(SyssettingModel::getInstance()->getBuildDate("yyMMdd")));
    config->setValue({"version", "hardware_version"}, QStringLiteral("WIN32"));
    return true;
}

bool GlobalMgr::loadConfiguration() {
    const QString path = programFolder() + QStringLiteral("/config/config.json");
    const QString defaults = QStringLiteral(":/config/config.json");
    if (QFileInfo(path).isFile() && !holdsJsonObject(path)) {
        // Started on as it is, it would leave the pendant without link, translation or log:
        // kept aside for a look, and the default takes its place.
        const QString aside = path + QStringLiteral(".broken");
        QFile::remove(aside);
        brokenConfigNote_ =
            QFile::rename(path, aside)
                ? QStringLiteral(
                      "[GlobalMgr::loadConfiguration] %1 is no JSON object; moved to %2, the "
                      "default configuration takes its place")
                      .arg(path, aside)
                : QStringLiteral(
                      "[GlobalMgr::loadConfiguration] %1 is no JSON object and cannot be moved "
                      "to %2")
                      .arg(path, aside);
        qDebug().noquote() << brokenConfigNote_;
    }
    if (!QFileInfo(path).isFile()) {
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
        if (!QDir(folder).exists()) {
            QDir().mkpath(folder);
        }
        if (!QFile::exists(defaults) || !QFile::copy(defaults, path) ||
            !QFile::setPermissions(path, kCreatedFilePermissions)) {
            return false;
        }
    }
    // A file that holds a JSON object is used as it is.
    GlobalConfig::getInstance()->load(path);
    return true;
}

bool GlobalMgr::LOG_INIT() {
    return logInitFromConfig(programFolder());
}

void GlobalMgr::routeLinkLog() {
    // Both are called on the link thread too; the facade's logger is thread-safe.
    MurakRobot::LinkLog::setSink([](int level, const std::string& message) {
        const int bounded = level < spdlog::level::trace      ? spdlog::level::trace
                            : level > spdlog::level::critical ? spdlog::level::critical
                                                              : level;
        TOLVANE_LOG_AT(log, static_cast<spdlog::level::level_enum>(bounded), "{}", message);
    });
    if (MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot()) {
        // The robot's messages are the link's failures: connect, keep-alive.
        robot->setLogHandler([](const std::string& message) { LOG_WARN("{}", message); });
    }
}

void GlobalMgr::loadStyleSheet() {
    const QString skin = GlobalConfig::getInstance()->getValue({"global", "skin"}, QString()).toString();
    MyApplication* app = application_;
    auto apply = [this, app](const QString& text) {
        if (app != nullptr) {
            app->setStyleSheet(text);
        }
        emit reload_qss();
    };
    // A file on disk restyles the program whenever it changes; a resource is applied once.
    if (!fileWatcher_->addWatchFile(skin, apply)) {
        apply(readWholeFile(skin));
    }
}

bool GlobalMgr::loadLanguage() {
    QCoreApplication::removeTranslator(&translator_);
    const int language = SyssettingModel::getInstance()->getLanguage();
    // Controls that name months and weekdays follow the pendant's language, not the machine's.
    QLocale::setDefault(SyssettingModel::languageLocale(language));
    const QString folder = translationFolder_.isEmpty() ? programFolder() : translationFolder_;
    const QString file = folder + translationFile(language);
    qDebug() << file;
    const bool loaded = translator_.load(file);
    // Installed also when empty: the texts then stay in their English source form.
    QCoreApplication::installTranslator(&translator_);
    loadQtTranslation(language, QCoreApplication::instance());
    buildIconTables();
    EventLogModel::getInstance()->initModuleNames();
    buildAlarmTable();
    buildDataTypeTable();
    OrderModel::getInstance()->buildOrders();
    return loaded;
}

bool GlobalMgr::installEarlyTranslation(MyApplication* application) {
    int language = 1;
    for (const QString& path :
         {programFolder() + QStringLiteral("/config/config.json"), QStringLiteral(":/config/config.json")}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
        if (doc.isObject()) {
            const QJsonObject global = doc.object().value(QStringLiteral("global")).toObject();
            language = global.value(QStringLiteral("language")).toInt(1);
            earlyFont_ = global.value(QStringLiteral("font")).toString();
            break;
        }
    }
    QLocale::setDefault(SyssettingModel::languageLocale(language));
    const bool loaded = translator_.load(programFolder() + translationFile(language));
    if (application != nullptr) {
        application->removeTranslator(&translator_);
        application->installTranslator(&translator_);
        loadQtTranslation(language, application);
    }
    return loaded;
}

bool GlobalMgr::loadQtTranslation(int language, QCoreApplication* application) {
    if (application == nullptr) {
        return false;
    }
    QCoreApplication::removeTranslator(&qtTranslator_);
    if (language == 2) {
        return true;
    }
    const QString folder = qtTranslationFolder_.isEmpty()
                               ? QLibraryInfo::location(QLibraryInfo::TranslationsPath)
                               : qtTranslationFolder_;
    if (!qtTranslator_.load(QStringLiteral("qtbase_zh_CN"), folder)) {
        // The program runs on; Qt's own dialogs then speak English.
        LOG_WARN("[GlobalMgr::loadQtTranslation] Qt's Chinese translation qtbase_zh_CN.qm is not in {}",
                 folder.toStdString());
        return false;
    }
    QCoreApplication::installTranslator(&qtTranslator_);
    return true;
}

void GlobalMgr::loadEarlyFont() {
    loadApplicationFont(earlyFont_);
}

bool GlobalMgr::loadMenuPath() {
    GlobalConfig::getInstance()->setValue({"menu_path"},
                                          menuFile(SyssettingModel::getInstance()->getLanguage()));
    return true;
}

void GlobalMgr::startLink() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    MurakRobot::IGeneralEthernet* link = robot != nullptr ? robot->link() : nullptr;
    Controller::getInstance();
    GlobalConfig* config = GlobalConfig::getInstance();
    QString address = config->getValue({"tcp", "ipaddr"}, QString()).toString();
    int port = config->getValue({"tcp", "port"}, 0).toInt();
    if (!overrideAddress_.isEmpty() && overridePort_ >= 0) {
        address = overrideAddress_;
        port = overridePort_;
    }
    if (link == nullptr) {
        return;
    }
    const int expiry = config
                           ->getValue({"tcp", "commandExpiryMs"},
                                      static_cast<int>(MurakRobot::RobotLinkHolder::kDefaultCommandExpiryMs))
                           .toInt();
    // Zero or less would keep commands for ever: the default stands then.
    robot->cmdMgr()->queue()->setExpiry(static_cast<std::uint64_t>(
        expiry > 0 ? expiry : MurakRobot::RobotLinkHolder::kDefaultCommandExpiryMs));
    const int bound = config
                          ->getValue({"tcp", "releaseBoundMs"},
                                     static_cast<int>(MurakRobot::CmdMgr::kDefaultReleaseBoundMs))
                          .toInt();
    // Zero or less would let a late jog press through and never withhold the keep-alive.
    robot->cmdMgr()->setReleaseBound(bound > 0 ? static_cast<std::uint64_t>(bound)
                                               : MurakRobot::CmdMgr::kDefaultReleaseBoundMs);
    // When the screen says the link is slow and greys the values it cannot vouch for.
    const int slow = config
                         ->getValue({"tcp", "slowReplyMs"},
                                    static_cast<int>(MurakRobot::RobotLinkHolder::kDefaultSlowReplyMs))
                         .toInt();
    const int stale = config
                          ->getValue({"tcp", "staleAfterMs"},
                                     static_cast<int>(MurakRobot::RobotLinkHolder::kDefaultStaleAfterMs))
                          .toInt();
    MurakRobot::RobotLinkHolder::getInstance().setScreenBounds(
        static_cast<std::uint32_t>(std::max(0, slow)), static_cast<std::uint64_t>(std::max(0, stale)));
    LinkOutcomes::getInstance()->install();
    link->SetNetworkAddress(address.toStdString());
    link->SetNetworkPort(static_cast<std::uint16_t>(port));
    // The link thread starts only once the controller answered; otherwise the operator
    // connects from the communication page.
    if (link->Init() == ResultCode::Success && link->Connect() == ResultCode::Success) {
        link->StartDaemon();
    }
}

void GlobalMgr::readProgramImage() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr || robot->link() == nullptr || !robot->link()->IsConnected()) {
        return;
    }
    // The variable image takes many requests: read off the GUI thread, so that the splash and
    // the main window never wait for a slow controller; the model takes it when it is in. Begun
    // after the models' own start, which would otherwise queue behind it for the link.
    MurakRobot::Program::getInstance()->loadFromPLCInBackground(
        [back = ProgramDataModel::getInstance()->guiReturn()](int result) {
            back.post([result](ProgramDataModel& model) { model.onVarImageRead(result); });
        });
}

bool GlobalMgr::global_release() {
    Controller* controller = Controller::getInstance();
    MurakRobot::Program* program = MurakRobot::Program::getInstance();
    if (program->backgroundReadRunning()) {
        // Cut first, the read's remaining requests fail at once instead of holding up the exit.
        MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
        if (robot != nullptr && robot->link() != nullptr) {
            robot->link()->StopDaemon();
            robot->link()->Disconnect();
        }
    }
    program->joinBackgroundRead();
    controller->closeMainWindow();
    // Its passes use the link, which goes away at process exit.
    controller->stopUpdateThread();
    ProgramDataModel::getInstance()->deleteLater();
    EventLogModel::getInstance()->deleteLater();
    SyssettingModel::getInstance()->deleteLater();
    QFontDatabase::removeAllApplicationFonts();
    if (application_ != nullptr) {
        application_->setStyleSheet(QString());
    }
    GlobalConfig::destroyInstance();
    return true;
}

QFont programFont(const QString& family) {
    // Drawn without hinting, as the font's makers ask (its own font configuration turns hinting
    // off; the font database here only reads the hint style, which would hint it). Unhinted, a
    // glyph is read as drawn instead of being fitted by the auto-hinter first, and every text
    // keeps its widths: the advances are the design ones either way.
    QFont font(family, 18);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void loadApplicationFont(const QString& path) {
    // Added once: the font database would parse and keep a second copy of the same file.
    static QString addedPath;
    static QString addedFamily;
    if (!addedFamily.isEmpty() && path == addedPath) {
        QApplication::setFont(programFont(addedFamily));
        return;
    }
    // The font database is filled before the font is added: a font added to a database not
    // filled yet is read a second time when it is filled, at the first text drawn.
    const QFontDatabase filled;
    int id = -1;
    const QResource embedded(path);
    if (path.startsWith(QLatin1Char(':')) && embedded.isValid() && embedded.data() != nullptr &&
        embedded.compressionAlgorithm() == QResource::NoCompression) {
        // An embedded font stored plain is read where it lies, not copied first.
        id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(embedded.data()), static_cast<int>(embedded.size())));
    } else {
        id = QFontDatabase::addApplicationFont(path);
    }
    if (id < 0) {
        return;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        return;
    }
    qDebug() << "fontPath" << path << "fontName:" << families.first();
    addedPath = path;
    addedFamily = families.first();
    QApplication::setFont(programFont(families.first()));
}

/*
 * Manages robot projects on disk, where the root holds one folder per project, a project one
 * folder per thread, and a thread its module files. Construction runs init(), which settles the
 * root and the current project; the current project's name lives in GlobalConfig, not here. The
 * thread table is read from disk and reconciled with the thread folders by reloadProConfig(), then
 * kept in proConfig_, where thread changes are made before the whole table is written back.
 * Methods report through ResultCode values, and messages for the user go through two process-wide
 * sinks that may be left unset.
 */
#include "program/project/robotraskmodel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTextCodec>
#include <QTextStream>
#include <algorithm>

#include "app/core/checkedfile.h"
#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "program/model/programdatamodel.h"
#include "program/project/basecomponent.h"
#include "program/project/projectfiles.h"
#include "robotlink/resultcode.h"

using namespace projectfiles;

namespace {
const QString kDataDefault = QStringLiteral(":/config/dataDefault.json");
const QString kProConfigDefault = QStringLiteral(":/config/proConfig.json");
// Matched as a plain, case-sensitive substring, so a module that holds this text anywhere counts
// as a main module.
const QString kMainMark = QStringLiteral("Func main");
// The order is a contract: these keys pair with positions 1 to 3 of a thread description, whose
// position 0 is the name, and getThreadInfoList() builds its rows in the same order.
const QStringList kThreadNumbers = {QStringLiteral("type"), QStringLiteral("runTime"),
                                    QStringLiteral("enable")};

// The sink lives in a function-local static, built on first use, so it can be set before other
// static objects are ready and is shared by all model instances.
RobotRaskModel::TipSink& tipSink() {
    static RobotRaskModel::TipSink sink;
    return sink;
}

RobotRaskModel::DialogSink& dialogSink() {
    static RobotRaskModel::DialogSink sink;
    return sink;
}

// A module text that lacks its final line feed gets one, so that in a joined thread text its
// last line stays apart from the next module's first line.
void closeLastLine(QString& text) {
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) {
        text += QLatin1Char('\n');
    }
}

// Callers check for at least four texts first, as at() must not run past the end. For example
// {"t1", "1", "0", "1"} gives 1, 0, 1; the name at position 0 is skipped.
QVariantList threadNumbers(const QStringList& threadInfo) {
    QVariantList numbers;
    for (int i = 1; i <= 3; ++i) {
        numbers << threadInfo.at(i).toInt();  // a text that is no number counts as 0
    }
    return numbers;
}

// A table edited by hand may lack the "ThreadInfo" object; entries always go into one.
void ensureThreadInfo(QJsonObject& table) {
    if (!table.value(kThreadInfo).isObject()) {
        table.insert(kThreadInfo, QJsonObject());
    }
}

// Going through QVariant lets a number stored as text count too: both 1 and "1" read as 1. A
// missing key reads as 0.
int entryNumber(const QJsonObject& entry, const QString& key) {
    return entry.value(key).toVariant().toInt();
}

// Whole or not at all: a power cut or a full disk leaves the old table.
int writeThreadTable(const QString& path, const QJsonObject& table) {
    QString error;
    if (!CheckedFile::write(path, QJsonDocument(table).toJson(QJsonDocument::Indented),
                            CheckedFile::Mode::Replace, &error)) {
        LOG_ERROR("[RobotRaskModel::saveProConfigFile] open jsonPath={} fail. {}", path, error);
        return ResultCode::FileOpenForWriteFailed;
    }
    return ResultCode::Success;
}
// Real files and real folders only, a bounded number of levels deep: a symbolic link on an
// imported stick neither adds a pendant file's size nor makes the walk loop.
constexpr int kMaxSizeDepth = 8;
// The first call passes depth 0, so levels 0 to 8 are counted and a folder at level 9 adds 0.
// Files and folders are listed separately, because only folders lead to a further call.
std::uint64_t realFolderSize(const QString& path, int depth) {
    if (depth > kMaxSizeDepth) {
        return 0;
    }
    std::uint64_t total = 0;
    const QDir::Filters filters = QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks;
    for (const QFileInfo& file : QDir(path).entryInfoList(QDir::Files | filters, QDir::NoSort)) {
        total += static_cast<std::uint64_t>(file.size());
    }
    for (const QFileInfo& folder : QDir(path).entryInfoList(QDir::Dirs | filters, QDir::NoSort)) {
        total += realFolderSize(folder.filePath(), depth + 1);
    }
    return total;
}
// Read only by the constructor without arguments, so a change after a model was built does not
// move that model.
QString& defaultProgramFolder() {
    static QString folder;
    return folder;
}
}  // namespace

// Has to be set before a model is constructed if failures inside init() are to be seen, since
// init() may already show a tip. An empty sink turns tips off.
void RobotRaskModel::setTipSink(TipSink sink) {
    tipSink() = std::move(sink);
}

void RobotRaskModel::setDefaultProgramFolder(const QString& folder) {
    defaultProgramFolder() = folder;
}

// Without a folder set beforehand, the projects live beside the executable. applicationDirPath()
// needs an existing QCoreApplication, so that has to be created first.
RobotRaskModel::RobotRaskModel()
    : RobotRaskModel(defaultProgramFolder().isEmpty() ? QCoreApplication::applicationDirPath()
                                                      : defaultProgramFolder()) {}

// programFolder_ has to be set before init() runs, because the root is derived from it.
// Construction therefore touches the disk and may create folders and change the global
// configuration.
RobotRaskModel::RobotRaskModel(const QString& programFolder, QObject* parent)
    : QObject(parent), programFolder_(programFolder) {
    init();
}

RobotRaskModel::~RobotRaskModel() = default;

// Leaves proPath_ absolute and picks a current project. The order matters: the root must exist and
// proPath_ be set before folders are recovered, listed or created below it.
void RobotRaskModel::init() {
    const QString root = joinPath(programFolder_, QStringLiteral("project"));
    if (!QDir(root).exists()) {
        LOG_WARN("[RobotRaskModel::init] mkpath pro_path; mkpath {}", root);
        QDir().mkpath(root);
    }
    proPath_ = QDir(root).absolutePath();
    BaseComponent::setproJectPtah(proPath_);
    // A project being replaced when the program last stopped comes back whole before it counts.
    recoverReplacedFolders(proPath_, true);

    // Taken once, after the recovery, so a project folder that has just been brought back is among
    // the candidates.
    const QStringList projects = listSubDirs(proPath_);
    QString current = getCurProjectName();
    GlobalConfig* config = GlobalConfig::getInstance();
    // The name becomes the project folder: one that is no project name ("..", a path) counts
    // as none configured, so nothing is ever written outside the root.
    if (!current.isEmpty() && !ProgramDataModel::isIdentifier(current)) {
        LOG_WARN("[RobotRaskModel::init] configured project={} is no project name", current);
        current.clear();
    }
    // Four cases: nothing configured and no folders creates "project1"; nothing configured but
    // folders present takes the first; a configured name with no folders at all is created; a
    // configured name missing among existing folders gives way to the first. With "p9" configured
    // and folders p1 and p2 listed in that order, p1 becomes current and is stored.
    if (current.isEmpty()) {
        if (projects.isEmpty()) {
            current = QStringLiteral("project1");
            if (createProject(current) != ResultCode::Success) {
                showInitFailure();
            }
        } else {
            current = projects.first();
        }
        // Stored for both branches above, since neither name came from the configuration. The next
        // case creates the configured name itself and so has nothing to store.
        config->setValue({"global", "project"}, current);
    } else if (projects.isEmpty()) {
        if (createProject(current) != ResultCode::Success) {
            showInitFailure();
        }
    } else if (!projects.contains(current)) {
        current = projects.first();
        config->setValue({"global", "project"}, current);
    }
}

// With no sink set, the tip is dropped and an empty handle comes back, so callers need no check of
// their own.
TipHandle RobotRaskModel::showTip(int kind, const QString& title, const QString& text,
                                  const QString& cancelText, const QString& affirmText) {
    return tipSink() ? tipSink()(kind, title, text, cancelText, affirmText) : TipHandle();
}

void RobotRaskModel::setDialogSink(DialogSink sink) {
    dialogSink() = std::move(sink);
}

// Lets a caller find out beforehand whether a question can be asked at all, as showDialog()
// without a sink calls neither of its two functions.
bool RobotRaskModel::hasDialogSink() {
    return static_cast<bool>(dialogSink());
}

// Without a sink both callbacks are discarded uncalled, so work that must go on regardless cannot
// depend on an answer. With one, their ownership passes to the sink.
TipHandle RobotRaskModel::showDialog(int kind, const QString& title, const QString& text,
                                     std::function<void()> cancelFunc, std::function<void()> affirmFunc,
                                     const QString& cancelText, const QString& affirmText) {
    if (!dialogSink()) {
        return TipHandle();
    }
    return dialogSink()(kind, title, text, std::move(cancelFunc), std::move(affirmFunc), cancelText,
                        affirmText);
}

// A dialog with no callbacks and empty button texts: it informs and expects no decision.
TipHandle RobotRaskModel::showNotice(int kind, const QString& title, const QString& text) {
    return showDialog(kind, title, text, {}, {}, QString(), QString());
}

// An empty aside means that the move failed and the damaged file is still in place; otherwise it
// names where the file went. The two outcomes need different texts, because only after a move can
// a default take the file's place.
void RobotRaskModel::reportMovedAside(const QString& path, const QString& aside) {
    const QString title = QCoreApplication::translate("QObject", "Project Files");
    if (aside.isEmpty()) {
        LOG_ERROR("[RobotRaskModel::reportMovedAside] {} does not parse and cannot be moved aside", path);
        showTip(5, title,
                QCoreApplication::translate(
                    "QObject", "%1 could not be read and cannot be kept aside; it is left as it was.")
                    .arg(path),
                QString(), QCoreApplication::translate("QObject", "affirm"));
        return;
    }
    LOG_WARN("[RobotRaskModel::reportMovedAside] {} does not parse; kept as {}, the default takes its place",
             path, aside);
    showTip(5, title,
            QCoreApplication::translate(
                "QObject", "%1 could not be read; it is kept as %2 and the default takes its place.")
                .arg(path, aside),
            QString(), QCoreApplication::translate("QObject", "affirm"));
}

void RobotRaskModel::showInitFailure() {
    showTip(5, QCoreApplication::translate("QObject", "Init Project"),
            QCoreApplication::translate("QObject", "Failed to initialize project config file."), QString(),
            QCoreApplication::translate("QObject", "affirm"));
}

// Asks the configuration on each call and keeps no copy, so a switch of project shows at once in
// paths built from it. The table in proConfig_ does not follow by itself; reloadProConfig() does
// that.
QString RobotRaskModel::getCurProjectName() const {
    return GlobalConfig::getInstance()->getValue({"global", "project"}, QString()).toString();
}

QString RobotRaskModel::getCurProjectPath() const {
    return joinPath(proPath_, getCurProjectName());
}

// Only joins names, in the order root, project, thread, module; it does not check that the file
// exists.
QString RobotRaskModel::getModulePath(const QString& project, const QString& thread,
                                      const QString& module) const {
    return joinPath(joinPath(joinPath(proPath_, project), thread), module);
}

// Kind 1 lists folders, 2 files and 3 both; another value gives an empty list. Hidden entries are
// included, and links are not filtered out as they are in realFolderSize().
QStringList RobotRaskModel::listDir(const QString& path, int kind) const {
    QDir::Filters filters = QDir::NoDotAndDotDot | QDir::Hidden;
    switch (kind) {
        case 1:
            filters |= QDir::Dirs;
            break;
        case 2:
            filters |= QDir::Files;
            break;
        case 3:
            filters |= QDir::Dirs | QDir::Files;
            break;
        default:
            return {};
    }
    // Qt's own sorting is switched off because sortNameList() decides the order, which also fixes
    // which project counts as first in init() and how modules follow each other in a thread text.
    QStringList names = QDir(path).entryList(filters, QDir::NoSort);
    ProgramDataModel::sortNameList(names, true);
    return names;
}

// An empty path stands for the project root; the two listings below have no such default.
QStringList RobotRaskModel::listSubDirs(const QString& path) const {
    return listDir(path.isEmpty() ? proPath_ : path, 1);
}

QStringList RobotRaskModel::listFiles(const QString& path) const {
    return listDir(path, 2);
}

QStringList RobotRaskModel::listDirEntries(const QString& path) const {
    return listDir(path, 3);
}

// An empty project name means the current project.
QStringList RobotRaskModel::listModuleFiles(const QString& thread, const QString& project) const {
    const QString owner = project.isEmpty() ? getCurProjectName() : project;
    return listFiles(joinPath(joinPath(proPath_, owner), thread));
}

// A path that is neither a file nor a folder, such as a missing one, has size 0. Links are skipped
// only inside a folder; one given as the path itself is followed.
std::uint64_t RobotRaskModel::getPathSize(const QString& path) const {
    const QFileInfo info(path);
    if (info.isFile()) {
        return static_cast<std::uint64_t>(info.size());
    }
    return info.isDir() ? realFolderSize(path, 0) : 0;
}

// Only folders have their own time reported. For a missing path or a plain file the current time
// is returned, so the result is no proof that the path exists.
QString RobotRaskModel::getModifiedTime(const QString& path, const QString& format) const {
    const QFileInfo info(path);
    if (!info.isDir()) {
        return QDateTime::currentDateTime().toString(format);
    }
    return info.lastModified().toString(format);
}

QString RobotRaskModel::getExistingFileName(const QString& path) const {
    const QFileInfo info(path);
    return info.exists() ? info.fileName() : QString();
}

// The text is emptied before the file is opened, so a failed read leaves it empty rather than with
// the caller's old content. is_MianModule() relies on this, as it ignores the return code.
int RobotRaskModel::readModuleFile(const QString& path, QString& text) {
    text.clear();
    QFile file(path);
    // Text mode: a module written elsewhere with "\r\n" reads with "\n".
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return ResultCode::FileMissing;
    }
    QTextStream stream(&file);
    // Set explicitly so that reading does not depend on the system locale; the save methods write
    // UTF-8 as well.
    stream.setCodec("UTF-8");
    text = stream.readAll();
    return ResultCode::Success;
}

// The failure code depends on the path taken: a new file that cannot be written gives FileMissing
// from createFile(), an existing one FileOpenForWriteFailed.
int RobotRaskModel::saveModuleFile(const QString& path, const QString& text) {
    if (!QFileInfo::exists(path)) {
        LOG_DEBUG("[RobotRaskModel::saveModuleFile] File={} Not Exist, Create A File", path);
        return createFile(path, text);
    }
    // Whole or not at all: a power cut or a full disk leaves the old module.
    QString error;
    if (!CheckedFile::write(path, text.toUtf8(), CheckedFile::Mode::Replace, &error)) {
        LOG_ERROR("[RobotRaskModel::saveModuleFile] File={} Open Fail. {}", path, error);
        return ResultCode::FileOpenForWriteFailed;
    }
    return ResultCode::Success;
}

// The last parameter is unnamed and has no effect. An existing file is refused by the NewOnly
// mode; saveModuleFile() is the way to overwrite one.
int RobotRaskModel::createFile(const QString& path, const QString& content, bool) {
    // A new file only, and only a whole one: a full disk leaves no torn module behind.
    QString error;
    if (!CheckedFile::write(path, content.toUtf8(), CheckedFile::Mode::NewOnly, &error)) {
        LOG_DEBUG("[RobotRaskModel::createFile] Failed to create file,{} {}", path, error);
        return ResultCode::FileMissing;
    }
    LOG_DEBUG("[RobotRaskModel::createFile] File created successfully,{}", path);
    return ResultCode::Success;
}

// An unreadable module and an empty one both come back as an empty string; callers that must tell
// them apart need the code from readModuleFile().
QString RobotRaskModel::getModuleText(const QString& project, const QString& thread, const QString& module) {
    QString text;
    const int ret = readModuleFile(getModulePath(project, thread, module), text);
    if (ret != ResultCode::Success) {
        LOG_WARN("[RobotRaskModel::getModuleText] load moduleName={} file fail, ret={}", module, ret);
        return QString();
    }
    return text;
}

// Reads the raw bytes, without text mode, and decodes them just to look at the converter state. An
// empty file passes; one that cannot be opened does not.
bool RobotRaskModel::isUtf8Module(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // invalidChars catches malformed bytes, remainingChars a character cut off at the end of the
    // file, such as a lone byte C3 that still waits for its second byte.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

bool RobotRaskModel::is_MianModule(const QString& path) {
    QString text;
    readModuleFile(path, text);
    return text.contains(kMainMark);
}

// Joins a thread's modules into one text and registers which rows came from which file. Without a
// main module the text passed in is kept and appended to, so rows then start at 0 only if it came
// in empty. Unreadable modules are skipped and the result is still Success.
int RobotRaskModel::loadAllModuleContent(const int& threadIndex, const QString& threadName, QString& text) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const QString folder = joinPath(getCurProjectPath(), threadName);
    const QStringList files = listDir(folder, 2);

    // The main module leads the thread text.
    for (const QString& file : files) {
        QString module;
        if (readModuleFile(joinPath(folder, file), module) != ResultCode::Success ||
            !module.contains(kMainMark)) {
            continue;
        }
        closeLastLine(module);
        text = module;
        // Each line ends in a line feed after closeLastLine(), so the count of line feeds is the
        // count of lines. Three lines give rows 0 to 2.
        model->addModuleRowRange(threadIndex, threadName, file, 0, int(text.count(QLatin1Char('\n'))) - 1);
        break;
    }

    // The others follow in listing order; a second main module belongs to neither part.
    for (const QString& file : files) {
        const QString path = joinPath(folder, file);
        QString module;
        if (readModuleFile(path, module) != ResultCode::Success) {
            LOG_ERROR("[RobotRaskModel::loadSubModuleByThreadName] load file fail,{}", path);
            continue;
        }
        if (module.contains(kMainMark)) {
            continue;
        }
        closeLastLine(module);
        // The line feeds already in the text equal the first free row, so this must be taken
        // before the module is appended. After a main module of three lines, a module of two lines
        // gets first 3 and last 3 + 2 - 1 = 4.
        const int first = int(text.count(QLatin1Char('\n')));
        const int last = first + int(module.count(QLatin1Char('\n'))) - 1;
        model->addModuleRowRange(threadIndex, threadName, file, first, last);
        text += module;
    }
    return ResultCode::Success;
}

// Creates a single level, so the parent must exist. The check beforehand lets callers tell a
// folder already there (TargetExists) from one that could not be made (FileMissing).
int RobotRaskModel::createPath(const QString& parentPath, const QString& name) {
    const QString path = joinPath(parentPath, name);
    if (QDir(path).exists()) {
        LOG_WARN("[RobotRaskModel::createPath] Folder already exists,{}", path);
        return ResultCode::TargetExists;
    }
    if (!QDir(parentPath).mkdir(name)) {
        LOG_ERROR("[RobotRaskModel::createPath] Failed to create folder,{}", path);
        return ResultCode::FileMissing;
    }
    LOG_DEBUG("[RobotRaskModel::createPath] Folder created successfully,{}", path);
    return ResultCode::Success;
}

// The name and the number of projects are checked before anything is written, so a refusal for
// those reasons leaves the disk unchanged.
int RobotRaskModel::createProject(const QString& name) {
    if (name.isEmpty()) {
        LOG_ERROR("[RobotRaskModel::createProject] pro_name.isEmpty");
        return ResultCode::Failed;
    }
    // The name becomes a folder of the root: an identifier holds no separator and no "..".
    if (!ProgramDataModel::isIdentifier(name)) {
        LOG_ERROR("[RobotRaskModel::createProject] pro_name={} is no identifier", name);
        return ResultCode::NameNotIdentifier;
    }
    // Counts the folders in the root, hidden ones included, before the new one is added; at the
    // limit itself, creation is already refused.
    if (listSubDirs(proPath_).size() >= Pro_MAX_NUMBER) {
        LOG_ERROR("[RobotRaskModel::createProject] Pro_MAX_NUMBER = {}", Pro_MAX_NUMBER);
        return ResultCode::CountLimitReached;
    }
    const int created = createPath(proPath_, name);
    if (created != ResultCode::Success) {
        return created;
    }
    const QString projectPath = joinPath(proPath_, name);
    const QString dataFile = joinPath(projectPath, kDataFile);
    if (!QFileInfo(dataFile).isFile()) {
        if (!CheckedFile::copy(kDataDefault, dataFile, CheckedFile::Mode::NewOnly) ||
            !QFile::setPermissions(dataFile, kSharedReadWrite)) {
            return ResultCode::FileMissing;
        }
    }
    // Called for its effect on disk; the returned table is dropped, because proConfig_ belongs to
    // the current project and the new one need not be that. A failure here is logged but does not
    // fail the creation.
    initProConfigJson(projectPath, QJsonObject());
    // Announced last, so that whoever reacts already finds the folder and its data file.
    ProgramDataModel::getInstance()->announceComponent(CodeType_Project, CodeOperation_Add, name, QString());
    return ResultCode::Success;
}

QString RobotRaskModel::proConfigPath(const QString& projectPath) const {
    return joinPath(projectPath, kProConfigFile);
}

// Copies in NewOnly mode, so the target must not exist: initProConfigJson() calls this when the
// file is absent or has just been moved aside.
int RobotRaskModel::createProConfigJson(const QString& file) {
    if (!QFile::exists(kProConfigDefault)) {
        LOG_ERROR("[RobotRaskModel::createProConfigJson] Default proConfig.json not exists.");
        return ResultCode::ProjectDefaultMissing;
    }
    if (!CheckedFile::copy(kProConfigDefault, file, CheckedFile::Mode::NewOnly)) {
        LOG_ERROR("[RobotRaskModel::createProConfigJson] Default proConfig.json copy fail.");
        return ResultCode::FileMissing;
    }
    return ResultCode::Success;
}

// Reads a project's thread table, creates or rebuilds it where needed, and makes its entries match
// the thread folders. It returns the table without touching proConfig_; the fallback comes back
// when the file cannot be created, given its permissions, opened or moved aside.
QJsonObject RobotRaskModel::initProConfigJson(const QString& projectPath, const QJsonObject& fallback) {
    const QString file = proConfigPath(projectPath);
    if (!QFileInfo(file).isFile()) {
        const int code = createProConfigJson(file);
        if (code != ResultCode::Success) {
            LOG_ERROR("[RobotRaskModel::initProConfigJson] Create proConfig.json fail, errorcode={}", code);
            return fallback;
        }
    }
    if (!QFile::setPermissions(file, kSharedReadWrite)) {
        LOG_ERROR("[RobotRaskModel::initProConfigJson] Set file={} permission fail.", file);
        return fallback;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_ERROR("[RobotRaskModel::initProConfigJson] Open file={} ReadOnly fail.", file);
        return fallback;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
    in.close();
    QJsonObject table = doc.object();
    // A damaged table is kept aside for a look and rebuilt from the thread folders, so that the
    // next thread change never writes a table holding that thread alone.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        const QString reason =
            error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not an object");
        LOG_ERROR(
            "[RobotRaskModel::initProConfigJson] Get doc from json fail, will create default json, path = "
            "{}, "
            "err = {}",
            file, reason);
        const QString aside = CheckedFile::moveAside(file);
        reportMovedAside(file, aside);
        // The damaged file still occupies the path, so no default can be put there; giving up
        // leaves its content untouched.
        if (aside.isEmpty()) {
            return fallback;
        }
        const int code = createProConfigJson(file);
        if (code != ResultCode::Success || !QFile::setPermissions(file, kSharedReadWrite)) {
            LOG_ERROR("[RobotRaskModel::initProConfigJson] Create proConfig.json fail, errorcode={}", code);
            return fallback;
        }
        // Starts without threads; the folder loop below then adds an entry for each folder. The
        // numbers held in the damaged file are not carried over, so those threads start again with
        // zeros.
        table = QJsonObject{{kThreadInfo, QJsonObject()}};
    }
    const QStringList folders = listDir(projectPath, 1);
    qDebug() << "[RobotRaskModel::initProConfigJson] threadListInSystem=" << folders;

    bool changed = false;
    // A snapshot from before the repairs: the loops compare against it while their changes go into
    // table. With entries a and b and folders b and c, c is added with zeros, a is removed, and b
    // and c remain.
    const QJsonObject entries = table.value(kThreadInfo).toObject();
    QStringList names = entries.keys();
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        const QJsonObject entry = entries.value(name).toObject();
        if (std::all_of(kThreadNumbers.begin(), kThreadNumbers.end(),
                        [&](const QString& key) { return entry.contains(key); })) {
            continue;
        }
        // Numbers already present are kept and only the missing ones become 0: an entry holding
        // just type 1 is completed with 1, 0, 0.
        const QVariantList numbers = {entryNumber(entry, kThreadNumbers[0]),
                                      entryNumber(entry, kThreadNumbers[1]),
                                      entryNumber(entry, kThreadNumbers[2])};
        if (!GlobalConfig::setValuesIn(table, {kThreadInfo, name}, kThreadNumbers, numbers)) {
            LOG_ERROR("[RobotRaskModel::initProConfigJson] Init thread={} json data fail", name);
            continue;
        }
        changed = true;
    }
    for (const QString& folder : folders) {
        if (entries.contains(folder)) {
            continue;
        }
        LOG_WARN("[RobotRaskModel::initProConfigJson] Not find threadName={} config json, create json auto.",
                 folder);
        ensureThreadInfo(table);
        if (!GlobalConfig::setValuesIn(table, {kThreadInfo, folder}, kThreadNumbers, {0, 0, 0})) {
            LOG_ERROR("[RobotRaskModel::initProConfigJson] threadName={} create default json fail.", folder);
            continue;
        }
        changed = true;
    }
    for (const QString& name : names) {
        if (folders.contains(name)) {
            continue;
        }
        // QJsonObject has value semantics, so the nested object is a copy; without inserting it
        // back, the removal would be lost.
        QJsonObject info = table.value(kThreadInfo).toObject();
        info.remove(name);
        table.insert(kThreadInfo, info);
        changed = true;
    }
    // A table that already matched is not rewritten. If the write fails, the corrected table is
    // still returned and used in memory.
    if (changed) {
        writeThreadTable(file, table);
    }
    return table;
}

// Needed after the current project changes, and once after construction, since init() does not
// load the table. On failure the empty fallback replaces the former table, so threads of another
// project are not kept by mistake.
void RobotRaskModel::reloadProConfig() {
    proConfig_ = initProConfigJson(getCurProjectPath(), QJsonObject());
}

// Expects name, type, runTime and enable, in that order. The whole of proConfig_ goes to the given
// path, so it must already hold the table of that same project.
int RobotRaskModel::addThreadToJson(const QString& projectPath, const QStringList& threadInfo) {
    if (threadInfo.size() < 4) {
        LOG_ERROR("[RobotRaskModel::addThreadToJson] threadInfo size={} < 4", threadInfo.size());
        return ResultCode::ThreadDescriptionInvalid;
    }
    const QString& name = threadInfo.first();
    const QJsonObject held = proConfig_;
    ensureThreadInfo(proConfig_);
    if (!GlobalConfig::setValuesIn(proConfig_, {kThreadInfo, name}, kThreadNumbers,
                                   threadNumbers(threadInfo))) {
        LOG_ERROR("[RobotRaskModel::addThreadToJson] Set Thread={} Config Fail", name);
        return ResultCode::Failed;
    }
    const QString path = proConfigPath(projectPath);
    qDebug() << "[RobotRaskModel::addThreadToJson] json path=" << path;
    return saveOrRestore(path, held);
}

int RobotRaskModel::replaceThreadInJson(const QString& projectPath, const QString& oldName,
                                        const QStringList& threadInfo) {
    if (threadInfo.size() < 4) {
        LOG_ERROR("[RobotRaskModel::addThreadToJson] threadInfo size={} < 4", threadInfo.size());
        return ResultCode::ThreadDescriptionInvalid;
    }
    // The entry removed and the new one added in one write of the whole table: a power cut or a
    // full disk leaves the old table with its entry, never a table without either.
    const QJsonObject held = proConfig_;
    ensureThreadInfo(proConfig_);
    QJsonObject info = proConfig_.value(kThreadInfo).toObject();
    // Removed before the new entry is set, so that an edit that keeps the name works too; the
    // other way round, the fresh entry would be deleted.
    info.remove(oldName);
    proConfig_.insert(kThreadInfo, info);
    if (!GlobalConfig::setValuesIn(proConfig_, {kThreadInfo, threadInfo.first()}, kThreadNumbers,
                                   threadNumbers(threadInfo))) {
        LOG_ERROR("[RobotRaskModel::addThreadToJson] Set Thread={} Config Fail", threadInfo.first());
        proConfig_ = held;
        return ResultCode::Failed;
    }
    return saveOrRestore(proConfigPath(projectPath), held);
}

// A name that is not in the table is no error: the table is written as it stands and the result is
// that of the write.
int RobotRaskModel::delThreadFromJson(const QString& projectPath, const QString& threadName) {
    const QJsonObject held = proConfig_;
    QJsonObject info = proConfig_.value(kThreadInfo).toObject();
    info.remove(threadName);
    proConfig_.insert(kThreadInfo, info);
    return saveOrRestore(proConfigPath(projectPath), held);
}

// held must be a copy taken before the edit, as it is what proConfig_ returns to when the write
// fails.
int RobotRaskModel::saveOrRestore(const QString& path, const QJsonObject& held) {
    const int ret = saveProConfigFile(path);
    // The table held stays what the file holds: a change that could not be written is undone.
    if (ret != ResultCode::Success) {
        proConfig_ = held;
    }
    return ret;
}

int RobotRaskModel::saveProConfigFile(const QString& path) {
    return writeThreadTable(path, proConfig_);
}

// Each row is name, type, runTime, enable, the layout addThreadToJson() accepts: an entry t1 with
// 1, 0, 1 gives {"t1", "1", "0", "1"}. An empty table, as after a failed load, gives Failed, while
// a loaded one without threads gives Success and no rows.
int RobotRaskModel::getThreadInfoList(QVector<QStringList>& rows) const {
    rows.clear();
    if (proConfig_.isEmpty()) {
        return ResultCode::Failed;
    }
    const QJsonObject info = proConfig_.value(kThreadInfo).toObject();
    QStringList names = info.keys();
    std::sort(names.begin(), names.end());  // UTF-16 code units, case-sensitive
    for (const QString& name : names) {
        const QJsonObject entry = info.value(name).toObject();
        QStringList row{name};
        for (const QString& key : kThreadNumbers) {
            row << QString::number(entryNumber(entry, key));
        }
        rows << row;
    }
    return ResultCode::Success;
}

// A motion thread is one whose type is 1; enable is not looked at, so disabled ones count too.
// Types 1, 0 and 1 give 2.
int RobotRaskModel::getMotionThreadCount() const {
    const QJsonObject info = proConfig_.value(kThreadInfo).toObject();
    return int(std::count_if(info.begin(), info.end(), [](const QJsonValue& entry) {
        return entry.toObject().contains(QStringLiteral("type")) &&
               entryNumber(entry.toObject(), "type") == 1;
    }));
}

// An unknown thread yields an empty entry and therefore false. The answer comes from the table in
// memory, not from the disk.
bool RobotRaskModel::isMotionThread(const QString& threadName) const {
    const QJsonObject entry = proConfig_.value(kThreadInfo).toObject().value(threadName).toObject();
    return entry.contains(QStringLiteral("type")) && entryNumber(entry, QStringLiteral("type")) == 1;
}

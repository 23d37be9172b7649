// The operations that change the project store: projects, threads and modules created, renamed,
// deleted and copied (paste, save as, export onto and import from a USB disk). Each changes the
// disk first and then the code tree, which announces the change.

#include <fcntl.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMap>
#include <QRegularExpression>
#include <cstdio>

#include "app/core/checkedfile.h"
#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "program/model/programdatamodel.h"
#include "program/project/projectfiles.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"

using namespace projectfiles;

namespace {

// Limits that checkPathToProject sets on a folder offered as a project: 5 subfolders pass and 6
// are refused, and 2 files are the least that can hold both required tables.
constexpr int kMaxImportFolders = 5;
constexpr int kMinImportFiles = 2;
// 10 * 1024 * 1024 bytes; a folder of exactly this size still passes, as the test is for more.
constexpr std::uint64_t kMaxImportBytes = 10485760;
// Project folders hold threads holding modules; anything deeper is no project of ours.
constexpr int kMaxCopyDepth = 8;
constexpr int kMaxAutoNames = 1000;
// The argument is the name of the thread's first routine; main1 gives a text that begins with Func
// main1().
const QString kNewThreadText = QStringLiteral("Func %1()\n    <SMT>\nEndfunc\n");

ProgramDataModel* model() {
    return ProgramDataModel::getInstance();
}

// Thread and module names become folder and file names: identifiers only, then the name rules.
int checkNewName(const QString& name) {
    // A name that begins with main is passed on even when it is no identifier, so the caller gets
    // the code checkName has for it.
    if (!ProgramDataModel::isIdentifier(name) && !name.startsWith(QLatin1String("main"))) {
        return ResultCode::NameNotIdentifier;
    }
    return model()->checkName(name, true);
}

// Entries of a folder that are real files or real folders: a symbolic link is never followed.
QFileInfoList realEntries(const QString& path, QDir::Filters kind) {
    return QDir(path).entryInfoList(kind | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                                    QDir::NoSort);
}

bool isRealFolder(const QString& path) {
    // isDir follows a link, so a link to a folder would pass without the second test.
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// One entry of its parent: no separator, not "." nor "..", not empty. A folder that is only read
// may have any such name.
bool isSingleEntryName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// Whether the path lies `depth` levels below the project folder (1: a thread folder, 2: a module
// file), with no symbolic link on the way down to it.
bool liesInProject(const QString& path, const QString& projectPath, int depth) {
    // cleanPath resolves . and .. first, so the levels counted are real ones. With project /p/A
    // and depth 2, /p/A/T1/M1 climbs to /p/A/T1 and then /p/A and is accepted, while
    // /p/A/../B/T1/M1 ends at /p/B and is refused.
    const QString project = QDir::cleanPath(QFileInfo(projectPath).absoluteFilePath());
    QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (int level = depth; level > 0; --level) {
        const QFileInfo entry(clean);
        // A module file may be a link (only the link is renamed or removed), a folder not.
        const bool moduleFile = depth == 2 && level == depth;
        // An empty file name means the climb has reached the root of the file system before depth
        // levels were counted.
        if (entry.fileName().isEmpty() || (!moduleFile && entry.isSymLink())) {
            return false;
        }
        clean = entry.absolutePath();
    }
    return clean == project;
}

}  // namespace

// The sink is shared by all instances, as it lives in a function's static. Until one is set, or
// after an empty one is set, askQuestion answers false and copyDirectoryProJect does not replace
// an existing destination.
void RobotRaskModel::setQuestionSink(QuestionSink sink) {
    questionSink() = std::move(sink);
}

bool RobotRaskModel::askQuestion(int kind, const QString& title, const QString& text,
                                 const QString& cancelText, const QString& affirmText) {
    // Nobody to ask: nothing is overwritten.
    return questionSink() ? questionSink()(kind, title, text, cancelText, affirmText) : false;
}

RobotRaskModel::QuestionSink& RobotRaskModel::questionSink() {
    static QuestionSink sink;
    return sink;
}

bool RobotRaskModel::inCurrentProject(const QString& path, int depth, const char* caller) const {
    if (liesInProject(path, getCurProjectPath(), depth)) {
        return true;
    }
    LOG_ERROR("[{}] refused path outside the current project: {}", caller, path);
    return false;
}

// Builds the path of a direct child without requiring that it exists, so it serves for sources and
// for names still to be made. path is empty after a refusal and absolute after success.
bool RobotRaskModel::safeChildPath(const QString& parentPath, const QString& name, QString& path) const {
    path.clear();
    // An identifier holds no separator, no "." and no "..": the path stays one level below its parent.
    if (!ProgramDataModel::isIdentifier(name) || !isRealFolder(parentPath)) {
        LOG_ERROR("[RobotRaskModel::safeChildPath] refused name={} in {}", name, parentPath);
        return false;
    }
    const QString candidate = joinPath(QDir(parentPath).absolutePath(), name);
    if (QFileInfo(candidate).isSymLink()) {
        LOG_ERROR("[RobotRaskModel::safeChildPath] refused symbolic link {}", candidate);
        return false;
    }
    path = candidate;
    return true;
}

bool RobotRaskModel::isRootFolder(const QString& path) const {
    // Canonical paths make a link or a relative spelling of the root match it. They are empty for
    // a missing folder, so without the first test two missing folders would count as equal.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(proPath_).canonicalFilePath();
}

void RobotRaskModel::markCodeChanged() {
    model()->setCodeChange(true);
}

// Checks the count, the name and the rules for motion threads before anything is written, then
// makes the table entry, the folder, the tree node and, if asked, a first module. description is
// [name, type, runTime, enable] as text, the order replaceProjectThreads also reads.
int RobotRaskModel::createThread(const QString& projectPath, const QStringList& description,
                                 const bool& autoAddMainModule) {
    if (listDir(projectPath, 1).size() >= kMaxThreads) {
        return ResultCode::CountLimitReached;
    }
    if (description.size() < 4) {
        LOG_ERROR("[RobotRaskModel::createThread] task size={} < {}", description.size(), 4);
        return ResultCode::ThreadDescriptionInvalid;
    }
    const QString name = description.at(0);
    const int checked = checkNewName(name);
    if (checked != ResultCode::Success) {
        return checked;
    }
    const int type = description.at(1).toInt();
    if (type == 1 && getMotionThreadCount() > 0) {
        LOG_ERROR(
            "[RobotRaskModel::createThread] Project has existed MotionThread, can not create a new "
            "MotionThread.");
        return ResultCode::ThreadDescriptionInvalid;
    }
    // runTime 0 means start at boot, which a motion thread may not do; text that is no number also
    // becomes 0 and is refused.
    if (type == 1 && description.at(2).toInt() == 0) {
        LOG_ERROR("[RobotRaskModel::createThread] MotionThread can not set RunBoot.");
        return ResultCode::ThreadDescriptionInvalid;
    }
    // Held until the end because undo brings back the whole table instead of taking out one entry.
    const QJsonObject tableBefore = proConfig_;
    int ret = addThreadToJson(projectPath, description);
    if (ret != ResultCode::Success) {
        LOG_ERROR("[RobotRaskModel::createThread] Add Thread={} Fail", name);
        return ret;
    }
    // A thread that cannot be made whole is not made at all: what was made is undone, last
    // step first (the folder goes before the table is written again, so a disk without a free
    // entry has one for that write).
    const auto undo = [&](bool folderMade) {
        if (folderMade) {
            model()->delThread(name);
            const QString folder = joinPath(projectPath, name);
            if (isRealFolder(folder) && !QDir(folder).removeRecursively()) {
                LOG_ERROR("[RobotRaskModel::createThread] cannot remove the new folder {}", folder);
            }
        }
        // The table as it was. Should that write fail too, the file keeps the new entry until the
        // next load drops it (it has no folder); the table held, which every later write writes
        // whole, is the old one now.
        proConfig_ = tableBefore;
        if (saveProConfigFile(proConfigPath(projectPath)) != ResultCode::Success) {
            LOG_ERROR("[RobotRaskModel::createThread] the entry of {} stays in the file until the next load",
                      name);
        }
    };
    ret = createPath(projectPath, name);
    if (ret != ResultCode::Success) {
        LOG_ERROR("[RobotRaskModel::createThread] createPath dir faid,{}/{}", projectPath, name);
        undo(false);
        return ret;
    }
    // The node has to exist before createModule, which adds its module to the tree under this
    // thread's name.
    model()->addThread(name);
    if (autoAddMainModule) {
        const QString moduleName = model()->getAutoName(QStringLiteral("Module"));
        // The name is used twice: in the text of the file and, once that is written, in
        // addFunction, so file and tree name the same routine.
        const QString routine = model()->getAutoName(QStringLiteral("main"));
        ret = createModule(joinPath(projectPath, name), name, moduleName, kNewThreadText.arg(routine), true);
        if (ret != ResultCode::Success) {
            LOG_ERROR("[RobotRaskModel::createThread] createModule faid,moduleName = {};ret = {}", moduleName,
                      ret);
            undo(true);
            return ret;
        }
        model()->addFunction(routine, moduleName, 0);
    }
    markCodeChanged();
    return ResultCode::Success;
}

// Writes the file first and adds the module to the tree only once that has succeeded, so a failed
// write leaves no node without a file. threadName has to be the name of the folder threadPath
// points to, since disk and tree are addressed separately.
int RobotRaskModel::createModule(const QString& threadPath, const QString& threadName,
                                 const QString& moduleName, const QString& code, bool checkMain) {
    Q_UNUSED(checkMain)  // module names never begin with "main", whatever the caller asks
    if (listDir(threadPath, 2).size() >= kMaxModules) {
        return ResultCode::CountLimitReached;
    }
    const int checked = checkNewName(moduleName);
    if (checked != ResultCode::Success) {
        return checked;
    }
    const int ret = createFile(joinPath(threadPath, moduleName), code);
    if (ret != ResultCode::Success) {
        return ret;
    }
    model()->addModule(threadName, moduleName);
    markCodeChanged();
    return ResultCode::Success;
}

// Renames a thread, changes its settings, or both, in the order table, folder, tree. A folder
// rename that fails after the table was written brings the old table back; the tree and
// setThreadInfoInPLC are reached only once the disk is done.
int RobotRaskModel::changePath(const QString& threadPath, const QStringList& description, bool changeName) {
    if (!inCurrentProject(threadPath, 1, "RobotRaskModel::changePath")) {
        return ResultCode::Failed;
    }
    if (description.size() < 4) {
        LOG_ERROR("[RobotRaskModel::changePath] Thread info's size < {}", 4);
        return ResultCode::Failed;
    }
    const QString newName = description.at(0);
    if (changeName) {
        const int checked = checkNewName(newName);
        if (checked != ResultCode::Success) {
            return checked;
        }
    }
    if (!isRealFolder(threadPath)) {
        LOG_ERROR("[RobotRaskModel::changePath] dir_path nonentity; dir_path = {}", threadPath);
        return ResultCode::FileMissing;
    }
    const QFileInfo folder(QFileInfo(threadPath).absoluteFilePath());
    const QString projectPath = folder.absolutePath();
    const QString oldName = folder.fileName();
    // A new name becomes a folder name whatever the flag says: it is checked in every case.
    if (!changeName && newName != oldName) {
        const int checked = checkNewName(newName);
        if (checked != ResultCode::Success) {
            return checked;
        }
    }
    // The old entry out and the new one in, in one checked write of the whole table: a write
    // that is cut off or fails leaves the old table, entry and all. A folder that cannot be
    // renamed then gets the old table back.
    const QJsonObject tableBefore = proConfig_;
    const int ret = replaceThreadInJson(projectPath, oldName, description);
    if (ret != ResultCode::Success) {
        return ret;
    }
    const auto word = [&](int i) { return static_cast<quint16>(description.at(i).toUInt()); };
    if (newName != oldName) {
        if (!renameDir(threadPath, newName)) {
            LOG_ERROR("[RobotRaskModel::changePath] dir_path nonentity; dir_path = {}", threadPath);
            // Memory first, as saveProConfigFile writes the table held in proConfig_.
            proConfig_ = tableBefore;
            if (saveProConfigFile(proConfigPath(projectPath)) != ResultCode::Success) {
                LOG_ERROR("[RobotRaskModel::changePath] the table names {} until the next load", newName);
            }
            return ResultCode::Failed;
        }
        model()->renameThread(oldName, newName);
    }
    // description is [name, type, runTime, enable], so 3, 1, 2 passes enable before type and
    // runTime. By now the tree knows the thread as newName, renamed or not.
    model()->setThreadInfoInPLC(newName, word(3), word(1), word(2));
    return ResultCode::Success;
}

int RobotRaskModel::changeFile(const QString& filePath, const QString& threadName, const QString& newName) {
    if (!inCurrentProject(filePath, 2, "RobotRaskModel::changeFile")) {
        return ResultCode::Failed;
    }
    const QFileInfo file(filePath);
    if (!file.isFile()) {
        return ResultCode::FileMissing;
    }
    const QString oldName = file.fileName();
    const QString target = joinPath(file.absolutePath(), newName);
    if (newName != oldName) {
        const int checked = checkNewName(newName);
        if (checked != ResultCode::Success) {
            return checked;
        }
    }
    // QFile::rename does not overwrite, so a module already on disk under the new name gives
    // Failed. The tree is told afterwards and keeps the old name on failure.
    if (!QFile::rename(file.absoluteFilePath(), target)) {
        return ResultCode::Failed;
    }
    model()->renameModule(threadName, oldName, newName);
    return ResultCode::Success;
}

bool RobotRaskModel::renameDir(const QString& path, const QString& newName) {
    const QFileInfo folder(path);
    if (!folder.isDir()) {
        return false;
    }
    // The new name replaces only the last part of the path: /p/A/T1 with T2 becomes /p/A/T2.
    // Callers check newName before, as it is joined here as it stands.
    return QDir().rename(folder.absoluteFilePath(), joinPath(folder.absolutePath(), newName));
}

bool RobotRaskModel::renameProject(const QString& oldName, const QString& newName) {
    return renameProjectFolder(oldName, newName) == ResultCode::Success;
}

int RobotRaskModel::renameProjectFolder(const QString& oldName, const QString& newName) {
    QString oldPath;
    QString newPath;
    if (!safeChildPath(proPath_, oldName, oldPath) || !safeChildPath(proPath_, newName, newPath)) {
        return ResultCode::NameNotIdentifier;
    }
    if (!isRealFolder(oldPath)) {
        return ResultCode::FileMissing;
    }
    // exists follows links and is false for one whose target is gone, so the link itself is tested
    // as well.
    if (QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink()) {
        LOG_WARN("[RobotRaskModel::renameProject] project {} exists; {} keeps its name", newName, oldName);
        return ResultCode::TargetExists;
    }
    if (!renameDir(oldPath, newName)) {
        LOG_ERROR("[RobotRaskModel::renameProject] cannot rename {} to {}", oldPath, newName);
        return ResultCode::Failed;
    }
    model()->announceComponent(CodeType_Project, CodeOperation_Rename, newName, oldName);
    return ResultCode::Success;
}

bool RobotRaskModel::setCurProject(const QString& name) {
    GlobalConfig* config = GlobalConfig::getInstance();
    config->setValue({"global", "project"}, name);
    config->saveFile();
    // The old project's names and variables go; the new one is opened and compiled.
    model()->clearProjectVariable(1);
    model()->initProject(name, getCurProjectPath(), 11);
    emit changeProjetcName(name);
    return true;
}

// Renames the open project. The folder comes first, so a failed rename leaves the configuration
// naming the folder that still exists. With reload false only the folder and the configuration
// change; the variables, the table held, the tree and the signal are left out.
bool RobotRaskModel::changeCurProject(const QString& newName, const bool& reload) {
    const QString current = getCurProjectName();
    if (newName == current) {
        return true;
    }
    QString currentPath;
    QString newPath;
    if (!ProgramDataModel::isIdentifier(newName) || !safeChildPath(proPath_, current, currentPath) ||
        !safeChildPath(proPath_, newName, newPath) || QFileInfo::exists(newPath)) {
        return false;
    }
    if (!renameDir(currentPath, newName)) {
        return false;
    }
    GlobalConfig* config = GlobalConfig::getInstance();
    config->setValue({"global", "project"}, newName);
    config->saveFile();
    if (reload) {
        model()->loadVarFiles();
        proConfig_ = initProConfigJson(getCurProjectPath(), QJsonObject());
        model()->renameProject(newName);
        emit changeProjetcName(newName);
    }
    return true;
}

bool RobotRaskModel::delFile(const QString& path) {
    const QFileInfo file(path);
    // isFile follows links, so a link to a missing file fails it; the second test lets such a link
    // be removed too. QFile::remove takes away the link, not its target.
    if (!file.isFile() && !file.isSymLink()) {
        LOG_WARN("[RobotRaskModel::delFile] File does not exist");
        return false;
    }
    if (!QFile::remove(path)) {
        LOG_ERROR("[RobotRaskModel::delFile] Failed to delete file. {}", path);
        return false;
    }
    return true;
}

bool RobotRaskModel::delPath(const QString& path) {
    if (!isRealFolder(path)) {
        LOG_ERROR("[RobotRaskModel::delPath] Path does not exist: {}", path);
        return false;
    }
    // removeRecursively unlinks symbolic links inside without descending into them.
    if (!QDir(path).removeRecursively()) {
        LOG_ERROR("[RobotRaskModel::delPath] Failed to remove directory: {}", path);
        return false;
    }
    LOG_INFO("[RobotRaskModel::delPath] Directory removed: {}", path);
    return true;
}

int RobotRaskModel::delModuleFile(const QString& filePath, const QString& threadName,
                                  const QString& moduleName, const bool& delMainFunc) {
    if (!inCurrentProject(filePath, 2, "RobotRaskModel::delModuleFile")) {
        return ResultCode::Failed;
    }
    // With delMainFunc false a module for which is_MianModule is true is kept, and FileMissing is
    // returned.
    if (!delMainFunc && is_MianModule(filePath)) {
        return ResultCode::FileMissing;
    }
    if (!delFile(filePath)) {
        LOG_ERROR("[RobotRaskModel::delModuleFile] Failed to delete file. {}", filePath);
        return ResultCode::FileDeleteFailed;
    }
    model()->delModule(threadName, moduleName);
    LOG_DEBUG("[RobotRaskModel::delModuleFile] File deleted successfully {}", filePath);
    return ResultCode::Success;
}

int RobotRaskModel::delPathThread(const QString& threadPath, const QString& threadName) {
    // Every file of the folder goes: only a thread folder of the open project.
    if (!inCurrentProject(threadPath, 1, "RobotRaskModel::delPathThread")) {
        return ResultCode::Failed;
    }
    // The files go one by one through delModuleFile so that each module also leaves the tree. true
    // is passed because main modules have to go with their thread. A failure stops the loop;
    // modules deleted before it stay deleted, on disk and in the tree.
    for (const QString& file : QDir(threadPath).entryList(QDir::Files | QDir::Hidden, QDir::NoSort)) {
        if (delModuleFile(joinPath(threadPath, file), threadName, file, true) != ResultCode::Success) {
            return ResultCode::ThreadDeleteFailed;
        }
    }
    if (!delPath(threadPath)) {
        return ResultCode::ThreadDeleteFailed;
    }
    model()->delThread(threadName);
    // The table entry goes last, so up to this point the table still lists the thread. The nested
    // QFileInfo yields the project folder: /p/A/T1 gives /p/A.
    return delThreadFromJson(QFileInfo(QFileInfo(threadPath).absoluteFilePath()).absolutePath(), threadName);
}

// parentPath is only compared with the root, and an empty one stands for the root; the path to
// delete is built from proPath_ in every case.
bool RobotRaskModel::delProject(const QString& parentPath, const QString& name) {
    // Only a project of the root that is not the open one; never the root itself.
    if (!parentPath.isEmpty() && !isRootFolder(parentPath)) {
        LOG_ERROR("[RobotRaskModel::delProject] refused folder outside the root: {}", parentPath);
        return false;
    }
    QString path;
    if (!safeChildPath(proPath_, name, path) || name == getCurProjectName()) {
        LOG_ERROR("[RobotRaskModel::delProject] refused project name={}", name);
        return false;
    }
    if (!delPath(path)) {
        return false;
    }
    model()->announceComponent(CodeType_Project, CodeOperation_Delete, name, QString());
    return true;
}

int RobotRaskModel::copyFile(const QString& sourcePath, const QString& destinationPath, bool cover) {
    if (!QFileInfo(sourcePath).isFile()) {
        return ResultCode::Failed;
    }
    if (!cover && QFileInfo::exists(destinationPath)) {
        LOG_WARN("[RobotRaskModel::copyFile] cover = {};Source file does not exist.or destinationFile exist.",
                 cover);
        return ResultCode::TargetExists;
    }
    // Whole or not at all: a full disk leaves no torn file under the destination's name.
    if (CheckedFile::copy(sourcePath, destinationPath)) {
        LOG_DEBUG(
            "[RobotRaskModel::copyFile] File copied successfully.\nsourcePath = {} \ndestinationPath = {}",
            sourcePath, destinationPath);
        return ResultCode::Success;
    }
    LOG_ERROR("[RobotRaskModel::copyFile] Error copying file.{};cover = {}", destinationPath, cover);
    // A second try after taking away what stands at the destination, for example a file that could
    // not be overwritten. delFile is false when nothing is there, so a copy to a new name is tried
    // once.
    if (delFile(destinationPath) && CheckedFile::copy(sourcePath, destinationPath)) {
        LOG_WARN("[RobotRaskModel::copyFile] After the file is successfully deleted, the file is copied;");
        return ResultCode::Success;
    }
    // The source was there: the copy could not be written (a full disk, a read-only one), which
    // the operator is told as such, not as a name that is taken.
    return ResultCode::FileOpenForWriteFailed;
}

int RobotRaskModel::copyDirectory(const QString& sourcePath, const QString& destinationPath, bool cover) {
    return copyDirectoryAt(sourcePath, destinationPath, cover, 0);
}

// Copies files first, then descends into folders; the first failure ends the whole copy and leaves
// what was written for the caller to remove, as copyProjectWhole does. cover is tested only for
// the top folder, because the calls below pass true. The top is depth 0, so depth 8 is still
// copied and a folder at depth 9 makes the copy fail.
int RobotRaskModel::copyDirectoryAt(const QString& sourcePath, const QString& destinationPath, bool cover,
                                    int depth) {
    if (!isRealFolder(sourcePath) || depth > kMaxCopyDepth) {
        return ResultCode::Failed;
    }
    if (!cover && QFileInfo::exists(destinationPath)) {
        LOG_WARN("[RobotRaskModel::copyDirectory] Source QDir does not exist.or destinationFile exist.");
        return ResultCode::TargetExists;
    }
    // mkpath makes missing parents too and also succeeds for a folder that exists, which is what
    // lets cover merge into it.
    if (!QDir().mkpath(destinationPath)) {
        LOG_ERROR("[RobotRaskModel::copyDirectory] Error copying QDir.{}", destinationPath);
        return ResultCode::FileOpenForWriteFailed;
    }
    LOG_DEBUG(
        "[RobotRaskModel::copyDirectory] QDir copied successfully.\nsourcePath = {} \ndestinationPath = {}",
        sourcePath, destinationPath);
    for (const QFileInfo& file : realEntries(sourcePath, QDir::Files)) {
        const int ret = copyFile(file.filePath(), joinPath(destinationPath, file.fileName()), true);
        if (ret != ResultCode::Success) {
            return ret;
        }
    }
    for (const QFileInfo& folder : realEntries(sourcePath, QDir::Dirs)) {
        const int ret =
            copyDirectoryAt(folder.filePath(), joinPath(destinationPath, folder.fileName()), true, depth + 1);
        if (ret != ResultCode::Success) {
            return ret;
        }
    }
    return ResultCode::Success;
}

// Returns a name under which nothing is found in the root yet, or an empty string when the search
// ends without one, which callers have to test.
QString RobotRaskModel::freeProjectName(const QString& proposal) {
    const QString automatic = model()->getAutoName(proposal);
    if (!automatic.isEmpty() && !QFileInfo::exists(joinPath(proPath_, automatic))) {
        return automatic;
    }
    // The name registry does not know folders: the counter goes on past the projects there.
    QString stem = proposal;
    // Test12 gives the stem Test and then Test1, Test2 and so on.
    stem.remove(QRegularExpression(QStringLiteral("\\d+$")));
    // 15 characters plus the up to 4 digits of 1000 make 19, the longest name the pattern in
    // recoverReplacedFolders matches.
    stem = stem.left(15);
    for (int i = 1; i <= kMaxAutoNames; ++i) {
        const QString name = stem + QString::number(i);
        if (ProgramDataModel::isIdentifier(name) && !QFileInfo::exists(joinPath(proPath_, name))) {
            return name;
        }
    }
    return QString();
}

// Copies a project into the root or onto a disk. Empty arguments stand for the open project's
// name, its folder and the root. The steps are recovery, count limit, a new name when source and
// destination coincide, the question, the copy, and the announcement for a copy in the root.
// madeName is filled only on success and may differ from name.
int RobotRaskModel::copyDirectoryProJect(const QString& destinationParent, const QString& name,
                                         const QString& sourcePath, QString* madeName) {
    if (madeName != nullptr) {
        madeName->clear();
    }
    QString destName = name.isEmpty() ? getCurProjectName() : name;
    const QString source = sourcePath.isEmpty() ? getCurProjectPath() : sourcePath;
    const QString parent = destinationParent.isEmpty() ? proPath_ : destinationParent;
    QString destination;
    if (!safeChildPath(parent, destName, destination) || !isRealFolder(source)) {
        return ResultCode::Failed;
    }
    // What a cut left of an earlier replace in that folder is put right first.
    recoverReplacedFolders(parent, false);
    const bool intoRoot = isRootFolder(parent);
    CodeOperation operation = CodeOperation_Add;
    if (intoRoot) {
        if (QFileInfo::exists(destination)) {
            // Replacing a project adds none, so the limit applies only to a new name.
            operation = CodeOperation_Cover;
        } else if (listSubDirs(proPath_).size() >= Pro_MAX_NUMBER) {
            return ResultCode::CountLimitReached;
        }
    }
    // Here a project would be copied onto itself, so it gets a free name in the root instead. A
    // missing destination has an empty canonical path and cannot match, since the source exists.
    // The limit is tested again because the branch for an existing destination passed over it.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(destination).canonicalFilePath()) {
        destName = freeProjectName(destName);
        if (destName.isEmpty() || listSubDirs(proPath_).size() >= Pro_MAX_NUMBER) {
            return ResultCode::CountLimitReached;
        }
        destination = joinPath(proPath_, destName);
        operation = CodeOperation_Add;
        LOG_WARN(
            "[RobotRaskModel::copyDirectoryProJect] sourcePath = destinationPath = {}; destinationName = {}",
            destination, destName);
    } else {
        LOG_DEBUG(
            "[RobotRaskModel::copyDirectoryProJect] sourcePath = {},destinationPath = {}; destinationName = "
            "{}",
            source, destination, destName);
    }
    // copyResult_ carries the state through the steps below: the copy and the announcement run
    // only while it is Success.
    copyResult_ = ResultCode::Success;
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
        const QString title =
            QCoreApplication::translate("QObject", "File") + QCoreApplication::translate("QObject", "Manage");
        // An import replaces one of the pendant's own projects, not a file on the flash drive: the
        // question names that project, and says when it is the one open now.
        QString text;
        if (!intoRoot) {
            text = QCoreApplication::translate(
                       "QObject", "%1: flash drive has a file with the same name, which will be overwritten!")
                       .arg(destination);
        } else if (destName == getCurProjectName()) {
            text = QCoreApplication::translate(
                       "QObject", "The pendant's project %1 is the one open now: it will be replaced!")
                       .arg(destName);
        } else {
            text = QCoreApplication::translate("QObject",
                                               "The pendant already has a project %1: it will be replaced!")
                       .arg(destName);
        }
        if (!askQuestion(4, title, text, QCoreApplication::translate("QObject", "cancel"),
                         QCoreApplication::translate("QObject", "affirm"))) {
            copyResult_ = 0;
        }
    }
    if (copyResult_ == ResultCode::Success) {
        copyResult_ = copyProjectWhole(source, destination);
    }
    // The parent is worked out again from destination because the branch for a coinciding source
    // may have moved it into the root after intoRoot was set.
    if (copyResult_ == ResultCode::Success && isRootFolder(QFileInfo(destination).absolutePath())) {
        model()->announceComponent(CodeType_Project, operation, destName, QString());
    }
    if (copyResult_ == ResultCode::Success && madeName != nullptr) {
        *madeName = destName;
    }
    return copyResult_;
}

// Names the working folder for a replacement. With root /d/pro, the destination /d/pro/A and the
// tag partial give /d/.A.partial; on a disk, /usb/A gives /usb/.A.partial. The form is the one
// recoverReplacedFolders looks for, so a new tag has to be added to its pattern as well.
QString RobotRaskModel::stagingPath(const QString& destination, const QString& tag) const {
    const QFileInfo target(destination);
    // A folder made beside the root's projects would count as one of them while it lives.
    const QString parent =
        isRootFolder(target.absolutePath()) ? QFileInfo(proPath_).absolutePath() : target.absolutePath();
    // Both values go in with one arg call, so a % sequence in the file name is not taken for a
    // place marker.
    return joinPath(parent, QStringLiteral(".%1.%2").arg(target.fileName(), tag));
}

// The hook is shared by all instances and runs inside replaceFolder at each step reached, between
// disk operations; an empty one turns it off.
void RobotRaskModel::setReplaceStepHook(std::function<void(ReplaceStep)> hook) {
    replaceStepHook() = std::move(hook);
}

// false makes replaceFolder skip the exchange and take the way with two renames, for all
// instances.
void RobotRaskModel::setFolderExchange(bool allowed) {
    folderExchange() = allowed;
}

std::function<void(RobotRaskModel::ReplaceStep)>& RobotRaskModel::replaceStepHook() {
    static std::function<void(ReplaceStep)> hook;
    return hook;
}

bool& RobotRaskModel::folderExchange() {
    static bool allowed = true;
    return allowed;
}

void RobotRaskModel::reachStep(ReplaceStep step) {
    if (replaceStepHook()) {
        replaceStepHook()(step);
    }
}

bool RobotRaskModel::removeEntry(const QString& path) {
    // delPath refuses links, and a link must go without its target, so QFile::remove takes it.
    return QFileInfo(path).isSymLink() ? QFile::remove(path) : delPath(path);
}

// Puts the staged folder under the destination's name. staged is used up in either case, moved on
// success and deleted on failure, so callers do no cleaning of their own. Both paths have to lie
// on one file system for the renames to work.
int RobotRaskModel::replaceFolder(const QString& staged, const QString& destination) {
    reachStep(ReplaceStep::Staged);
    // The exchange needs something under both names, so a new destination goes straight to the
    // plain rename. The link test catches a link whose target is gone.
    const bool replacing = QFileInfo::exists(destination) || QFileInfo(destination).isSymLink();
    // Where the file system can, the two folders change places in one step: at no moment is there
    // no folder under the destination's name. The staged name then holds the replaced copy.
    if (replacing && folderExchange() &&
        ::renameat2(AT_FDCWD, QFile::encodeName(staged).constData(), AT_FDCWD,
                    QFile::encodeName(destination).constData(), RENAME_EXCHANGE) == 0) {
        reachStep(ReplaceStep::Exchanged);
        // The new folder is in place already, so a failed removal is only logged and the result
        // stays Success.
        if (!removeEntry(staged)) {
            LOG_WARN("[RobotRaskModel::replaceFolder] the replaced copy stays at {}", staged);
        }
        return ResultCode::Success;
    }
    // Elsewhere the old folder goes aside first; a cut between the two renames leaves it there,
    // and recoverReplacedFolders puts it back at the next access or start.
    const QString old = stagingPath(destination, QStringLiteral("old"));
    if (replacing) {
        // A leftover under this name would stop the rename that moves the destination aside.
        if (QFileInfo::exists(old) || QFileInfo(old).isSymLink()) {
            removeEntry(old);
        }
        if (!QDir().rename(destination, old)) {
            LOG_ERROR("[RobotRaskModel::replaceFolder] cannot move {} aside to {}", destination, old);
            delPath(staged);
            return ResultCode::Failed;
        }
        reachStep(ReplaceStep::MovedAside);
    }
    if (!QDir().rename(staged, destination)) {
        LOG_ERROR("[RobotRaskModel::replaceFolder] cannot move {} to {}", staged, destination);
        // The old folder is renamed back, since nothing stands under the destination's name at
        // this point.
        if (replacing) {
            QDir().rename(old, destination);
        }
        delPath(staged);
        return ResultCode::Failed;
    }
    if (replacing) {
        reachStep(ReplaceStep::RenamedIn);
        if (!removeEntry(old)) {
            LOG_WARN("[RobotRaskModel::replaceFolder] the replaced copy stays at {}", old);
        }
    }
    return ResultCode::Success;
}

// Finishes or reverses replacements that were cut off. An old folder whose target is missing goes
// back; the other leftovers are deleted, except that import folders stay unless withImports is
// set. copyDirectoryProJect and replaceProjectThreads call it before they start staging. It must
// not run while another replacement is under way in the same place, because the folder in use
// would match too.
void RobotRaskModel::recoverReplacedFolders(const QString& destinationParent, bool withImports) {
    const QString parent = QDir::cleanPath(QFileInfo(destinationParent).absoluteFilePath());
    if (!isRealFolder(parent)) {
        return;
    }
    // The root's staging folders lie beside it (stagingPath); a disk's beside the copies.
    const QString staging = isRootFolder(parent) ? QFileInfo(proPath_).absolutePath() : parent;
    // .Test1.old is taken apart into Test1 and old. The first part is at most 1 + 18 = 19
    // characters; a folder that does not fit the pattern is not touched.
    static const QRegularExpression kStaged(
        QStringLiteral("^\\.([A-Za-z_][A-Za-z0-9_]{0,18})\\.(old|partial|load|import)$"));
    for (const QFileInfo& entry : QDir(staging).entryInfoList(
             QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        const QRegularExpressionMatch match = kStaged.match(entry.fileName());
        if (!match.hasMatch()) {
            continue;
        }
        const QString kind = match.captured(2);
        if (kind == QLatin1String("import") && !withImports) {
            continue;
        }
        const QString target = joinPath(parent, match.captured(1));
        // An old folder whose target exists falls through to the removal below, since the second
        // rename had been done and the new project is in place.
        if (kind == QLatin1String("old") && !QFileInfo::exists(target) && !QFileInfo(target).isSymLink()) {
            // Cut between the two renames: the old copy is the one whole copy there is.
            if (QDir().rename(entry.filePath(), target)) {
                LOG_WARN("[RobotRaskModel::recoverReplacedFolders] {} put back as {}", entry.filePath(),
                         target);
            } else {
                LOG_ERROR("[RobotRaskModel::recoverReplacedFolders] cannot put {} back as {}",
                          entry.filePath(), target);
            }
            continue;
        }
        // A copy cut short, or a replaced copy whose removal was cut short.
        LOG_WARN("[RobotRaskModel::recoverReplacedFolders] removing {} left by a cut", entry.filePath());
        delPath(entry.filePath());
    }
}

int RobotRaskModel::copyProjectWhole(const QString& source, const QString& destination) {
    // Written beside the destination and renamed into place only once whole: a copy that runs
    // out of space leaves the old copy (the only backup, maybe) as it was.
    const QString staged = stagingPath(destination, QStringLiteral("partial"));
    // copyDirectory is called with cover false and would refuse a leftover of this name.
    if (QFileInfo::exists(staged)) {
        delPath(staged);
    }
    int ret = copyDirectory(source, staged, false);
    // Two tests: sameFiles finds what the copy lacks against its source, isWholeProject finds a
    // source that was incomplete itself.
    if (ret == ResultCode::Success && (!sameFiles(source, staged, 0) || !isWholeProject(staged))) {
        LOG_ERROR("[RobotRaskModel::copyProjectWhole] the copy of {} in {} is not whole", source, staged);
        ret = ResultCode::FileMissing;
    }
    if (ret != ResultCode::Success) {
        if (QFileInfo::exists(staged)) {
            delPath(staged);
        }
        return ret;
    }
    return replaceFolder(staged, destination);
}

// Compares names and sizes level by level, not contents: a Data.json of 120 bytes against a copy
// of 80 makes the maps differ. Links are in neither list, so a link that was not copied does not
// count as missing.
bool RobotRaskModel::sameFiles(const QString& source, const QString& copy, int depth) const {
    if (depth > kMaxCopyDepth) {
        return false;
    }
    QMap<QString, qint64> sizes;
    for (const QFileInfo& file : realEntries(source, QDir::Files)) {
        sizes.insert(file.fileName(), file.size());
    }
    QMap<QString, qint64> copied;
    for (const QFileInfo& file : realEntries(copy, QDir::Files)) {
        copied.insert(file.fileName(), file.size());
    }
    if (sizes != copied) {
        return false;
    }
    QStringList folders;
    for (const QFileInfo& folder : realEntries(source, QDir::Dirs)) {
        folders << folder.fileName();
    }
    QStringList copiedFolders;
    for (const QFileInfo& folder : realEntries(copy, QDir::Dirs)) {
        copiedFolders << folder.fileName();
    }
    // realEntries lists in no fixed order, so equal sets of folders could differ as lists without
    // sorting.
    folders.sort();
    copiedFolders.sort();
    if (folders != copiedFolders) {
        return false;
    }
    for (const QString& folder : folders) {
        if (!sameFiles(joinPath(source, folder), joinPath(copy, folder), depth + 1)) {
            return false;
        }
    }
    return true;
}

bool RobotRaskModel::isWholeProject(const QString& path) const {
    // Both tables parse as objects, and every thread the table lists has its folder.
    const auto parsed = [&path](const QString& name, QJsonObject& object) {
        QFile file(joinPath(path, name));
        if (!file.open(QIODevice::ReadOnly)) {
            return false;
        }
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        object = doc.object();
        // Valid JSON that is an array is refused as well, because the tables are read by key.
        return error.error == QJsonParseError::NoError && doc.isObject();
    };
    QJsonObject data;
    QJsonObject table;
    if (!parsed(kDataFile, data) || !parsed(kProConfigFile, table)) {
        return false;
    }
    // Without the ThreadInfo key the object is empty and no folder is demanded; a folder the table
    // does not list is accepted too.
    const QJsonObject threads = table.value(kThreadInfo).toObject();
    for (auto it = threads.begin(); it != threads.end(); ++it) {
        if (!isRealFolder(joinPath(path, it.key()))) {
            return false;
        }
    }
    return true;
}

// Rebuilds a project from the given threads in a staging folder and swaps it in once whole; until
// then the project stays as it is. Threads not in the list are gone afterwards. An empty dataFile
// keeps the present Data.json.
int RobotRaskModel::replaceProjectThreads(const QString& projectPath, const QVector<ThreadFiles>& threads,
                                          const QByteArray& dataFile) {
    // Comes before the folder test: after a cut the project may exist only as its old copy, which
    // this puts back.
    recoverReplacedFolders(QFileInfo(projectPath).absolutePath(), false);
    if (!isRealFolder(projectPath)) {
        return ResultCode::FileMissing;
    }
    const QString staged = stagingPath(projectPath, QStringLiteral("load"));
    if (QFileInfo::exists(staged)) {
        delPath(staged);
    }
    if (!QDir().mkpath(staged)) {
        LOG_ERROR("[RobotRaskModel::replaceProjectThreads] cannot make {}", staged);
        return ResultCode::FileMissing;
    }
    // Failures from here up to replaceFolder leave through this, which takes the staging folder
    // away; replaceFolder does its own removal.
    const auto fail = [this, &staged](int code) {
        delPath(staged);
        return code;
    };
    // The project's other files go along as they are.
    for (const QFileInfo& file : realEntries(projectPath, QDir::Files)) {
        // These are written anew below. Data.json is skipped only when new content was given.
        if (file.fileName() == kProConfigFile || (!dataFile.isEmpty() && file.fileName() == kDataFile)) {
            continue;
        }
        const int ret = copyFile(file.filePath(), joinPath(staged, file.fileName()), false);
        if (ret != ResultCode::Success) {
            return fail(ret);
        }
    }
    // Starting from the table held keeps its other keys; only ThreadInfo is replaced, and as a
    // whole.
    QJsonObject table = proConfig_;
    QJsonObject entries;
    for (const ThreadFiles& thread : threads) {
        if (thread.description.size() < 4) {
            return fail(ResultCode::ThreadDescriptionInvalid);
        }
        const QString& name = thread.description.first();
        QString folder;
        // mkdir is false for a folder that exists, so a thread listed twice ends the replacement.
        if (!safeChildPath(staged, name, folder) || !QDir(staged).mkdir(name)) {
            return fail(ResultCode::FileMissing);
        }
        for (const QPair<QString, QString>& module : thread.modules) {
            QString file;
            QString error;
            if (!safeChildPath(folder, module.first, file) ||
                !CheckedFile::write(file, module.second.toUtf8(), CheckedFile::Mode::NewOnly, &error)) {
                LOG_ERROR("[RobotRaskModel::replaceProjectThreads] module {} of thread {} not written: {}",
                          module.first, name, error);
                return fail(ResultCode::FileOpenForWriteFailed);
            }
        }
        // The texts become numbers, as threadTableFault expects; text that is no number is stored
        // as 0.
        entries.insert(name, QJsonObject{{QStringLiteral("type"), thread.description.at(1).toInt()},
                                         {QStringLiteral("runTime"), thread.description.at(2).toInt()},
                                         {QStringLiteral("enable"), thread.description.at(3).toInt()}});
    }
    table.insert(kThreadInfo, entries);
    QString error;
    if (!CheckedFile::write(joinPath(staged, kProConfigFile),
                            QJsonDocument(table).toJson(QJsonDocument::Indented), CheckedFile::Mode::NewOnly,
                            &error) ||
        (!dataFile.isEmpty() &&
         !CheckedFile::write(joinPath(staged, kDataFile), dataFile, CheckedFile::Mode::NewOnly, &error))) {
        LOG_ERROR("[RobotRaskModel::replaceProjectThreads] tables not written: {}", error);
        return fail(ResultCode::FileOpenForWriteFailed);
    }
    for (const QString& name : {kProConfigFile, kDataFile}) {
        QFile::setPermissions(joinPath(staged, name), kSharedReadWrite);
    }
    // Catches a Data.json that the old project lacked or that does not parse, before the old
    // folder is touched.
    if (!isWholeProject(staged)) {
        LOG_ERROR("[RobotRaskModel::replaceProjectThreads] the project written in {} is not whole", staged);
        return fail(ResultCode::FileMissing);
    }
    const int ret = replaceFolder(staged, projectPath);
    // The table held changes only with the disk, so a failed swap leaves it as it was.
    if (ret == ResultCode::Success) {
        proConfig_ = table;
    }
    return ret;
}

// Decides whether a folder can be taken as a project. The tests on the name, the folder and the
// number of entries come first, then the size if asked for, and last the reading of the tables and
// names.
bool RobotRaskModel::checkPathToProject(const QString& parentPath, const QString& name,
                                        const bool& ischeckSize, const bool& checkName) {
    // The folder is only read, so with the name check off any folder name will do (the importer
    // names the copy); it must still be one entry of its parent.
    if (checkName ? !ProgramDataModel::isIdentifier(name) : !isSingleEntryName(name)) {
        return false;
    }
    if (!isRealFolder(parentPath)) {
        return false;
    }
    const QString path = joinPath(QDir(parentPath).absolutePath(), name);
    if (!isRealFolder(path)) {
        return false;
    }
    QStringList files;
    for (const QFileInfo& file : realEntries(path, QDir::Files)) {
        files << file.fileName();
    }
    // Folders are counted without looking at the table, so one that belongs to no thread counts
    // too.
    if (realEntries(path, QDir::Dirs).size() > kMaxImportFolders || files.size() < kMinImportFiles) {
        return false;
    }
    const bool isProject = files.contains(kDataFile) && files.contains(kProConfigFile);
    LOG_DEBUG("[RobotRaskModel::checkPathToProject] name = {}, isProject = {}, ischeckSize = {}", name,
              isProject, ischeckSize);
    if (isProject && ischeckSize && getPathSize(path) > kMaxImportBytes) {
        return false;
    }
    // A copy that broke off (a table cut short, a listed thread missing) is no project; nor is one
    // whose thread or module names would make paths of the project's row actions.
    return isProject && isWholeProject(path) && hasIdentifierNames(path);
}

namespace {

// Makes a table value readable for a message: text gets quotes, so "1" is told from the number 1,
// and is cut after 32 characters. An absent value would come out as {...}, but inRange accepts
// those before threadTableFault gets here.
QString tableValueText(const QJsonValue& value) {
    if (value.isDouble()) {
        return QString::number(value.toDouble());
    }
    if (value.isString()) {
        return QLatin1Char('"') + value.toString().left(32) + QLatin1Char('"');
    }
    if (value.isBool()) {
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    }
    return value.isNull()    ? QStringLiteral("null")
           : value.isArray() ? QStringLiteral("[...]")
                             : QStringLiteral("{...}");
}

// A member of a thread entry as the pendant makes them: absent (read as 0) or a whole number up
// to `highest`.
bool inRange(const QJsonObject& entry, const QString& key, int highest) {
    if (!entry.contains(key)) {
        return true;
    }
    const QJsonValue value = entry.value(key);
    if (!value.isDouble()) {
        return false;
    }
    const double number = value.toDouble();
    // The cast comes after the range tests, so it cannot overflow. With highest 2, the value 2
    // passes, 1.5 becomes 1 and differs, and -1 stops at the first test.
    return number >= 0 && number <= highest && number == static_cast<double>(static_cast<int>(number));
}

}  // namespace

// Returns the first fault of the thread table as text for the operator, or an empty string when it
// finds none. The settings of an entry are tested for range before the rules on motion threads
// read them as integers.
QString RobotRaskModel::threadTableFault(const QString& projectPath) const {
    QFile file(joinPath(projectPath, kProConfigFile));
    if (!file.open(QIODevice::ReadOnly)) {
        return qtr(QT_TRANSLATE_NOOP("QObject", "The thread table cannot be read."));
    }
    const QJsonValue info = QJsonDocument::fromJson(file.readAll()).object().value(kThreadInfo);
    // A table without the key passes as one with no threads; a key with another kind of value does
    // not.
    if (!info.isUndefined() && !info.isObject()) {
        return qtr(QT_TRANSLATE_NOOP("QObject", "The thread table holds no list of threads."));
    }
    const QJsonObject threads = info.toObject();
    QStringList motion;
    for (auto it = threads.begin(); it != threads.end(); ++it) {
        const QString name = it.key();
        if (!it.value().isObject()) {
            return qtr(QT_TRANSLATE_NOOP("QObject", "Thread %1 has no settings of its own.")).arg(name);
        }
        const QJsonObject entry = it.value().toObject();
        if (!inRange(entry, QStringLiteral("type"), 1)) {
            return qtr(QT_TRANSLATE_NOOP(
                           "QObject",
                           "Thread %1: type %2 is neither 0 (no motion thread) nor 1 (motion thread)."))
                .arg(name, tableValueText(entry.value(QStringLiteral("type"))));
        }
        if (!inRange(entry, QStringLiteral("runTime"), 2)) {
            return qtr(QT_TRANSLATE_NOOP(
                           "QObject",
                           "Thread %1: run time %2 is not 0 (run boot), 1 (run after start) or 2 (operating "
                           "condition)."))
                .arg(name, tableValueText(entry.value(QStringLiteral("runTime"))));
        }
        if (!inRange(entry, QStringLiteral("enable"), 1)) {
            return qtr(QT_TRANSLATE_NOOP("QObject", "Thread %1: enable %2 is neither 0 nor 1."))
                .arg(name, tableValueText(entry.value(QStringLiteral("enable"))));
        }
        // An absent type reads as 0, so the rules for motion threads do not apply to it.
        if (entry.value(QStringLiteral("type")).toInt() != 1) {
            continue;
        }
        // An absent runTime reads as 0 too, so a motion thread has to state 1 or 2.
        if (entry.value(QStringLiteral("runTime")).toInt() == 0) {
            return qtr(QT_TRANSLATE_NOOP(
                           "QObject",
                           "Motion thread %1 is set to run boot; a motion thread never runs at boot."))
                .arg(name);
        }
        motion << name;
        if (motion.size() > 1) {
            return qtr(QT_TRANSLATE_NOOP("QObject",
                                         "Threads %1 and %2 are both motion threads; a project has one "
                                         "motion thread at most."))
                .arg(motion.at(0), motion.at(1));
        }
    }
    return QString();
}

// Checks three sets of names: those in the table, the thread folders and the files in them. The
// folders are checked apart from the table because one may exist without an entry. Files in the
// project folder itself are not checked; Data.json with its dot would fail.
bool RobotRaskModel::hasIdentifierNames(const QString& path) const {
    QFile file(joinPath(path, kProConfigFile));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Content that does not parse gives no names here; checkPathToProject has run isWholeProject
    // before, which refuses it.
    const QJsonObject threads =
        QJsonDocument::fromJson(file.readAll()).object().value(kThreadInfo).toObject();
    for (auto it = threads.begin(); it != threads.end(); ++it) {
        if (!ProgramDataModel::isIdentifier(it.key())) {
            LOG_WARN("[RobotRaskModel::hasIdentifierNames] thread name {} refused", it.key());
            return false;
        }
    }
    for (const QFileInfo& folder : realEntries(path, QDir::Dirs)) {
        if (!ProgramDataModel::isIdentifier(folder.fileName())) {
            LOG_WARN("[RobotRaskModel::hasIdentifierNames] thread folder {} refused", folder.fileName());
            return false;
        }
        // The whole file name is tested, so a module file with an extension is refused.
        for (const QFileInfo& module : realEntries(folder.filePath(), QDir::Files)) {
            if (!ProgramDataModel::isIdentifier(module.fileName())) {
                LOG_WARN("[RobotRaskModel::hasIdentifierNames] module file {} refused", module.filePath());
                return false;
            }
        }
    }
    return true;
}

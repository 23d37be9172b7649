// The compile driver: rebuilds the open project's model from its folder, registers every name,
// checks the structure, formats and checks every module and collects one error text.

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QCoreApplication>
#include <QVariantMap>
#include <memory>
#include <set>
#include <utility>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/core/projectwatcher.h"
#include "catalog/datatypecatalog.h"
#include "catalog/orders/alarmlookup.h"
#include "catalog/orders/ordermodel.h"
#include "params/rbparamodel.h"
#include "program/checker/codeparser.h"
#include "program/image/programlayout.h"
#include "program/model/programdatamodel.h"
#include "program/project/modulecode.h"
#include "program/project/robotraskmodel.h"
#include "program/project/threadcode.h"
#include "robotlink/programmgr.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"

namespace {

constexpr int kThreadInfoItems = 4;
// What one thread's code block holds of its code text; a module or thread beyond it could never
// reach the controller.
constexpr int kThreadCodeLimit = MurakRobot::ProgramArea::kMaxCodeTextBytes;
// A project the store can hold fits the controller's program area.
static_assert(RobotRaskModel::kMaxThreads == MurakRobot::ProgramArea::kCodeSlots, "one code slot per thread");
static_assert(RobotRaskModel::kMaxModules == MurakRobot::ProgramArea::kMaxModules,
              "one module entry per module");

// The sink lives in a function so that it exists at its first use, whatever the start order of
// other static objects; it stays empty until setCompileErrorSink fills it.
ProgramDataModel::CompileErrorSink& compileErrorSink() {
    static ProgramDataModel::CompileErrorSink sink;
    return sink;
}

ProgramDataModel::CodeEditorHook& codeEditorHook() {
    static ProgramDataModel::CodeEditorHook hook;
    return hook;
}

// A name problem other than the name being taken already; a project, thread or module name is
// always in the code tree's own name sets.
bool isNameFault(int code) {
    return code != ResultCode::Success && code != ResultCode::NameTaken;
}

}  // namespace

namespace {

QString notUtf8Text(const QString& moduleName) {
    return ProgramDataModel::tr("Module=%1 is no UTF-8 text; it is left as it was.").arg(moduleName);
}

QString oversizeText(const QString& moduleName, int moduleBytes) {
    return ProgramDataModel::tr(
               "Module=%1: its text of %2 bytes exceeds the %3 bytes a thread holds; it is not checked.")
        .arg(moduleName)
        .arg(moduleBytes)
        .arg(kThreadCodeLimit);
}

}  // namespace

// An empty result means the file at path is UTF-8 and formatting would not damage it; otherwise
// the result is the text to show.
QString ProgramDataModel::untouchableModuleText(const QString& moduleName, const QString& path) {
    return RobotRaskModel::isUtf8Module(path) ? QString() : notUtf8Text(moduleName);
}

QString ProgramDataModel::oversizeModuleText(const QString& moduleName, qint64 moduleBytes) {
    if (moduleBytes <= kThreadCodeLimit) {
        return QString();
    }
    return tr("Module=%1: its text of %2 bytes exceeds the %3 bytes a thread holds; the thread cannot be "
              "downloaded until rows are deleted.")
        .arg(moduleName)
        .arg(moduleBytes)
        .arg(kThreadCodeLimit);
}

// Speaks up only for the change that crosses the limit: with limit L, going from L to L+1 bytes
// gives a text, going from L+1 to L+2 gives none, so a module already too large is not reported at
// each change.
QString ProgramDataModel::crossedLimitText(const QString& moduleName, qint64 bytesBefore, qint64 bytesAfter) {
    return bytesBefore <= kThreadCodeLimit ? oversizeModuleText(moduleName, bytesAfter) : QString();
}

void ProgramDataModel::setCompileErrorSink(CompileErrorSink sink) {
    compileErrorSink() = std::move(sink);
}

// Does nothing while no sink is set; a failed compile then shows only in the return value and the
// log.
void ProgramDataModel::showCompileError(const QString& text) {
    if (compileErrorSink()) {
        compileErrorSink()(text);
    }
}

void ProgramDataModel::setCodeEditorHook(CodeEditorHook hook) {
    codeEditorHook() = std::move(hook);
}

// An asynchronous request returns true as soon as it is scheduled, whatever the compile finds
// later; a synchronous one returns the result itself. In both cases afterCompile runs only when
// CompilingCode succeeded.
bool ProgramDataModel::compileCode(const int& value) {
    const int flags = value & 0xff;
    if ((flags & CompileAsync) != 0) {
        TipHandle notice;
        // The reverse of the shortcut test in compileCodeSub: the notice appears only when a full
        // compile is due at the time of the request.
        if (m_CodeChange.value() || (m_varIsSynced.value() & 1) == 0) {
            notice = RobotRaskModel::showNotice(3, tr("Compile Project"), tr("Project is compiling......"));
        }
        GlobalTimerModel* timer = GlobalTimerModel::getInstance();
        timer->resetTimeToArrive();
        // One shot: each request takes only its own connection away, so that a second request
        // made before the tick still compiles and closes its own notice.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(
            timer, &GlobalTimerModel::timer500_signals, this,
            [this, flags, notice, once, stopsBefore = stopsAsked_] {
                disconnect(*once);
                LOG_DEBUG("[ProgramDataModel::compileCode] Asynchronous compiling...;value = {}", flags);
                int todo = flags;
                // The operator stopped the program while the start waited for its compile.
                if ((todo & CompileStartProgram) != 0 && stopsAsked_ != stopsBefore) {
                    LOG_WARN("[ProgramDataModel::compileCode] stopped before the compile; no start");
                    todo &= ~CompileStartProgram;
                }
                if (CompilingCode((todo & CompileShowErrors) != 0, true)) {
                    afterCompile(todo);
                }
                // The notice goes once the compile is over, whatever came of it; what the page or
                // the compile showed meanwhile stays for the operator.
                notice.close();
            },
            Qt::QueuedConnection);
        return true;
    }
    LOG_DEBUG("[ProgramDataModel::compileCode] synchronization compiling...;value = {}", flags);
    const bool ret = CompilingCode((flags & CompileShowErrors) != 0, true);
    if (ret) {
        afterCompile(flags);
    }
    return ret;
}

// A counter rather than a flag: with the count at 4, a waiting start remembers 4, this call makes
// it 5 and the tick drops the start. A start asked for afterwards remembers 5 and is not touched,
// so nothing needs resetting.
void ProgramDataModel::cancelScheduledStart() {
    ++stopsAsked_;
}

// Expects a successful compile. Each bit is handled on its own, so one request can show the tip,
// start the program and update the I/O, in that order.
void ProgramDataModel::afterCompile(int flags) {
    if ((flags & CompileShowSuccess) != 0) {
        RobotRaskModel::showTip(3, tr("Compile Project"), tr("The project compiled without errors."),
                                QString(), QCoreApplication::translate("QObject", "affirm"));
    }
    if ((flags & CompileStartProgram) != 0) {
        startProgramAfterCompile();
    }
    if ((flags & CompileForceUpdateIO) != 0) {
        emit forceUpdateIO();
    }
}

// Runs one compile and brings the change and sync flags, the watcher and the signal in line with
// its result. Every way out after the exchange must pass the store(false) below, or all later
// compiles are refused.
bool ProgramDataModel::CompilingCode(const bool& showErrors, bool updateProjectSynchTag) {
    // The exchange tests and sets in one step, so of two callers only one gets through; the other
    // gets false at once, without waiting.
    if (m_isCompiling.exchange(true)) {
        LOG_WARN("[ProgramDataModel::compileCode] code is compiling. can not compile again.");
        return false;
    }
    // The watched paths are taken away for the time of the compile, as compileThread may rewrite
    // module files itself; setWatcherPath puts them back afterwards.
    m_projectWatcher->clearWatcherPath(false);
    LOG_DEBUG("[ProgramDataModel::deleteWatcherAllPath] ");
    const bool ret = compileCodeSub(showErrors);
    // A failed compile leaves the project marked as changed, so the next request cannot take the
    // shortcut in compileCodeSub.
    setCodeChange(!ret);
    if (updateProjectSynchTag) {
        if (syncVarDigest(0)) {
            // -1 has every bit set, among them bit 0, the one compileCode and compileCodeSub test.
            setVarIsSynced(-1);
        }
        updateCodeSynch();
    }
    setWatcherPath(RobotRaskModel::getInstance()->getCurProjectPath());
    m_isCompiling.store(false);
    // Sent after the guard is released, so a slot called directly can start another compile.
    if (ret) {
        emit compileDone();
    }
    LOG_DEBUG("[ProgramDataModel::CompilingCode] compileCodeSub;updateProjectSynchTag = {};ret = {}",
              updateProjectSynchTag, ret);
    return ret;
}

// Collects the errors of the whole project instead of stopping at the first, and succeeds when no
// text was collected. The order matters: the old tree and name tables are cleared, reserved names
// and variables are registered, and only then are the modules parsed.
bool ProgramDataModel::compileCodeSub(const bool& showErrors) {
    RobotRaskModel* store = RobotRaskModel::getInstance();
    const QString projectName = store->getCurProjectName();
    if (!m_CodeChange.value() && (m_varIsSynced.value() & 1) != 0) {
        return reCompileTagFalse(showErrors);
    }
    LOG_DEBUG(
        "[ProgramDataModel::compileCodeSub] compileCodeSub start getCodeChange() = {}; getVarIsSynced() = {}",
        m_CodeChange.value(), m_varIsSynced.value());
    m_projectInfo.clearComponents();
    buildCodeTree(store->getCurProjectPath());
    // Level 0 empties the name tables only; the run pointers and the change flags keep their
    // values while the compile runs.
    clearProjectVariable(0);
    QString errorText;
    int errorNumber = 0;
    registerReservedNames(errorNumber, errorText);
    const int projectCode = checkName(projectName, true);
    if (isNameFault(projectCode)) {
        LOG_ERROR("[ProgramDataModel::compileCode] project name={} invalid ", projectName);
        appendAlarmError(projectCode, errorNumber, errorText, projectName, QString(), QString(), -1, 0);
    }
    registerVariables(errorNumber, errorText, projectName);

    QVector<QStringList> threadInfo;
    store->getThreadInfoList(threadInfo);
    // Columns 1 and 2 are read only from a row that is long enough; a shorter one is logged and
    // does not fail the compile. Column 1 at 1 with column 2 at 0 adds the error, and toInt also
    // gives 0 for a text that is no number.
    for (const QStringList& row : threadInfo) {
        if (row.size() < kThreadInfoItems) {
            LOG_ERROR("[ProgramDataModel::compileCode] Thread info's size < {}.", kThreadInfoItems);
        } else if (row.at(1).toInt() == 1 && row.at(2).toInt() == 0) {
            appendErrorText(tr("MotionThread can not run automatically after startup."), errorNumber,
                            errorText, projectName, row.at(0), QString(), -1, 0);
            LOG_ERROR("[ProgramDataModel::compileCode] MotionThread can not set RunBoot");
        }
    }

    QSet<QString> threadNames;
    for (ThreadCode* thread : m_projectInfo.children()) {
        const QString threadName = thread->name();
        threadNames.insert(threadName);
        const int threadCode = checkName(threadName, true);
        if (isNameFault(threadCode)) {
            appendErrorText(alarmMessage(threadCode, tr("Thread=%1").arg(threadName), true), errorNumber,
                            errorText, projectName, threadName, QString(), -1, 0);
        }
        compileThread(*thread, errorNumber, errorText, projectName);
    }

    if (threadNames.isEmpty()) {
        appendErrorText(tr("No thread exists."), errorNumber, errorText, projectName, QString(), QString(),
                        -1, 0);
    }
    // The 5 in the message is fixed text and must be changed along with kMaxThreads.
    if (threadNames.size() > RobotRaskModel::kMaxThreads) {
        appendErrorText(tr("Threads' number > 5."), errorNumber, errorText, projectName, QString(), QString(),
                        -1, 0);
    }
    if (store->getMotionThreadCount() != 1) {
        appendErrorText(tr("RunThread's number != 1."), errorNumber, errorText, projectName, QString(),
                        QString(), -1, 0);
    }

    // The collected text itself is the verdict: a problem that is only logged does not fail the
    // compile.
    if (errorText.isEmpty()) {
        updateRunThreadModuleInfo();
        return true;
    }
    if (showErrors) {
        showCompileError(errorText);
    }
    return false;
}

// Relies on globalNames_ having been emptied before: a hit here means that a word appears twice
// among the order words and type names. The word is inserted all the same, and the error stands
// under "System", as no entry of the project is involved.
void ProgramDataModel::registerReservedNames(int& errorNumber, QString& errorText) {
    const QString system = QStringLiteral("System");
    for (const QString& word : OrderModel::getInstance()->allWords()) {
        if (globalNames_.contains(word)) {
            LOG_ERROR("[ProgramDataModel::compileCode] order name={} has been existed ", word);
            appendErrorText(tr("Order=%1 has been existed;").arg(word), errorNumber, errorText, system,
                            QString(), QString(), -1, 0);
        }
        globalNames_.insert(word);
    }
    for (const QString& type : dataTypeNames()) {
        if (globalNames_.contains(type)) {
            LOG_ERROR("[ProgramDataModel::compileCode] dataType name={} has been existed ", type);
            appendErrorText(tr("DataType=%1 has been existed;").arg(type), errorNumber, errorText, system,
                            QString(), QString(), -1, 0);
        }
        globalNames_.insert(type);
    }
}

// Fills the name tables type by type from the variable files. A refused name adds an error but
// keeps its record, so for a name listed under two types the later type's record stands.
void ProgramDataModel::registerVariables(int& errorNumber, QString& errorText, const QString& projectName) {
    const QMap<QString, QString>& predefined = m_varUseTypeModel.predefVars();
    const QStringList& untracked = m_varUseTypeModel.untrackedTypes();
    for (const QString& type : dataTypeNames()) {
        const QStringList names = getVarNames(type, VarNamesFromFile);
        typeVarNames_[type] = QSet<QString>(names.begin(), names.end());
        for (const QString& name : names) {
            const int code = addGlobalName(name, true);
            if (code != ResultCode::Success) {
                appendErrorText(alarmMessage(code, tr("Var=%1").arg(name), true), errorNumber, errorText,
                                projectName, QString(), QString(), -1, 0);
            }
            varInfos_[name] = makeVarRecord(name, type);
            // A type counts as used as soon as it has one variable outside the predefined ones;
            // untracked types are left out, and the last test keeps a type from being added twice.
            if (!predefined.contains(name) && !untracked.contains(type) &&
                !m_varUseTypeModel.usedVarType().value().contains(type)) {
                addUsedVarType(type);
            }
        }
        // The I/O rows of a hand-edited file are repaired to their lengths.
        switch (varTypeTable_.value(type).code) {
            case 11:
                loadDataIOEffectiveIO(type, names, 3);
                break;
            case 12:
                loadDataIOEffectiveIO(type, names, 4);
                break;
            case 14:
                loadDataIOEffectiveIO(type, names, 2);
                break;
            default:
                break;
        }
    }
    changeExtendedIO(RbParaModel::getInstance()->readExtendedIO());
    emit usedVarTypeChanged(m_varUseTypeModel.usedVarType().value());
    LOG_DEBUG("[ProgramDataModel::compileCode] Load Var Names Done");
}

// Works in two passes: first each module is read, formatted and checked while its calls are
// gathered, then the calls of the whole thread are checked. A call into a module later in the list
// thus meets that module already scanned.
void ProgramDataModel::compileThread(ThreadCode& thread, int& errorNumber, QString& errorText,
                                     const QString& projectName) {
    RobotRaskModel* store = RobotRaskModel::getInstance();
    const QString threadName = thread.name();
    QSet<QString> moduleNames;
    QStringList mainModules;
    QSet<QStringList> callRecords;
    QVector<CodeLine> callLines;
    qint64 threadBytes = 0;
    for (ModuleCode* module : thread.children()) {
        const QString moduleName = module->name();
        moduleNames.insert(moduleName);
        const int moduleCode = checkName(moduleName, true);
        if (isNameFault(moduleCode)) {
            appendErrorText(alarmMessage(moduleCode, tr("Module=%1").arg(moduleName), true), errorNumber,
                            errorText, projectName, threadName, moduleName, -1, 0);
        }
        const QString path = module->getPath();
        QString text;
        const int readCode = store->readModuleFile(path, text);
        if (readCode != ResultCode::Success) {
            LOG_ERROR("[CodeEditerGroup::compileCode] Failed To Load Module File, FilePath={}, Ret={}", path,
                      readCode);
            continue;
        }
        // Formatting a text that is no UTF-8 would replace its bytes for good: reported, left as it is.
        if (!store->isUtf8Module(path)) {
            appendErrorText(notUtf8Text(moduleName), errorNumber, errorText, projectName, threadName,
                            moduleName, 0, 0);
            continue;
        }
        // The limit is in bytes of UTF-8, not in characters: "é" counts as 2.
        const int moduleBytes = static_cast<int>(text.toUtf8().size());
        if (moduleBytes > kThreadCodeLimit) {
            // The bytes still count, so this one module also brings up the thread's own size error
            // below.
            threadBytes += moduleBytes;
            // Too large for any thread: neither formatted nor checked, so a damaged file costs
            // no more than reading it.
            LOG_ERROR("[ProgramDataModel::compileCode] module {} of {} bytes exceeds {}; not checked", path,
                      moduleBytes, kThreadCodeLimit);
            appendErrorText(oversizeText(moduleName, moduleBytes), errorNumber, errorText, projectName,
                            threadName, moduleName, -1, 0);
            // The main routine is looked for even here, otherwise the thread would also be
            // reported as having no main module.
            if (text.contains(QLatin1String("Func main"))) {
                mainModules << moduleName;
            }
            continue;
        }
        CodeParser parser(text, threadName, moduleName, this);
        const QString formatted = parser.scanCode();
        if (formatted != text) {
            const int saveCode = store->saveModuleFile(path, formatted);
            if (saveCode == ResultCode::Success) {
                text = formatted;
                const CodeEditorHook& editor = codeEditorHook();
                // An editor showing this very file gets the new text, or it would go on showing
                // the one from before the formatting.
                if (editor.filePath && editor.loadCodeText && editor.filePath() == path) {
                    editor.loadCodeText(text);
                }
            } else {
                LOG_ERROR("[ProgramDataModel::formatCode] Save Module File Fail, FilePath={}, Ret={}", path,
                          saveCode);
            }
        }
        // The thread's code text holds every module with its last line closed.
        threadBytes += static_cast<int>(text.toUtf8().size()) +
                       (text.isEmpty() || text.endsWith(QLatin1Char('\n')) ? 0 : 1);
        const int mains = text.count(QLatin1String("Func main"));
        if (mains >= 1) {
            mainModules << moduleName;
        }
        if (mains > 1) {
            appendErrorText(tr("MainFunc's number > 1."), errorNumber, errorText, projectName, threadName,
                            moduleName, -1, 0);
        }
        // The map is sorted by its int key, so the messages come in ascending key order. One
        // header stands over all of them and the numbers run on: after Error2 the first one here
        // is Error3.
        const QMap<int, QString> errors = parser.checkBlocks();
        if (!errors.isEmpty()) {
            errorText += errorHeader(projectName, threadName, moduleName) + QStringLiteral(":\n");
            for (const QString& message : errors) {
                errorText += errorLine(++errorNumber, message, -1, 0);
            }
        }
        for (const QStringList& record : parser.callRecords()) {
            callRecords.insert(record);
        }
        callLines += parser.callLines();
    }

    checkCallNesting(callRecords, errorNumber, errorText, projectName, threadName);
    // Carries no text and no module name; it serves only checkCall, and the module reported below
    // comes from the first token of the line.
    CodeParser callChecker(QString(), threadName, QString(), this);
    for (const CodeLine& line : callLines) {
        if (line.isEmpty()) {
            continue;
        }
        int location = 0;
        const int code = callChecker.checkCall(threadName, line, location);
        if (code != ResultCode::Success) {
            appendAlarmError(code, errorNumber, errorText, projectName, threadName, line.first().module, -1,
                             0);
        }
    }

    // Each module may be within the limit and the sum still be over it: with a limit of 100, two
    // modules of 60 bytes give 120 and fail here.
    if (threadBytes > kThreadCodeLimit) {
        LOG_ERROR("[ProgramDataModel::compileCode] thread {} code of {} bytes exceeds {}", threadName,
                  threadBytes, kThreadCodeLimit);
        appendErrorText(tr("Thread=%1: its code of %2 bytes exceeds the %3 bytes a thread holds.")
                            .arg(threadName)
                            .arg(threadBytes)
                            .arg(kThreadCodeLimit),
                        errorNumber, errorText, projectName, threadName, QString(), -1, 0);
    }
    if (moduleNames.isEmpty()) {
        appendErrorText(tr("No module exists."), errorNumber, errorText, projectName, threadName, QString(),
                        -1, 0);
    }
    // Distinct names are counted; the 10 in the message is fixed text and must follow kMaxModules.
    if (moduleNames.size() > RobotRaskModel::kMaxModules) {
        appendErrorText(tr("Modules' number > 10."), errorNumber, errorText, projectName, threadName,
                        QString(), -1, 0);
    }
    if (mainModules.size() != 1) {
        appendErrorText(tr("MainModule's number != 1."), errorNumber, errorText, projectName, threadName,
                        QString(), -1, 0);
    }
}

// The result is true on both paths, also when the robot is not enabled and only a tip is shown,
// and afterCompile ignores it.
bool ProgramDataModel::startProgramAfterCompile() {
    if (RbParaModel::getInstance()->robotMotorState()) {
        MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
        if (robot != nullptr) {
            robot->programMgr()->setStartStop(1);
        }
        m_runPointer.clear();
        m_syncedRunPointer.clear();
    } else {
        RobotRaskModel::showTip(4, tr("proceed with launch"), tr("The robot is not enabled!"), QString(),
                                tr("affirm"));
    }
    return true;
}

// Joins up to three names: "P", "T" and an empty one give "P-T". With all three empty the result
// is empty, and appendErrorText then leaves the header line out.
QString ProgramDataModel::errorHeader(const QString& first, const QString& second, const QString& third) {
    // Only non-empty names are joined, so a thread-level header does not end in "-".
    QStringList names;
    for (const QString& name : {first, second, third}) {
        if (!name.isEmpty()) {
            names << name;
        }
    }
    return names.join(QLatin1Char('-'));
}

// A negative line means the error has no place in a text: number 3 and line -1 give a tab,
// "Error3: ", the message and a line end, without line and location.
QString ProgramDataModel::errorLine(int number, const QString& message, int line, int location) {
    QString entry = QStringLiteral("\t") + tr("Error") + QString::number(number) + QStringLiteral(": ");
    if (line < 0) {
        return entry + message + QLatin1Char('\n');
    }
    // The message goes in last, so a "%1" inside it is not filled by a later arg().
    return entry + tr("line number:%1; location:%2; %3\n").arg(line).arg(location).arg(message);
}

// The number is raised here, so callers hand on the running count as it is; the entry after Error4
// becomes Error5.
void ProgramDataModel::appendErrorText(const QString& message, int& errorNumber, QString& errorText,
                                       const QString& first, const QString& second, const QString& third,
                                       int line, int location) {
    const QString header = errorHeader(first, second, third);
    if (!header.isEmpty()) {
        errorText += header + QStringLiteral(":\n");
    }
    errorText += errorLine(++errorNumber, message, line, location);
}

void ProgramDataModel::appendAlarmError(int code, int& errorNumber, QString& errorText, const QString& first,
                                        const QString& second, const QString& third, int line, int location) {
    appendErrorText(alarmMessage(code, QString(), true), errorNumber, errorText, first, second, third, line,
                    location);
}

// A chain keeps the module and row of its first call, followed by the routines in calling order.
// Chain [M, 4, a, b] and record [N, 9, b, c] give [M, 4, a, b, c]. A chain whose last routine
// calls nothing has no successor and drops out.
QSet<QStringList> ProgramDataModel::expandCallChains(const QSet<QStringList>& chains,
                                                     const QSet<QStringList>& records) {
    QSet<QStringList> next;
    for (const QStringList& chain : chains) {
        if (chain.size() <= 3) {
            continue;
        }
        for (const QStringList& record : records) {
            if (record.size() > 3 && record.at(2) == chain.last()) {
                next.insert(QStringList(chain) << record.at(3));
            }
        }
    }
    return next;
}

// A chain that survives every round is too deep. With m_expandRounds at 2, the calls a to b, b to
// c and c to d survive as one chain, reported at the row of the call to b. A routine that calls
// itself finds a successor in each round and is reported too.
void ProgramDataModel::checkCallNesting(const QSet<QStringList>& records, int& errorNumber,
                                        QString& errorText, const QString& projectName,
                                        const QString& threadName) {
    QSet<QStringList> chains = records;
    for (int round = 0; round < m_expandRounds; ++round) {
        chains = expandCallChains(chains, records);
    }
    // One report per call site, in module and row order, so the numbering is the same every time.
    std::set<std::pair<QString, int>> sites;
    for (const QStringList& chain : chains) {
        if (chain.size() > 1) {
            // The row is turned into a number so that row 9 sorts before row 10; chains that
            // branch from one call site fall together here.
            sites.emplace(chain.at(0), chain.at(1).toInt());
        }
    }
    for (const auto& site : sites) {
        appendAlarmError(ResultCode::CallNestingTooDeep, errorNumber, errorText, projectName, threadName,
                         site.first, site.second + 1, 2);
    }
}

// Returns a record with name and type alone when the type is unknown, its file is not there or
// nothing stands before the "["; the other fields then keep the defaults of VarInfo.
VarInfo ProgramDataModel::makeVarRecord(const QString& name, const QString& type) {
    VarInfo info;
    info.type = type;
    info.name = name;
    if (name.isEmpty()) {
        return info;
    }
    const auto entry = varTypeTable_.constFind(type);
    const RobotParaBaseJson* json = entry != varTypeTable_.constEnd() ? varFile(entry->file) : nullptr;
    if (json == nullptr) {
        return info;
    }
    // The lookup uses the bare name: "A[3]" is looked up as "A", while info.name keeps the full
    // text.
    const QString baseName = name.section(QLatin1Char('['), 0, 0);
    if (baseName.isEmpty()) {
        return info;
    }
    // The map shares the entry's storage instead of converting it: only the three keys are read.
    const QJsonObject object = json->root().value(type).toObject().value(baseName).toObject();
    // A variable the file lacks arrives as an empty object, which leaves attribute 0, no
    // dimensions and no value.
    readVarAttributes(QCborMap::fromJsonObject(object), info);
    return info;
}

// Resets the three fields first, so a record that is used again keeps nothing of its last entry.
// The QVariantMap overload below fills the same fields from the same keys, so a change here
// belongs there too.
void ProgramDataModel::readVarAttributes(const QCborMap& entry, VarInfo& info) {
    info.attribute = 0;
    info.dims.clear();
    info.value = QVariant();
    const QCborValue attribute = entry.value(QLatin1String("Attribute"));
    if (attribute.isArray()) {
        const QCborArray list = attribute.toArray();
        if (!list.isEmpty()) {
            info.attribute = list.first().toVariant().toInt();
        }
    }
    const QCborValue dims = entry.value(QLatin1String("Dim"));
    if (dims.isArray()) {
        const QCborArray list = dims.toArray();
        info.dims.reserve(static_cast<int>(list.size()));
        // Texts are copied directly. One element of another kind sends the whole list through
        // QVariant, which replaces what was gathered: for ["3", 4] the copied "3" is dropped and
        // the conversion gives "3" and "4".
        bool texts = true;
        for (const QCborValue& dim : list) {
            if (!dim.isString()) {
                texts = false;
                break;
            }
            info.dims << dim.toString();
        }
        if (!texts) {
            info.dims = dims.toVariant().toStringList();
        }
    } else if (!dims.isUndefined()) {
        info.dims = dims.toVariant().toStringList();
    }
    const QCborValue value = entry.value(QLatin1String("Value"));
    if (!value.isUndefined()) {
        info.value = value.toVariant();
    }
}

// One walk over the entry; keys other than the three are passed over, and a missing one leaves the
// reset value.
void ProgramDataModel::readVarAttributes(const QVariantMap& entry, VarInfo& info) {
    info.attribute = 0;
    info.dims.clear();
    info.value = QVariant();
    for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
        if (it.key() == QLatin1String("Attribute")) {
            const QVariantList list = it.value().toList();
            if (!list.isEmpty()) {
                info.attribute = list.first().toInt();
            }
        } else if (it.key() == QLatin1String("Dim")) {
            info.dims = it.value().toStringList();
        } else if (it.key() == QLatin1String("Value")) {
            info.value = it.value();
        }
    }
}

// Every level empties the tables of names, types and uses; bit 0 also forgets the run pointers and
// marks the code as changed, so the next compile is a full one.
void ProgramDataModel::clearProjectVariable(int level) {
    m_varUseTypeModel.clearUsedVarType();
    globalNames_.clear();
    typeVarNames_.clear();
    varInfos_.clear();
    varUses_.clear();
    if ((level & 1) != 0) {
        m_runPointer.clear();
        m_syncedRunPointer.clear();
        setCodeChange(true);
        // The sync value falls to 0 unless the digest call succeeds; CompilingCode sets it to -1
        // when that call does succeed.
        if (!syncVarDigest(0)) {
            setVarIsSynced(0);
        }
    }
}

// Run pointers: the translation between a controller thread's run row and a module row, the
// run-pointer map and its transfer, the run thread with its main module, the motion row and a
// thread's run state.
#include <QCoreApplication>
#include <algorithm>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"

namespace {

// The caller marks the text with QT_TRANSLATE_NOOP in the "QObject" context and qtr looks it up
// here, so a new message needs the same marking at its call.
void showRunPointerError(const char* text) {
    RobotRaskModel::showTip(5, qtr(QT_TRANSLATE_NOOP("QObject", "Set run pointer")), qtr(text), QString(),
                            qtr("affirm"));
}

}  // namespace

// Turns a row of a thread's joined text into a module and a row inside that module. Both ends of a
// range count as inside: with a module at rows 10 to 19, thread row 12 gives module row 2. The
// outputs are reset first, so a failed lookup leaves empty names and row 0, and only the return
// value tells that apart from a real row 0.
bool ProgramDataModel::getRunPointer(int threadIndex, int threadRow, QString& threadName, QString& moduleName,
                                     int& row) const {
    threadName.clear();
    moduleName.clear();
    row = 0;
    const auto it = m_moduleRowRanges.constFind(threadIndex);
    if (it == m_moduleRowRanges.constEnd()) {
        return false;
    }
    for (const ModuleRowRange& range : *it) {
        if (range.firstRow <= threadRow && threadRow <= range.lastRow) {
            threadName = range.threadName;
            moduleName = range.moduleName;
            row = threadRow - range.firstRow;
            return true;
        }
    }
    return false;
}

// The inverse of getRunPointer: module row 2 of a module starting at thread row 10 gives 12. The
// search goes through the threads by ascending index and the first range with the module's name
// wins.
bool ProgramDataModel::getPointerInfoToPLC(const QString& threadName, const QString& moduleName, int row,
                                           int& threadIndex, int& threadRow) const {
    Q_UNUSED(threadName);  // module names are unique in the program; the search needs no thread
    threadIndex = 0;
    threadRow = 0;
    for (auto it = m_moduleRowRanges.constBegin(); it != m_moduleRowRanges.constEnd(); ++it) {
        for (const ModuleRowRange& range : it.value()) {
            if (range.moduleName == moduleName) {
                threadIndex = std::max(it.key(), 0);
                // The sum has no upper check against lastRow, so a row past the module's end is
                // passed on as computed; only a negative sum is raised to 0.
                threadRow = std::max(row + range.firstRow, 0);
                return true;
            }
        }
    }
    return false;
}

// The position in rows is the controller's thread index. The map is rebuilt from nothing, so a
// thread without row ranges, or whose row falls in no module, has no entry afterwards.
void ProgramDataModel::updateRunPointers(const QVector<int>& rows, const bool& commit) {
    m_runPointer.clear();
    for (int i = 0; i < rows.size(); ++i) {
        if (!m_moduleRowRanges.contains(i)) {
            continue;
        }
        QString threadName;
        QString moduleName;
        int row = 0;
        if (getRunPointer(i, rows[i], threadName, moduleName, row)) {
            // The row is kept as text because an entry is a string list of module name and row;
            // writeRunPointer relies on exactly these two items in this order.
            m_runPointer.insert(threadName, {moduleName, QString::number(row)});
        }
    }
    if (commit) {
        m_syncedRunPointer = m_runPointer;  // what was just read is what the controller holds
    }
}

// Translates every entry before anything is sent, so one bad entry fails the whole transfer and
// the controller gets no partial set.
int ProgramDataModel::writeRunPointer() {
    LOG_DEBUG("[ProgramDataModel::writeRunPointer] runPointer; m_runPointer.size() = {}",
              m_runPointer.size());
    // With no pointers there is nothing to transfer: the call succeeds without touching the
    // controller.
    if (m_runPointer.isEmpty()) {
        return ResultCode::Success;
    }
    QMap<int, int> rows;
    for (auto it = m_runPointer.constBegin(); it != m_runPointer.constEnd(); ++it) {
        if (it->size() != 2) {
            LOG_ERROR("[ProgramDataModel::writeRunPointer] thread={}'s runPointer is invalid.", it.key());
            return ResultCode::Failed;
        }
        int threadIndex = -1;
        int threadRow = -1;
        // Text that is no unsigned number converts to 0, which points at the module's first row.
        const int row = int(it->at(1).toUInt());
        if (!getPointerInfoToPLC(it.key(), it->at(0), row, threadIndex, threadRow)) {
            LOG_ERROR(
                "[ProgramDataModel::writeRunPointer] getPointerInfoToPLC fail. threadName={}, mudleName={}, "
                "row={}, threadIndex={}, threadRow={}",
                it.key(), it->at(0), row, threadIndex, threadRow);
            return ResultCode::Failed;
        }
        if (threadIndex < 0 || threadRow < 0) {
            LOG_ERROR(
                "[ProgramDataModel::writeRunPointer] runPointer data invalid, threadIndex={}, threadRow={}.",
                threadIndex, threadRow);
            return ResultCode::Failed;
        }
        rows.insert(threadIndex, threadRow);  // a later thread on the same index wins
        LOG_DEBUG("[ProgramDataModel::writeRunPointer] threadIndex = {}; threadRow = {}", threadIndex,
                  threadRow);
    }
    RbParaModel* params = RbParaModel::getInstance();
    const int ret = params->writeRunPointer(rows);
    if (ret != ResultCode::Success) {
        LOG_ERROR("[CodePointer::setRunRow] writeRunPointer fail, ret={}.", ret);
        return ret;
    }
    // Reached only once the rows were accepted; a failed write returns before this bit is set.
    params->writePLCRunStopBit2(true);
    return ResultCode::Success;
}

// Finds the one motion thread and its one main module. The three fields are cleared first and
// filled together at the end, so any failure leaves all of them empty: setRunPointerToMain then
// shows its tip and getRunThreadIndex returns -1.
void ProgramDataModel::updateRunThreadModuleInfo() {
    m_runThreadName.clear();
    m_runModuleName.clear();
    m_runModulePath.clear();
    QVector<QStringList> rows;
    if (RobotRaskModel::getInstance()->getThreadInfoList(rows) != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::updateRunThreadModuleInfo] getThreadsInfo fail");
        return;
    }
    QStringList motionThreads;
    for (const QStringList& row : rows) {
        // Column 0 holds the thread's name and column 1 its kind, where 1 marks a motion thread.
        // Rows with fewer than three columns are passed over.
        if (row.size() > 2 && row.at(1).toInt() == 1) {
            motionThreads << row.at(0);
        }
    }
    // None or several motion threads leave no single choice, so the run thread stays unset.
    if (motionThreads.size() != 1) {
        LOG_ERROR("[ProgramDataModel::updateRunThreadModuleInfo] motionThreadList's size != 1.");
        return;
    }
    const QString threadName = motionThreads.first();
    const QStringList mainModules = findMainModule(threadName);
    if (mainModules.size() != 1) {
        LOG_ERROR("[ProgramDataModel::updateRunThreadModuleInfo] mainModuleList's size != 1.");
        return;
    }
    const QString moduleName = mainModules.first();
    BaseComponent* thread = m_projectInfo.getThreadNames().contains(threadName)
                                ? m_projectInfo.getComponent(threadName)
                                : nullptr;
    if (thread == nullptr) {
        LOG_ERROR("[ProgramDataModel::updateRunThreadModuleInfo] m_projectInfo not contains thread={}.",
                  threadName);
        return;
    }
    BaseComponent* module =
        thread->getModuleNames().contains(moduleName) ? thread->getComponent(moduleName) : nullptr;
    if (module == nullptr) {
        LOG_ERROR("[ProgramDataModel::updateRunThreadModuleInfo] m_projectInfo not contains module={}.",
                  moduleName);
        return;
    }
    m_runThreadName = threadName;
    m_runModuleName = moduleName;
    m_runModulePath = module->getPath();
}

// Lists the thread's modules that hold a routine whose name begins with "main"; an empty thread
// name means the thread currently open. The test is a case-sensitive prefix, so "main2" counts and
// "Main" does not.
QStringList ProgramDataModel::findMainModule(const QString& threadName) {
    const QString thread = threadName.isEmpty() ? getCurOpenThreadName() : threadName;
    QStringList modules;
    for (const QString& module : RobotRaskModel::getInstance()->listModuleFiles(thread)) {
        const QStringList routines = getModuleFuncNames(module);
        const bool hasMain = std::any_of(routines.begin(), routines.end(), [](const QString& name) {
            return name.startsWith(QLatin1String("main"));
        });
        if (hasMain && !modules.contains(module)) {
            modules << module;
        }
    }
    return modules;
}

// Needs a successful updateRunThreadModuleInfo beforehand, since it works from the run names
// stored there. It changes only the run pointer held here.
void ProgramDataModel::setRunPointerToMain() {
    if (m_runModulePath.isEmpty()) {
        showRunPointerError(QT_TRANSLATE_NOOP("QObject", "Not find Main-Module Of Motion-Thread."));
        return;
    }
    QStringList mains;
    for (const QString& name : getModuleFuncNames(m_runModuleName)) {
        if (name.startsWith(QLatin1String("main"))) {
            mains << name;
        }
    }
    // The prefix test can match several routines: "main" and "main2" in one module make two, and
    // the pointer is left as it was.
    if (mains.size() != 1) {
        showRunPointerError(QT_TRANSLATE_NOOP("QObject", "Main-Module's number of Main-Func != 1."));
        return;
    }
    RobotRaskModel* store = RobotRaskModel::getInstance();
    const QStringList lines =
        store->getModuleText(store->getCurProjectName(), m_runThreadName, m_runModuleName)
            .split(QLatin1Char('\n'));
    // The list search compares whole lines, so the header must read exactly "Func main()" for a
    // routine named main. Line indexes start at 0, as module rows do: a header at index 4 puts the
    // pointer on row 5.
    const int header = lines.indexOf(QStringLiteral("Func %1()").arg(mains.first()));
    if (header < 0) {
        showRunPointerError(QT_TRANSLATE_NOOP("QObject", "Not find Main-Func row."));
        return;
    }
    // The first line after the routine's header; the next download or compile sends it.
    setRunPointer(m_runThreadName, m_runModuleName, header + 1);
}

int ProgramDataModel::getRunThreadIndex() const {
    // The controller's index of the run thread (its slot in the thread table), not its place
    // among the folders: with "T2" and "T10" the two orders differ.
    return m_runThreadName.isEmpty() ? -1 : getThreadIndex(m_runThreadName);
}

QString ProgramDataModel::getCurrentLocation(QString& projectName, QString& threadName,
                                             QString& moduleName) const {
    projectName = RobotRaskModel::getInstance()->getCurProjectName();
    threadName = m_runThreadName;
    moduleName = m_runModuleName;
    return m_runModulePath;
}

// Reads the row from the controller once and then answers from the stored value. While the
// code-change flag is set it returns -1 without reading, and the stored row stays as it is.
int ProgramDataModel::getMotionRow() {
    if (m_CodeChange.value()) {
        return -1;
    }
    if (m_motionRow < 0) {
        m_motionRow = int(RbParaModel::getInstance()->readSportRow());
    }
    return m_motionRow;
}

// A negative row discards the stored value, so the next getMotionRow reads the controller again.
void ProgramDataModel::setMotionRow(const int& row) {
    m_motionRow = row;
}

// False means either not running or not known: unsynchronised code, an unknown thread and a
// missing state all give it, and only the log tells them apart.
bool ProgramDataModel::checkThreadIsRunning(const QString& threadName) {
    if (!m_codeSynch.value()) {
        LOG_WARN("[ProgramDataModel::checkCodeSynch] m_reCompileTag == true, can not check thread run state");
        return false;
    }
    const int index = getThreadIndex(threadName);
    // This test must precede the cast below, where -1 would turn into the valid-looking key 65535.
    if (index < 0) {
        LOG_ERROR("[ProgramDataModel::checkThreadIsRunning] not find thread syncIndex, threadName={}",
                  threadName);
        return false;
    }
    const ThreadRunStates states = RbParaModel::getInstance()->threadRunStates();
    const auto state = states.find(static_cast<std::uint16_t>(index));
    if (state == states.end()) {
        LOG_ERROR("[ProgramDataModel::checkThreadIsRunning] not find thread runState, threadName={}",
                  threadName);
        return false;
    }
    LOG_DEBUG("[ProgramDataModel::checkThreadIsRunning] threadName = {},index = {},move = {}", threadName,
              index, state->second);
    return state->second == 1;
}

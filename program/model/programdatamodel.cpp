#include "program/model/programdatamodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <QVariantMap>
#include <algorithm>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/core/projectwatcher.h"
#include "catalog/datatypecatalog.h"
#include "catalog/orders/ordermodel.h"
#include "params/rbparamodel.h"
#include "program/checker/codeparser.h"
#include "program/image/program.h"
#include "program/project/functioncode.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"

namespace {
// A thread's name in the settings record handed to the controller: cut or zero-padded.
constexpr int kThreadSyncNameBytes = 20;
}  // namespace

ProgramDataModel::ProgramDataModel()
    : QObject(nullptr),
      m_varUseTypeModel(this),
      m_projectWatcher(new ProjectWatcher(this)),
      m_CodeChange(QStringLiteral("ProgramDataModel::m_CodeChange"), true, this),
      m_codeSynch(QStringLiteral("ProgramDataModel::m_codeSynch"), false),
      m_varIsSynced(QStringLiteral("ProgramDataModel::m_varIsSynced"), 0),
      m_syncLoop(new QEventLoop(this)),
      m_syncTimer(new QTimer(this)),
      m_delayTimer(new QTimer(this)),
      m_projectInfo(QString(), nullptr),
      dataJson_(QString(), this),
      ioDataJson_(QString(), this) {
    qRegisterMetaType<CodeType>("CodeType");
    qRegisterMetaType<CodeOperation>("CodeOperation");
    qRegisterMetaType<ProgramVariable>("ProgramVariable");
    qRegisterMetaType<TCPState>("TCPState");
    m_syncTimer->setObjectName(QStringLiteral("ProgramDataModel::m_syncTimer"));
    m_syncTimer->setInterval(100);
    m_delayTimer->setInterval(20);
    m_delayTimer->setSingleShot(true);
    // The configuration descends into a missing member named after a variable type.
    GlobalConfig::setTypeNameSource([] { return dataTypeNames(); });
}

ProgramDataModel::~ProgramDataModel() {
    // A worker's outcome posted from now on reaches nothing.
    life_.reset();
    // A poll's read still out ends with its exchange; its answer then reaches nothing.
    if (pollThread_.joinable()) {
        pollThread_.join();
    }
    if (OrderModel::hasInstance() && OrderModel::getInstance()->operandTyping() == this) {
        OrderModel::getInstance()->setOperandTyping(nullptr);
    }
}

void ProgramDataModel::init() {
    initVarTypeTable();
    connect(m_projectWatcher, &ProjectWatcher::directoryChanged, this,
            &ProgramDataModel::directoryChangedReaction);
    connect(m_projectWatcher, &ProjectWatcher::fileChanged, this, &ProgramDataModel::fileChangedReaction);
    RbParaModel* params = RbParaModel::getInstance();
    connect(params, &RbParaModel::changeRobotMoveThread, this, &ProgramDataModel::runStateReaction);
    initDefaultInitValues();
    connectKeySource();
    connect(params, &RbParaModel::changeExtendedIO, this, &ProgramDataModel::extendedIOReaction);
    params->updateExtendedIO(0);
    OrderModel::getInstance()->setOperandTyping(this);
    connect(&m_varUseTypeModel, &VarUseTypeModel::changeUsedVarType, this, [this](const QStringList& used) {
        if (!m_isCompiling) {
            emit usedVarTypeChanged(used);
        }
    });
    connect(&m_codeSynch, &ObserverBool::changeData, this, &ProgramDataModel::changeCodeSynch);
    connect(m_syncTimer, &QTimer::timeout, this, &ProgramDataModel::syncTimerFunc);
    connect(m_delayTimer, &QTimer::timeout, this, &ProgramDataModel::delayTimerFunc);
    // The start-up manager started the link before (the variable image follows in the background),
    // so the compile can tell whether the controller holds this project.
    RobotRaskModel* store = RobotRaskModel::getInstance();
    initProject(store->getCurProjectName(), store->getCurProjectPath(), 0);
}

void ProgramDataModel::connectKeySource() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    for (QObject* child : application->children()) {
        // The application's key source, known by its class: program/ links no part of the application.
        if (child->inherits("LinuxMatrixKey")) {
            connect(child, SIGNAL(MykeyPress(int)), this, SLOT(keyPressed(int)));
            connect(child, SIGNAL(MykeyRelease(int)), this, SLOT(keyReleased(int)));
            return;
        }
    }
    LOG_WARN("[ProgramDataModel::init] no key source: the pendant keys are not recorded");
}

void ProgramDataModel::initProject(QString projectName, QString projectPath, int value) {
    LOG_DEBUG("[ProgramDataModel::initProject] initProject Name={}, Path={}", projectName, projectPath);
    m_projectInfo.clearComponents();
    m_projectInfo.setName(projectName);
    buildCodeTree(projectPath);
    if (!loadVarFiles()) {
        LOG_ERROR("[ProgramDataModel::initProject] loadData json file faid;");
    }
    RobotRaskModel::getInstance()->reloadProConfig();
    compileCode(value);
    emit updateProjectFile();
}

void ProgramDataModel::buildCodeTree(const QString& projectPath) {
    RobotRaskModel* store = RobotRaskModel::getInstance();
    for (const QString& threadName : store->listSubDirs(projectPath)) {
        m_projectInfo.addComponent(threadName);
        BaseComponent* thread = m_projectInfo.getComponent(threadName);
        if (thread == nullptr) {
            continue;
        }
        for (const QString& moduleName : store->listFiles(projectPath + QLatin1Char('/') + threadName)) {
            thread->addComponent(moduleName);
        }
    }
}

void ProgramDataModel::directoryChangedReaction(const QString& path) {
    // Also during a compile: a folder change is never the compile's own doing.
    if (path.contains(RobotRaskModel::getInstance()->getCurProjectName())) {
        setCodeChange(true);
    }
}

void ProgramDataModel::fileChangedReaction(const QString& path) {
    if (m_isCompiling) {
        return;  // the compile rewrites module files itself
    }
    // IOData.json first: its name also ends in Data.json.
    if (path.endsWith(QLatin1String("IOData.json"))) {
        if (m_codeSynch.value() && !syncVarDigest(0)) {
            setVarIsSynced(m_varIsSynced.value() & ~2);
        }
    } else if (path.endsWith(QLatin1String("Data.json"))) {
        if (m_codeSynch.value() && !syncVarDigest(0)) {
            setVarIsSynced(m_varIsSynced.value() & ~1);
        }
    } else if (path.endsWith(QLatin1String(".json"))) {
        // proConfig.json: the thread table is read again when the project is compiled.
    } else {
        setCodeChange(true);
        m_motionRow = -1;
        emit changedMotionPointer();
    }
}

void ProgramDataModel::extendedIOReaction(const QList<ExternIOData>&, int bits) {
    setVarIsSynced(0);
    setCodeChange(true);
    if (bits != 0) {
        MurakRobot::Program::getInstance()->chearMD5Var();
    }
}

void ProgramDataModel::runStateReaction(bool running) {
    // No file watching while a program runs.
    if (running) {
        m_projectWatcher->setWatcherSwitch(false);
    } else if (!RobotRaskModel::getInstance()->getCurProjectName().isEmpty()) {
        m_projectWatcher->setWatcherSwitch(true);
    }
}

void ProgramDataModel::setKeyState(int key, bool pressed) {
    m_keyStates.insert(key, pressed);
}

QString ProgramDataModel::varDigestText() const {
    QString text;
    // QMap keeps the names in ascending order of their UTF-16 code units.
    for (auto it = varInfos_.constBegin(); it != varInfos_.constEnd(); ++it) {
        const VarInfo& info = it.value();
        text += it.key();
        text += info.type;
        text += info.dims.join(QLatin1Char(','));
        const int code = varTypeTable_.value(info.type).code;
        if (code == 0 || code == 1 || code == 2 || code == 11 || code == 12) {
            continue;  // a new value of a simple variable keeps the controller's program valid
        }
        for (const QVariant& element : info.value.toList()) {
            for (const QString& field : element.toStringList()) {
                text += field;
            }
        }
    }
    return text;
}

bool ProgramDataModel::syncVarDigest(const int& write) {
    return MurakRobot::Program::getInstance()->syncVarMD5(varDigestText().toUtf8(), write != 0);
}

void ProgramDataModel::update_network_status(TCPState new_status) {
    linkState_ = new_status;
    // Only a running controller's image is worth loading; the other states change nothing.
    if (new_status == TCPState_Run) {
        // Read off the GUI thread: the image takes many requests, each as slow as the controller.
        MurakRobot::Program::getInstance()->ensureVarsLoaded([back = guiReturn()](int result) {
            back.post([result](ProgramDataModel& model) { model.onVarImageRead(result); });
        });
    }
}

void ProgramDataModel::onVarImageRead(int result) {
    if (result != ResultCode::Success) {
        LOG_WARN("[ProgramDataModel::onVarImageRead] the controller's variable image was not read; ret = {}",
                 result);
    }
    // The pages showing the controller's values take them now.
    emit forceUpdateIO();
    emit varImageRead(result);
}

void ProgramDataModel::setWatcherPath(QString projectPath) {
    LOG_DEBUG("[ProgramDataModel::setWatcherPath] Adds all projectName = {}", projectPath);
    m_projectWatcher->setWatcherPath(projectPath);
}

void ProgramDataModel::setWatcherSwitch(bool tag) {
    LOG_DEBUG("[ProgramDataModel::setWatcherSwitch] tag = {}", tag);
    m_projectWatcher->setWatcherSwitch(tag);
}

void ProgramDataModel::deleteWatcherAllPath() {
    LOG_DEBUG("[ProgramDataModel::deleteWatcherAllPath] ");
    m_projectWatcher->clearWatcherPath(false);
}

void ProgramDataModel::addModuleRowRange(const int& threadIndex, const QString& threadName,
                                         const QString& moduleName, const int& firstRow, const int& lastRow) {
    if (threadIndex < 0) {
        return;
    }
    // A module without text keeps its range of no lines (last = first - 1), also as a thread's first.
    const int first = std::max(firstRow, 0);
    m_moduleRowRanges[threadIndex].append(
        ModuleRowRange{threadName, moduleName, first, std::max(lastRow, first - 1)});
}

int ProgramDataModel::getThreadIndex(const QString& threadName) const {
    for (auto it = m_moduleRowRanges.constBegin(); it != m_moduleRowRanges.constEnd(); ++it) {
        if (!it->isEmpty() && it->first().threadName == threadName) {
            return it.key();
        }
    }
    return -1;
}

int ProgramDataModel::setThreadInfoInPLC(const QString& threadName, quint16 enable, quint16 type,
                                         quint16 runTime) {
    const int index = getThreadIndex(threadName);
    if (index < 0) {
        LOG_ERROR("[ProgramDataModel::setThreadInfoInPLC] not find thread syncIndex, threadName={}",
                  threadName);
        return ResultCode::Failed;
    }
    MurakRobot::ThreadSyncInfo info;
    info.name = threadName.toUtf8().left(kThreadSyncNameBytes);
    info.name.append(QByteArray(kThreadSyncNameBytes - info.name.size(), '\0'));
    info.enable = enable;
    info.type = type;
    info.runTime = runTime;
    setCodeChange(true);
    // The blanked digest makes the next comparison fail, so the next download rewrites the code.
    return MurakRobot::Program::getInstance()->chearMD5Code({{index, info}});
}

void ProgramDataModel::setRunPointer(const QString& threadName, const QString& moduleName, const int& row) {
    m_runPointer.insert(threadName, {moduleName, QString::number(row)});
}

bool ProgramDataModel::getThreadRunPointer(const QString& threadName, QString& moduleName, int& row) const {
    moduleName.clear();
    row = 0;
    const auto it = m_runPointer.constFind(threadName);
    if (it == m_runPointer.constEnd() || it->size() != 2) {
        return false;
    }
    moduleName = it->at(0);
    row = int(it->at(1).toUInt());
    return true;
}

QVector<int> ProgramDataModel::findFuncOrder(int row, const QString& orderName, const QString& codeText) {
    // One pass up to the routine's end: the checker asks this for every Goto of a long module.
    int first = 0;
    int end = -1;
    QVector<int> candidates;
    int from = 0;
    for (int r = 0; from <= codeText.size(); ++r) {
        int to = codeText.indexOf(QLatin1Char('\n'), from);
        if (to < 0) {
            to = codeText.size();
        }
        const QStringRef line = codeText.midRef(from, to - from).trimmed();
        if (r < row && line.startsWith(QLatin1String("Func"))) {
            first = r;  // a later routine start before the row replaces the earlier one
            candidates.clear();
        }
        if (r >= row && line.startsWith(QLatin1String("Endfunc"))) {
            end = r;
            break;
        }
        if (line.startsWith(orderName)) {
            candidates.push_back(r);
        }
        from = to + 1;
    }
    if (end < 0) {
        end = row;
    }
    LOG_DEBUG("[ProgramDataModel::findFuncOrder] orderName ={};funclastElement = {}; endFunclastElement = {}",
              orderName, first, end);
    QVector<int> rows;
    for (int r : candidates) {
        if (r >= first && r < end) {
            rows.push_back(r);
        }
    }
    return rows;
}

void ProgramDataModel::addVarUse(const QString& text, const QString& moduleName, const QString& threadName) {
    const QString name = text.section(QLatin1Char('['), 0, 0);
    varUses_[name].push_back({name, threadName, moduleName});
}

bool ProgramDataModel::isLabelDefined(const QString& name) const {
    return FunctionCode::getLabelSet().contains(name);
}

void ProgramDataModel::setCodeChange(bool value) {
    m_CodeChange.set(value);
    if (value) {
        m_codeSynch.set(false);
    }
}

void ProgramDataModel::setVarIsSynced(int value) {
    m_varIsSynced.set(value);
    if ((value & 3) != 3) {
        m_codeSynch.set(false);
    }
}

void ProgramDataModel::setCodeSynch(bool value) {
    m_codeSynch.set(value);
    if (value) {
        m_CodeChange.set(false);
        m_varIsSynced.set(-1);
    }
}

// Loading the open project back from the controller: the code texts of its threads and the
// variables of its program area replace the project's files, and the project is compiled.

#include <QDir>
#include <QPointer>
#include <QSet>
#include <vector>

#include "app/core/log.h"
#include "app/core/projectwatcher.h"
#include "program/image/program.h"
#include "program/model/programdatamodel.h"
#include "program/project/projectcode.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"

namespace {

constexpr int kMotionThreadType = 1;

struct LoadModule {
    QString name;
    QString text;
    bool readable = false;
};

struct LoadThread {
    QString name;
    std::uint16_t type = 0;
    std::uint16_t runTime = 0;
    std::uint16_t enable = 0;
    bool readable = false;
    std::vector<LoadModule> modules;
};

}  // namespace

void ProgramDataModel::askLoadProject() {
    const QString title = tr("Load") + tr("Project");
    QPointer<ProgramDataModel> self(this);
    RobotRaskModel::showDialog(
        3, title, tr("Do you want to %1?").arg(title), {},
        [self, title] {
            if (self.isNull()) {
                return;
            }
            if (MurakRobot::Program::getInstance()->hasVarImage()) {
                self->loadProject(-1, true);
            } else {
                RobotRaskModel::showTip(5, title, tr("Load") + tr("Project") + tr("Fail"), QString(),
                                        tr("affirm"));
            }
        },
        tr("cancel"), tr("affirm"));
}

int ProgramDataModel::loadProject(const int& bits, const bool& async) {
    if (bits == 0) {
        return ResultCode::Success;
    }
    const QString title = tr("Load") + tr("Project");
    if (async) {
        RobotRaskModel::showDialog(3, title, tr("Project is loading......"), {}, {}, QString(), QString());
        const int selected = bits;
        runOnNextTick([this, selected] { return loadProject(selected, false); },
                      [this, selected, title](int ret) {
                          LOG_ERROR(
                              "[ProgramDataModel::loadProject] step load project...; bits = {}; ret = "
                              "{};getProjectSynch = {}",
                              selected, ret, m_codeSynch.value());
                          RobotRaskModel::showTip(5, title, tr("Load") + tr("Project") + tr("Fail"),
                                                  QString(), tr("ok"));
                      });
        return ResultCode::Success;
    }

    RobotRaskModel* store = RobotRaskModel::getInstance();
    MurakRobot::Program* program = MurakRobot::Program::getInstance();
    // What the load writes is no edit of the operator's.
    m_projectWatcher->setWatcherSwitch(false);
    int ret = ResultCode::Success;
    if ((bits & 1) != 0) {
        ret = loadCode();
        if (ret != ResultCode::Success) {
            LOG_ERROR("[ProgramDataModel::loadProject] loadCode faid; ret = {}", ret);
        }
    }
    if (ret == ResultCode::Success && (bits > 1 || bits < 0)) {
        ret = program->loadFromPLC();
        if (ret != ResultCode::Success) {
            LOG_ERROR("[ProgramDataModel::loadProject] loadPlcVarDataAll faid; ret = {}", ret);
        }
    }
    if (ret == ResultCode::Success && (bits & 2) != 0) {
        ret = loadJsonData(0, *program);
        if (ret != ResultCode::Success) {
            LOG_ERROR("[ProgramDataModel::loadProject] loadVarData faid; ret = {}", ret);
        }
    }
    if (ret == ResultCode::Success && (bits & 4) != 0) {
        ret = loadJsonData(1, *program);
        if (ret != ResultCode::Success) {
            LOG_ERROR("[ProgramDataModel::loadProject] loadIOData faid; ret = {}", ret);
        }
    }
    setWatcherPath(store->getCurProjectPath());
    if (ret != ResultCode::Success) {
        return ret;
    }
    // The variable files loaded are bits 1 and 2 of the selection; -1 keeps every bit.
    setVarIsSynced(m_varIsSynced.value() | (bits >> 1));
    syncVarDigest(1);
    if ((bits & 3) != 0) {
        setCodeChange(true);
        CompilingCode(true, true);
    }
    emit store->changeProjetcName(store->getCurProjectName());
    if ((bits & 4) != 0) {
        emit forceUpdateIO();
    }
    emit projectLoad(bits);
    return ResultCode::Success;
}

int ProgramDataModel::loadCode() {
    MurakRobot::Program* program = MurakRobot::Program::getInstance();
    RobotRaskModel* store = RobotRaskModel::getInstance();
    const int read = program->loadCodeFromPLC();
    if (read != ResultCode::Success) {
        // The blocks could not be read: the project stays as it is.
        LOG_ERROR("[ProgramDataModel::loadCode] loadCodeFromPLC faid; ret = {}", read);
        return read;
    }
    QStringList threadNames;
    program->getThreadNames(threadNames);
    if (threadNames.isEmpty()) {
        LOG_ERROR("[ProgramDataModel::loadCode] vecThreadNames.empty();");
        return ResultCode::LoadNoThread;
    }

    // Everything the controller holds is read and checked before the project's threads are
    // deleted, so a refused load leaves the project whole. After the deletion the project's own
    // thread, module and routine names are free again; variables, orders and types stay taken.
    QSet<QString> planned;
    auto checkNewName = [this, &planned](const QString& name) {
        if (name.startsWith(QLatin1String("main"))) {
            return int(ResultCode::NameStartsWithMain);
        }
        if (!isIdentifier(name)) {
            return int(ResultCode::NameNotIdentifier);
        }
        if (planned.contains(name) || globalNames_.contains(name) || allSystemVarNames().contains(name) ||
            ProjectCode::getNameSet().contains(name)) {
            return int(ResultCode::NameTaken);
        }
        planned.insert(name);
        return int(ResultCode::Success);
    };
    std::vector<LoadThread> threads;
    int motionThreads = 0;
    int readableThreads = 0;
    for (const QString& name : threadNames) {
        LoadThread thread;
        thread.name = name;
        thread.readable = program->getThreadInfo(name, thread.type, thread.runTime, thread.enable);
        if (!thread.readable) {
            LOG_ERROR("[ProgramDataModel::loadCode] getThreadInfo faid; threadName = {}ret = {}", name,
                      int(ResultCode::LoadThreadHeaderUnreadable));
            threads.push_back(thread);
            continue;
        }
        ++readableThreads;
        int refused = checkNewName(name);
        if (refused == ResultCode::Success && thread.type == kMotionThreadType &&
            (++motionThreads > 1 || thread.runTime == 0)) {
            refused = ResultCode::ThreadDescriptionInvalid;  // one motion thread, never run at boot
        }
        if (refused != ResultCode::Success) {
            LOG_ERROR(
                "[ProgramDataModel::loadCode] thread refused, nothing loaded; threadName = {}; ret = {}",
                name, refused);
            return refused;
        }
        QStringList moduleNames;
        program->getModuleNames(name, moduleNames);
        for (const QString& moduleName : moduleNames) {
            LoadModule module;
            module.name = moduleName;
            QByteArray text;
            module.readable = program->getModuleCode(name, moduleName, text);
            if (!module.readable) {
                LOG_ERROR(
                    "[ProgramDataModel::loadCode] getModuleCode faid; threadName = {},moduleName = {}; ret = "
                    "{}",
                    name, moduleName, int(ResultCode::LoadModuleUnreadable));
            } else {
                module.text = QString::fromUtf8(text);
                refused = checkNewName(moduleName);
                if (refused != ResultCode::Success) {
                    LOG_ERROR(
                        "[ProgramDataModel::loadCode] module refused, nothing loaded; threadName = "
                        "{},moduleName = "
                        "{}; ret = {}",
                        name, moduleName, refused);
                    return refused;
                }
            }
            thread.modules.push_back(module);
        }
        threads.push_back(thread);
    }
    if (readableThreads == 0) {
        // Deleting would leave the project without any thread.
        LOG_ERROR("[ProgramDataModel::loadCode] no thread header readable, nothing loaded");
        return ResultCode::LoadThreadHeaderUnreadable;
    }

    const QString projectPath = store->getCurProjectPath();
    for (const QString& name : store->listSubDirs(projectPath)) {
        store->delPathThread(projectPath + QDir::separator() + name, name);
    }
    int ret = ResultCode::Success;
    for (const LoadThread& thread : threads) {
        if (!thread.readable) {
            ret = ResultCode::LoadThreadHeaderUnreadable;
            continue;
        }
        ret = store->createThread(projectPath,
                                  {thread.name, QString::number(thread.type), QString::number(thread.runTime),
                                   QString::number(thread.enable)},
                                  false);
        if (ret != ResultCode::Success) {
            LOG_ERROR("[ProgramDataModel::loadCode] createThread faid; threadName = {}; ret = {}",
                      thread.name, ret);
            return ret;
        }
        const QString threadPath = projectPath + QDir::separator() + thread.name;
        for (const LoadModule& module : thread.modules) {
            if (!module.readable) {
                ret = ResultCode::LoadModuleUnreadable;
                continue;
            }
            ret = store->createModule(threadPath, thread.name, module.name, module.text, false);
            if (ret != ResultCode::Success) {
                LOG_ERROR(
                    "[ProgramDataModel::loadCode] createModule faid; threadName = {},moduleName = {}; ret = "
                    "{}",
                    thread.name, module.name, ret);
                return ret;
            }
        }
    }
    return ret;
}

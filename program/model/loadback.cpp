// Loading the open project back from the controller: the code texts of its threads and the
// variables of its program area replace the project's files, and the project is compiled.

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <vector>

#include "app/core/log.h"
#include "app/core/projectwatcher.h"
#include "program/image/program.h"
#include "program/image/programlink.h"
#include "program/model/programdatamodel.h"
#include "program/project/projectcode.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"

namespace {

constexpr int kMotionThreadType = 1;

QByteArray jsonText(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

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
        const TipHandle notice = RobotRaskModel::showNotice(3, title, tr("Project is loading......"));
        // Once the notice outlived its patience it says how far the reads have come.
        notice.setProgress(shownProgress());
        const int selected = bits;
        runOnNextTick(
            notice, [this, selected] { return loadProject(selected, false); },
            [this, selected, title](int ret) {
                LOG_ERROR(
                    "[ProgramDataModel::loadProject] step load project...; bits = {}; ret = "
                    "{};getProjectSynch = {}",
                    selected, ret, m_codeSynch.value());
                QString text = tr("Load") + tr("Project") + tr("Fail");
                if (!loadRefusal_.isEmpty()) {
                    text += QLatin1Char('\n') + loadRefusal_;
                } else if (!loadFault_.isEmpty()) {
                    text += QLatin1Char('\n') +
                            tr("The controller's program area is damaged: %1").arg(loadFault_);
                }
                RobotRaskModel::showTip(5, title, text, QString(), tr("ok"));
            });
        return ResultCode::Success;
    }

    loadRefusal_.clear();
    if (!beginTransfer(loadRefusal_)) {
        LOG_ERROR("[ProgramDataModel::loadProject] refused, a transfer is under way; bits = {}", bits);
        return ResultCode::Failed;
    }
    const TransferEnd ended{this};
    RobotRaskModel* store = RobotRaskModel::getInstance();
    MurakRobot::Program* program = MurakRobot::Program::getInstance();
    if ((bits & 1) != 0) {
        // The block headers; the texts they announce are added once read.
        transferProgress_->expect(static_cast<std::uint64_t>(MurakRobot::ProgramArea::kCodeSlots) *
                                  MurakRobot::ProgramArea::kCodeHeaderBytes);
    }
    // The size word asked first, so that the whole is known before the bulk of the reads.
    std::uint32_t imageSize = 0;
    if (bits > 1 || bits < 0) {
        runOffGui([program, &imageSize] {
            imageSize = program->readSizeWord();
            return int(ResultCode::Success);
        });
        // The size word, the type table and the records; the digest when both files are rebuilt.
        transferProgress_->expect(
            4 + std::min<std::uint64_t>(imageSize, MurakRobot::ProgramArea::kMaxImageBytes) +
            ((bits & 6) == 6 ? MurakRobot::ProgramArea::kDigestBytes : 0));
    }
    // What the load writes is no edit of the operator's.
    m_projectWatcher->setWatcherSwitch(false);
    loadFault_.clear();
    // Everything is read and checked before anything is written: a damaged program area is
    // refused with the project as it was.
    QVector<ThreadFiles> threads;
    int codeResult = ResultCode::Success;
    int ret = ResultCode::Success;
    if ((bits & 1) != 0) {
        ret = readCodePlan(threads, codeResult);
        if (ret != ResultCode::Success) {
            LOG_ERROR("[ProgramDataModel::loadProject] loadCode faid; ret = {}", ret);
        }
    }
    if (ret == ResultCode::Success && (bits > 1 || bits < 0)) {
        ret = runOffGui([program, imageSize] { return program->loadFromPLC(imageSize); });
        if (ret == ResultCode::Success && !program->varImageFault().isEmpty()) {
            // What does not add up is in the log; the operator is told what to do.
            loadFault_ = QCoreApplication::translate(
                "Program", "the program data in the controller is damaged; download the project again");
            ret = ResultCode::Failed;
        }
        if (ret != ResultCode::Success) {
            LOG_ERROR("[ProgramDataModel::loadProject] loadPlcVarDataAll faid; ret = {}", ret);
        }
    }
    // The variable files are rebuilt in memory, then written with the code in one go.
    const QMap<QString, VarInfo> heldInfos = varInfos_;
    const QMap<QString, QSet<QString>> heldNames = typeVarNames_;
    if (ret == ResultCode::Success && (bits & 2) != 0) {
        ret = loadJsonData(0, *program, false);
        if (ret != ResultCode::Success) {
            LOG_ERROR("[ProgramDataModel::loadProject] loadVarData faid; ret = {}", ret);
        }
    }
    if (ret == ResultCode::Success && (bits & 4) != 0) {
        ret = loadJsonData(1, *program, false);
        if (ret != ResultCode::Success) {
            LOG_ERROR("[ProgramDataModel::loadProject] loadIOData faid; ret = {}", ret);
        }
    }
    // With both files rebuilt the model holds every variable of the image: a digest the controller
    // holds must be theirs, else the image is not the one it wrote (a download that broke off).
    if (ret == ResultCode::Success && (bits & 6) == 6) {
        QByteArray digest;
        runOffGui([&digest] {
            return MurakRobot::ProgramLink::read(MurakRobot::ProgramArea::kVarDigestRegister,
                                                 MurakRobot::ProgramArea::kDigestBytes, digest);
        });
        const bool voided = digest.trimmed().isEmpty() || digest.count('\0') == digest.size();
        const QByteArray expected = MurakRobot::Program::md5Hex(varDigestText().toUtf8()).toLatin1();
        if (!voided && digest != expected) {
            LOG_ERROR(
                "[ProgramDataModel::loadProject] variable image digest {} differs from the controller's {}",
                expected, digest);
            loadFault_ = QCoreApplication::translate(
                "Program",
                "the program data in the controller is not the one downloaded last; download the project "
                "again");
            ret = ResultCode::Failed;
        }
    }
    if (ret == ResultCode::Success) {
        ret = writeLoad(bits, threads);
        if (ret == ResultCode::Success && (bits & 1) != 0) {
            ret = codeResult;  // a skipped thread header ends the load, as before, after the code
        }
    }
    if (ret != ResultCode::Success && (bits & 6) != 0) {
        // What the files hold is what the model holds.
        for (RobotParaBaseJson* json : {&dataJson_, &ioDataJson_}) {
            json->loadData(json->filePath_.value(), QString());
        }
        varInfos_ = heldInfos;
        typeVarNames_ = heldNames;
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
    QVector<ThreadFiles> threads;
    int codeResult = ResultCode::Success;
    loadFault_.clear();
    const int ret = readCodePlan(threads, codeResult);
    if (ret != ResultCode::Success) {
        return ret;
    }
    const int written = writeLoad(1, threads);
    return written != ResultCode::Success ? written : codeResult;
}

int ProgramDataModel::writeLoad(int bits, const QVector<ThreadFiles>& threads) {
    RobotRaskModel* store = RobotRaskModel::getInstance();
    const QString projectPath = store->getCurProjectPath();
    int ret = ResultCode::Success;
    if ((bits & 1) != 0) {
        const QStringList oldThreads = store->listSubDirs(projectPath);
        // Data.json goes with the code: one replace of the project folder holds both.
        ret = store->replaceProjectThreads(projectPath, threads,
                                           (bits & 2) != 0 ? jsonText(dataJson_.root()) : QByteArray());
        if (ret != ResultCode::Success) {
            LOG_ERROR("[ProgramDataModel::loadCode] the project's threads are not replaced; ret = {}", ret);
            return ret;
        }
        QStringList gone = oldThreads + m_projectInfo.getThreadNames();
        gone.removeDuplicates();
        for (const QString& name : gone) {
            delThread(name);
        }
        for (const ThreadFiles& thread : threads) {
            const QString& name = thread.description.first();
            addThread(name);
            for (const QPair<QString, QString>& module : thread.modules) {
                addModule(name, module.first);
            }
        }
        setCodeChange(true);
    } else if ((bits & 2) != 0 && !dataJson_.save()) {
        return ResultCode::FileOpenForWriteFailed;
    }
    if ((bits & 4) != 0 && !ioDataJson_.save()) {
        return ResultCode::FileOpenForWriteFailed;
    }
    return ResultCode::Success;
}

int ProgramDataModel::readCodePlan(QVector<ThreadFiles>& plan, int& lastResult) {
    MurakRobot::Program* program = MurakRobot::Program::getInstance();
    plan.clear();
    lastResult = ResultCode::Success;
    QString fault;
    // The blocks are read and checked off the GUI thread; the threads are planned here.
    const int read = runOffGui([program, &fault] { return program->loadCodeFromPLC(&fault); });
    if (read != ResultCode::Success) {
        // The blocks could not be read or lie about their text: the project stays as it is.
        LOG_ERROR("[ProgramDataModel::loadCode] loadCodeFromPLC faid; ret = {}", read);
        loadFault_ = fault;
        return read;
    }
    QStringList threadNames;
    program->getThreadNames(threadNames);
    if (threadNames.isEmpty()) {
        LOG_ERROR("[ProgramDataModel::loadCode] vecThreadNames.empty();");
        return ResultCode::LoadNoThread;
    }

    // Everything the controller holds is read and checked before the project's threads are
    // replaced, so a refused load leaves the project whole. After the replacement the project's
    // own thread, module and routine names are free again; variables, orders and types stay taken.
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
    int motionThreads = 0;
    int readableThreads = 0;
    for (const QString& name : threadNames) {
        std::uint16_t type = 0;
        std::uint16_t runTime = 0;
        std::uint16_t enable = 0;
        if (!program->getThreadInfo(name, type, runTime, enable)) {
            LOG_ERROR("[ProgramDataModel::loadCode] getThreadInfo faid; threadName = {}ret = {}", name,
                      int(ResultCode::LoadThreadHeaderUnreadable));
            lastResult = ResultCode::LoadThreadHeaderUnreadable;
            continue;
        }
        ++readableThreads;
        int refused = checkNewName(name);
        if (refused == ResultCode::Success && type == kMotionThreadType &&
            (++motionThreads > 1 || runTime == 0)) {
            refused = ResultCode::ThreadDescriptionInvalid;  // one motion thread, never run at boot
        }
        if (refused != ResultCode::Success) {
            LOG_ERROR(
                "[ProgramDataModel::loadCode] thread refused, nothing loaded; threadName = {}; ret = {}",
                name, refused);
            return refused;
        }
        ThreadFiles thread;
        thread.description =
            QStringList{name, QString::number(type), QString::number(runTime), QString::number(enable)};
        QStringList moduleNames;
        program->getModuleNames(name, moduleNames);
        for (const QString& moduleName : moduleNames) {
            QByteArray text;
            if (!program->getModuleCode(name, moduleName, text)) {
                LOG_ERROR(
                    "[ProgramDataModel::loadCode] getModuleCode faid; threadName = {},moduleName = {}; ret = "
                    "{}",
                    name, moduleName, int(ResultCode::LoadModuleUnreadable));
                loadFault_ =
                    QCoreApplication::translate(
                        "Program", "module %1 of thread %2 cannot be read; download the project again")
                        .arg(moduleName, name);
                return ResultCode::LoadModuleUnreadable;
            }
            refused = checkNewName(moduleName);
            if (refused != ResultCode::Success) {
                LOG_ERROR(
                    "[ProgramDataModel::loadCode] module refused, nothing loaded; threadName = "
                    "{},moduleName = "
                    "{}; ret = {}",
                    name, moduleName, refused);
                return refused;
            }
            thread.modules.append({moduleName, QString::fromUtf8(text)});
        }
        if (thread.modules.size() > 10) {
            return ResultCode::CountLimitReached;
        }
        plan.append(thread);
        lastResult = ResultCode::Success;
    }
    if (readableThreads == 0) {
        // Replacing would leave the project without any thread.
        LOG_ERROR("[ProgramDataModel::loadCode] no thread header readable, nothing loaded");
        return ResultCode::LoadThreadHeaderUnreadable;
    }
    return ResultCode::Success;
}

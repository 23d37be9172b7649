// The images a download hands to the controller's program area: the variable image of the
// selected variable files and the code block of every thread of the thread table, and the
// synchronisation state they decide.
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <vector>

#include "app/core/log.h"
#include "catalog/datatypecatalog.h"
#include "program/image/program.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"

using MurakRobot::Program;

namespace {
constexpr int kDataFileBit = 1;
constexpr int kIODataFileBit = 2;
constexpr int kThreadRowItems = 4;  // name, type, run time, enable
}  // namespace

int ProgramDataModel::syncVariableBaseInfo(const int& bits) {
    if (bits == 0) {
        return ResultCode::Success;
    }
    updateIOVarInfos();
    Program* program = Program::getInstance();
    // A read of the controller's image still under way (the start-up's) would clear and refill
    // the records built below before they are written: it ends first.
    if (program->backgroundReadRunning()) {
        runOffGui([program] {
            program->joinBackgroundRead();
            return int(ResultCode::Success);
        });
    }
    for (auto type = varTypeTable_.constBegin(); type != varTypeTable_.constEnd(); ++type) {
        const int file = type->file;
        if (file < 0 || file > 1 || (bits & (1 << file)) == 0) {
            continue;
        }
        const int code = type->code;
        const QJsonValue vars = varFile(file)->root().value(type.key());
        if (vars.isObject()) {
            // What the model no longer declares must not stay behind in the controller's image.
            MurakRobot::NameSet declared;
            for (const QString& name : typeVarNames_.value(type.key())) {
                declared.insert(imageVarName(name));
            }
            program->removeVars(code, Program::diffVarNames(program->getVarNames(code), declared));
            const QJsonObject object = vars.toObject();
            SaveVarType(object, code);
            program->updateTypeEntry(code, static_cast<std::uint32_t>(object.size()), 0, 0);
        } else if (file == 0) {
            program->clearVarType(code);
            program->updateTypeEntry(code, 0, 0, 0);
        } else {
            LOG_WARN("[ProgramDataModel::syncVariableBaseInfo] isObject false;");
        }
    }
    if (!program->RecaculateVarOffset()) {
        downloadFailReason_ = tr("The variables need an image of %1 bytes; the controller holds at most %2 "
                                 "bytes. Nothing was written.")
                                  .arg(program->requiredImageBytes())
                                  .arg(MurakRobot::ProgramArea::kMaxImageBytes);
        return ResultCode::Failed;
    }
    // The digest's text is the model's; taking it into the image asks the controller for its own
    // digest, which is link work as well.
    const QByteArray digestText = varDigestText().toUtf8();
    return runOffGui([program, digestText] {
        program->syncVarMD5(digestText, false);
        return program->syncVarToPLC();
    });
}

QStringList ProgramDataModel::unencodableElements(int varBits) {
    QStringList found;
    for (auto type = varTypeTable_.constBegin(); type != varTypeTable_.constEnd(); ++type) {
        const int file = type->file;
        if (file < 0 || file > 1 || (varBits & (1 << file)) == 0) {
            continue;
        }
        const QJsonValue vars = varFile(file)->root().value(type.key());
        if (!vars.isObject()) {
            continue;
        }
        const QVector<DataTypeField> members = dataTypeFields(type.key());
        const QJsonObject object = vars.toObject();
        for (auto var = object.constBegin(); var != object.constEnd(); ++var) {
            const QJsonValue value = var.value().toObject().value(QStringLiteral("Value"));
            if (!value.isArray()) {
                continue;
            }
            const QJsonArray elements = value.toArray();
            for (int e = 0; e < elements.size(); ++e) {
                const QStringList fields = elementFieldTexts(elements.at(e));
                QByteArray image;
                int bad = -1;
                if (Program::encodeValue(type->code, fields, image, &bad) == ResultCode::Success) {
                    continue;
                }
                QString member = bad < 0 ? tr("all fields") : QString::number(bad + 1);
                for (const DataTypeField& field : members) {
                    if (bad >= 0 && field.index == bad && !field.member.isEmpty()) {
                        member = field.member;
                    }
                }
                found << tr("%1, element %2, field %3: \"%4\"")
                             .arg(var.key())
                             .arg(e + 1)
                             .arg(member, bad < 0 ? fields.join(QLatin1Char(',')) : fields.value(bad));
            }
        }
    }
    return found;
}

bool ProgramDataModel::synchronousProgramData(const int& bits, bool extend) {
    if (bits == 0) {
        LOG_WARN("[ProgramDataModel::stopRunningThreadProgramData] bits = {},extend = {}", bits, extend);
        return true;
    }
    const int ret = syncVariableBaseInfo(bits);
    if (ret != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::synchronousProgramData] Sync Data.json fail.ret = {}", ret);
        return false;
    }
    setVarIsSynced(m_varIsSynced.value() | bits);
    return true;
}

bool ProgramDataModel::buildCodeImages() {
    RobotRaskModel* store = RobotRaskModel::getInstance();
    QVector<QStringList> rows;
    store->getThreadInfoList(rows);  // a failure leaves no rows
    m_moduleRowRanges.clear();
    Program* program = Program::getInstance();
    program->clearCode();
    codeImageFaults_.clear();
    for (int slot = 0; slot < MurakRobot::ProgramArea::kCodeSlots; ++slot) {
        if (slot >= rows.size() || rows.at(slot).size() < kThreadRowItems) {
            continue;
        }
        const QStringList& row = rows.at(slot);
        const QString& threadName = row.at(0);
        QString text;
        store->loadAllModuleContent(slot, threadName, text);
        std::vector<MurakRobot::ModuleEntry> modules;
        for (const ModuleRowRange& range : m_moduleRowRanges.value(slot)) {
            MurakRobot::ModuleEntry entry;
            // The header cuts the name's UTF-8 bytes at 20, never inside a character.
            entry.name = range.moduleName;
            // A module without text ends the line before it starts (a first one at 65535).
            entry.firstLine = static_cast<std::uint16_t>(range.firstRow);
            entry.lastLine = static_cast<std::uint16_t>(range.lastRow);
            modules.push_back(entry);
        }
        const auto type = static_cast<std::uint16_t>(row.at(1).toInt());
        const auto runTime = static_cast<std::uint16_t>(row.at(2).toInt());
        const auto enable = static_cast<std::uint16_t>(row.at(3).toInt());
        const QByteArray code = text.toUtf8();
        QString fault;
        if (code.size() > MurakRobot::ProgramArea::kMaxCodeTextBytes) {
            fault = tr("The code of thread %1 has %2 bytes; a thread holds at most %3 bytes.")
                        .arg(threadName)
                        .arg(code.size())
                        .arg(MurakRobot::ProgramArea::kMaxCodeTextBytes);
        } else if (modules.size() > static_cast<std::size_t>(MurakRobot::ProgramArea::kMaxModules)) {
            fault = tr("Thread %1 has %2 modules; a thread holds at most %3.")
                        .arg(threadName)
                        .arg(modules.size())
                        .arg(MurakRobot::ProgramArea::kMaxModules);
        }
        if (!fault.isEmpty() || program->setCodeEntry(threadName, slot, type, runTime, enable, modules,
                                                      code) != ResultCode::Success) {
            // An empty block keeps the later threads in their own slots; the images are incomplete,
            // so the project never counts as held by the controller and no download writes them.
            LOG_ERROR("[ProgramDataModel::buildCodeImages] thread {} does not fit its code block",
                      threadName);
            program->setCodeEntry(threadName, slot, type, runTime, enable, {}, QByteArray());
            codeImageFaults_ << (fault.isEmpty()
                                     ? tr("Thread %1 does not fit its code block.").arg(threadName)
                                     : fault);
        }
    }
    return program->isCodeSynced() && codeImageFaults_.isEmpty();
}

void ProgramDataModel::updateCodeSynch() {
    // The images are always rebuilt: the run pointers read the module row ranges they record.
    const bool codeHeld = buildCodeImages();
    const int vars = m_varIsSynced.value();
    setCodeSynch(codeHeld && (vars & kDataFileBit) != 0 && (vars & kIODataFileBit) != 0);
}

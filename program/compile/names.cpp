// ProgramDataModel: the one name space of the program and the routines and labels of the code tree.

#include <algorithm>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "program/model/programdatamodel.h"
#include "program/project/functioncode.h"
#include "program/project/modulecode.h"
#include "program/project/threadcode.h"
#include "robotlink/resultcode.h"

// An empty module name stands for the one configured under global/compileFile. The result is empty
// when that is not set either, so callers must still expect their lookup to find nothing.
QString ProgramDataModel::moduleOrOpen(const QString& moduleName) {
    if (!moduleName.isEmpty()) {
        return moduleName;
    }
    return GlobalConfig::getInstance()->getValue({"global", "compileFile"}, QString()).toString();
}

// The tests run in a fixed order and the first failure decides the code: with mainTest set,
// "main2" gives NameStartsWithMain even if it is also taken. The test is on the prefix alone, so
// "maintenance" is refused too. Nothing is reserved here; a caller that wants the name must add it
// itself.
int ProgramDataModel::checkName(const QString& name, const bool& mainTest) {
    if (mainTest && name.startsWith(QLatin1String("main"))) {
        return ResultCode::NameStartsWithMain;
    }
    QString identifier;
    if (!extractIdentifier(name, identifier)) {
        return ResultCode::NameNotIdentifier;
    }
    // Each set of system names is asked as it is: no list of them all is made per name.
    const auto isSystemName = [this, &name] {
        return std::any_of(systemVarNames_.cbegin(), systemVarNames_.cend(),
                           [&](const QSet<QString>& names) { return names.contains(name); });
    };
    if (globalNames_.contains(name) || isCodeTreeName(name) || isSystemName()) {
        return ResultCode::NameTaken;
    }
    return ResultCode::Success;
}

// Projects, threads, modules, routines and labels share one pool: a name used by a label is as
// taken as one used by a thread.
bool ProgramDataModel::isCodeTreeName(const QString& name) const {
    return ProjectCode::getNameSet().contains(name) || ThreadCode::getNameSet().contains(name) ||
           ModuleCode::getNameSet().contains(name) || FunctionCode::getNameSet().contains(name) ||
           FunctionCode::getLabelSet().contains(name);
}

// A successful call makes the name taken, so adding the same name a second time returns NameTaken
// and logs a warning.
int ProgramDataModel::addGlobalName(const QString& name, const bool& mainTest) {
    const int ret = checkName(name, mainTest);
    if (ret == ResultCode::Success) {
        globalNames_.insert(name);
    } else {
        LOG_WARN("[ProgramDataModel::addGlobalName] Failed to add a global variable, name={}, ret={}", name,
                 ret);
    }
    return ret;
}

// The return value is the result of the name check, even when the flags let the routine be added
// in spite of it. Only a module that is not found replaces it, with FunctionInvalid.
int ProgramDataModel::addFunction(const QString& name, const QString& moduleName, int flags) {
    const QString key = moduleOrOpen(moduleName);
    const int ret = checkName(name, (flags & AddFunctionNoMain) != 0);
    // A failed check blocks the routine only if AddFunctionCheck is set and AddFunctionAlways is
    // not.
    if ((flags & AddFunctionCheck) == 0 || ret == ResultCode::Success || (flags & AddFunctionAlways) != 0) {
        BaseComponent* module = m_projectInfo.findComponent(key, CodeType_Module);
        if (module == nullptr) {
            LOG_ERROR("[ProgramDataModel::addFunction] key = {},add func Failed;", key);
            return ResultCode::FunctionInvalid;
        }
        module->addComponent(name);
    }
    return ret;
}

int ProgramDataModel::addLabel(const QString& label, const QString& routine) {
    // Whatever the reason, a label that fails the check reads as taken.
    if (checkName(label, true) != ResultCode::Success) {
        return ResultCode::NameTaken;
    }
    // The cast passes a null lookup result through, so one test covers both a routine that is not
    // found and a component of another type.
    auto* function = dynamic_cast<FunctionCode*>(m_projectInfo.findComponent(routine, CodeType_Function));
    if (function == nullptr) {
        return ResultCode::Failed;
    }
    return function->addLabel(label) ? ResultCode::Success : ResultCode::Failed;
}

bool ProgramDataModel::changeFuncName(const QString& oldName, const QString& newName,
                                      const QString& moduleName, bool noMain) {
    // An unchanged name succeeds at once, before the name check and without looking up the module.
    if (oldName == newName) {
        return true;
    }
    if (checkName(newName, noMain) != ResultCode::Success) {
        return false;
    }
    BaseComponent* module = m_projectInfo.findComponent(moduleOrOpen(moduleName), CodeType_Module);
    return module != nullptr && module->renameComponent(oldName, newName) == ResultCode::Success;
}

bool ProgramDataModel::delFunction(const QString& name, const QString& moduleName) {
    BaseComponent* module = m_projectInfo.findComponent(moduleOrOpen(moduleName), CodeType_Module);
    return module != nullptr && module->delComponent(name) == ResultCode::Success;
}

namespace {

// The routine a head row declares ("Func name()"); empty for any other row.
QString headName(const QString& trimmed) {
    if (!trimmed.startsWith(QLatin1String("Func "))) {
        return QString();
    }
    const QString rest = trimmed.mid(5);
    const int open = rest.indexOf(QLatin1Char('('));
    return (open < 0 ? rest : rest.left(open)).trimmed();
}

}  // namespace

// Brings the routines of the module in line with its text: those gone from the text are deleted,
// then new ones are added. With a and b held and a text declaring b and c, a goes, c comes and the
// order becomes b, c. Returns true only if a routine was added or deleted.
bool ProgramDataModel::readModuleFuncNames(const QString& moduleName, const QString& text) {
    auto* module =
        dynamic_cast<ModuleCode*>(m_projectInfo.findComponent(moduleOrOpen(moduleName), CodeType_Module));
    if (module == nullptr) {
        return false;
    }
    QStringList names;
    QMap<QString, QStringList> labels;
    QString routine;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        const QString head = headName(trimmed);
        if (!head.isEmpty()) {
            routine = head;
            // A repeated head is listed once, and labels below it join those already collected
            // under that name.
            if (!names.contains(head)) {
                names << head;
            }
        } else if (!routine.isEmpty() && trimmed.startsWith(QLatin1String("Label ")) &&
                   trimmed.endsWith(QLatin1Char(';'))) {
            // Six characters go in front and one at the end: "Label L1;" has nine, so two are
            // taken from index 6, giving "L1". Labels above the first head are skipped, having no
            // routine to belong to.
            labels[routine] << trimmed.mid(6, trimmed.size() - 7).trimmed();
        }
    }
    // Taken before any change, so the second loop still tells routines the model had from those it
    // must add.
    const QStringList held = module->getFunctionNames();
    bool changed = false;
    for (const QString& name : held) {
        if (!names.contains(name) && module->delComponent(name) == ResultCode::Success) {
            LOG_DEBUG("[ProgramDataModel::readModuleFuncNames] routine {} is no longer in module {}", name,
                      module->name());
            announceComponent(CodeType_Function, CodeOperation_Delete, name, module->name());
            changed = true;
        }
    }
    for (const QString& name : names) {
        // Names go straight to the module without checkName; one it refuses is passed over, with
        // no labels added and no announcement.
        if (held.contains(name) || module->addComponent(name) != ResultCode::Success) {
            continue;
        }
        LOG_DEBUG("[ProgramDataModel::readModuleFuncNames] routine {} is in module {} again", name,
                  module->name());
        // Its labels come back with it; a routine the model kept keeps its own.
        for (const QString& label : labels.value(name)) {
            // The routine must be in the model by now, because addLabel looks it up by name. A
            // label refused there is dropped and the rest go on.
            addLabel(label, name);
        }
        announceComponent(CodeType_Function, CodeOperation_Add, name, module->name());
        changed = true;
    }
    // Rows that merely changed places do not count as a change, so the held order then stays as it
    // was.
    if (changed) {
        module->orderChildren(names);
    }
    return changed;
}

// Removes the label from every routine of the open module, as no routine is named by the caller.
// Returns true even if no module is found.
bool ProgramDataModel::delLabel(const QString& label) {
    auto* module =
        dynamic_cast<ModuleCode*>(m_projectInfo.findComponent(moduleOrOpen(QString()), CodeType_Module));
    if (module != nullptr) {
        for (FunctionCode* function : module->children()) {
            function->delLabel(label);
        }
    }
    return true;
}

QStringList ProgramDataModel::getModuleFuncNames(const QString& moduleName) {
    BaseComponent* module = m_projectInfo.findComponent(moduleOrOpen(moduleName), CodeType_Module);
    return module != nullptr ? module->getFunctionNames() : QStringList();
}

QStringList ProgramDataModel::getThreadFuncNames(const QString& threadName) {
    const QString name = threadName.isEmpty() ? getCurOpenThreadName() : threadName;
    BaseComponent* thread = m_projectInfo.findComponent(name, CodeType_Thread);
    return thread != nullptr ? thread->getFunctionNames() : QStringList();
}

// The thread is not stored on its own: it is read from the open module, and is empty when no
// module is open or found.
QString ProgramDataModel::getCurOpenThreadName() {
    const QString moduleName = moduleOrOpen(QString());
    if (moduleName.isEmpty()) {
        return QString();
    }
    BaseComponent* module = m_projectInfo.findComponent(moduleName, CodeType_Module);
    return module != nullptr ? module->getNames().threadName : QString();
}

void ProgramDataModel::registerExtendedIONames() {
    for (const QString& type : {QStringLiteral("DI"), QStringLiteral("DO")}) {
        for (const QString& name : getVarNames(type, 0)) {
            if (!name.contains(QLatin1Char('_'))) {
                continue;
            }
            // The type is recorded before the name check, so a name already taken still gets its
            // entry here.
            m_varUseTypeModel.predefVars().insert(name, type);
            // A name taken already stays as it is.
            if (checkName(name, true) == ResultCode::Success) {
                addGlobalName(name, true);
            }
        }
    }
}

// Keeps each type once. The list is changed as a copy and handed back whole through set(), not
// edited in place.
void ProgramDataModel::addUsedVarType(const QString& type) {
    ObserverStringList& used = m_varUseTypeModel.usedVarType();
    if (used.value().contains(type)) {
        LOG_WARN("[ProgramDataModel::addUsedVarType] Add faid;varType={}", type);
        return;
    }
    QStringList list = used.value();
    list.append(type);
    used.set(list);
    LOG_DEBUG("[ProgramDataModel::addUsedVarType] Add varType={}", type);
}

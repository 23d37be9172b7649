/*
 * Implements the module level of the code tree: a node that owns its routines, keeps its name in
 * the shared module set and hands name changes down. Adding and renaming look only at the routines
 * of this module, while the childlist helpers do lookup, removal and detaching on widgets_ and
 * current_. A module's rename must reach its routines, since each holds a copy of the names above
 * it.
 */
#include "program/project/modulecode.h"

#include <algorithm>

#include "program/project/childlist.h"
#include "program/project/threadcode.h"

ModuleCode::ModuleCode(const QString& projectName, const QString& threadName, const QString& moduleName,
                       BaseComponent* parent)
    : BaseComponent(parent, projectName, threadName, moduleName, QString()) {
    codeType_ = CodeType_Module;
    nameSet(ModuleNames).insert(moduleName_);
}

ModuleCode::~ModuleCode() {
    // Routines go while this module is still whole, since a routine's destructor can call back
    // into detachChild.
    childlist::destroyAll(widgets_, current_);
    nameSet(ModuleNames).remove(moduleName_);
    if (parent_ != nullptr) {
        static_cast<ThreadCode*>(parent_)->detachChild(this);
    }
}

int ModuleCode::addComponent(const QString& name) {
    if (getFunctionNames().contains(name)) {
        return ResultCode::Failed;
    }
    widgets_.push_back(new FunctionCode(projectName_, threadName_, moduleName_, name, this));
    return ResultCode::Success;
}

int ModuleCode::renameComponent(const QString& oldName, const QString& newName) {
    // Renaming a routine to its present name fails here as well; an unknown old name changes
    // nothing and still gives Success.
    if (getFunctionNames().contains(newName)) {
        return ResultCode::Failed;
    }
    for (FunctionCode* child : widgets_) {
        if (child->name() == oldName) {
            child->setName(newName);
        }
    }
    return ResultCode::Success;
}

int ModuleCode::delComponent(const QString& name) {
    return childlist::remove(widgets_, current_, name);
}

BaseComponent* ModuleCode::getComponent(const QString& name) {
    return childlist::find(widgets_, name);
}

BaseComponent* ModuleCode::findComponent(const QString& name, const CodeType& codeType) {
    if (codeType == CodeType_Function || codeType == CodeType_All) {
        return childlist::find(widgets_, name);
    }
    return nullptr;
}

QString ModuleCode::name() const {
    return moduleName_;
}

void ModuleCode::setName(const QString& newName) {
    if (newName == moduleName_) {
        return;
    }
    nameSet(ModuleNames).remove(moduleName_);
    nameSet(ModuleNames).insert(newName);
    moduleName_ = newName;
    passNamesToChildren();
}

void ModuleCode::orderChildren(const QStringList& names) {
    // With names b, a and routines x, a, b the ranks are 2, 1 and 0, so the result is b, a, x.
    const auto rank = [&names](const FunctionCode* child) {
        const int index = names.indexOf(child->name());
        return index < 0 ? names.size() : index;
    };
    std::stable_sort(widgets_.begin(), widgets_.end(),
                     [&rank](const FunctionCode* a, const FunctionCode* b) { return rank(a) < rank(b); });
}

void ModuleCode::passNamesToChildren() {
    for (FunctionCode* child : widgets_) {
        // Starting from the child's own names keeps its functionName.
        ComponentNames names = child->getNames();
        names.projectName = projectName_;
        names.threadName = threadName_;
        names.moduleName = moduleName_;
        child->setNames(names);
    }
}

QStringList ModuleCode::getFunctionNames() const {
    return childlist::names(widgets_);
}

QStringList ModuleCode::getModuleNames() const {
    return {moduleName_};
}

QStringList ModuleCode::getThreadNames() const {
    return {};
}

void ModuleCode::detachChild(const FunctionCode* child) {
    childlist::detach(widgets_, current_, child);
}

QSet<QString> ModuleCode::getNameSet() {
    return nameSet(ModuleNames);
}

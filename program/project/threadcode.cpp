/*
 * Keeps one thread of a project as a tree node whose children are modules. The thread's name also
 * stands in a shared name set: construction enters it, a rename swaps it and destruction takes it
 * out. Name changes travel down, from setName through passNamesToChildren into each module, while
 * destruction is reported up, to the parent through detachChild. Lookups by name go through the
 * module list, and a search for functions is handed on to the modules.
 */
#include "program/project/threadcode.h"

#include "program/project/childlist.h"
#include "program/project/projectcode.h"

ThreadCode::ThreadCode(const QString& projectName, const QString& threadName, BaseComponent* parent)
    : BaseComponent(parent, projectName, threadName, QString(), QString()) {
    codeType_ = CodeType_Thread;
    nameSet(ThreadNames).insert(threadName_);
}

ThreadCode::~ThreadCode() {
    // The modules go while this object is still whole: widgets_ and current_ sit in the WidgetMgr
    // base, which is torn down after this body.
    childlist::destroyAll(widgets_, current_);
    nameSet(ThreadNames).remove(threadName_);
    if (parent_ != nullptr) {
        // The cast checks nothing, so a non-null parent must be a ProjectCode.
        static_cast<ProjectCode*>(parent_)->detachChild(this);
    }
}

int ThreadCode::addComponent(const QString& name) {
    if (getModuleNames().contains(name)) {
        return ResultCode::Failed;
    }
    widgets_.push_back(new ModuleCode(projectName_, threadName_, name, this));
    return ResultCode::Success;
}

int ThreadCode::renameComponent(const QString& oldName, const QString& newName) {
    // Keeps module names unique; a module's present name is refused as well, since it is already
    // in the list.
    if (getModuleNames().contains(newName)) {
        return ResultCode::Failed;
    }
    for (ModuleCode* child : widgets_) {
        if (child->name() == oldName) {
            child->setName(newName);
        }
    }
    return ResultCode::Success;
}

int ThreadCode::delComponent(const QString& name) {
    return childlist::remove(widgets_, current_, name);
}

BaseComponent* ThreadCode::getComponent(const QString& name) {
    return childlist::find(widgets_, name);
}

// With CodeType_All a module hides a function of the same name; among functions, the first module
// in list order wins.
BaseComponent* ThreadCode::findComponent(const QString& name, const CodeType& codeType) {
    if (codeType == CodeType_Module || codeType == CodeType_All) {
        if (BaseComponent* module = childlist::find(widgets_, name)) {
            return module;
        }
    }
    if (codeType == CodeType_Function || codeType == CodeType_All) {
        for (ModuleCode* module : widgets_) {
            if (BaseComponent* function = module->findComponent(name, CodeType_Function)) {
                return function;
            }
        }
    }
    return nullptr;
}

QString ThreadCode::name() const {
    return threadName_;
}

void ThreadCode::setName(const QString& newName) {
    if (newName == threadName_) {
        return;
    }
    // The old name must leave the set before threadName_ is overwritten, or it would stay there.
    nameSet(ThreadNames).remove(threadName_);
    nameSet(ThreadNames).insert(newName);
    threadName_ = newName;
    passNamesToChildren();
}

void ThreadCode::passNamesToChildren() {
    for (ModuleCode* child : widgets_) {
        // The whole record is read and written back, so that only the two names known at this
        // level change.
        ComponentNames names = child->getNames();
        names.projectName = projectName_;
        names.threadName = threadName_;
        child->setNames(names);
        child->passNamesToChildren();
    }
}

QStringList ThreadCode::getFunctionNames() const {
    QStringList result;
    for (const ModuleCode* module : widgets_) {
        result << module->getFunctionNames();
    }
    return result;
}

QStringList ThreadCode::getModuleNames() const {
    return childlist::names(widgets_);
}

QStringList ThreadCode::getThreadNames() const {
    return {threadName_};
}

void ThreadCode::detachChild(const ModuleCode* child) {
    childlist::detach(widgets_, current_, child);
}

QSet<QString> ThreadCode::getNameSet() {
    return nameSet(ThreadNames);
}

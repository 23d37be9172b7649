#include "program/project/threadcode.h"

#include "program/project/childlist.h"
#include "program/project/projectcode.h"

ThreadCode::ThreadCode(const QString& projectName, const QString& threadName, BaseComponent* parent)
    : BaseComponent(parent, projectName, threadName, QString(), QString()) {
    codeType_ = CodeType_Thread;
    nameSet(ThreadNames).insert(threadName_);
}

ThreadCode::~ThreadCode() {
    childlist::destroyAll(widgetList_, curWidget_);
    nameSet(ThreadNames).remove(threadName_);
    if (parent_ != nullptr) {
        static_cast<ProjectCode*>(parent_)->detachChild(this);
    }
}

int ThreadCode::addComponent(const QString& name) {
    if (getModuleNames().contains(name)) {
        return ResultCode::Failed;
    }
    widgetList_.push_back(new ModuleCode(projectName_, threadName_, name, this));
    return ResultCode::Success;
}

int ThreadCode::renameComponent(const QString& oldName, const QString& newName) {
    if (getModuleNames().contains(newName)) {
        return ResultCode::Failed;
    }
    for (ModuleCode* child : widgetList_) {
        if (child->name() == oldName) {
            child->setName(newName);
        }
    }
    return ResultCode::Success;
}

int ThreadCode::delComponent(const QString& name) {
    return childlist::remove(widgetList_, curWidget_, name);
}

BaseComponent* ThreadCode::getComponent(const QString& name) {
    return childlist::find(widgetList_, name);
}

BaseComponent* ThreadCode::findComponent(const QString& name, const CodeType& codeType) {
    if (codeType == CodeType_Module || codeType == CodeType_All) {
        if (BaseComponent* module = childlist::find(widgetList_, name)) {
            return module;
        }
    }
    if (codeType == CodeType_Function || codeType == CodeType_All) {
        for (ModuleCode* module : widgetList_) {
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
    nameSet(ThreadNames).remove(threadName_);
    nameSet(ThreadNames).insert(newName);
    threadName_ = newName;
    passNamesToChildren();
}

void ThreadCode::passNamesToChildren() {
    for (ModuleCode* child : widgetList_) {
        ComponentNames names = child->getNames();
        names.projectName = projectName_;
        names.threadName = threadName_;
        child->setNames(names);
        child->passNamesToChildren();
    }
}

QStringList ThreadCode::getFunctionNames() const {
    QStringList result;
    for (const ModuleCode* module : widgetList_) {
        result << module->getFunctionNames();
    }
    return result;
}

QStringList ThreadCode::getModuleNames() const {
    return childlist::names(widgetList_);
}

QStringList ThreadCode::getThreadNames() const {
    return {threadName_};
}

void ThreadCode::detachChild(const ModuleCode* child) {
    childlist::detach(widgetList_, curWidget_, child);
}

QSet<QString> ThreadCode::getNameSet() {
    return nameSet(ThreadNames);
}

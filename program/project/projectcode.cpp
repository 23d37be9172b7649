/*
 * Implements the root of the code tree: a project that owns its threads and reaches modules and
 * routines through them. Searches and name lists run down through the threads, while a new project
 * name is entered in the shared set and then written into the nodes below. Those nodes hold copies
 * of the names above them, so the passing down must follow a change of projectName_.
 */
#include "program/project/projectcode.h"

#include "program/project/childlist.h"

ProjectCode::ProjectCode(const QString& projectName, BaseComponent* parent)
    : BaseComponent(parent, projectName, QString(), QString(), QString()) {
    codeType_ = CodeType_Project;
    nameSet(ProjectNames).insert(projectName_);
}

ProjectCode::~ProjectCode() {
    // The threads go first, while widgets_ and current_ still exist for a call of detachChild.
    childlist::destroyAll(widgets_, current_);
    nameSet(ProjectNames).remove(projectName_);
}

void ProjectCode::clearComponents() {
    childlist::destroyAll(widgets_, current_);
}

int ProjectCode::addComponent(const QString& name) {
    if (getThreadNames().contains(name)) {
        return ResultCode::Failed;
    }
    widgets_.push_back(new ThreadCode(projectName_, name, this));
    return ResultCode::Success;
}

int ProjectCode::renameComponent(const QString& oldName, const QString& newName) {
    // A new name already held by a thread is refused, the thread's own present name included; an
    // unknown old name gives Success without a change.
    if (getThreadNames().contains(newName)) {
        return ResultCode::Failed;
    }
    if (ThreadCode* thread = childlist::find(widgets_, oldName)) {
        thread->setName(newName);
    }
    return ResultCode::Success;
}

int ProjectCode::delComponent(const QString& name) {
    return childlist::remove(widgets_, current_, name);
}

BaseComponent* ProjectCode::getComponent(const QString& name) {
    return childlist::find(widgets_, name);
}

BaseComponent* ProjectCode::findComponent(const QString& name, const CodeType& codeType) {
    if (codeType == CodeType_Thread || codeType == CodeType_All) {
        if (BaseComponent* thread = childlist::find(widgets_, name)) {
            return thread;
        }
    }
    // Modules before routines: a whole walk for each level.
    for (const CodeType level : {CodeType_Module, CodeType_Function}) {
        // For CodeType_All both passes run: a module of that name in the last thread is found
        // before a routine in the first.
        if (codeType != level && codeType != CodeType_All) {
            continue;
        }
        for (ThreadCode* thread : widgets_) {
            if (BaseComponent* found = thread->findComponent(name, level)) {
                return found;
            }
        }
    }
    return nullptr;
}

QString ProjectCode::name() const {
    return projectName_;
}

void ProjectCode::setName(const QString& newName) {
    // An unchanged name needs no walk of the tree.
    if (newName == projectName_) {
        return;
    }
    nameSet(ProjectNames).remove(projectName_);
    nameSet(ProjectNames).insert(newName);
    projectName_ = newName;
    passNamesToChildren();
}

void ProjectCode::passNamesToChildren() {
    for (ThreadCode* child : widgets_) {
        ComponentNames names = child->getNames();
        // Only the project part is replaced; the thread then passes the names further down.
        names.projectName = projectName_;
        child->setNames(names);
        child->passNamesToChildren();
    }
}

QStringList ProjectCode::getFunctionNames() const {
    QStringList result;
    for (const ThreadCode* thread : widgets_) {
        result << thread->getFunctionNames();
    }
    return result;
}

QStringList ProjectCode::getModuleNames() const {
    QStringList result;
    for (const ThreadCode* thread : widgets_) {
        result << thread->getModuleNames();
    }
    return result;
}

QStringList ProjectCode::getThreadNames() const {
    return childlist::names(widgets_);
}

void ProjectCode::detachChild(const ThreadCode* child) {
    childlist::detach(widgets_, current_, child);
}

QSet<QString> ProjectCode::getNameSet() {
    return nameSet(ProjectNames);
}

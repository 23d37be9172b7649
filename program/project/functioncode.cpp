/*
 * Implements the leaf of the code tree: a routine that keeps its own name and its labels entered
 * in name sets shared with the other nodes. The constructor enters the name, setName and addLabel
 * keep the sets in step, and the destructor withdraws what is left. Operations on children do
 * nothing and answer with success, nullptr or an empty list.
 */
#include "program/project/functioncode.h"

#include "program/project/modulecode.h"
#include "robotlink/resultcode.h"

FunctionCode::FunctionCode(const QString& projectName, const QString& threadName, const QString& moduleName,
                           const QString& functionName, BaseComponent* parent)
    : BaseComponent(parent, projectName, threadName, moduleName, functionName) {
    codeType_ = CodeType_Function;
    nameSet(FunctionNames).insert(functionName_);
}

FunctionCode::~FunctionCode() {
    // Without this the names would stay taken and addLabel would refuse them for later routines.
    for (const QString& label : labels_) {
        nameSet(LabelNames).remove(label);
    }
    nameSet(FunctionNames).remove(functionName_);
    // The parent's list would otherwise keep a dangling pointer; the cast requires that a
    // routine's parent is a ModuleCode.
    if (parent_ != nullptr) {
        static_cast<ModuleCode*>(parent_)->detachChild(this);
    }
}

int FunctionCode::addComponent(const QString&) {
    return ResultCode::Success;
}

int FunctionCode::renameComponent(const QString&, const QString&) {
    return ResultCode::Success;
}

int FunctionCode::delComponent(const QString&) {
    return ResultCode::Success;
}

BaseComponent* FunctionCode::getComponent(const QString&) {
    return nullptr;
}

BaseComponent* FunctionCode::findComponent(const QString&, const CodeType&) {
    return nullptr;
}

QString FunctionCode::name() const {
    return functionName_;
}

void FunctionCode::setName(const QString& newName) {
    // Removing first keeps the name in the set when old and new are equal.
    nameSet(FunctionNames).remove(functionName_);
    nameSet(FunctionNames).insert(newName);
    functionName_ = newName;
}

QStringList FunctionCode::getFunctionNames() const {
    return {functionName_};
}

QStringList FunctionCode::getModuleNames() const {
    return {};
}

QStringList FunctionCode::getThreadNames() const {
    return {};
}

bool FunctionCode::addLabel(const QString& name) {
    if (nameSet(LabelNames).contains(name)) {
        return false;
    }
    labels_ << name;
    nameSet(LabelNames).insert(name);
    return true;
}

bool FunctionCode::delLabel(const QString& name) {
    const bool held = labels_.removeAll(name) > 0;
    nameSet(LabelNames).remove(name);
    return held;
}

QSet<QString> FunctionCode::getNameSet() {
    return nameSet(FunctionNames);
}

QSet<QString> FunctionCode::getLabelSet() {
    return nameSet(LabelNames);
}

// ProgramDataModel: keeping the code tree in step with the project folder.

#include "program/model/programdatamodel.h"
#include "robotlink/resultcode.h"

// Both overloads are emitted, the longer one first, so a receiver connected to both is called
// twice per change.
void ProgramDataModel::announceComponent(CodeType codeType, CodeOperation operation,
                                         const QString& operationName, const QString& changeName) {
    emit changeComponent(codeType, operation, operationName, changeName);
    emit changeComponent(codeType, operation, operationName);
}

// The signal follows only a successful tree update, so receivers find the new thread already in
// the tree.
void ProgramDataModel::addThread(const QString& threadName) {
    if (m_projectInfo.addComponent(threadName) == ResultCode::Success) {
        announceComponent(CodeType_Thread, CodeOperation_Add, threadName, QString());
    }
}

void ProgramDataModel::addModule(const QString& threadName, const QString& moduleName) {
    BaseComponent* thread = m_projectInfo.getComponent(threadName);
    // The null test comes first, so an unknown thread ends here with no change and no signal.
    if (thread != nullptr && thread->addComponent(moduleName) == ResultCode::Success) {
        announceComponent(CodeType_Module, CodeOperation_Add, moduleName, QString());
    }
}

void ProgramDataModel::delModule(const QString& threadName, const QString& moduleName) {
    BaseComponent* thread = m_projectInfo.getComponent(threadName);
    if (thread != nullptr && thread->delComponent(moduleName) == ResultCode::Success) {
        announceComponent(CodeType_Module, CodeOperation_Delete, moduleName, QString());
    }
}

void ProgramDataModel::delThread(const QString& threadName) {
    // Dropped before the tree is changed, so receivers of the delete signal no longer find a run
    // pointer for this thread.
    m_runPointer.remove(threadName);
    if (m_projectInfo.delComponent(threadName) == ResultCode::Success) {
        announceComponent(CodeType_Thread, CodeOperation_Delete, threadName, QString());
    }
}

void ProgramDataModel::renameThread(const QString& oldName, const QString& newName) {
    if (m_runPointer.contains(oldName)) {
        // take() removes the old key as it hands over the value, so the pointer moves with the
        // thread; an entry already under the new name is replaced.
        m_runPointer.insert(newName, m_runPointer.take(oldName));
    }
    if (m_projectInfo.renameComponent(oldName, newName) == ResultCode::Success) {
        // For a rename the operation name is the new name and the change name the old one; adding
        // and deleting leave the latter empty.
        announceComponent(CodeType_Thread, CodeOperation_Rename, newName, oldName);
    }
}

void ProgramDataModel::renameModule(const QString& threadName, const QString& oldName,
                                    const QString& newName) {
    BaseComponent* thread = m_projectInfo.getComponent(threadName);
    if (thread != nullptr && thread->renameComponent(oldName, newName) == ResultCode::Success) {
        announceComponent(CodeType_Module, CodeOperation_Rename, newName, oldName);
    }
}

// The project is the root of the tree, so its own name is set rather than a child's.
void ProgramDataModel::renameProject(const QString& newName) {
    m_projectInfo.setName(newName);
}

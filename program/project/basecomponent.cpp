/*
 * Holds the state the code-tree nodes share, which is the projects root and the name sets, and the
 * handling of a node's own names. Paths are built on demand from the root and the node's names, so
 * changing the root moves the path of every node at once.
 */
#include "program/project/basecomponent.h"

#include <QDir>

#include "app/core/log.h"

namespace {
QString& projectsRoot() {
    static QString root;
    return root;
}
}  // namespace

BaseComponent::BaseComponent(BaseComponent* parent, const QString& projectName, const QString& threadName,
                             const QString& moduleName, const QString& functionName)
    : parent_(parent),
      projectName_(projectName),
      threadName_(threadName),
      moduleName_(moduleName),
      functionName_(functionName) {}

BaseComponent::~BaseComponent() = default;

QSet<QString>& BaseComponent::nameSet(NameSet which) {
    static QSet<QString> sets[5];
    return sets[which];
}

void BaseComponent::setNames(const ComponentNames& names) {
    if (codeType_ >= CodeType_Project && codeType_ <= CodeType_Function) {
        ComponentNames copy = names;
        // Goes through the virtual setName first, so the derived node can act on its own level's
        // name before the fields are overwritten.
        setName(copy.at(codeType_));
    }
    if (names != getNames()) {
        projectName_ = names.projectName;
        threadName_ = names.threadName;
        moduleName_ = names.moduleName;
        functionName_ = names.functionName;
    }
}

ComponentNames BaseComponent::getNames() const {
    return ComponentNames{projectName_, threadName_, moduleName_, functionName_};
}

QString BaseComponent::getPath() const {
    QString path = projectsRoot();
    for (const QString* part : {&projectName_, &threadName_, &moduleName_}) {
        // Stops at the first empty name: a thread node gives root, project and thread. A routine
        // gives its module's path.
        if (part->isEmpty()) {
            break;
        }
        path += QDir::separator() + *part;
    }
    return path;
}

void BaseComponent::setproJectPtah(const QString& path) {
    projectsRoot() = path;
    LOG_DEBUG("[BaseComponent::setproJectPtah] proJectPtah = {}", path);
}

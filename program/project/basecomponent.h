#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "program/project/codetype.h"
#include "program/project/componentnames.h"

// A node of the code tree of the open project: project, thread, module or routine. Every node
// carries the names of its ancestors and its own, so a node alone tells where its file lies.
// Each node registers the name of its level in a process-wide name set, which the name checks
// consult to keep names unique across the program. GUI thread only.
class BaseComponent {
public:
    BaseComponent(BaseComponent* parent, const QString& projectName, const QString& threadName,
                  const QString& moduleName, const QString& functionName);
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;
    virtual ~BaseComponent();

    virtual int addComponent(const QString& name) = 0;
    virtual int renameComponent(const QString& oldName, const QString& newName) = 0;
    virtual int delComponent(const QString& name) = 0;
    virtual BaseComponent* getComponent(const QString& name) = 0;
    virtual BaseComponent* findComponent(const QString& name, const CodeType& codeType) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString& newName) = 0;
    virtual void setNames(const ComponentNames& names);
    virtual ComponentNames getNames() const;
    virtual QStringList getFunctionNames() const = 0;
    virtual QStringList getModuleNames() const = 0;
    virtual QStringList getThreadNames() const = 0;

    BaseComponent* getParent() const { return parent_; }
    CodeType codeType() const { return codeType_; }
    // The projects root followed by the project, thread and module names up to the first empty one.
    QString getPath() const;

    static void setproJectPtah(const QString& path);

protected:
    // The process-wide name sets: one per level (CodeType 0 to 3) and the labels.
    enum NameSet { ProjectNames = 0, ThreadNames, ModuleNames, FunctionNames, LabelNames };
    static QSet<QString>& nameSet(NameSet which);

    BaseComponent* parent_;
    QString projectName_;
    QString threadName_;
    QString moduleName_;
    QString functionName_;
    CodeType codeType_ = CodeType_All;
};

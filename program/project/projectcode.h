#pragma once

#include <vector>

#include "program/project/basecomponent.h"
#include "program/project/threadcode.h"
#include "program/project/widgetmgr.h"

// The open project, root of the code tree; its children are its threads.
class ProjectCode : public BaseComponent, public WidgetMgr<ThreadCode> {
public:
    ProjectCode(const QString& projectName, BaseComponent* parent = nullptr);
    ~ProjectCode() override;

    int addComponent(const QString& name) override;
    int renameComponent(const QString& oldName, const QString& newName) override;
    int delComponent(const QString& name) override;
    BaseComponent* getComponent(const QString& name) override;
    BaseComponent* findComponent(const QString& name, const CodeType& codeType) override;
    QString name() const override;
    void setName(const QString& newName) override;
    QStringList getFunctionNames() const override;
    QStringList getModuleNames() const override;
    QStringList getThreadNames() const override;

    // Destroys every thread with its modules and routines.
    void clearComponents();

    const std::vector<ThreadCode*>& children() const { return widgets_; }
    // Writes this node's names into every node below it.
    void passNamesToChildren();
    // Called by a child destroyed on its own.
    void detachChild(const ThreadCode* child);

    static QSet<QString> getNameSet();
};

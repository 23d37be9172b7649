#pragma once

#include <vector>

#include "program/project/basecomponent.h"
#include "program/project/modulecode.h"
#include "program/project/widgetmgr.h"

// A thread folder of the project; its children are its modules.
class ThreadCode : public BaseComponent, public WidgetMgr<ModuleCode> {
public:
    ThreadCode(const QString& projectName, const QString& threadName, BaseComponent* parent);
    ~ThreadCode() override;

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

    const std::vector<ModuleCode*>& children() const { return widgets_; }
    // Writes this node's names into every node below it.
    void passNamesToChildren();
    // Called by a child destroyed on its own.
    void detachChild(const ModuleCode* child);

    static QSet<QString> getNameSet();
};

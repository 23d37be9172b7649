#pragma once

#include <vector>

#include "program/project/basecomponent.h"
#include "program/project/functioncode.h"
#include "program/project/widgetmgr.h"

// A module file of a thread; its children are its routines.
class ModuleCode : public BaseComponent, public WidgetMgr<FunctionCode> {
public:
    ModuleCode(const QString& projectName, const QString& threadName, const QString& moduleName,
               BaseComponent* parent);
    ~ModuleCode() override;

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

    const std::vector<FunctionCode*>& children() const { return widgets_; }
    // The routines in the order of the names; routines not named keep their order behind them.
    void orderChildren(const QStringList& names);
    // Writes this node's names into every node below it.
    void passNamesToChildren();
    // Called by a child destroyed on its own.
    void detachChild(const FunctionCode* child);

    static QSet<QString> getNameSet();
};

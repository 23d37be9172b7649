#pragma once

#include "program/project/basecomponent.h"

// A routine of a module, with the labels defined in it. Has no children.
class FunctionCode : public BaseComponent {
public:
    FunctionCode(const QString& projectName, const QString& threadName, const QString& moduleName,
                 const QString& functionName, BaseComponent* parent);
    ~FunctionCode() override;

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

    // False when a label of that name exists anywhere in the program.
    bool addLabel(const QString& name);
    // Removes the name from the label set in any case; true when this routine held it.
    bool delLabel(const QString& name);
    QStringList getLabels() const { return labels_; }

    static QSet<QString> getNameSet();
    static QSet<QString> getLabelSet();

private:
    QStringList labels_;
};

#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "app/core/observerstringlist.h"

// What the program-data model knows about variable types besides the variables: the types in
// use in the current project, the prefix of automatic names per type, the controller's
// predefined variables, and the type lists the pages and the checker ask for. Held by the
// program-data model. GUI thread only.
class VarUseTypeModel : public QObject {
    Q_OBJECT
public:
    explicit VarUseTypeModel(QObject* parent = nullptr);

    // Fills the name prefixes and the predefined variables; once, at start-up.
    void initPredefVars();

    QString getNamePrefix(const QString& type) const;
    // The predefined names of the type in name order; every name for an empty type.
    QStringList getPredefVarNames(const QString& type) const;
    QStringList getExtraVarNames(const QString& type) const;
    // The types that have predefined variables, in the order of their first name.
    QStringList getSystemTypeList();
    // The catalogue types with more than one field.
    QStringList getTypeList();
    void clearUsedVarType();

    ObserverStringList& usedVarType() { return m_usedVarType; }
    QMap<QString, QString>& predefVars() { return m_predefVars; }
    const QMap<QString, QString>& predefVars() const { return m_predefVars; }
    const QMap<QString, QString>& extraVars() const { return m_extraVars; }
    const QStringList& untrackedTypes() const { return m_untrackedTypes; }
    const QStringList& operators() const { return m_operators; }

signals:
    void changeUsedVarType(QStringList usedVarType);

private:
    QStringList m_systemTypes;
    QStringList m_structTypes;
    QMap<QString, QString> m_namePrefix;
    ObserverStringList m_usedVarType;
    QMap<QString, QString> m_predefVars;
    // Never filled here: a place for names a later extension declares without the files.
    QMap<QString, QString> m_extraVars;
    QStringList m_untrackedTypes;
    QStringList m_operators;
};

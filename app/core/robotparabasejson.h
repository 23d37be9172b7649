#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "app/core/observerstring.h"

// One further JSON file of its own (a project's variable tables), read and changed by key path
// like the configuration; a missing or empty file is replaced by a copy of its default, and a
// damaged one is moved aside first (never deleted).
class RobotParaBaseJson : public QObject {
    Q_OBJECT
public:
    explicit RobotParaBaseJson(const QString& path, QObject* parent = nullptr);

    // False when no file could be loaded: nothing is held then and nothing is saved anywhere.
    bool loadData(const QString& path, const QString& defaultPath);
    // Where the last loadData moved a file that did not parse; empty when it moved none.
    QString movedAside() const { return movedAside_; }
    // The last loadData met a damaged file that it could not move aside (it is left as it was).
    bool damagedKept() const { return damagedKept_; }

    QVariant getValue(const QStringList& keys, const QVariant& defaultValue = QVariant()) const;
    // The member names of the object at the key path, in ascending order; empty where no object
    // lies. Unlike getValue, nothing below the names is converted.
    QStringList memberNames(const QStringList& keys) const;
    bool setValue(const QStringList& keys, const QVariant& value, bool save);
    bool setValues(const QStringList& keys, const QStringList& names, const QVariantList& values, bool save);
    // Writes the object held to the file (whole or not at all).
    bool save();

    const QJsonObject& root() const { return root_; }

    ObserverString filePath_;

private:
    bool saveOrRestore(const QJsonObject& held);

    QJsonObject root_;
    QString movedAside_;
    bool damagedKept_ = false;
};

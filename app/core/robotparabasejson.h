#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "app/core/observerstring.h"

// One further JSON file of its own (a project's variable tables), read and changed by key path
// like the configuration; a missing or empty file is replaced by a copy of its default.
class RobotParaBaseJson : public QObject {
    Q_OBJECT
public:
    explicit RobotParaBaseJson(const QString& path, QObject* parent = nullptr);

    bool loadData(const QString& path, const QString& defaultPath);

    QVariant getValue(const QStringList& keys, const QVariant& defaultValue = QVariant()) const;
    bool setValue(const QStringList& keys, const QVariant& value, bool save);
    bool setValues(const QStringList& keys, const QStringList& names, const QVariantList& values, bool save);

    const QJsonObject& root() const { return root_; }

    ObserverString filePath_;

private:
    QJsonObject root_;
};

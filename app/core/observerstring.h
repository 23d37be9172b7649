#pragma once

#include <QObject>
#include <QString>
#include "app/core/baseobserver.h"

// An observable QString: changeData is emitted only when set brings a different value.
class ObserverString : public QObject, public BaseObserver<QString> {
    Q_OBJECT
public:
    // name is "Owner::member_"; the initial value is never announced.
    ObserverString(const QString& name, const QString& initial, QObject* parent = nullptr);

    bool set(const QString& value) override;

signals:
    void changeData(const QString& data);
};

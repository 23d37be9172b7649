#pragma once

#include <QObject>
#include <QStringList>
#include "app/core/baseobserver.h"

// An observable QStringList: changeData is emitted only when set brings a different value.
class ObserverStringList : public QObject, public BaseObserver<QStringList> {
    Q_OBJECT
public:
    // name is "Owner::member_"; the initial value is never announced.
    ObserverStringList(const QString& name, const QStringList& initial, QObject* parent = nullptr);

    bool set(const QStringList& value) override;

signals:
    void changeData(const QStringList& data);
};

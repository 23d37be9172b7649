#pragma once

#include <QObject>

#include "app/core/baseobserver.h"

// An observable int: changeData is emitted only when set brings a different value.
class ObserverInt : public QObject, public BaseObserver<int> {
    Q_OBJECT
public:
    // name is "Owner::member_"; the initial value is never announced.
    ObserverInt(const QString& name, int initial, QObject* parent = nullptr);

    bool set(const int& value) override;

signals:
    void changeData(int data);
};

#pragma once

#include <QObject>

#include "app/core/baseobserver.h"

// An observable bool: changeData is emitted only when set brings a different value.
class ObserverBool : public QObject, public BaseObserver<bool> {
    Q_OBJECT
public:
    // name is "Owner::member_"; the initial value is never announced.
    ObserverBool(const QString& name, bool initial, QObject* parent = nullptr);

    bool set(const bool& value) override;

signals:
    void changeData(bool data);
};

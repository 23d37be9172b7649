/*
 * Stores a changed bool before announcing it, so a slot that sets the same value again stops
 * there.
 */
#include "app/core/observerbool.h"

ObserverBool::ObserverBool(const QString& name, bool initial, QObject* parent)
    : QObject(parent), BaseObserver<bool>(initial) {
    setObjectName(name);
}

bool ObserverBool::set(const bool& value) {
    if (value == value_) {
        return false;
    }
    value_ = value;
    emit changeData(value);
    return true;
}

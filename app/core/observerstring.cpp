/*
 * Holds one text and stores a new one before announcing it, so a directly connected slot already
 * finds the new value in place.
 */
#include "app/core/observerstring.h"

ObserverString::ObserverString(const QString& name, const QString& initial, QObject* parent)
    : QObject(parent), BaseObserver<QString>(initial) {
    setObjectName(name);
}

bool ObserverString::set(const QString& value) {
    if (value == value_) {
        return false;
    }
    value_ = value;
    emit changeData(value);
    return true;
}

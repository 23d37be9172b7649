/*
 * Ignores an int equal to the stored one: setting 5 over 5 returns false and emits nothing.
 */
#include "app/core/observerint.h"

ObserverInt::ObserverInt(const QString& name, int initial, QObject* parent)
    : QObject(parent), BaseObserver<int>(initial) {
    setObjectName(name);
}

bool ObserverInt::set(const int& value) {
    if (value == value_) {
        return false;
    }
    value_ = value;
    emit changeData(value);
    return true;
}

/*
 * Holds a list of texts and compares whole lists on set, so the same entries in another order
 * count as a change and are announced.
 */
#include "app/core/observerstringlist.h"

ObserverStringList::ObserverStringList(const QString& name, const QStringList& initial, QObject* parent)
    : QObject(parent), BaseObserver<QStringList>(initial) {
    setObjectName(name);
}

bool ObserverStringList::set(const QStringList& value) {
    if (value == value_) {
        return false;
    }
    value_ = value;
    emit changeData(value);
    return true;
}

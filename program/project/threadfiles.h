#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// One thread as a load from the controller rebuilds it: its description [name, type, runTime,
// enable] and its modules (name, text) in order.
struct ThreadFiles {
    QStringList description;
    QVector<QPair<QString, QString>> modules;
};

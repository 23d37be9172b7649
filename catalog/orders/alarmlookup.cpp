/*
 * Looks a code up in the alarm table and passes the stored texts with the caller's arguments to
 * fillAlarmArg. The fallback message is translated at each call, so it follows a language change
 * without a rebuild.
 */
#include "catalog/orders/alarmlookup.h"

#include <QCoreApplication>

#include "catalog/alarmcatalog.h"

namespace {
QString unknownMessage() {
    return QCoreApplication::translate("QObject", "Unknown message.");
}
}  // namespace

AlarmText alarmText(int code, const QString& infoArg, const QString& causeArg, const QString& methodArg) {
    // constFind adds no entry for an unknown code.
    const auto it = alarmTable().constFind(code);
    if (it == alarmTable().constEnd()) {
        return {code, unknownMessage(), QString(), QString()};
    }
    return {code, fillAlarmArg(it->info, infoArg), fillAlarmArg(it->cause, causeArg),
            fillAlarmArg(it->method, methodArg)};
}

QString alarmMessage(int code, const QString& argument, bool check) {
    const auto it = alarmTable().constFind(code);
    if (it == alarmTable().constEnd()) {
        return check ? unknownMessage() : QString();
    }
    return fillAlarmArg(it->info, argument);
}

#pragma once

#include <QString>

#include "catalog/alarmtext.h"

// The texts of an alarm or result code as the operator sees them, read from the alarm catalogue
// (which is never changed by a lookup). GUI thread only.

// All three texts of `code`, each with its own argument filled in; for a code without an entry
// the message is "Unknown message." and cause and remedy are empty.
AlarmText alarmText(int code, const QString& infoArg = QString(), const QString& causeArg = QString(),
                    const QString& methodArg = QString());

// The message of `code` with its argument filled in. For a code without an entry: with `check`
// set, "Unknown message."; otherwise the empty text.
QString alarmMessage(int code, const QString& argument = QString(), bool check = true);

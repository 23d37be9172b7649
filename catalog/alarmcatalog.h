#pragma once

#include <QMap>
#include <QString>

#include "catalog/alarmtext.h"

// The alarm, error and result codes the pendant shows or records, with message, cause and remedy
// taken through the installed translation when the catalogue is built. GUI thread only.

// Replaces the catalogue by the built-in entries, texts translated now.
void buildAlarmTable();

// `text` with every "%1" replaced by `argument`. With an empty argument the placeholder goes and
// a blank pair it leaves behind closes to one blank; a text without "%1" comes back unchanged.
QString fillAlarmArg(const QString& text, const QString& argument);

// The catalogue as it stands, ordered by code.
const QMap<int, AlarmText>& alarmTable();

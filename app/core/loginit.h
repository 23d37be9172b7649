#pragma once

#include <QString>

// The start-up logging set-up (GlobalMgr::LOG_INIT): the console logger, then the file logger
// that the configuration's "log" section asks for, with file names taken relative to
// programFolder, and the configured level. False leaves the console logger current.
bool logInitFromConfig(const QString& programFolder);

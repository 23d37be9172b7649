/*
 * Passes the version check's question and alarm text on to the main window; a null window counts
 * as hidden.
 */
#include "shell/mainwindowalarmview.h"

#include "shell/mainwindow.h"

bool MainWindowAlarmView::alarmViewHidden() const {
    return window_ == nullptr || window_->isHidden();
}

void MainWindowAlarmView::showVersionAlarm(int code, const QString& info, const QString& cause,
                                           const QString& remedy) {
    window_->showErrorInfo(code, info, cause, remedy);
}

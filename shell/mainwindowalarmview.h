#pragma once

#include "params/rbparamodel.h"

class MainWindow;

// The main window as the controller-version check sees it: whether it is hidden, and its
// alarm page for the mismatch.
class MainWindowAlarmView : public VersionAlarmView {
public:
    explicit MainWindowAlarmView(MainWindow* window) : window_(window) {}

    bool alarmViewHidden() const override;
    void showVersionAlarm(int code, const QString& info, const QString& cause,
                          const QString& remedy) override;

private:
    MainWindow* window_;
};

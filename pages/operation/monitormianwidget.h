#pragma once

#include <cstdint>

#include "pages/settings/settingmain.h"

// The monitor menu page: the position and the speed and torque pages with the settings search.
class MonitorMianWidget : public SettingMain {
    Q_OBJECT
public:
    explicit MonitorMianWidget(std::int32_t firstMenu, QWidget* parent = nullptr);
};

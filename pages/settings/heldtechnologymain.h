#pragma once

#include <cstdint>

#include "pages/settings/settingmain.h"

// The arc-welding menu page: the search over the tab titles of its four pages.
class HeldTechnologyMain : public SettingMain {
    Q_OBJECT
public:
    explicit HeldTechnologyMain(std::int32_t firstMenu, QWidget* parent = nullptr);
};

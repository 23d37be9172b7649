/*
 * Passes the menu id and the parent on to SettingMain.
 */
#include "pages/settings/heldtechnologymain.h"

HeldTechnologyMain::HeldTechnologyMain(std::int32_t firstMenu, QWidget* parent)
    : SettingMain(firstMenu, parent) {}

/*
 * Passes the first menu and the parent on to SettingMain.
 */
#include "pages/operation/monitormianwidget.h"

MonitorMianWidget::MonitorMianWidget(std::int32_t firstMenu, QWidget* parent)
    : SettingMain(firstMenu, parent) {}

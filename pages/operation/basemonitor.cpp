/*
 * Passes its ids, title and parent on to BaseSetWidget unchanged.
 */
#include "pages/operation/basemonitor.h"

BaseMonitor::BaseMonitor(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent)
    : BaseSetWidget(firstID, secondID, title, parent) {}

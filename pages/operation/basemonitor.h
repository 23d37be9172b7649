#pragma once

#include <QString>
#include <cstdint>

#include "pages/settings/basesetwidget.h"

// The base of the monitor pages: a settings-style page that is never locked, by neither the link
// state nor the user's rights; only its values stop changing.
class BaseMonitor : public BaseSetWidget {
    Q_OBJECT
public:
    BaseMonitor(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent);

public slots:
    void updateEnabled() override {}
};

#pragma once

#include <QString>
#include <cstdint>

#include "pages/settings/baseheldwidget.h"

class GridWidget_H;

// Whether the welder is connected (shown only) and which welding power source the controller
// speaks to.
class WeldCommuWidget : public BaseHeldWidget {
    Q_OBJECT
public:
    WeldCommuWidget(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent);

    // Null before the first show.
    GridWidget_H* grid() const { return grid_; }
    // The tab's title, two words joined.
    static QString tabTitle();

protected:
    void initLayout() override;

private:
    GridWidget_H* grid_ = nullptr;
};

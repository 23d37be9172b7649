#pragma once

#include <QString>
#include <cstdint>

#include "pages/settings/baseheldwidget.h"

class GridWidget_H;

// The switches that lock parts of the welding process: welding start, weaving start and the use of
// the welding speed, built at the first show.
class LockingWidget : public BaseHeldWidget {
    Q_OBJECT
public:
    LockingWidget(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent);

    // Builds the page first when it is not built.
    GridWidget_H* grid();

protected:
    void initLayout() override;

private:
    GridWidget_H* grid_ = nullptr;
};

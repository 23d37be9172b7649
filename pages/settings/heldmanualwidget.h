#pragma once

#include <QString>
#include <cstdint>

#include "pages/settings/baseheldwidget.h"

class GridWidget_H;

// Wire feed forward and back while held, a short wire stick-out on a click, and the shielding gas
// while held, each with its note.
class HeldManualWidget : public BaseHeldWidget {
    Q_OBJECT
public:
    HeldManualWidget(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent);

    QWidget* createManualPage();
    // Null before the first show.
    GridWidget_H* wireGrid() const { return wireGrid_; }
    GridWidget_H* gasGrid() const { return gasGrid_; }

protected:
    void initLayout() override;

private:
    GridWidget_H* wireGrid_ = nullptr;
    GridWidget_H* gasGrid_ = nullptr;
};

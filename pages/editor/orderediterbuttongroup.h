#pragma once

#include "widgets/buttongroup.h"

// The vertical list of the side panel and of the order panels: a tap on the current entry is
// announced again, so that a panel can be reopened from it.
class OrderEditerButtonGroup : public ButtonGroup_V {
    Q_OBJECT
public:
    explicit OrderEditerButtonGroup(QWidget* parent = nullptr);
};

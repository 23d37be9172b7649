#pragma once

#include <QPushButton>
#include <QString>

#include "widgets/buttons/opclicked.h"

// A button of the main window's left tool bar; while on, the style sheet draws a white line
// along its top ("topColor" = "white").
class SinkButton : public QPushButton, public OpClicked {
    Q_OBJECT
public:
    SinkButton(const QString& iconPath, const QString& text, QWidget* parent = nullptr);
    ~SinkButton() override = default;

    // The on/off state is the mix-in's, not a checkable button's.
    using OpClicked::toggle;

    // Moves the state to `on` (nothing when it is there already) and shows it.
    void setTopState(bool on);
    // Shows the current state, after the tool bar toggled it.
    void updateTopColor();
};

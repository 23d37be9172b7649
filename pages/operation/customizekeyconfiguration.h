#pragma once

#include "program/project/widgetmgr.h"
#include "widgets/vboxlayout_widget.h"

class CustomizeKeyWidget;

// The user-key page of the control panel: the four keys' rows with cancel and affirm. Every
// show and every cancel puts the saved assignments back (and saves them again).
class CustomizeKeyConfiguration : public Vboxlayout_Widget, public WidgetMgr<CustomizeKeyWidget> {
    Q_OBJECT
public:
    static constexpr int kKeys = 4;

    explicit CustomizeKeyConfiguration(QWidget* parent = nullptr);

    // Saves each key's controls; a key whose save fails keeps its stored assignment.
    void apply();
    // Asks first; apply on "affirm".
    void affirm();
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void alignColumns();
};

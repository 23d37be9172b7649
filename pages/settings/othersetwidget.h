#pragma once

#include <QString>
#include <cstdint>

#include "pages/settings/basesetwidget.h"

class CommuWidget;
class PowerWidget;

// The teach-pendant page: the controller connection tab and the power tab, built at the first
// show. Its right, not the link state, decides whether it can be used: without the right the
// connection tab's buttons and edits are locked, so nobody else redirects or cuts the link.
class OtherSetWidget : public BaseSetWidget {
    Q_OBJECT
public:
    OtherSetWidget(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent);

    bool isOperable() override;
    // Null before the first show.
    CommuWidget* commuWidget() const { return commuWidget_; }
    PowerWidget* powerWidget() const { return powerWidget_; }

public slots:
    void updateEnabled() override;

protected:
    void initLayout() override;

private:
    CommuWidget* commuWidget_ = nullptr;
    PowerWidget* powerWidget_ = nullptr;
};

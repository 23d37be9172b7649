#pragma once

#include <QMetaObject>
#include <QString>
#include <cstdint>

#include "pages/settings/basesetwidget.h"

// The base of the arc-welding pages: operable only while no program runs, and re-checked on
// every change of the program state while shown.
class BaseHeldWidget : public BaseSetWidget {
    Q_OBJECT
public:
    BaseHeldWidget(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent);

    bool isOperable() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QMetaObject::Connection runConnection_;
};

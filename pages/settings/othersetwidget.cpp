#include "pages/settings/othersetwidget.h"

#include <QCoreApplication>

#include "app/core/globalconfig.h"
#include "app/core/qobjecttr.h"
#include "pages/settings/commuwidget.h"
#include "pages/settings/powerwidget.h"

OtherSetWidget::OtherSetWidget(std::int32_t firstID, std::int32_t secondID, const QString& title,
                               QWidget* parent)
    : BaseSetWidget(firstID, secondID, title, parent) {}

bool OtherSetWidget::isOperable() {
    return GlobalConfig::getInstance()->hasPower(curIndex());
}

void OtherSetWidget::updateEnabled() {
    // The page stays enabled whatever the link does; the connection needs the page's right.
    if (commuWidget_ != nullptr) {
        commuWidget_->setOperable(isOperable());
    }
}

void OtherSetWidget::initLayout() {
    commuWidget_ = new CommuWidget(this);
    addPage(QStringLiteral("Panel"), qtr(QT_TRANSLATE_NOOP("QObject", "commu")), commuWidget_);
    powerWidget_ = new PowerWidget(this);
    // "power" alone names the rights elsewhere; here it is the pendant's power supply.
    addPage(QStringLiteral("Panel"), QCoreApplication::translate("QObject", "power", "power supply tab"),
            powerWidget_);
    BaseSetWidget::initLayout();
}

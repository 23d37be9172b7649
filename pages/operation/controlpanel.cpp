#include "pages/operation/controlpanel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/main/controller.h"
#include "widgets/basesecond.h"

ControlPanel::ControlPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(createTitleLabel(QObject::tr("QuickSystem"), this));
    layout->addStretch();
    Controller::getInstance()->setControlPanel(this);
}

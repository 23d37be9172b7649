/*
 * Ties a tab row to a page stack by index alone, so both must grow in step.
 */
#include "pages/operation/basecontrolpanel.h"

#include <QBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "widgets/buttongroup.h"

BaseControlPanel::BaseControlPanel(QWidget* parent)
    : QFrame(parent),
      layout_(new QVBoxLayout(this)),
      tabRow_(new ButtonGroup_H(this)),
      stack_(new QStackedWidget(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    tabRow_->getLayout()->setContentsMargins(20, 0, 20, 0);
    layout_->addWidget(tabRow_);
    layout_->addWidget(stack_, 1);
    connect(tabRow_, &ButtonGroup::buttonGroup, stack_, &QStackedWidget::setCurrentIndex);
}

bool BaseControlPanel::addPage(const QString& styleName, const QString& title, QWidget* page) {
    // Refusing a null page before the tab is added keeps the indices equal; a tab without a page
    // would shift the later ones.
    if (page == nullptr) {
        return false;
    }
    tabRow_->addButton(styleName, title);
    stack_->addWidget(page);
    return true;
}

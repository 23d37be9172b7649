/*
 * Couples a button group to a page stack by index alone: a button's signal sets the stack's
 * current page, and addPage extends both sides together.
 */
#include "widgets/basestackedbuttongroup.h"

#include <QStackedWidget>

#include "widgets/buttongroup.h"

BaseStackedButtonGroup::BaseStackedButtonGroup(QStackedWidget* stack, ButtonGroup* group)
    : stack_(stack), group_(group) {
    if (stack_ != nullptr && group_ != nullptr) {
        QObject::connect(group_, &ButtonGroup::buttonGroup, stack_, &QStackedWidget::setCurrentIndex);
    }
}

bool BaseStackedButtonGroup::addPage(QWidget* page, const QString& name, const QString& normalIcon,
                                     const QString& text, const QString& selectedIcon,
                                     const QString& selectedText) {
    // Checked before either side changes, since a button without its page would shift every later
    // pair.
    if (stack_ == nullptr || group_ == nullptr || page == nullptr) {
        return false;
    }
    group_->addButton(name, normalIcon, selectedIcon, text, selectedText, -1);
    stack_->addWidget(page);
    return true;
}

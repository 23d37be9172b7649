/*
 * Ties a button's selected look to its pressed and released signals; a null button is ignored and
 * nothing is connected.
 */
#include "widgets/buttons/connectpressselect.h"

#include "widgets/buttons/basebutton.h"

void connectPressSelect(QObject* context, BaseButton* button) {
    if (button == nullptr) {
        return;
    }
    QObject::connect(button, &QPushButton::pressed, context, [button] { button->setSelected(true); });
    QObject::connect(button, &QPushButton::released, context, [button] { button->setSelected(false); });
}

/*
 * Refills a combo box with names that a directly connected slot writes into the signal's argument.
 */
#include "shell/logincombobox.h"

#include "app/main/controller.h"

LoginComboBox::LoginComboBox(QWidget* parent) : QComboBox(parent) {
    Controller::getInstance()->setLoginComboBox(this);
    reload();
}

void LoginComboBox::reload() {
    QStringList names;
    emit getUserName(names);
    clear();
    addItems(names);
}

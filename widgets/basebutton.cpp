/*
 * Logs the caption a button bears at the moment of the click; an empty caption or an application
 * other than MyApplication logs nothing.
 */
#include "widgets/basebutton.h"

#include "app/main/controller.h"
#include "app/main/myapplication.h"

BaseButton::BaseButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    connect(this, &QPushButton::clicked, this, [this] {
        auto* app = qobject_cast<MyApplication*>(QCoreApplication::instance());
        if (app != nullptr && app->isOperationLogOn() && !this->text().isEmpty()) {
            Controller::getInstance()->addOperationLog(this->text());
        }
    });
}

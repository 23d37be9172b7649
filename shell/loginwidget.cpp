#include "shell/loginwidget.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "app/main/myapplication.h"
#include "shell/mainwindow.h"
#include "widgets/inputs/logincombobox.h"

LoginWidget::LoginWidget(QWidget* parent)
    : QWidget(parent), users_(nullptr), password_(new QLineEdit(this)), message_(new QLabel(this)) {
    setObjectName("LoginWidget");
    setWindowTitle(QStringLiteral("Tolvane"));
    Controller::getInstance()->setLoginWidget(this);
    users_ = new LoginComboBox(QObject::tr("operator"), this);
    password_->setEchoMode(QLineEdit::Password);
    auto* button = new QPushButton(tr("Login"), this);
    auto* form = new QFormLayout;
    form->addRow(tr("User"), users_);
    form->addRow(tr("Password"), password_);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(form);
    layout->addWidget(button);
    layout->addWidget(message_);
    layout->addStretch();
    connect(button, &QPushButton::clicked, this, &LoginWidget::login);
    connect(password_, &QLineEdit::returnPressed, this, &LoginWidget::login);
}

int LoginWidget::login() {
    const int ret = emit userLogin(users_->getCurrentText(), password_->text().toStdString());
    password_->clear();
    if (ret != 50001) {
        message_->setText(tr("Login failed"));
        return ret;
    }
    if (KeyboardModel::hasInstance()) {
        KeyboardModel::getInstance()->hideKeyboard();
    }
    // The new main window registers itself, which schedules this page for deletion.
    auto* window = new MainWindow(qobject_cast<MyApplication*>(QCoreApplication::instance()));
    window->show();
    return ret;
}

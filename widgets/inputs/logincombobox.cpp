/*
 * The user picker of the login: it asks for the user names while it is built, lists them
 * translated beside a user picture, and reports a choice by its index. The index stands for a
 * place in the received name list, so items and names must keep the same order.
 */
#include "widgets/inputs/logincombobox.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

#include "app/main/controller.h"
#include "widgets/inputs/dynamiccombobox.h"

LoginComboBox::LoginComboBox(const QString& defaultName, QWidget* parent)
    : HBoxLayoutWidget(parent),
      comboBox_(new DynamicComboBox(QStringList(), this, false)),
      defaultName_(defaultName) {
    Controller* controller = Controller::getInstance();
    // Registered before the names are requested below.
    controller->setLoginComboBox(this);
    QStringList names;
    // The signal works as a question: names goes out by reference and is read right after, so a
    // slot has to fill it during the emission. With no answer the list stays empty.
    emit getUserName(names);

    setObjectName(QStringLiteral("LoginEditComboBox"));
    comboBox_->setObjectName(QStringLiteral("LoginComboBox"));
    comboBox_->setFixedWidth(400);
    setFixedHeight(36);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(0);

    // Only the shown text is translated. The current user is then looked up in names, not among
    // the items; an unknown name gives -1 and leaves nothing selected.
    for (const QString& name : names) {
        comboBox_->addItem(QCoreApplication::translate("QObject", name.toUtf8().constData()));
    }
    // The stored names are untranslated; so is the logged-in user's.
    comboBox_->setCurrentIndex(names.indexOf(controller->curUserName().value()));

    auto* icon = new QToolButton(this);
    icon->setObjectName(QStringLiteral("TransparentOffsideFrame"));
    icon->setIcon(QIcon(QStringLiteral(":/image/svg/login/user.svg")));
    icon->setStyleSheet(QStringLiteral("border: none; background-color: transparent;"));
    icon->setFixedWidth(60);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFixedHeight(icon->height());
    line->setLineWidth(2);
    line->setStyleSheet(QStringLiteral("color: #eeeeee;"));

    layout_->insertWidget(0, icon);
    layout_->insertWidget(1, line);
    layout_->addWidget(comboBox_);
    // Wide enough for the picture, the line and the 400-px list together: the list never reaches
    // past the frame of the field.
    setMinimumWidth(layout_->minimumSize().width());
    // activated comes only from a choice by the user, also when the same item is picked again; the
    // setCurrentIndex() above does not send a login index.
    connect(
        comboBox_, QOverload<int>::of(&QComboBox::activated), comboBox_,
        [this](int index) { emit sendLoginIndex(static_cast<uint16_t>(index)); }, Qt::DirectConnection);
}

QString LoginComboBox::getCurrentText() const {
    return comboBox_->currentText();
}

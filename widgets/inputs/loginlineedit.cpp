/*
 * Turns BaseLineEdit's clear button into an eye that switches the echo mode. Construction begins
 * with password echo and the hide icon, matching shown_ being false; reset then changes echo, icon
 * and shown_ together, and the three have to stay in step.
 */
#include "widgets/inputs/loginlineedit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

#include "widgets/inputs/mylineedit.h"

LoginLineEdit::LoginLineEdit(const QString& text, QWidget* parent) : BaseLineEdit(parent), text_(text) {
    initWidget("LoginEditComboBox");
    clearButton_->setObjectName("DynamicLineEditButton");
    clearButton_->setIcon(QIcon(":/image/svg/login/password_hide.svg"));
    setPasswordEcho();
    clearButton_->hide();
    lineEdit_->setObjectName("DynamicLineEditEdit");

    auto* icon = new QToolButton(this);
    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::VLine);
    // The height is read once, so the separator does not follow a later change of the icon's
    // height.
    separator->setFixedHeight(icon->height());
    separator->setLineWidth(2);
    separator->setStyleSheet("color: #eeeeee;");
    icon->setObjectName("TransparentOffsideFrame");
    icon->setIcon(QIcon(":/image/svg/login/password.svg"));
    icon->setStyleSheet("border: none; background-color: transparent;");
    icon->setFixedWidth(60);
    layout_->insertWidget(0, icon);
    layout_->insertWidget(1, separator);
}

void LoginLineEdit::reset() {
    // shown_ still holds the state before the press: false means hidden text that now becomes
    // readable. The flip comes last.
    if (shown_) {
        setPasswordEcho();
        clearButton_->setIcon(QIcon(":/image/svg/login/password_hide.svg"));
    } else {
        setNormalEcho();
        clearButton_->setIcon(QIcon(":/image/svg/login/password_show.svg"));
    }
    shown_ = !shown_;
}

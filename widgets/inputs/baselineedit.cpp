#include "widgets/inputs/baselineedit.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

#include "widgets/embeddedicon.h"
#include "widgets/inputs/mylineedit.h"

BaseLineEdit::BaseLineEdit(QWidget* parent)
    : HBoxLayoutWidget(parent), lineEdit_(new MyLineEdit(this)), clearButton_(new QToolButton(this)) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The button's place at the right end is counted from its size: the size the style sheet gives
    // it, held also before (or without) the sheet, where it would cover the middle of the field.
    clearButton_->setFixedSize(24, 24);
    clearConnection_ = connect(clearButton_, &QToolButton::clicked, this, [this] { reset(); });
    updateConnection_ = connect(lineEdit_, &QLineEdit::textChanged, this, &BaseLineEdit::updateClearButton);
    connect(lineEdit_, &QLineEdit::textChanged, this, &BaseLineEdit::textChanged);
    editConnection_ = connect(lineEdit_, &QLineEdit::editingFinished, this, [this] { editingDynamic(); });
}

BaseLineEdit::~BaseLineEdit() {
    // No virtual of a half-destroyed subclass may run from here on.
    disconnect(clearConnection_);
    disconnect(updateConnection_);
    disconnect(editConnection_);
}

void BaseLineEdit::initWidget(const QString& objectName) {
    setObjectName(objectName);
    setFixedHeight(36);
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(0);
    layout_->addWidget(lineEdit_, 0);
    setLayout(layout_);
}

void BaseLineEdit::initDynamicStyle() {
    initWidget("DynamicLineEdit");
    clearButton_->setObjectName("DynamicLineEditButton");
    clearButton_->setIcon(embeddedIcon(QStringLiteral(":/image/svg/reject_686868.svg")));
    clearButton_->hide();
    lineEdit_->setObjectName("DynamicLineEditEdit");
}

void BaseLineEdit::updateClearButton(const QString&) {
    clearButton_->setVisible(editEnabled_ && textFitsLineEdit(lineEdit_, -clearButton_->width()));
}

void BaseLineEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    clearButton_->move(width() - clearButton_->width() - 2, (height() - clearButton_->height()) / 2);
    updateClearButton(lineEdit_->text());
}

void BaseLineEdit::setText(const QString& text) {
    lineEdit_->setText(text);
}

QString BaseLineEdit::getText() const {
    return lineEdit_->text();
}

void BaseLineEdit::setMaxLength(int length) {
    lineEdit_->setMaxLength(length);
}

void BaseLineEdit::setPlaceholderText(const QString& text) {
    lineEdit_->setPlaceholderText(text);
}

void BaseLineEdit::setPasswordEcho() {
    lineEdit_->setEchoMode(QLineEdit::Password);
    // Still a password while the eye shows it: the on-screen keyboard types Latin letters into it
    // and no log line shows it.
    lineEdit_->setProperty("passwordField", true);
}

void BaseLineEdit::setNormalEcho() {
    lineEdit_->setEchoMode(QLineEdit::Normal);
}

void BaseLineEdit::setEditEnabled(bool enabled) {
    editEnabled_ = enabled;
    updateClearButton(lineEdit_->text());
    setEnabled(enabled);
}

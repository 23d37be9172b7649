#include "pages/editor/codevariablebutton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CodeVariableButton::CodeVariableButton(const QString& name, const QString& type, const QString& variableName,
                                       const QString& valueText, QWidget* parent)
    : UnderlineButton(name, QString(), QString(), QString(), parent),
      compileButton_(createBaseButton(":/image/svg/code/compile.svg",
                                      QCoreApplication::translate("QObject", "Compile"), "rebooting", this)),
      copyButton_(createBaseButton(":/image/svg/code/compile.svg",
                                   QCoreApplication::translate("QObject", "Copy"), "rebooting", this)),
      removeButton_(createBaseButton(":/image/svg/code/delete.svg",
                                     QCoreApplication::translate("QObject", "Remove"), "rebooting", this)),
      typeLabel_(new QLabel(type, this)),
      nameLabel_(new QLabel(variableName, this)),
      valueLabel_(new QLabel(valueText, this)) {
    valueLabel_->setObjectName("GrayF16");
    auto* layout = new QVBoxLayout(this);
    auto* first = new QHBoxLayout;
    first->setSpacing(10);
    first->addWidget(typeLabel_);
    first->addWidget(nameLabel_);
    first->addStretch();
    layout->addLayout(first);
    layout->addWidget(valueLabel_);
    auto* second = new QHBoxLayout;
    second->setSpacing(20);
    second->addStretch();
    int index = 0;
    for (BaseButton* button : {compileButton_, copyButton_, removeButton_}) {
        second->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { emit buttonSubGroup(index); });
        connect(button, &QPushButton::pressed, this, &QPushButton::pressed);
        connect(button, &QPushButton::released, this, &QPushButton::released);
        ++index;
    }
    layout->addLayout(second);
}

QString CodeVariableButton::getText() {
    return nameLabel_->text();
}

int CodeVariableButton::setButtonText(const QString& text) {
    nameLabel_->setText(text);
    return 0;
}

void CodeVariableButton::setTextList(const QStringList& texts) {
    QLabel* labels[] = {typeLabel_, nameLabel_, valueLabel_};
    for (int i = 0; i < 3 && i < texts.size(); ++i) {
        labels[i]->setText(texts.at(i));
    }
}

QStringList CodeVariableButton::getTextList() {
    return {typeLabel_->text(), nameLabel_->text(), valueLabel_->text()};
}

QString CodeVariableButton::varTypeText() const {
    return typeLabel_->text();
}

void CodeVariableButton::setSubButtonsEnabled(bool enabled) {
    for (BaseButton* button : {compileButton_, copyButton_, removeButton_}) {
        button->setEnabled(enabled);
    }
}

/*
 * Makes a whole list row act as one button by wrapping an inner button and passing its signals on
 * as the row's own. The two extra buttons are created together on request, so a null check on one
 * of them covers both.
 */
#include "pages/editor/orderediterbutton.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include "widgets/labels/backdroplabel.h"

OrderEditerButton::OrderEditerButton(const QString& name, const QString& icon, const QString& text,
                                     QWidget* parent)
    : UnderlineButton(name, QString(), QString(), QString(), parent),
      layout_(new QHBoxLayout(this)),
      innerButton_(createBaseButton(icon, text, "DynamicSwitchButton", this)) {
    layout_->addWidget(innerButton_);
    layout_->addStretch();
    layout_->addWidget(new BackdropLabel(":/image/svg/code/enter_into.svg", 20, 20, this), 0,
                       Qt::AlignCenter);
    // The inner button takes the mouse events over its area, so without these three links a tap on
    // the caption would not reach the row's listeners.
    connect(innerButton_, &QPushButton::clicked, this, &QPushButton::clicked);
    connect(innerButton_, &QPushButton::pressed, this, &QPushButton::pressed);
    connect(innerButton_, &QPushButton::released, this, &QPushButton::released);
}

QString OrderEditerButton::getText() {
    return innerButton_->getText();
}

int OrderEditerButton::setButtonText(const QString& text) {
    return innerButton_->setButtonText(text);
}

void OrderEditerButton::addSubButtons() {
    if (compileButton_ != nullptr) {
        return;
    }
    compileButton_ = createBaseButton(
        ":/image/svg/code/compile.svg",
        QCoreApplication::translate("QObject", "Compile", "row button that opens the edit dialog"),
        "rebooting", this);
    removeButton_ = createBaseButton(":/image/svg/code/delete.svg",
                                     QCoreApplication::translate("QObject", "Remove"), "rebooting", this);
    // Index 0 is the inner button, 1 the stretch and 2 the arrow. Inserting at 2 and then 3 pushes
    // the arrow to 4, so it stays last.
    layout_->insertWidget(2, compileButton_);
    layout_->insertWidget(3, removeButton_);
    connect(compileButton_, &QPushButton::clicked, this, [this] { emit buttonSubGroup(0); });
    connect(removeButton_, &QPushButton::clicked, this, [this] { emit buttonSubGroup(1); });
}

// Has no effect before addSubButtons(), and the requested state is not kept for buttons made
// later.
void OrderEditerButton::setSubButtonsEnabled(bool enabled) {
    if (compileButton_ != nullptr) {
        compileButton_->setEnabled(enabled);
        removeButton_->setEnabled(enabled);
    }
}

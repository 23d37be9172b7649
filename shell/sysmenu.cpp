#include "shell/sysmenu.h"

#include <QGridLayout>
#include <QPushButton>

#include "app/main/controller.h"

SysMenu::SysMenu(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    setObjectName("MenuArea");
    grid_->setContentsMargins(24, 24, 24, 24);
    grid_->setSpacing(16);
    Controller::getInstance()->setSysMenu(this);
}

void SysMenu::reload() {
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    entries_.clear();
    emit getMenuListModel(entries_);
    for (int i = 0; i < entries_.size(); ++i) {
        auto* button = new QPushButton(entries_.at(i), this);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this,
                [this, i] { emit menucMainMenuButtonlicked(i, QString()); });
        grid_->addWidget(button, i / 4, i % 4);
    }
}

#include "shell/sysmenu.h"

#include <QGridLayout>
#include <QIcon>
#include <QPushButton>

#include "app/main/controller.h"

SysMenu::SysMenu(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    setObjectName("MenuArea");
    grid_->setContentsMargins(24, 24, 24, 24);
    grid_->setSpacing(16);
    Controller::getInstance()->setSysMenu(this);
    Controller::getInstance()->setMenuWidget(this);
}

void SysMenu::reload() {
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    entries_.clear();
    emit getMenuListModel(entries_);
    QStringList icons;
    emit getMenuIcons(icons);
    for (int i = 0; i < entries_.size(); ++i) {
        auto* button = new QPushButton(QIcon(icons.value(i)), entries_.at(i), this);
        button->setIconSize(QSize(40, 40));
        button->setFocusPolicy(Qt::NoFocus);
        const QString icon = icons.value(i);
        connect(button, &QPushButton::clicked, this,
                [this, i, icon] { emit menucMainMenuButtonlicked(i, icon); });
        grid_->addWidget(button, i / 4, i % 4);
    }
}

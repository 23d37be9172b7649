#include "widgets/middlewidgetbase.h"

#include "app/main/controller.h"

MiddleWidgetBase::MiddleWidgetBase(const QString& menuName, QWidget* parent)
    : QWidget(parent), menuName_(menuName) {
    Controller::getInstance()->setMiddleWidget(this);
}

QString& MiddleWidgetBase::menuCacheKey() {
    static QString key = QStringLiteral("robot");
    return key;
}

MenuList& MiddleWidgetBase::menuCache() {
    static MenuList cache;
    return cache;
}

void MiddleWidgetBase::clearMenuCache() {
    menuCache().clear();
}

void MiddleWidgetBase::loadMenu() {
    if (menuCache().empty() || menuCacheKey() != menuName_) {
        MenuList menu;
        emit getMenuModel(menuName_, menu);
        menuCacheKey() = menuName_;
        menuCache() = std::move(menu);
    }
}

/*
 * Draws a button by its icon alone and keeps the actions in a pop-up menu that is its child. A
 * click runs the menu, a chosen action's triggered signal is passed on as chooseAction, and the
 * constructor's own connection then drops the focus. Showing or hiding an action works only while
 * the menu still lists it.
 */
#include "widgets/buttons/menubutton.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "app/core/log.h"

MenuButton::MenuButton(QWidget* parent) : QPushButton(parent), menu_(new QMenu(this)) {
    setObjectName("MenuActionButton");
    // The button has no text: without its picture it would draw nothing at all.
    setIcon(QIcon(QStringLiteral(":/image/svg/MenuActionButton.svg")));
    setIconSize(QSize(35, 35));
    menu_->setObjectName("MenuActionMenu");
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QPushButton::clicked, this, &MenuButton::showMenu);
    // A chosen action leaves no focus frame on the button.
    connect(this, &MenuButton::chooseAction, this, [this] { clearFocus(); });
}

QAction* MenuButton::addMenuAction(const QString& text, const QString& iconPath) {
    auto* action = new QAction(text, menu_);
    menu_->addAction(action);
    if (!iconPath.isEmpty()) {
        QSvgRenderer renderer(iconPath);
        QPixmap picture(renderer.defaultSize());
        // A new pixmap holds undefined pixels, so it is cleared before the SVG is drawn.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter);
        painter.end();
        action->setIcon(QIcon(picture));
    }
    connect(action, &QAction::triggered, this, [this, action] { emit chooseAction(action); });
    return action;
}

void MenuButton::clearMenuActions() {
    // actions() returns the list by value, so the removals do not disturb the loop.
    for (QAction* action : menu_->actions()) {
        menu_->removeAction(action);
        // Deleted later from the event loop, so an action can be cleared while its own signal is
        // being handled; pointers from addMenuAction must not be used afterwards.
        action->deleteLater();
    }
}

bool MenuButton::showAction(QAction* action) {
    if (!hasAction(action)) {
        LOG_ERROR("[MenuButton::showAction] Action Not Exist");
        return false;
    }
    action->setVisible(true);
    return true;
}

bool MenuButton::hideAction(QAction* action) {
    if (!hasAction(action)) {
        LOG_ERROR("[MenuButton::hideAction] Action Not Exist");
        return false;
    }
    action->setVisible(false);
    return true;
}

bool MenuButton::hasAction(QAction* action) const {
    return action != nullptr && menu_->actions().contains(action);
}

void MenuButton::showMenu() {
    menu_->exec(QCursor::pos());
}

/*
 * Fills the home menu page with clickable tiles and reports which one was clicked. A rebuild
 * starts with menuupdate: the page empties the grid, then asks for names and icons through two
 * signals whose receivers fill the lists passed by reference, and adds one tile per name. A click
 * is turned back into the tile's place in the managed list and sent on with its icon path. Names,
 * icons and managed buttons share one order, so a tile's index is its menu index.
 */
#include "shell/sysmenu.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/log.h"
#include "app/main/controller.h"
#include "widgets/labels/backdroplabel.h"

SysMenu::SysMenu(QWidget* parent) : ScrollAreaWidget(parent, true, "ScrollArea"), grid_(new QGridLayout) {
    setContentLayout(grid_, kCellWidth, 0, 0, kSpacing);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(kSpacing);
    Controller::getInstance()->setSysMenu(this);
}

void SysMenu::addMenuButton(const QString& name, const QString& icon) {
    auto* cell = new QWidget(contentFrame());
    auto* layout = new QVBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* button = new MainMenuButton(40, icon, cell);
    button->setObjectName("SysMenuButton");
    button->setIconSize(QSize(48, 48));
    button->setFixedSize(kCellWidth, kCellWidth);
    auto* caption = new QLabel(name, cell);
    layout->addWidget(button, 20, Qt::AlignCenter);
    layout->addWidget(caption, 20, Qt::AlignCenter);
    // Counted before the button joins widgets_, so n is the new tile's own index: with 3 columns,
    // n = 4 lands in row 1, column 1. The lower bound of 1 keeps the division valid when no column
    // fits.
    const int n = managedCount();
    const int columnCount = std::max(1, columns());
    grid_->addWidget(cell, n / columnCount, n % columnCount);
    widgets_.push_back(button);
    // The button is captured, not its index: the index is looked up at the moment of the click.
    connect(button, &QPushButton::clicked, this, [this, button] { tileClicked(button); });
}

void SysMenu::tileClicked(MainMenuButton* button) {
    const int index = managedIndex(button);
    if (index < 0) {
        LOG_WARN("[SysMenu::addWidget] Target found at inexistence");
        return;
    }
    LOG_DEBUG("[SysMenu::addWidget] Target found at index = {} ", index);
    emit menucMainMenuButtonlicked(index, button->iconPath());
}

void SysMenu::clearMenuButtons() {
    while (QLayoutItem* item = grid_->takeAt(0)) {
        // Deleting the cell takes its button and caption along, at once and not from the event
        // loop. takeAt hands over the layout item too, so it is deleted separately.
        delete item->widget();
        delete item;
    }
    // Both still point at the buttons just deleted and must be reset before anything looks a tile
    // up.
    widgets_.clear();
    current_ = nullptr;
    layoutupdate();
}

MenuWidget::MenuWidget(QWidget* parent) : QFrame(parent), layout_(new QVBoxLayout(this)) {
    setObjectName("MenuWidget");
    layout_->setContentsMargins(80, 20, 80, 20);
    layout_->setSpacing(20);
    layout_->addWidget(new BackdropLabel(":/png/main_label.png", 200, 40, this), 0, Qt::AlignLeft);
    layout_->addSpacing(20);
    sysMenu_ = new SysMenu(this);
    layout_->addWidget(sysMenu_, 1);
    layout_->addWidget(new QLabel(QObject::tr("Virtual Contorller / Controller1"), this), 0, Qt::AlignCenter);
    connect(this, &MenuWidget::menuupdate, this, &MenuWidget::rebuildTiles);
    Controller::getInstance()->setMenuWidget(this);
    // Emitted last, when the slot is connected and both widgets are registered with the
    // Controller. Whoever connects to the list signals after this constructor misses this first
    // fill and needs another menuupdate.
    emit menuupdate(QStringLiteral("robot"));
}

// The lists are read right after the emits, so their receivers must be connected directly. With no
// receiver for the names the grid stays empty.
void MenuWidget::rebuildTiles() {
    sysMenu_->clearMenuButtons();
    QStringList names;
    QStringList icons;
    emit sysMenu_->getMenuListModel(names);
    emit getMenuIcons(icons);
    if (icons.size() < names.size()) {
        // A menu file short of icons: the tiles past its last icon go without a picture.
        LOG_WARN("[MenuWidget::menuupdate] {} menu entries but {} icons", names.size(), icons.size());
    }
    for (int i = 0; i < names.size(); ++i) {
        // value() gives an empty string past the end, where at() would be out of range: with 8
        // names and 6 icons, tiles 6 and 7 get an empty path.
        sysMenu_->addMenuButton(names.at(i), icons.value(i));
    }
}

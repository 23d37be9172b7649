#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

#include "program/project/widgetmgr.h"
#include "widgets/buttons/mainmenubutton.h"
#include "widgets/scrollareawidget.h"

class QGridLayout;
class QVBoxLayout;

// The home menu's tile grid: one 120 x 120 tile per first-level menu entry, in menu order, in
// as many columns as the width allows.
class SysMenu : public ScrollAreaWidget, public WidgetMgr<MainMenuButton> {
    Q_OBJECT
public:
    static constexpr int kCellWidth = 120;
    static constexpr int kSpacing = 20;

    explicit SysMenu(QWidget* parent = nullptr);

    void addMenuButton(const QString& name, const QString& icon);
    void clearMenuButtons();
    QGridLayout* grid() const { return grid_; }

signals:
    int menucMainMenuButtonlicked(int index, QString icon);
    int getMenuListModel(QStringList& list);

private:
    void tileClicked(MainMenuButton* button);

    QGridLayout* grid_;
};

// The home menu page: banner picture, the tile grid and the controller line.
class MenuWidget : public QFrame {
    Q_OBJECT
public:
    explicit MenuWidget(QWidget* parent = nullptr);

    SysMenu* sysMenu() const { return sysMenu_; }

signals:
    void menuupdate(QString menuName);
    int getMenuIcons(QStringList& list);

private:
    void rebuildTiles();

    QVBoxLayout* layout_;
    SysMenu* sysMenu_;
};

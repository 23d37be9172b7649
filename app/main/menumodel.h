#pragma once

#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include "widgets/middlewidgetbase.h"

// The menu file named by "menu_path": first-level order, icons and second-level page names.
class MenuModel : public QObject {
    Q_OBJECT
public:
    explicit MenuModel(QObject* parent = nullptr);

public slots:
    void updateMenu();
    int getMenuListModel(QStringList& list);
    int getMenuIcons(QStringList& list);
    int getMenuModel(QString menuName, MenuList& cur_menu);

private:
    QJsonObject root_;
};

#pragma once

#include <QStringList>
#include <QWidget>

class QGridLayout;

// The main-menu button grid: one button per first-level menu entry, in the menu file's order,
// each with the entry's icon.
class SysMenu : public QWidget {
    Q_OBJECT
public:
    explicit SysMenu(QWidget* parent = nullptr);

    // Asks for the menu order again and rebuilds the buttons.
    void reload();
    QStringList entries() const { return entries_; }

signals:
    int getMenuListModel(QStringList& list);
    int getMenuIcons(QStringList& list);
    int menucMainMenuButtonlicked(int index, QString icon);

private:
    QGridLayout* grid_;
    QStringList entries_;
};

#pragma once

#include <QPushButton>
#include <QString>

class QAction;
class QMenu;

// A small picture button that opens a pop-up menu of actions at the pointer; the chosen action
// comes out of chooseAction.
class MenuButton : public QPushButton {
    Q_OBJECT
public:
    explicit MenuButton(QWidget* parent = nullptr);
    ~MenuButton() override = default;

    // An icon path names an SVG picture, drawn at its own size on a transparent ground.
    QAction* addMenuAction(const QString& text, const QString& iconPath);
    void clearMenuActions();
    // False, with an error line, for an action that is not in this menu.
    bool showAction(QAction* action);
    bool hideAction(QAction* action);
    QMenu* menu() const { return menu_; }

signals:
    void chooseAction(QAction* action);

public slots:
    // Opens the menu at the pointer and returns when it has closed.
    void showMenu();

private:
    bool hasAction(QAction* action) const;

    QMenu* menu_;
};

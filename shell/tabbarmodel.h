#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QButtonGroup>
#include <QWidget>

// Keeper of the first-level pages and of the tab bar that switches between the open ones.
class TabBarModel : public QObject {
    Q_OBJECT
public:
    explicit TabBarModel(QObject* parent = nullptr);

    // Remembers the main window's first-level button group (once) and follows its clicks.
    void setButtonGroup(QButtonGroup* group);
    QButtonGroup* buttonGroup() const { return group_; }
    // Creates the page of each first-level menu 0 to 7 through the page factories.
    void createPages();
    // Deletes the tab-bar buttons, optionally forgets the group, and empties the page list.
    void clearButtons(bool forgetGroup);
    QList<QWidget*> pages() const;

public slots:
    // Opens the first-level page of a main-menu button.
    int tabbarWidget(int index, QString icon);

signals:
    void pageOpened(int index);

private:
    QPointer<QButtonGroup> group_;
    QList<QPointer<QWidget>> pages_;
};

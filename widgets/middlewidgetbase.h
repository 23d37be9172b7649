#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

using MenuList = std::vector<std::pair<QString, QStringList>>;

// Base of the first-level pages: asks the menu model for its second-level names. All first-level
// pages share one menu cache.
class MiddleWidgetBase : public QWidget {
    Q_OBJECT
public:
    explicit MiddleWidgetBase(const QString& menuName, QWidget* parent = nullptr);

    // The shared cache: a first-level key and its (second-level key, names) pairs.
    static QString& menuCacheKey();
    static MenuList& menuCache();
    static void clearMenuCache();

    // Fills the shared cache from the menu model.
    void loadMenu();

signals:
    int getMenuModel(QString menuName, MenuList& cur_menu);

private:
    QString menuName_;
};

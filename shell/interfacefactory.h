#pragma once

#include <QObject>
#include <map>

#include "app/core/singleton.h"

class QWidget;

// The page factory of one first-level menu entry: builds the first-level page (secondMenu -1)
// or one of its second-level pages, owned by the parent; null for a page it does not list.
class AbstractFactory : public QObject {
    Q_OBJECT
public:
    ~AbstractFactory() override = default;
    virtual QWidget* create(int firstMenu, int secondMenu, QWidget* parent) = 0;
};

// The map from a first-level menu index to its page factory. Factories are registered by
// whoever provides the pages and are not owned here.
class InterfaceFactory : public Singleton<InterfaceFactory> {
public:
    // A null factory removes the entry.
    void registerFactory(int firstMenu, AbstractFactory* factory);
    // Null, with a warning, for an index without a factory.
    AbstractFactory* getFactory(int firstMenu) const;
    // The new page, or null; a first-level page has built its second-level pages on return.
    QWidget* createInterface(int firstMenu, int secondMenu, QWidget* parent) const;

private:
    std::map<int, AbstractFactory*> factories_;
};

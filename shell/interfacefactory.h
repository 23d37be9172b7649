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

// One factory per first-level entry, in menu order 0 to 7. Each has one process-wide instance.
class CodeFactory : public AbstractFactory {
    Q_OBJECT
public:
    QWidget* create(int firstMenu, int secondMenu, QWidget* parent) override;
};
class ProgramDataFactory : public AbstractFactory {
    Q_OBJECT
public:
    QWidget* create(int firstMenu, int secondMenu, QWidget* parent) override;
};
class SettingFactory : public AbstractFactory {
    Q_OBJECT
public:
    QWidget* create(int firstMenu, int secondMenu, QWidget* parent) override;
};
class IOFactory : public AbstractFactory {
    Q_OBJECT
public:
    QWidget* create(int firstMenu, int secondMenu, QWidget* parent) override;
};
class DemarcateFactory : public AbstractFactory {
    Q_OBJECT
public:
    QWidget* create(int firstMenu, int secondMenu, QWidget* parent) override;
};
class UserManagementFactory : public AbstractFactory {
    Q_OBJECT
public:
    QWidget* create(int firstMenu, int secondMenu, QWidget* parent) override;
};
class ProductionFactory : public AbstractFactory {
    Q_OBJECT
public:
    QWidget* create(int firstMenu, int secondMenu, QWidget* parent) override;
};
class MonitorFactory : public AbstractFactory {
    Q_OBJECT
public:
    QWidget* create(int firstMenu, int secondMenu, QWidget* parent) override;
};

// The map from a first-level menu index to its page factory. While the start-up runs (its splash
// screen is up) every call reports the entry's start-up progress there.
class InterfaceFactory : public Singleton<InterfaceFactory> {
public:
    // Puts a factory of the caller's in place of an entry's own (the caller keeps it); a null
    // factory gives the entry its own factory back.
    void registerFactory(int firstMenu, AbstractFactory* factory);
    // Null, with a warning, for an index without a factory. Index 0 starts the page build: it
    // clears MyApplication::loadMainWidget, which the main window's show sets again.
    AbstractFactory* getFactory(int firstMenu) const;
    // The new page, or null; a first-level page has built its second-level pages on return.
    QWidget* createInterface(int firstMenu, int secondMenu, QWidget* parent) const;

    static constexpr int kFirstMenuCount = 8;

private:
    std::map<int, AbstractFactory*> overrides_;
};

#include "shell/interfacefactory.h"

#include "app/core/log.h"
#include "widgets/middlewidgetbase.h"

void InterfaceFactory::registerFactory(int firstMenu, AbstractFactory* factory) {
    if (factory == nullptr) {
        factories_.erase(firstMenu);
    } else {
        factories_[firstMenu] = factory;
    }
}

AbstractFactory* InterfaceFactory::getFactory(int firstMenu) const {
    const auto it = factories_.find(firstMenu);
    if (it == factories_.end()) {
        LOG_WARN("[InterfaceFactory::getFactory] Case chemical plant error; firstMenu = {}", firstMenu);
        return nullptr;
    }
    return it->second;
}

QWidget* InterfaceFactory::createInterface(int firstMenu, int secondMenu, QWidget* parent) const {
    AbstractFactory* factory = getFactory(firstMenu);
    if (factory == nullptr) {
        return nullptr;
    }
    QWidget* page = factory->create(firstMenu, secondMenu, parent);
    if (auto* first = qobject_cast<MiddleWidgetBase*>(page)) {
        first->loadSecondWidgets();
    }
    return page;
}

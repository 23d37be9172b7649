#include "shell/tabbarmodel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QWidget>

#include "app/core/log.h"
#include "robotlink/resultcode.h"

TabBarModel::TabBarModel(QObject* parent) : QObject(parent) {}

void TabBarModel::setButtonGroup(QButtonGroup* group) {
    if (group_ != nullptr || group == nullptr) {
        return;
    }
    group_ = group;
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { tabbarWidget(id, QString()); });
}

void TabBarModel::createPages() {
    // The first-level pages come from the page factories of the menu entries; each page made is
    // kept once. No factory is registered in this build, so there is nothing to create yet.
}

void TabBarModel::clearButtons(bool forgetGroup) {
    if (QButtonGroup* group = group_.data()) {
        const QList<QAbstractButton*> buttons = group->buttons();
        for (QAbstractButton* button : buttons) {
            group->removeButton(button);
            button->deleteLater();
        }
    }
    if (forgetGroup) {
        if (group_ != nullptr) {
            disconnect(group_, nullptr, this, nullptr);
        }
        group_ = nullptr;
    }
    pages_.clear();
}

QList<QWidget*> TabBarModel::pages() const {
    QList<QWidget*> list;
    for (const QPointer<QWidget>& page : pages_) {
        if (page != nullptr) {
            list.append(page.data());
        }
    }
    return list;
}

int TabBarModel::tabbarWidget(int index, QString) {
    if (index < 0 || index >= pages_.size() || pages_.at(index) == nullptr) {
        LOG_ERROR(
            "[TabBarModel::tabbarWidget] Abstract Factory new New interface is nullptr; interfaceID = {}",
            index);
        return ResultCode::Failed;
    }
    emit pageOpened(index);
    return ResultCode::Success;
}

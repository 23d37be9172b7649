/*
 * Keeps the tab bar and the first-level pages in step. A request by menu index selects the open
 * tab or adds one; the button group then reports the selected position, which is looked up in
 * openTabs_ to show the page in the main window. Entry i of openTabs_ belongs to button i of the
 * group, so additions and removals must be made to both. Pages are built once by createPages and
 * outlast their tabs: closing a tab drops only its entry and button.
 */
#include "shell/tabbarmodel.h"

#include "app/core/log.h"
#include "app/main/controller.h"
#include "robotlink/resultcode.h"
#include "shell/interfacefactory.h"
#include "shell/mainwindow.h"
#include "widgets/buttongroup.h"

TabBarModel::TabBarModel(QWidget* parent) : QWidget(parent) {
    hide();
}

TabBarModel::~TabBarModel() {
    // Also cuts the connections to the group. If the group was destroyed first, the QPointer is
    // already null and only the model's own list is emptied.
    clearButtons(true);
}

// A second group is ignored until clearButtons(true) has let go of the first, so the signals of
// two groups never mix here.
void TabBarModel::setButtonGroup(ButtonGroup_H* group) {
    if (buttonGroup_ != nullptr || group == nullptr) {
        return;
    }
    buttonGroup_ = group;
    connect(group, &ButtonGroup::buttonGroup, this, &TabBarModel::tabClicked);
    connect(group, &ButtonGroup::buttonSubGroup, this,
            [this](int position, int) { tabCloseRequested(position); });
}

void TabBarModel::clearButtons(bool forgetGroup) {
    if (ButtonGroup_H* group = buttonGroup_.data()) {
        // Buttons go from the event loop: one of them may be the sender of this call.
        while (group->managedCount() > 0) {
            group->removeButtonAt(0);
        }
        // No button has position -1; should the group report it, tabClicked drops it as negative.
        group->clickButton(-1);
        if (forgetGroup) {
            disconnect(group, nullptr, this, nullptr);
        }
    }
    if (forgetGroup) {
        buttonGroup_ = nullptr;
    }
    openTabs_.clear();
}

void TabBarModel::createPages(QWidget* parent) {
    // Only the pointers are dropped; the pages themselves belong to their parent widget. openTabs_
    // is not touched here: clearButtons empties it.
    widgets_.clear();
    current_ = nullptr;
    QWidget* owner = parent != nullptr ? parent : this;
    for (int index = 0; index < InterfaceFactory::kFirstMenuCount; ++index) {
        auto* page = qobject_cast<MiddleWidgetBase*>(
            InterfaceFactory::getInstance()->createInterface(index, -1, owner));
        if (page == nullptr || !isManaged(page)) {
            // A null page is stored as well, to hold its slot: if index 3 yields nothing, the page
            // of index 4 still sits at 4. A page already in the list is not added twice.
            widgets_.push_back(page);
        }
    }
}

std::vector<MiddleWidgetBase*> TabBarModel::pages() const {
    std::vector<MiddleWidgetBase*> list;
    for (MiddleWidgetBase* page : widgets_) {
        if (page != nullptr) {
            list.push_back(page);
        }
    }
    return list;
}

int TabBarModel::tabbarWidget(int index, QString) {
    for (std::size_t i = 0; i < openTabs_.size(); ++i) {
        if (openTabs_[i].menuIndex == index) {
            if (buttonGroup_ != nullptr) {
                // Position and menu index differ: with tabs open for menus 5 and 2, a request for
                // menu 2 clicks button 1.
                buttonGroup_->clickButton(static_cast<int>(i));
            }
            return ResultCode::Success;
        }
    }
    MiddleWidgetBase* page = managedAt(index);
    if (page == nullptr) {
        LOG_ERROR(
            "[TabBarModel::tabbarWidget] Abstract Factory new New interface is nullptr; interfaceID = {}",
            index);
        // No tab was made: a failure, not the success the callers of old were told.
        return ResultCode::Failed;
    }
    // Recorded before the click below, because tabClicked looks the position up here: with two
    // tabs open the new one is position 2, which would be rejected while the size is still 2.
    openTabs_.push_back({index, page});
    if (ButtonGroup_H* group = buttonGroup_.data()) {
        group->addTabBarButton("MainTabBar", page->menuName());
        group->clickButton(group->managedCount() - 1);
    }
    return ResultCode::Success;
}

void TabBarModel::tabClicked(int position) {
    MainWindow* window = Controller::getInstance()->getMainWindow();
    if (window == nullptr || position < 0 || position >= static_cast<int>(openTabs_.size())) {
        return;
    }
    window->msglogHidden(true);
    window->showMenuPage(openTabs_[static_cast<std::size_t>(position)].page);
}

void TabBarModel::tabCloseRequested(int position) {
    if (position < 0 || position >= static_cast<int>(openTabs_.size())) {
        return;
    }
    // Removed before the group is touched, so a selection reported during the steps below is
    // looked up in the shortened list.
    openTabs_.erase(openTabs_.begin() + position);
    MainWindow* window = Controller::getInstance()->getMainWindow();
    ButtonGroup_H* group = buttonGroup_.data();
    if (window != nullptr && group != nullptr) {
        // Read before the removal, which may change it. Closing another tab leaves the shown page
        // alone; closing the selected one picks the last tab left, or the home menu if none is.
        // With tabs 0 to 2 and 1 selected, closing 1 leaves two and clicks the new 1.
        const int selected = group->currentIndex();
        group->removeButtonAt(position);
        if (position == selected) {
            if (openTabs_.empty()) {
                window->openMenuWidget();
            } else {
                group->clickButton(group->managedCount() - 1);
            }
        }
    }
    LOG_DEBUG("[TabBarModel::tabCloseRequested] ID = {} size = {}", position, openTabs_.size());
}

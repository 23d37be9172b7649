#include "widgets/middlewidgetbase.h"

#include <QCoreApplication>
#include <QStackedWidget>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/main/controller.h"
#include "catalog/iconcatalog.h"
#include "robotlink/resultcode.h"
#include "shell/interfacefactory.h"
#include "widgets/buttongroup.h"
#include "widgets/tipwindow.h"

MiddleWidgetBase::MiddleWidgetBase(std::int32_t firstMenuID, QWidget* parent)
    : QWidget(parent),
      stack_(new QStackedWidget(this)),
      group_(new ButtonGroup_V(this)),
      interfaceID_(firstMenuID) {
    setUp();
}

const QString& MiddleWidgetBase::menuCacheKey() {
    static const QString key = QStringLiteral("robot");
    return key;
}

MenuList& MiddleWidgetBase::menuCache() {
    static MenuList cache;
    return cache;
}

void MiddleWidgetBase::clearMenuCache() {
    menuCache().clear();
}

void MiddleWidgetBase::setUp() {
    Controller::getInstance()->setMiddleWidget(this);
    connect(group_, &ButtonGroup::buttonGroup, this, &MiddleWidgetBase::openwidget);
    MenuList& cache = menuCache();
    if (cache.empty()) {
        emit getMenuModel(menuCacheKey(), cache);
    }
    if (interfaceID_ >= 0 && interfaceID_ < static_cast<std::int32_t>(cache.size())) {
        const auto& entry = cache[static_cast<std::size_t>(interfaceID_)];
        interfaceName_ = entry.first;
        secondList_ = entry.second;
        LOG_DEBUG(
            "[MiddleWidget::MiddleWidget] Create the central interface interfaceID_ = {},interfaceName_ = {}",
            interfaceID_, interfaceName_);
    } else {
        LOG_ERROR("[MiddleWidget::MiddleWidget] Key not found interfaceID_ = {}", interfaceID_);
    }
    connect(this, &MiddleWidgetBase::closewidget, this, [this] {
        LOG_DEBUG("[MiddleWidget::closewidget] closewidget;");
        stack_->hide();
    });
    GlobalConfig::getInstance()->setMenuList(cache);
}

void MiddleWidgetBase::loadSecondWidgets() {
    for (int i = 0; i < secondList_.size(); ++i) {
        QWidget* page = InterfaceFactory::getInstance()->createInterface(interfaceID_, i, stack_);
        if (page == nullptr) {
            TipWindow::getInstance()->addDialogItem(
                5, QCoreApplication::translate("QObject", "Loading secondary interface"),
                QCoreApplication::translate("QObject", "The %2 of Level 1 interface %1 failed to load!")
                    .arg(interfaceName_, QString::number(i)),
                {}, QString(), QCoreApplication::translate("QObject", "affirm"));
            LOG_ERROR("[MiddleWidget::] MiddleWidget nullptr;index = {}", i);
            break;
        }
        QString normalIcon = QStringLiteral(":/image/svg/Settings_off.svg");
        QString selectedIcon = QStringLiteral(":/image/svg/Settings_on.svg");
        QStringList icons;
        if (menuIcons(secondList_.at(i), icons) == ResultCode::Success && icons.size() >= 2) {
            normalIcon = icons.at(0);
            selectedIcon = icons.at(1);
        }
        addSecondWidget("MiddleWidget", normalIcon, selectedIcon, secondList_.at(i), page);
    }
    // The first page is opened once all are in: opening it shows it, and a shown page is styled
    // at once, before its first-level page has found its place in the main window.
    if (!secondList_.isEmpty()) {
        if (!pending_.empty()) {
            // Its button is selected when the column gets its buttons.
            pendingButton_ = 0;
            openwidget(0);
        } else if (group_ != nullptr) {
            group_->clickButton(0);
        } else {
            openwidget(0);
        }
    }
}

MiddleWidgetBase* MiddleWidgetBase::holderOf(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* page = qobject_cast<MiddleWidgetBase*>(w)) {
            return page;
        }
    }
    return nullptr;
}

bool MiddleWidgetBase::addSecondWidget(const QString& name, const QString& normalIcon,
                                       const QString& selectedIcon, const QString& text, QWidget* page) {
    if (group_ == nullptr || page == nullptr) {
        return false;
    }
    PendingPage entry{name, normalIcon, selectedIcon, text, page};
    if (deferPlacement_) {
        // Hidden, so that a show of the stack before the page is placed does not show it.
        page->hide();
        pending_.push_back(std::move(entry));
    } else {
        addNow(entry);
    }
    auto* second = qobject_cast<BaseSecond*>(page);
    if (second == nullptr || !isManaged(second)) {
        widgets_.push_back(second);
    }
    return true;
}

void MiddleWidgetBase::addNow(const PendingPage& entry) {
    if (group_ != nullptr) {
        group_->setButtonSize(168, 40);
        BaseButton* button =
            group_->addUnderlineButton(entry.name, entry.normalIcon, entry.selectedIcon, entry.text);
        // Added to a column already on screen (a page shown with its parent): shown now rather
        // than from the event loop.
        if (group_->isVisible()) {
            button->show();
        }
    }
    if (entry.page != nullptr) {
        stack_->addWidget(entry.page);
    }
}

void MiddleWidgetBase::ensureFrame() {
    if (!frameBuilt_) {
        frameBuilt_ = true;
        buildFrame();
    }
}

void MiddleWidgetBase::placePages() {
    ensureFrame();
    if (pending_.empty()) {
        return;
    }
    const std::vector<PendingPage> entries = std::move(pending_);
    pending_.clear();
    for (const PendingPage& entry : entries) {
        addNow(entry);
    }
    if (pendingButton_ >= 0 && group_ != nullptr) {
        group_->selectButton(pendingButton_);
    }
    pendingButton_ = -1;
    if (pendingIndex_ >= 0) {
        stack_->setCurrentIndex(pendingIndex_);
    }
    pendingIndex_ = -1;
}

void MiddleWidgetBase::setVisible(bool visible) {
    // Placed before the show, so that the pages and buttons show with the page.
    if (visible) {
        deferPlacement_ = false;
        placePages();
    }
    QWidget::setVisible(visible);
}

void MiddleWidgetBase::showEvent(QShowEvent* event) {
    // Shown with its parent, without a call of its own.
    deferPlacement_ = false;
    placePages();
    QWidget::showEvent(event);
}

ButtonGroup_V* MiddleWidgetBase::columnGroup() const {
    return group_.data();
}

QStackedWidget* MiddleWidgetBase::pageStack() const {
    const_cast<MiddleWidgetBase*>(this)->placePages();
    return stack_;
}

ButtonGroup_V* MiddleWidgetBase::buttonGroup() const {
    const_cast<MiddleWidgetBase*>(this)->placePages();
    return group_.data();
}

void MiddleWidgetBase::openwidget(std::int32_t index) {
    if (pending_.empty()) {
        stack_->setCurrentIndex(index);
    } else {
        pendingIndex_ = index;
    }
    if (index >= 0 && index < managedCount()) {
        current_ = widgets_[static_cast<std::size_t>(index)];
    }
    // Only a stack closed before is shown again: showing it while this page is hidden (each
    // first-level page opens its first page at start-up) would lay out every page of the stack
    // long before the operator opens this one.
    if (stack_->isHidden()) {
        stack_->show();
    }
    LOG_DEBUG("[MiddleWidget::openwidget] openwidget interfaceID_ = {}; index = {};", interfaceID_, index);
}

QString MiddleWidgetBase::currentSecondName() const {
    // Before the first page opened there is no current page and so no name.
    if (current_ == nullptr) {
        return QString();
    }
    const int position = managedIndex(current_);
    return position >= 0 && position < secondList_.size() ? secondList_.at(position) : QString();
}

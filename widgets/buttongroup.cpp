/*
 * Holds a row or column of buttons with at most one of them current, and turns the buttons' own
 * signals into group signals that carry a position. The factory methods create a button and pass
 * it on to be laid out, sized, connected and recorded in widgets_. A click then runs the virtual
 * buttonclicked, which moves the selection, updates current_ and emits buttonGroup. The row and
 * column classes supply the layout through getLayout, so it can be used only once their
 * constructors have made it. The ordered column keeps a second list, order_, whose positions can
 * differ from those in widgets_.
 */
#include "widgets/buttongroup.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/log.h"
#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "pages/editor/codevariablebutton.h"
#include "pages/editor/orderediterbutton.h"
#include "pages/editor/ordernamebutton.h"
#include "pages/operation/eventlogitem.h"
#include "widgets/buttons/languagebutton.h"
#include "widgets/buttons/orderstructbutton.h"
#include "widgets/buttons/tabbarbutton.h"
#include "widgets/buttons/taskmodulebutton.h"

namespace {
// Empties the layout by taking item 0 until none is left, going down into nested layouts first.
void emptyLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Deletion waits for the event loop, so a button may be removed from within a handler
            // of its own signal.
            widget->deleteLater();
        } else if (QLayout* inner = item->layout()) {
            emptyLayout(inner);
        }
        // For a widget this frees just the layout's wrapper, not the widget; for a nested layout
        // the item is that layout itself, which is why it must be emptied before this line.
        delete item;
    }
}
}  // namespace

ButtonGroup::ButtonGroup(QWidget* parent) : QFrame(parent) {}

void ButtonGroup::setRepetition(bool repetition) {
    repetition_ = repetition;
}

// Fixes only a dimension above 0, so the initial -1 leaves it to the layout. It runs while the
// button is being added, so a factory method that calls setFixedHeight afterwards overrides the
// group's height.
void ButtonGroup::applyButtonSize(BaseButton* button) {
    if (buttonHeight_ > 0) {
        button->setFixedHeight(buttonHeight_);
    }
    if (buttonWidth_ > 0) {
        button->setFixedWidth(buttonWidth_);
    }
}

// The handlers capture the button and look its position up when the signal arrives. A captured
// number would go stale: after an insertion at 0, the button that was at 2 has to report 3.
void ButtonGroup::connectButton(BaseButton* button, bool logClick) {
    connect(button, &BaseButton::buttonSubGroup, this, [this, button](int indexSub) {
        const int position = managedIndex(button);
        if (position >= 0) {
            emit buttonSubGroup(position, indexSub);
        }
    });
    // buttonclicked is virtual, so a derived group's own click rule applies here too. The log step
    // does not look at its outcome, so a click ignored as a repeat is still logged, provided the
    // button has a text and the operation log is on.
    connect(button, &QPushButton::clicked, this, [this, button, logClick] {
        buttonclicked(managedIndex(button));
        if (!logClick) {
            return;
        }
        const QString text = button->getText();
        auto* app = qobject_cast<MyApplication*>(QCoreApplication::instance());
        if (!text.isEmpty() && app != nullptr && app->isOperationLogOn()) {
            Controller::getInstance()->addOperationLog(text);
        }
    });
    connect(button, &QPushButton::pressed, this, [this, button] { emit pressGroup(managedIndex(button)); });
    connect(button, &QPushButton::released, this,
            [this, button] { emit releaseGroup(managedIndex(button)); });
}

void ButtonGroup::addBaseButton(BaseButton* button) {
    if (button == nullptr) {
        LOG_ERROR("[ButtonGroup::addBaseButton] Add button after screen error;");
        return;
    }
    getLayout()->addWidget(button, 0);
    applyButtonSize(button);
    connectButton(button, false);
    // Keeps a single entry per button in widgets_, since a button's index is its position there.
    if (!isManaged(button)) {
        widgets_.push_back(button);
    }
    // Emitted last, so that a receiver already finds the new button in the group.
    emit changeButtonNum(managedCount());
}

// Places the button in both the layout and widgets_, and moves the indexes of the managed buttons
// behind it up by one. Unlike an appended button, one added here also has its clicks written to
// the operation log.
void ButtonGroup::insertBaseButton(BaseButton* button, int index) {
    if (button == nullptr || index < 0) {
        LOG_ERROR("[ButtonGroup::insertBaseButton] Specify location Add button error;");
        return;
    }
    QBoxLayout* layout = getLayout();
    // Beyond the layout's items the button goes last.
    layout->insertWidget(index <= layout->count() ? index : -1, button, 0);
    // The layout also counts stretches and plain widgets, so its bound above and the managed bound
    // below are checked separately.
    applyButtonSize(button);
    connectButton(button, true);
    if (index <= managedCount()) {
        widgets_.insert(widgets_.begin() + index, button);
    }
    emit changeButtonNum(managedCount());
}

void ButtonGroup::buttonclicked(int index) {
    BaseButton* button = managedAt(index);
    if (button == nullptr) {
        LOG_ERROR("[ButtonGroup::buttonclicked] Button Index Is Invalid, Index={},size = {}", index,
                  managedCount());
        return;
    }
    // Without repetition, a second click on the current button ends here, with no buttonGroup
    // signal and no change of selection.
    if (button == current_ && !repetition_) {
        LOG_WARN("[ButtonGroup::buttonclicked] Button Index Is Repeat, index = {};", index);
        return;
    }
    // With repetition on, the old and new button may be the same one; deselecting first and
    // selecting second leaves it selected.
    if (current_ != nullptr) {
        current_->setSelected(false);
    }
    button->setSelected(true);
    current_ = button;
    emit buttonGroup(index);
}

// The pointer stays usable for the rest of this method because the deletion is only scheduled.
bool ButtonGroup::removeButton(BaseButton* button) {
    if (button == nullptr) {
        return false;
    }
    button->deleteLater();
    const int position = managedIndex(button);
    if (position < 0) {
        return false;
    }
    widgets_.erase(widgets_.begin() + position);
    // Clearing current_ keeps later clicks from calling setSelected on a deleted button.
    if (current_ == button) {
        current_ = nullptr;
    }
    emit changeButtonNum(managedCount());
    return true;
}

bool ButtonGroup::removeButtonAt(int index) {
    return removeButton(managedAt(index));
}

// Forgets the buttons before their deletion is scheduled, so no index leads to one of them any
// more. No changeButtonNum is emitted, and a null layout leaves the widgets themselves in place.
void ButtonGroup::removeAllButtons(QLayout* layout) {
    widgets_.clear();
    current_ = nullptr;
    if (layout != nullptr) {
        emptyLayout(layout);
    }
}

bool ButtonGroup::addWidget(QWidget* widget) {
    if (widget == nullptr) {
        return false;
    }
    getLayout()->addWidget(widget, 0);
    return true;
}

void ButtonGroup::addStretch(int stretch) {
    getLayout()->addStretch(stretch);
}

void ButtonGroup::setButtonSize(int width, int height) {
    buttonWidth_ = width;
    buttonHeight_ = height;
}

bool ButtonGroup::setButtonEnabled(int index, bool enabled) {
    BaseButton* button = managedAt(index);
    if (button == nullptr) {
        return false;
    }
    button->setEnabled(enabled);
    return true;
}

bool ButtonGroup::setButtonText(int index, const QString& text) {
    BaseButton* button = managedAt(index);
    if (button == nullptr) {
        return false;
    }
    button->setButtonText(text);
    return true;
}

bool ButtonGroup::clickButton(int index) {
    if (BaseButton* button = managedAt(index)) {
        // Emitting the signal directly takes the same path as a real click, through the handlers
        // of connectButton, but without pressed or released. True means that a click was sent;
        // buttonclicked may still ignore it as a repeat.
        emit button->clicked(true);
        return true;
    }
    if (current_ != nullptr) {
        current_->setSelected(false);
    }
    // With no current button, the next click on the one just deselected is not a repeat and is
    // announced again.
    current_ = nullptr;
    return false;
}

bool ButtonGroup::selectButton(int index) {
    BaseButton* button = managedAt(index);
    if (button == nullptr) {
        return false;
    }
    // Afterwards a user's click on this button counts as a repeat, so it is announced only when
    // repetition is on.
    if (current_ != nullptr && current_ != button) {
        current_->setSelected(false);
    }
    button->setSelected(true);
    current_ = button;
    return true;
}

int ButtonGroup::currentIndex() const {
    // Looked up on each call, so the result follows insertions and removals ahead of the current
    // button.
    return current_ == nullptr ? -1 : managedIndex(current_);
}

// Index 0 inserts at the front; only a negative index appends. Both calls are virtual, so a
// derived group's own way of adding applies.
void ButtonGroup::placeButton(BaseButton* button, int index) {
    if (index < 0) {
        addBaseButton(button);
    } else {
        insertBaseButton(button, index);
    }
}

BaseButton* ButtonGroup::addButton(const QString& name, const QString& normalIcon,
                                   const QString& selectedIcon, const QString& text,
                                   const QString& selectedText, int index) {
    auto* button = new BaseButton(name, normalIcon, selectedIcon, text, selectedText, this);
    placeButton(button, index);
    return button;
}

BaseButton* ButtonGroup::addButton(const QString& name, const QString& normalIcon,
                                   const QString& selectedIcon, const QString& text) {
    auto* button = new BaseButton(name, normalIcon, selectedIcon, text, this);
    addBaseButton(button);
    return button;
}

BaseButton* ButtonGroup::addButton(const QString& name, const QString& normalIcon, const QString& text) {
    auto* button = new BaseButton(name, normalIcon, text, this);
    addBaseButton(button);
    return button;
}

BaseButton* ButtonGroup::addButton(const QString& name, const QString& text) {
    auto* button = new BaseButton(name, text, this);
    addBaseButton(button);
    return button;
}

BaseButton* ButtonGroup::addUnderlineButton(const QString& name, const QString& normalIcon,
                                            const QString& selectedIcon, const QString& text) {
    auto* button = new UnderlineButton(name, normalIcon, selectedIcon, text, this);
    addBaseButton(button);
    return button;
}

BaseButton* ButtonGroup::addUnderlineButton(const QString& name, const QString& normalIcon,
                                            const QString& text) {
    return addUnderlineButton(name, normalIcon, QString(), text);
}

BaseButton* ButtonGroup::addVarTypeButton(const QStringList& texts, const QString& name) {
    // The list's first text becomes the caption below, so an empty list has to stop here; callers
    // must expect null.
    if (texts.isEmpty()) {
        LOG_ERROR("[ButtonGroup::addVarTypeButton] textList Size<=0, Not Create Button");
        return nullptr;
    }
    auto* button = new UnderlineButton(name, QString(), QString(), texts.first(), this);
    addBaseButton(button);
    // Set after adding, because addBaseButton may already have fixed the group's own height.
    button->setFixedHeight(60);
    return button;
}

BaseButton* ButtonGroup::addLanguageButton(const QString& name, const QString& picturePath,
                                           const QString& caption, const QString& secondLine, int height) {
    auto* button = new LanguageButton(name, picturePath, caption, secondLine, this);
    addBaseButton(button);
    button->setFixedHeight(height);
    return button;
}

BaseButton* ButtonGroup::addTabBarButton(const QString& name, const QString& title) {
    auto* button = new TabBarButton(name, title, this);
    addBaseButton(button);
    return button;
}

TaskModuleButton* ButtonGroup::addTaskModuleButton(const QStringList& texts, const QString& name, int index) {
    auto* button = new TaskModuleButton(texts, name, this);
    placeButton(button, index);
    button->setFixedHeight(80);
    return button;
}

TaskModuleButton* ButtonGroup::addVarTypeTaskButton(const QStringList& texts, const QString& name,
                                                    int index) {
    auto* button = new TaskModuleButton(texts, name, true, this);
    placeButton(button, index);
    button->setFixedHeight(60);
    return button;
}

BaseButton* ButtonGroup::addCodeVariableButton(const QString& name, const QString& type,
                                               const QString& variableName, const QString& valueText,
                                               int index) {
    auto* button = new CodeVariableButton(name, type, variableName, valueText, this);
    placeButton(button, index);
    return button;
}

OrderEditerButton* ButtonGroup::addOrderEditerButton(const QString& name, const QString& icon,
                                                     const QString& text, int height) {
    auto* button = new OrderEditerButton(name, icon, text, this);
    addBaseButton(button);
    button->setFixedHeight(height);
    return button;
}

OrderNameButton* ButtonGroup::addOrderNameButton(const QString& name, const QString& icon,
                                                 const QString& text, bool collected) {
    auto* button = new OrderNameButton(name, icon, text, collected, this);
    addBaseButton(button);
    return button;
}

BaseButton* ButtonGroup::addEventLogItem(const QString& name, int level, int code, const QString& info,
                                         const QString& time, bool atTop, int height) {
    auto* button = new EventLogItem(name, level, QString::number(code), info, time, this);
    // Inserting at 0 moves the earlier entries down, so an index a caller kept from before now
    // means another item.
    if (atTop) {
        insertBaseButton(button, 0);
    } else {
        addBaseButton(button);
    }
    button->setFixedHeight(height);
    return button;
}

// Giving the layout this widget as parent installs it on the group, which then owns it.
ButtonGroup_H::ButtonGroup_H(QWidget* parent) : ButtonGroup(parent), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

QBoxLayout* ButtonGroup_H::getLayout() {
    return layout_;
}

void ButtonGroup_H::addSpacing(int size) {
    layout_->addSpacing(size);
}

ButtonGroup_V::ButtonGroup_V(QWidget* parent) : ButtonGroup(parent), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // Used by applyButtonSize for each button added later, until setButtonSize replaces it.
    buttonHeight_ = 40;
}

QBoxLayout* ButtonGroup_V::getLayout() {
    return layout_;
}

void ButtonGroup_V::addBaseButton(BaseButton* button) {
    ButtonGroup::addBaseButton(button);
    if (button != nullptr) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

ButtonGroupRepetition::ButtonGroupRepetition(QWidget* parent) : ButtonGroup_H(parent) {
    // This class's buttonclicked does not read the flag; it makes repetition() report the
    // behaviour.
    repetition_ = true;
}

void ButtonGroupRepetition::buttonclicked(int index) {
    BaseButton* button = managedAt(index);
    if (button == nullptr) {
        LOG_ERROR("[ButtonGroupRepetition::buttonclicked] Button Index Is Invalid, Index={},size = {}", index,
                  managedCount());
        return;
    }
    if (current_ != nullptr && current_ != button) {
        current_->setSelected(false);
    }
    // Two clicks on the same button select it and then deselect it, and it stays current_ in both
    // cases. So currentIndex can name a button that is not selected.
    button->setSelected(!button->isSelected());
    current_ = button;
    emit buttonGroup(index);
}

ButtonGroupVInOrder::ButtonGroupVInOrder(QWidget* parent) : ButtonGroup_V(parent) {}

void ButtonGroupVInOrder::addBaseButton(BaseButton* button) {
    ButtonGroup::addBaseButton(button);
    if (button != nullptr) {
        order_.push_back(button);
    }
}

// The index is a position in the group, not in order_. The order entry goes first, because after
// the group's removal the same index would find the next button. Both steps run even if the first
// fails.
bool ButtonGroupVInOrder::removeButtonAt(int index) {
    const bool inOrder = deleteButtonInOrder(managedAt(index));
    const bool inGroup = ButtonGroup::removeButtonAt(index);
    return inOrder && inGroup;
}

BaseButton* ButtonGroupVInOrder::getButtonInOrder(int index) {
    if (index < 0 || index >= static_cast<int>(order_.size())) {
        LOG_ERROR("[ButtonGroupVInOrder::getButtonInOrder] Index Is Invalid, Index={}", index);
        return nullptr;
    }
    BaseButton* button = order_[static_cast<std::size_t>(index)];
    if (button == nullptr || !isManaged(button)) {
        LOG_ERROR("[ButtonGroupVInOrder::getButtonInOrder] Button Of OrderIndex={} Not In WidegtMgr", index);
        // Dropping the stale entry moves the later ones down, so the same index may give a valid
        // button on the next call.
        order_.erase(order_.begin() + index);
        return nullptr;
    }
    return button;
}

bool ButtonGroupVInOrder::deleteButtonInOrder(BaseButton* button) {
    if (button == nullptr) {
        LOG_ERROR("[ButtonGroupVInOrder::deleteButtonInOrder] Button Is Nullptr");
        return false;
    }
    // std::remove moves the kept entries forward and returns their new end; an unchanged end means
    // the button was not in the order. The button itself stays in the group.
    const auto end = std::remove(order_.begin(), order_.end(), button);
    if (end == order_.end()) {
        LOG_ERROR("[ButtonGroupVInOrder::deleteButtonInOrder] Remove ButtonText={} Fail", button->getText());
        return false;
    }
    order_.erase(end, order_.end());
    return true;
}

void ButtonGroupVInOrder::clearOrder() {
    order_.clear();
}

void ButtonGroupVInOrder::insertButtonInOrder(BaseButton* button, int index) {
    if (button == nullptr || index < 0) {
        return;
    }
    // With three entries, index 3 already appends, so the loop below is sure to reach the index.
    if (index >= static_cast<int>(order_.size())) {
        // Past the last entry the button simply goes last, in the group and in the order.
        addBaseButton(button);
        return;
    }
    // This connects, sizes and records the button but leaves order_ alone, which is rebuilt below.
    insertBaseButton(button, index);
    QBoxLayout* layout = getLayout();
    // Built apart from order_, which the loop is still reading.
    std::vector<BaseButton*> reordered;
    reordered.reserve(order_.size() + 1);
    const auto relayout = [&](BaseButton* entry) {
        // Taken out first so that the layout only moves it to its new place.
        layout->removeWidget(entry);
        addWidget(entry);
        reordered.push_back(entry);
    };
    // Each entry is moved to the layout's end in turn, so the layout takes on the display order.
    // With A, B, C and a new X at index 1, the moves are A, X, B, C.
    for (std::size_t position = 0; position < order_.size(); ++position) {
        if (static_cast<int>(position) == index) {
            relayout(button);
        }
        relayout(order_[position]);
    }
    order_ = std::move(reordered);
}

BaseButton* ButtonGroupVInOrder::addOrderStructButton(const QString& name, const QString& text, int index) {
    auto* button = new OrderStructButton(text, name, this);
    if (index == -1) {
        addBaseButton(button);
    } else {
        insertButtonInOrder(button, index);
    }
    button->setFixedHeight(50);
    return button;
}

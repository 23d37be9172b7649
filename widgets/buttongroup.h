#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>
#include <vector>

#include "program/project/widgetmgr.h"
#include "widgets/buttons/basebutton.h"

class QBoxLayout;
class QHBoxLayout;
class QLayout;
class QVBoxLayout;
class OrderEditerButton;
class OrderNameButton;
class TaskModuleButton;

// A row or column of buttons with one current button. A managed button's index is its position
// in the group; its click, press, release and inner-button signals come out of the group with
// that index. Buttons added later get the group's fixed size.
class ButtonGroup : public QFrame, public WidgetMgr<BaseButton> {
    Q_OBJECT
public:
    explicit ButtonGroup(QWidget* parent = nullptr);
    ~ButtonGroup() override = default;

    virtual void buttonclicked(int index);
    // Lets a click on the current button count again.
    virtual void setRepetition(bool repetition);
    virtual QBoxLayout* getLayout() = 0;
    // Schedules the button's deletion whether or not the group manages it; true when it did.
    virtual bool removeButton(BaseButton* button);
    virtual bool removeButtonAt(int index);
    virtual void addBaseButton(BaseButton* button);
    virtual void insertBaseButton(BaseButton* button, int index);

    void removeAllButtons(QLayout* layout);
    bool addWidget(QWidget* widget);
    void addStretch(int stretch = 0);
    // For buttons added from now on; 0 or less leaves that dimension free.
    void setButtonSize(int width, int height);
    bool setButtonEnabled(int index, bool enabled);
    bool setButtonText(int index, const QString& text);
    // A managed index clicks that button; any other clears the selection and gives false.
    bool clickButton(int index);
    // Makes the managed button at index the current one, as a click would, but without a click
    // or an announcement; false, changing nothing, for any other index.
    bool selectButton(int index);
    int currentIndex() const;
    bool repetition() const { return repetition_; }

    BaseButton* addButton(const QString& name, const QString& normalIcon, const QString& selectedIcon,
                          const QString& text, const QString& selectedText, int index);
    BaseButton* addButton(const QString& name, const QString& normalIcon, const QString& selectedIcon,
                          const QString& text);
    BaseButton* addButton(const QString& name, const QString& normalIcon, const QString& text);
    BaseButton* addButton(const QString& name, const QString& text);
    BaseButton* addUnderlineButton(const QString& name, const QString& normalIcon,
                                   const QString& selectedIcon, const QString& text);
    BaseButton* addUnderlineButton(const QString& name, const QString& normalIcon, const QString& text);
    // An underline button 60 high captioned with the list's first text; none for an empty list.
    BaseButton* addVarTypeButton(const QStringList& texts, const QString& name);
    BaseButton* addLanguageButton(const QString& name, const QString& picturePath, const QString& caption,
                                  const QString& secondLine, int height);
    BaseButton* addTabBarButton(const QString& name, const QString& title);
    // A negative index appends, any other inserts there. A thread or module item is 80 high, a
    // variable item 60.
    TaskModuleButton* addTaskModuleButton(const QStringList& texts, const QString& name, int index);
    TaskModuleButton* addVarTypeTaskButton(const QStringList& texts, const QString& name, int index);
    // The four texts of the variable button; a negative index appends.
    BaseButton* addCodeVariableButton(const QString& name, const QString& type, const QString& variableName,
                                      const QString& valueText, int index);
    // A side-panel entry of the given height, appended.
    OrderEditerButton* addOrderEditerButton(const QString& name, const QString& icon, const QString& text,
                                            int height);
    // An order with its favourite star, appended.
    OrderNameButton* addOrderNameButton(const QString& name, const QString& icon, const QString& text,
                                        bool collected);
    // On top when `atTop`, else appended.
    BaseButton* addEventLogItem(const QString& name, int level, int code, const QString& info,
                                const QString& time, bool atTop, int height);

signals:
    void buttonGroup(int index);
    void pressGroup(int index);
    void releaseGroup(int index);
    void buttonSubGroup(int index_value, int index_num);
    void changeButtonNum(int number);

protected:
    // The click, press, release and inner-button signals of a button, by its position then.
    void connectButton(BaseButton* button, bool logClick);
    void applyButtonSize(BaseButton* button);
    void placeButton(BaseButton* button, int index);

    int buttonHeight_ = -1;
    int buttonWidth_ = -1;
    bool repetition_ = false;
};

class ButtonGroup_H : public ButtonGroup {
    Q_OBJECT
public:
    explicit ButtonGroup_H(QWidget* parent = nullptr);
    QBoxLayout* getLayout() override;
    virtual void addSpacing(int size);

private:
    QHBoxLayout* layout_;
};

// Buttons 40 high, stretched across the column.
class ButtonGroup_V : public ButtonGroup {
    Q_OBJECT
public:
    explicit ButtonGroup_V(QWidget* parent = nullptr);
    QBoxLayout* getLayout() override;
    void addBaseButton(BaseButton* button) override;

private:
    QVBoxLayout* layout_;
};

// A click on the current button toggles it, and every click is announced.
class ButtonGroupRepetition : public ButtonGroup_H {
    Q_OBJECT
public:
    explicit ButtonGroupRepetition(QWidget* parent = nullptr);
    void buttonclicked(int index) override;
};

// A column that also keeps its buttons in a display order of its own.
class ButtonGroupVInOrder : public ButtonGroup_V {
    Q_OBJECT
public:
    explicit ButtonGroupVInOrder(QWidget* parent = nullptr);
    void addBaseButton(BaseButton* button) override;
    bool removeButtonAt(int index) override;

    // Null for a position outside the order, or for an entry the group no longer manages
    // (which is dropped from the order).
    BaseButton* getButtonInOrder(int index);
    bool deleteButtonInOrder(BaseButton* button);
    void clearOrder();
    void insertButtonInOrder(BaseButton* button, int index);
    // Appends for index -1, else puts the button at that place of the order; 50 high.
    BaseButton* addOrderStructButton(const QString& name, const QString& text, int index);
    const std::vector<BaseButton*>& order() const { return order_; }

private:
    std::vector<BaseButton*> order_;
};

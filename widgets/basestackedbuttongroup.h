#pragma once

#include <QString>

class ButtonGroup;
class QStackedWidget;
class QWidget;

// Ties a button group to a stack of pages: the button of index i shows page i. Neither the
// stack nor the group is owned.
class BaseStackedButtonGroup {
public:
    BaseStackedButtonGroup(QStackedWidget* stack, ButtonGroup* group);
    virtual ~BaseStackedButtonGroup() = default;

    // A button and its page, added in step so that they share their index.
    virtual bool addPage(QWidget* page, const QString& name, const QString& normalIcon, const QString& text,
                         const QString& selectedIcon, const QString& selectedText);

protected:
    QStackedWidget* stack_;
    ButtonGroup* group_;
};

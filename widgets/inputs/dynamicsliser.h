#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "widgets/dynamicbase.h"

class BaseButton;
class MySliser;
class QGridLayout;
class QLabel;

// The bound percentage (program or jog speed): the value with "%" between a - and a + button
// that repeat while held, and a slider below. Every button step and every slider release is
// handed to the row widget at once; the slider moves when the value comes back. Neither the
// buttons nor a release lead to 0.
class DynamicSliser : public QWidget, public DynamicBase {
    Q_OBJECT
public:
    // The text is not shown; the parent is the row's DynamicWidget.
    DynamicSliser(const QString& text, QWidget* parent);
    ~DynamicSliser() override;

    int setDynamicValue(const QString& text) override;
    void setDynamicEnabled(bool enabled, const QString& tip) override;

    MySliser* slider() const { return slider_; }
    QLabel* valueLabel() const { return valueLabel_; }
    BaseButton* addButton() const { return addButton_; }
    BaseButton* subButton() const { return subButton_; }

private:
    void onAddClicked();
    void onSubClicked();
    void onSliderReleased();
    void commit(int value);

    QPointer<QWidget> owner_;
    QGridLayout* layout_;
    MySliser* slider_;
    QLabel* valueLabel_;
    BaseButton* addButton_;
    BaseButton* subButton_;
    int step_ = 1;
};

#pragma once

#include <QPushButton>
#include <QString>
#include <QStringList>

#include "program/project/widgetmgr.h"
#include "widgets/buttons/basebutton.h"

class QLabel;
class SwitchButton;

// One item of the thread, module and variable lists: title, description, an optional switch,
// an info text and a row of action buttons. An action button's click comes out as
// buttonSubGroup(its position), a switch change as buttonSubGroup(10).
//
// Text list: 0 title, 1 description, 2 switch tag (a non-empty tag at construction adds the
// switch), 3 switch state ("1" on), 4 info text.
class TaskModuleButton : public UnderlineButton, public WidgetMgr<QPushButton> {
    Q_OBJECT
public:
    static constexpr int kSwitchIndex = 10;
    static constexpr int kDescribeWidth = 250;

    // A thread or module item.
    TaskModuleButton(const QStringList& texts, const QString& name, QWidget* parent = nullptr);
    TaskModuleButton(const QStringList& texts, const QString& name, bool variableItem,
                     QWidget* parent = nullptr);
    ~TaskModuleButton() override = default;

    QString getText() override;
    int setButtonText(const QString& text) override;
    void setTextList(const QStringList& texts) override;
    // Title, description, switch tag and switch state.
    QStringList getTextList() override;

    // Whether "Record" and "Motion" may be offered: a variable item whose actions are shown, that
    // is not an array and names a Points variable.
    bool canRecord();
    void setSubButtonsHidden(bool hidden);
    void setButtonsEnabled(bool enabled);

    bool isVariableItem() const { return variableItem_; }
    QLabel* titleLabel() const { return titleLabel_; }
    QLabel* describeLabel() const { return describeLabel_; }
    QLabel* infoLabel() const { return infoLabel_; }
    SwitchButton* switchButton() const { return switch_; }

protected:
    void showEvent(QShowEvent* event) override;

    // What the program and parameter models say of a variable; tests answer for them.
    virtual QString variableType(const QString& name);
    virtual bool isPointsVariable(const QString& name);
    virtual int frameValues(const QString& kind, const QString& frame, QStringList& values);

private:
    void buildView();
    // A source text with its disambiguation, as QT_TRANSLATE_NOOP3 gives it.
    struct ActionText {
        const char* source;
        const char* comment;
    };
    void addActionButton(const char* text, const QString& icon);
    void addActionButton(const ActionText& text, const QString& icon);
    void addTranslatedButton(const QString& text, const QString& icon);
    void actionClicked();
    void switchChanged(bool on);
    // Shows "Record" and "Motion" only while canRecord holds.
    void updateRecordButtons();

    QLabel* titleLabel_;
    QLabel* describeLabel_;
    QString switchTag_;
    QString switchState_;
    bool variableItem_;
    QLabel* infoLabel_;
    SwitchButton* switch_ = nullptr;
};

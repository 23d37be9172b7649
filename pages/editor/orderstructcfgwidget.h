#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class BaseButton;
class ButtonGroupVInOrder;
class OrderStructButton;
class QHBoxLayout;
class QVBoxLayout;

// The structure page of an If block: one entry per branch (If, any Elseif, at most one Else), with
// which the operator adds an Elseif or an Else and deletes Elseif and Else branches, asking before
// statements are lost; the whole block goes back with apply. Entry i stands for branch text i: a
// head line and its body lines, each ending with a line break.
class OrderStructCfgWidget : public QWidget {
    Q_OBJECT
public:
    explicit OrderStructCfgWidget(QWidget* parent);
    ~OrderStructCfgWidget() override;

    void loadStruct(const QString& orderName, const QStringList& branchTexts);

    QString orderName() const { return orderName_; }
    QStringList branchTexts() const { return structTexts_; }
    ButtonGroupVInOrder* structGroup() const { return structGroup_; }
    OrderStructButton* endifButton() const { return endifButton_; }
    BaseButton* applyButton() const { return applyButton_; }
    BaseButton* cancelButton() const { return cancelButton_; }
    BaseButton* deleteElseButton() const { return deleteElseButton_; }
    BaseButton* elseButton() const { return elseButton_; }
    BaseButton* addElseifButton() const { return addElseifButton_; }
    // The entries' texts in their order.
    QStringList entryTexts() const;

signals:
    void apply(QString newText);
    void cancel();

private:
    void initUI();
    void connectSignals();
    void selectFirstEntry();
    void entryClicked(int index);
    void showIfActions(bool lastIsElse);
    int checkLastIsElse();
    void addElseif();
    void addElse();
    void deleteElse();
    void deleteElseif();
    void deleteBranch(bool isElse);
    void deleteItem(int index);
    void applyStruct();

    QVBoxLayout* mainLayout_;
    QVBoxLayout* entryLayout_;
    OrderStructButton* endifButton_ = nullptr;
    QHBoxLayout* actionLayout_;
    BaseButton* applyButton_ = nullptr;
    BaseButton* cancelButton_ = nullptr;
    BaseButton* deleteElseButton_ = nullptr;
    BaseButton* elseButton_ = nullptr;
    BaseButton* addElseifButton_ = nullptr;
    int elseButtonMode_ = 0;
    ButtonGroupVInOrder* structGroup_;
    QString orderName_;
    QStringList structTexts_;
};

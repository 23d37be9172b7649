#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "catalog/orders/ordergroup.h"
#include "program/project/widgetmgr.h"
#include "widgets/inputs/codecombobox.h"

class BaseButton;
class GeneralLineEdit;
class NoteOrderWidget;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

// The parameter form of one order: one drop-down per parameter, in order, kept in the managed
// list; the visible ones always form its front, and rows are reused from one order to the next.
// In change mode it reads the order under the program editor's cursor into its rows; it never
// writes the module's text. It announces its confirmation (buttonClick) and the rows' menu actions
// (buttonClickSub); the panel around it does the work.
class OrderCfgWidget : public QWidget, public WidgetMgr<CodeComboBox> {
    Q_OBJECT
public:
    // What the rules give a parameter row besides its type.
    struct ParamOptions {
        QStringList choices;
        int flags = 0;
        int kind = 0;
        bool plain = false;
    };

    OrderCfgWidget(QWidget* parent, const bool& addMode);
    ~OrderCfgWidget() override;

    bool addMode() const { return addMode_; }

    // ---- Loading ----
    // Add mode: the catalogue's order at (group, position), when the editor's row takes one.
    void loadAddWidget(int packageIndex, int orderIndex);
    // Add mode, after the editor's rows changed.
    void updateAddWidget();
    // Change mode: reads the order under the editor's cursor; false when nothing was (re)loaded.
    bool loadChangeWidget();
    // Whether the editor's row holds an order (or, allowing empty rows, a placeholder or comment
    // row); otherwise the form shows its "no order line" view.
    bool checkAddRow(const bool& allowEmptyRow);
    // The order inserted without filling the form: its kind, every row disconnected and hidden.
    OrderType setOrderName(const QString& name);
    // Row `index` for the parameter: reused when there is one (shown again), else made (true).
    bool addComboBox(const QString& paramName, int index, bool createNew);
    // The row's keyboard entry and unit for the parameter; a WaitTime added proposes 1000 ms.
    void applyRowInput(CodeComboBox* row, const QString& paramName, const QString& type);
    // Forgets the loaded order: no row, empty line text and name.
    void clearLoaded();

    // ---- Parameter rules ----
    QString paramType(const QString& paramName) const;
    ParamOptions paramOptions(const QString& paramName, const QString& type) const;
    static QStringList paramVarNames(const QString& type);
    // The variables of the type an order may write: no reserved and no predefined names, which the
    // checker refuses as a target ("ErrNo = 1;").
    static QStringList writableVarNames(const QString& type);
    // What keyboard entry into the row takes: a whole number where the checker takes one.
    CodeComboBox::NumberInput numberInput(const QString& paramName, const QString& type) const;
    // The labels of the routine that holds the editor's cursor.
    static QStringList routineLabels();
    void applyDataType(const QString& type);
    void refreshDataTypeChoices();
    // After a variable was made: the current row's choices again, its text kept.
    void refreshCurrentCombo();
    void connectRegisterSignals(OrderType type);
    void updateRegisterChoices(const QString& registerType);

    // ---- Reading an order line ----
    // False when the line cannot be read into rows (a For or While head without its words).
    bool parseOrderText(OrderType type, bool& noRows, QStringList& names, const QString& name);
    bool parseFor(const QString& text, QStringList& names);
    bool parseWhile(const QString& text, QStringList& names);
    QStringList splitArguments(const QString& line);
    QStringList splitWaitCondition(const QString& line) const;
    static QString findLogicOperator(const QString& text);
    void stripOrderName(QString& text) const;
    void fillValues();

    // ---- If conditions and logic rows ----
    void findIfCondition(const QString& text, QStringList& names);
    void updateIfStructure();
    void addLogic(CodeComboBox* row);
    void deleteCondition(CodeComboBox* row);
    // Reads the If block's conditions and branches again from its text.
    void reparseIf(const QString& text);

    // ---- Composing ----
    // The order text made from the name and the shown rows; empty when the rows make none.
    QString getOrderText() const;
    QString composeArguments(OrderType type, QString text) const;
    QString composeWaitCondition() const;

    OrderType orderType() const { return orderType_; }
    QString orderName() const { return orderName_; }
    QString orderText() const { return orderText_; }
    int loadedRow() const { return loadedRow_; }
    QString dataType() const { return dataType_; }
    QStringList argValues() const { return argValues_; }
    QString autoPointName() const { return autoPointName_; }
    QString tillParaName() const { return tillParaName_; }
    // Rows from the first up to the first hidden one.
    int visibleComboCount() const;
    std::vector<CodeComboBox*> visibleCombos() const;
    // The parameter name of the current row; empty when no row is current.
    QString currentParaName() const;
    QMap<int, QString> ifConditions() const { return ifConditions_; }
    // The branches with their heads rebuilt from the rows.
    QStringList ifSegments();
    QMap<int, QString> forFields() const { return forFields_; }
    QMap<int, QString> whileFields() const { return whileFields_; }
    QString labelText() const;

    QLabel* titleLabel() const { return titleLabel_; }
    BaseButton* affirmButton() const { return affirmButton_; }
    BaseButton* editStructButton() const { return editStructButton_; }
    BaseButton* dataTypeButton() const { return dataTypeButton_; }
    GeneralLineEdit* labelEdit() const { return labelEdit_; }
    NoteOrderWidget* noteWidget() const { return noteWidget_; }
    QStackedWidget* pageStack() const { return pageStack_; }

signals:
    void buttonClick(int index);
    void buttonClickSub(CodeComboBox* comboBox, int index);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void initUI();
    bool loadOrder(const QString& name);
    void updateTitle();
    void onRowAction(CodeComboBox* row, int action);
    void affirm();
    // The confirmation goes on once the new point holds the robot's position read for it.
    void pointPositionRead(const QString& name, int result, const QStringList& texts);
    void showError(const QString& text) const;
    void removeRow(int index);

    bool addMode_;
    QStringList argValues_;
    int loadedRow_ = -1;
    QString orderText_;
    QString orderName_;
    OrderType orderType_ = 0;
    QString tillParaName_;
    QString autoPointName_;
    // A confirmation waits for the robot's position of its tap; a second tap meanwhile does nothing.
    bool pointPending_ = false;
    int packageIndex_ = 0;
    int orderIndex_ = 0;
    QLabel* titleLabel_;
    BaseButton* affirmButton_ = nullptr;
    QVBoxLayout* contentLayout_;
    int fixedRowCount_ = 4;
    BaseButton* editStructButton_;
    QStackedWidget* pageStack_;
    QMap<int, QString> ifConditions_;
    QStringList ifSegments_;
    QMap<int, QString> forFields_;
    QMap<int, QString> whileFields_;
    QLabel* labelCaption_;
    GeneralLineEdit* labelEdit_;
    QLabel* dataTypeCaption_;
    BaseButton* dataTypeButton_ = nullptr;
    NoteOrderWidget* noteWidget_ = nullptr;
    int maxLogicCount_ = 1;
    QString dataType_;
};

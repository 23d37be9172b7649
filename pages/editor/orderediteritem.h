#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "pages/editor/baseorderediteritem.h"

class CodeComboBox;
class OrderCfgWidget;
class OrderExprCfgWidget;
class OrderStructCfgWidget;
class ProgramDataSelectWidget;
class ProgramDataVarSubWidget;
class QStackedWidget;

// The base of the panels that add or change one order. It keeps the order pages behind the
// pages a subclass puts in front of them: 0 the parameter form, 1 a new variable, 2 the If
// structure, 3 an expression, 4 the data-type chooser (5: the same for the type of the whole
// order). It checks the variable types a parameter or an order takes, makes the order text and
// hands it to the code editor (addInstruction).
class OrderEditerItem : public BaseOrderEditerItem {
    Q_OBJECT
public:
    // A non-zero addMode adds orders; zero changes the order under the cursor.
    OrderEditerItem(QWidget* parent, std::int32_t addMode);
    ~OrderEditerItem() override;

    void buildPanel(const QString& icon, const QString& title) override;
    void showMainPage() override;
    void clearInput() override;
    // Reads the order under the editor's cursor into the form again.
    virtual void reloadOrder() = 0;

    // Puts the text (the form's order text when empty) above or below the cursor's row, asking
    // where both make sense.
    void addOrderConfig(const QString& text);
    void applyChangeVarType(const QString& varType);
    void orderCfgButtonClick(int index);
    void orderCfgButtonClickSub(CodeComboBox* comboBox, int index);
    // Replaces, from the last to the first, each condition found at its position in the text by the
    // shown row of the same rank; the text stays as it is when the counts differ.
    void replaceOrderCondition(QString& text, const QMap<int, QString>& conditions);
    // Order page `number` (0 to 5) with its title and way back on the editor page.
    void setBaseCurrentIndex(int number);
    QString orderText() const;

    QStackedWidget* stackedWidget() const { return stackedWidget_; }
    std::int32_t stackedWidgetOffset() const { return stackedWidgetOffset_; }
    std::int32_t addMode() const { return addMode_; }
    OrderCfgWidget* orderCfg() const { return orderCfg_; }
    OrderStructCfgWidget* structCfg() const { return structCfg_; }
    OrderExprCfgWidget* exprCfg() const { return exprCfg_; }
    ProgramDataSelectWidget* dataSelect() const { return dataSelect_; }
    ProgramDataVarSubWidget* varSubWidget() const { return varSubWidget_; }
    QWidget* varPage() const { return varPage_; }
    bool isChangeVarType() const { return changeVarType_; }
    // The variable types allowed per order kind and per parameter name, made from the program's
    // variables when asked: a table taken once would hold the types of the project open then.
    QMap<std::int32_t, QStringList> orderVarTypes() const;
    QMap<QString, QStringList> paraVarTypes() const;

signals:
    void hideEditerWidget();
    void showEditerWidget();
    void addInstruction(QString text, int rowType);

protected:
    void connectSignals();
    // The order page `page` of the stack, behind the subclass's own pages.
    void showOrderPage(int page);
    // The editor page's back action while order page `number` is shown.
    void returnFrom(int number);
    // Back to the form, the editor page's module button given back.
    void returnToForm();
    // The text that replaces the changed order; empty when the form cannot make one.
    QString changedOrderText();
    void applyChange();

    QStackedWidget* stackedWidget_;
    std::int32_t stackedWidgetOffset_ = 0;
    std::int32_t addMode_;
    OrderCfgWidget* orderCfg_;
    QWidget* varPage_;
    OrderStructCfgWidget* structCfg_;
    OrderExprCfgWidget* exprCfg_;
    ProgramDataSelectWidget* dataSelect_;
    ProgramDataVarSubWidget* varSubWidget_;
    bool changeVarType_ = false;
};

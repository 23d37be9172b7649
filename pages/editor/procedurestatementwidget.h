#pragma once

#include <QString>
#include <QStringList>

#include "pages/editor/baseorderediteritem.h"

class CodeProcedureStatementScrollAreaWidget;
class ProgramDataVarSubWidget;
class QHideEvent;
class QLabel;
class QShowEvent;
class QStackedWidget;
class QVBoxLayout;

// The side-panel page that lists the variables of the open project (type, name, initial value),
// filters them by a search text and opens the variable editor inside the panel to change one.
// It follows the program-data model: each change of a variable updates its row, each finished
// compile lists them all again.
class ProcedureStatementWidget : public BaseOrderEditerItem {
    Q_OBJECT
public:
    explicit ProcedureStatementWidget(QWidget* parent = nullptr);
    ~ProcedureStatementWidget() override;

    void buildPanel(const QString& icon, const QString& title) override;
    void showMainPage() override;
    void goBack() override;

    // Enables the rows' small buttons; a disable also returns from the variable editor.
    void setEditEnabled(bool enabled);
    // Page 0 the list, page 1 the variable editor.
    QStackedWidget* stackedWidget() const { return stack_; }
    // The name and the type shown by the row button at an index; empty outside the list.
    QString variableName(int index) const;
    QString variableType(int index) const;

    void loadStatements();
    void onVariableOperation(int operation, const QString& type, const QString& name);
    void onSearchTextChanged(const QString& text);
    void bottomButtonClicked(int index, int funcIndex);
    void returnToList();
    void onEditorBack();

    QLabel* countLabel() const { return countLabel_; }
    CodeProcedureStatementScrollAreaWidget* list() const { return list_; }
    ProgramDataVarSubWidget* varEditor() const { return varEditor_; }
    int selectedRow() const { return selectedRow_; }

signals:
    void openVarEditWidget();
    void closeVarEditWidget();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateCount(int count);

    QLabel* countLabel_;
    QStackedWidget* stack_;
    CodeProcedureStatementScrollAreaWidget* list_;
    QWidget* editPage_;
    QVBoxLayout* editLayout_;
    ProgramDataVarSubWidget* varEditor_;
    int selectedRow_ = -1;
};

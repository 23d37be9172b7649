#pragma once

#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "pages/programdata/programdatavarbasewidget.h"
#include "program/project/widgetmgr.h"
#include "program/variables/programvariable.h"
#include "widgets/murakbackloadwidget.h"

class ButtonGroup_H;
class DimensionLineedit;
class ProgramDataVarActualWidget;
class ProgramDataVarInitialWidget;
class ProgramDataVarStatementWidget;
class ProgramDataVarSubParaWidget;
class QPushButton;
class QStackedWidget;

// The page that creates a variable of a data type or changes one: its declaration, initial value
// and online value on three tabs, and one element of a record value on the sub-parameter page.
// Apply writes the project files through the program-data model; the affirm button on the online
// value writes the controller's value at once. Hosts (the program-data menu, the instruction
// editor, the procedure statement page) open it with reloadWidget and leave it on backWidget.
class ProgramDataVarSubWidget : public MurakBackLoadWidget, public WidgetMgr<ProgramDataVarBaseWidget> {
    Q_OBJECT
public:
    explicit ProgramDataVarSubWidget(QWidget* parent);

    void reloadWidget(const QString& type, const QString& name, const bool& isCreate);
    // A hidden back icon also keeps the back button on the main page from leaving the page.
    void setBackIconHidden(const bool& hidden);
    void setBackButtonHidden(const bool& hidden);
    void setAddOrderMode(bool on);

    // Managed part indices; the first three are the tabs.
    enum PartIndex { StatementPart = 0, InitialPart = 1, ActualPart = 2, SubParaPart = 3 };

    bool isCreate() const { return m_isCreate; }
    int varKind() const { return m_isSystemVar; }
    QString varType() const { return m_varType; }
    QString varName() const { return m_varName; }
    bool subParaShown() const;
    // The page's widgets are made on its first show, its first load or the first call of an
    // accessor below, whichever comes first: the hosts build the page long before it is opened.
    void buildContents();
    bool isBuilt() const { return m_built; }
    QStackedWidget* pageStack();
    QStackedWidget* partStack();
    ButtonGroup_H* tabGroup();
    ProgramDataVarStatementWidget* statementPart();
    ProgramDataVarInitialWidget* initialPart();
    ProgramDataVarActualWidget* actualPart();
    ProgramDataVarSubParaWidget* subParaPart();
    QPushButton* backButton();
    QPushButton* affirmButton();
    QPushButton* cancelButton();
    QPushButton* recordButton();
    QPushButton* clearButton();
    void setVisible(bool visible) override;

signals:
    void backWidget();
    void addOrder_addVariable(QString variableName);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildLayout();
    void connectSignals();
    void switchTab(int index);
    void goBack();
    void onAffirmClicked();
    void onCancelClicked();
    void askRecordPos();
    void record();
    void askClear();
    void clear();
    void apply();
    void changeOnlineValue();
    // Writes the value into the controller and shows it on the online value part; false (with
    // the operator told) when nothing was written. Only the elements the operator changed are
    // written unless `whole`; with none changed nothing is sent and the operator is told so.
    bool writeOnlineValue(QVariant value, bool whole);
    // Whether an online write can be made now; the operator is told why not.
    bool onlineWritable();
    bool mergeSubParaValue(QVariant& value, bool creating);
    void toDisplaySignalValue(QVariant& value);
    // The value as stored: every point name of every element as its number, in one element.
    QVariant toStoredSignalValue(const QVariant& value) const;
    bool isSignalVar() const;
    void openInitialSubPara(int index, QStringList dim, DimensionLineedit* lineEdit, bool isEditable);
    void openActualSubPara(int index, QStringList dim, DimensionLineedit* lineEdit, bool isEditable);
    void openSubPara(ProgramDataVarBaseWidget* from, bool online, int index, const QStringList& dim,
                     DimensionLineedit* lineEdit, bool isEditable);
    void updateRecordButton(bool show);
    void updateWidgetEnable();
    void onVariableOperation(ProgramVariable operation, const QString& type, const QString& name);
    void setBackIcon(bool show);
    void setTitle(const QString& part);
    void setCurrentPart(int index);
    // The operator's message; kind 3 information, 4 warning, 5 error.
    static void tell(int kind, const char* title, const QString& text, bool withCancel,
                     std::function<void()> affirm = {});

    bool m_isCreate = false;
    int m_isSystemVar = 0;
    bool m_addOrderMode = false;
    QString m_varType;
    QString m_varName;
    bool m_backIconHidden = false;
    bool m_backButtonHidden = false;
    bool m_built = false;
    QStackedWidget* m_pageStack;
    ButtonGroup_H* m_tabGroup;
    QStackedWidget* m_partStack;
    ProgramDataVarStatementWidget* m_statementWidget;
    ProgramDataVarInitialWidget* m_initialWidget;
    ProgramDataVarActualWidget* m_actualWidget;
    ProgramDataVarSubParaWidget* m_subParaWidget;
    QPushButton* m_backButton;
    QPushButton* m_affirmButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_recordButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    bool m_programRunState = false;
    int m_robotMode = 0;
    bool m_varInRunningThread = false;
    QMetaObject::Connection moveThreadConnection_;
    QMetaObject::Connection modeConnection_;
    QMetaObject::Connection threadStateConnection_;
};

#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <vector>

#include "program/variables/programvariable.h"

class ButtonGroup;
class ButtonGroup_H;
class FindLineEdit;
class ProgramDataSelectVarTypeScrollAreaWidget;
class QPushButton;
class QVBoxLayout;

// The chooser of a data type (type mode) or of one variable of a type (variable mode): view
// buttons and a search box over a paged list, and, for hosts that confirm a choice, a Cancel and
// Apply bar. Variable items carry the copy, remove, record and move actions, which the host
// carries out; the selector only reads the program-data model.
class ProgramDataSelectWidget : public QWidget {
    Q_OBJECT
public:
    // View indexes: the project's own (or in-use) entries, the system ones, every type.
    enum View { UsedView = 0, SystemView = 1, AllView = 2 };

    ProgramDataSelectWidget(bool varMode, bool hasButtonBar, QWidget* parent = nullptr);
    ~ProgramDataSelectWidget() override;

    // Lists the project's variables of the type, from the top, with nothing selected.
    void setVarType(const QString& varType);
    // The action buttons of every item, now and for items shown later.
    void setItemsEnabled(const bool& enabled);
    // The row of one variable from its stored record: name, value summary, "", "", storage kind.
    QStringList getVarInfo(const QString& varName, const QVariant& record);
    // The rows of a map of records, in key order; the values are left for the next refresh.
    std::vector<QStringList> getVarsInfo(const QVariant& records);
    QStringList makeVarRow(const QString& name, const QStringList& dims, const QStringList& values, int hold,
                           bool online);
    void updateVarTypeData(int index);
    std::vector<QStringList> updateVarData(int index);
    void clickButton(int index);
    void clickSubButton(int index, int subIndex);
    void clearSelectedState();
    void onVariableOperation(ProgramVariable operation, const QString& type, const QString& name);

    bool varMode() const { return m_varMode; }
    bool hasButtonBar() const { return m_hasButtonBar; }
    QString varType() const { return m_varType; }
    QString selectedText() const { return m_selectedText; }
    // The text of the current view button; "" while none is current.
    QString currentViewText() const;
    int currentView() const;
    ButtonGroup_H* viewGroup() const { return m_viewGroup; }
    FindLineEdit* findEdit() const { return m_findEdit; }
    ProgramDataSelectVarTypeScrollAreaWidget* itemArea() const { return m_itemArea; }
    ButtonGroup* itemGroup() const;
    QWidget* bottomBar() const { return m_bottomBar; }
    QPushButton* applyButton() const { return m_applyButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

signals:
    void cancel();
    void apply(const QString& varType);
    void clickedVarType(const QString& varType);
    void clickedVar(const QString& var);
    void clickedVarCopy(const QString& var);
    void clickedVarRemove(const QString& var);
    void clickedVarRecord(const QString& var);
    void clickedVarMove(const QString& var);

public slots:
    void updateProjectFile();
    void updateUsedVarType(const QStringList& usedList);
    // The variable's shown values into `value`; true when they are the controller's, false when
    // they fall back to the initial value.
    bool varActualValue(const QString& varName, QStringList& value, const QVariant& variant);
    bool varActualValue(const QString& varName, QStringList& value);
    void updateActualValue();

private:
    void initWidget();
    void connectSignals();
    // Empty search, nothing selected, view 0 current.
    void resetChoice();
    QStringList rowOfVariable(const QString& name, const QString& type);
    // Every row keyed by the name leaves the list.
    void removeRows(const QString& name);

    QString m_selectedText;
    QString m_varType;
    QVBoxLayout* m_layout;
    QWidget* m_topBar;
    ButtonGroup_H* m_viewGroup;
    FindLineEdit* m_findEdit;
    ProgramDataSelectVarTypeScrollAreaWidget* m_itemArea;
    QWidget* m_bottomBar;
    QPushButton* m_applyButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    bool m_hasButtonBar;
    bool m_varMode;
};

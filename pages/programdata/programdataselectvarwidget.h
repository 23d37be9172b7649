#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>

#include "widgets/basesecond.h"
#include "widgets/dialogs/createdialogs.h"

class ProgramDataMain;
class ProgramDataSelectWidget;
class QPushButton;

// "Select Var": the variables of the chosen type with their actions. Edit and create open the
// create and edit page; copy, remove and record ask first and go through the program-data model;
// the move asks for the way in a dialog and writes the move target into the controller. Its
// controls are built at the first show, or when a type is chosen for it before.
class ProgramDataSelectVarWidget : public BaseSecond {
    Q_OBJECT
public:
    ProgramDataSelectVarWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent = nullptr);
    ~ProgramDataSelectVarWidget() override;

    // The current view button's text; "" while none is current.
    QString currentTitle() override;
    void initLayout() override;

    // The dialog that asks where and how to move; shown, deleted when closed.
    CreateDialogs* createMoveDialog(const QString& name);

    QString varType() const { return m_varType; }
    // Each builds the page first.
    ProgramDataSelectWidget* selectWidget();
    QPushButton* backButton();
    QPushButton* createButton();
    // The move dialog now open; null when none is.
    CreateDialogs* moveDialog() const { return m_moveDialog; }

public slots:
    // Actions only while no program runs and the robot is not in automatic mode.
    void updateEnabled() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void openedSelectVarWidget(const QString& varType);
    void connectSignals();
    void clickedVar(const QString& name);
    void clickedVarCopy(const QString& name);
    void clickedVarRemove(const QString& name);
    void clickedVarRecord(const QString& name);
    void clickedVarMove(const QString& name);
    void copyVar(const QString& name, const QString& newName);
    void removeVar(const QString& name);
    void recordVar(const QString& name);
    void moveToPoint(CreateDialogs* dialog);

    ProgramDataMain* m_programDataMain;
    QString m_varType;
    ProgramDataSelectWidget* m_selectWidget = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_createButton = nullptr;
    QPointer<CreateDialogs> m_moveDialog;
    QMetaObject::Connection m_tickConnection;
    QMetaObject::Connection m_moveThreadConnection;
    QMetaObject::Connection m_modeConnection;
};

#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include "pages/editor/baseorderediteritem.h"

class BaseButton;
class CodeEditer;
class CreateDialogs;

// The routine manager of the side panel: lists the routines of the open module and creates,
// renames, deletes and finds them. Each change goes to the program model first, which checks the
// name, then to the editor's text, which is formatted and saved.
class FuncManagementWidget : public BaseOrderEditerItem {
    Q_OBJECT
public:
    explicit FuncManagementWidget(QWidget* parent = nullptr);
    ~FuncManagementWidget() override;

    void buildPanel(const QString& icon, const QString& title) override;
    void showMainPage() override;
    QWidget* createTitleBar(const QString& icon, const QString& title) override;
    void itemClicked(const QString& text) override;

    // The editor group's edit state: "New", "Compile" and "Remove" follow it.
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    // The routine list again from the program model (on show and after every compilation).
    void refreshList();
    void addFuncButton(const QString& name);

    // Opens the routine dialog: a new routine when the title is "New" "Function", else a change
    // of the current routine.
    void CreateDialogsFunc(const QString& title, const QString& name);
    // values: the name and the error-part flag ("1" on). False leaves model and text unchanged.
    bool createFunction(const QStringList& values);
    bool changeFunction(const QStringList& values);
    bool delFunction(const QString& name);

    BaseButton* newButton() const { return m_newButton; }
    QStringList routineNames() const;
    // The routine being changed or deleted; null when none is.
    BaseButton* currentRoutine() const { return m_current; }

signals:
    // The row of the first row of the open module that starts with text (-1 for none); move puts
    // the editor's cursor there. Connected directly.
    int cursortoFunctionSignal(QString text, bool move);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void selectRoutine(int index);
    void findChangeView(const QString& text);
    void buttonSubGroup(int index_value, int index_num);
    void createFromDialog(CreateDialogs* dialog);
    void changeFromDialog(CreateDialogs* dialog);
    void deleteCurrent();
    // "Change function failed." and, when the model refused a name, the rule that refused it.
    QString failureText() const;
    void noteRefusal(const QString& name);
    int headRow(const QString& name);
    // The row of the routine's "Endfunc" from its head row on, before the next routine's head;
    // -1 when the routine has none.
    static int endRow(CodeEditer* editor, int head);

    BaseButton* m_newButton = nullptr;
    bool m_editable = true;
    QPointer<BaseButton> m_current;
    // Why the model refused the last name asked of it; empty when it did not.
    QString refusal_;
};

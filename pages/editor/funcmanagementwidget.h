#pragma once

#include <QString>
#include <QStringList>

#include "pages/editor/baseorderediteritem.h"

class BaseButton;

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

    BaseButton* m_newButton = nullptr;
    bool m_editable = true;
};

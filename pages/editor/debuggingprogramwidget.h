#pragma once

#include <QString>

#include "pages/editor/baseorderediteritem.h"

class OrderEditerButtonGroup;
class QStackedWidget;

// The debug menu of the side panel: moves the run pointer of the open module to the main
// routine, to the cursor's row or to the head of a routine chosen from a list. The page only
// chooses; the editor group checks the program and sets the pointer.
class DebuggingProgramWidget : public BaseOrderEditerItem {
    Q_OBJECT
public:
    // The button indexes of the action list (buttonGroupClick).
    enum Action { RunPointerToMain = 0, RunPointerToCursor = 1, RunPointerToFunc = 2 };
    // The views of the page stack.
    enum View { ActionView = 0, RoutineView = 1 };

    explicit DebuggingProgramWidget(QWidget* parent = nullptr);
    ~DebuggingProgramWidget() override;

    void buildPanel(const QString& icon, const QString& title) override;
    // Back to the action list, without the search bar.
    void showMainPage() override;
    QWidget* createSearchBar() override;
    void itemClicked(const QString& text) override;
    void goBack() override;

    // The routine list, filled from the program model: rebuilt on every show.
    void refreshRoutines();
    QStackedWidget* viewStack() const { return m_viewStack; }
    OrderEditerButtonGroup* routineList() const { return m_routineList; }
    int currentView() const;

signals:
    // Put the run pointer on the first row that starts with text (a routine head).
    void cursortoFunctionSignal(QString text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void actionClicked(int index);
    void routineClicked(int index);
    void findChangeView(const QString& text);

    QStackedWidget* m_viewStack;
    OrderEditerButtonGroup* m_routineList;
};

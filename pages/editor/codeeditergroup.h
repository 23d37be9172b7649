#pragma once

#include <QFont>
#include <QMap>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "widgets/murakbackloadwidget.h"

class AddOrderWidget;
class BaseOrderEditerItem;
class BaseButton;
class ButtonGroup_H;
class ChangeOrderWidget;
class CodeEditer;
class CodeeditorWidget;
class CodePointer;
class CodeRow;
class DebuggingProgramWidget;
class EditProgramWidget;
class FuncManagementWidget;
class OrderEditer;
class OrderEditerButtonGroup;
class OrderEditerItem;
class ProcedureStatementWidget;
class QAbstractButton;
class QHBoxLayout;
class ScrollAreaWidget;

// The program editor page of one module file of the open project: the pointer column, the line
// numbers and the text side by side, a column of tool buttons and, for the full editor (kind 0),
// the side panel with its panels and the row of group operations. Kind 2 is the read-only view of
// the user operation page: pointers, line numbers, text and tool column only.
class CodeEditerGroup : public MurakBackLoadWidget {
    Q_OBJECT
public:
    // Tool buttons, by index in the tool column.
    enum ToolButton {
        PointerPos = 0,
        PreviousPage = 1,
        Amplify = 2,
        Reduce = 3,
        NextPage = 4,
        LocationRecord = 5,
        Compile = 6,
    };

    // Kind 0 registers as the program editor, kind 2 as the second (read-only) one; other kinds
    // are built without registration and without layout.
    CodeEditerGroup(QWidget* parent, int kind);
    ~CodeEditerGroup() override;

    // Opens a module through the project-file model. A missing file, and a file that cannot be
    // read, leave the open module as it is.
    void setFilePath(const QString& project, const QString& thread, const QString& module);
    // The side panel (full editor only) is built when the group first shows, or here on demand:
    // its list and the edit page. Each other panel is made when it is first opened or asked for;
    // what it was told before is applied as it is made.
    void buildSidePanel();
    bool isSidePanelBuilt() const { return sidePanelBuilt_; }
    void setVisible(bool visible) override;
    // Row moves of the pendant's keys while shown; applied when the page hides.
    void addOffsetNum(int n);
    int offsetNum() const { return offsetNum_; }
    void updateLineNumberSwitching();
    // The row refresh: line numbers, scroll position, cursor row, pointers and cursor state.
    void updateCodeRow();
    // The cursor to the row (when the editor has it) and the row refresh.
    void moveCursorToRow(int row);
    void setFontSize(int size);
    int fontSize() const { return fontSize_; }
    int lineNumberDigits() const { return digits_; }
    // Rows per page of the editor's viewport.
    int pageRows() const;
    void compile();

    // ---- Cursor state and edit permissions ----
    void updateCursorState();
    // The tool and debug buttons for the current cursor state.
    void changeCursorstate();
    // The edit permissions for the run state and the operating mode.
    void updateEditState();
    // Tool buttons, group operations and side-panel entries that need an idle, manual program;
    // with reset an open add, change or edit panel is closed.
    void setEditable(bool enabled, bool reset);
    void positionRecorder();
    // The next cursor move ends a range from the selection to the touched row.
    void openSelectRange();
    int codeCursor() const { return codeCursor_; }
    QString selectedVariable() const { return selectVariable_; }
    bool programRunState() const { return m_programRunState; }
    int robotMode() const { return m_robotMode; }
    bool isThreadRunning() const { return threadRunning_; }
    bool isRangeSelectMode() const { return rangeSelect_; }

    // ---- Run and motion pointers ----
    // Shows the run pointer the program model holds for the open thread, then the motion pointer.
    void updateRunPointer();
    // Reads both pointers from the controller every 100 ms while on; off, takes them once more
    // from the controller and then from the program model.
    void changeTimerSignals(bool on);
    // On exactly while a program runs or the open thread runs.
    void refreshPointerTimer();
    bool isPointerRealTime() const { return m_pointerRealTime; }
    void debuggingProgramFunc(int index);
    void runPointerToMain();
    void runPointerToCursor();
    // The cursor to the routine and the run pointer onto its first statement row.
    void runPointerToFunction(const QString& text);
    // The first row matching the text, -1 when none; with move the cursor goes below it.
    int cursorToFunction(const QString& text, bool move);

    // ---- Side panel and group operations ----
    // The row is made on the first call, in `parent` (the group when null): made in the widget
    // that lays it out, it is not moved and styled again.
    ButtonGroup_H* groupOperationButtons(QWidget* parent = nullptr);
    void resetSidePanel();
    void showEditorArea();
    void hideEditorArea();
    void toggleSidePanel();

    int kind() const { return kind_; }
    QString projectName() const { return projectName_; }
    QString threadName() const { return threadName_; }
    QString moduleName() const { return moduleName_; }
    QString modulePath() const { return modulePath_; }
    bool isMotionThread() const { return motionThread_; }
    CodeEditer* editor() const { return editor_; }
    CodeRow* lineNumbers() const { return codeRow_; }
    CodePointer* pointerColumn() const { return codePointer_; }
    OrderEditerButtonGroup* toolButtons() const { return toolGroup_; }
    ScrollAreaWidget* toolColumn() const { return toolColumn_; }
    BaseButton* sidePanelToggle() const { return toggle_; }
    QWidget* editorArea() const { return editorArea_; }
    // The side panel and its panels, built first when they are not yet; null panels for a group
    // without a side panel.
    OrderEditer* sidePanel();
    EditProgramWidget* editPage();
    AddOrderWidget* addOrderPage();
    ChangeOrderWidget* changeOrderPage();
    DebuggingProgramWidget* debugPage();
    FuncManagementWidget* routinePage();
    ProcedureStatementWidget* statementPage();
    // The group-operation row as built so far; null before the first groupOperationButtons.
    ButtonGroup_H* groupOperationRow() const { return groupOperation_; }
    // The pointer column's rows; 0 is no pointer.
    int runRow() const;
    int motionRow() const;

signals:
    void changeCursorstate(int codeCursor);
    void changeCenterVariant(QString centerVariant);
    int saveModuleFile(QString path, QString text);
    int laodModuleFile(QString path, QString& text);
    void doneUpdateCodeRow();
    QStringList getPathNumber(QString path);
    QStringList getFileNumber(QString path);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void addToolButtons();
    void buildLayout();
    void connectSignals();
    void connectEditorToPanels();
    void applyPendingPanelState();
    void toolButtonClicked(int index);
    void scrollCoupling(int value);
    void saveText(const QString& text);
    void updateLineNumbers();
    void setLineNumberWidth();
    // The page that holds a kind-0 editor page; null for none.
    CodeeditorWidget* ownerPage() const;
    void tellModuleName();

    // Cursor states.
    void wordTest(const QString& word, int row, bool& variable, int& first, int& last) const;
    void statementSelection(int row, int first, int last);
    void setCodeCursor(int state);
    void lockForRun(bool running);
    // What the cursor state allows of the two row tools and the debug page's two row buttons;
    // false for a state that is none of the known ones.
    bool cursorAllows(bool& pointer, bool& record, bool& debugCursor, bool& debugRecord) const;
    // The run pointer and the record tool limited to what the cursor row allows.
    void cursorLimitsTools();
    void runStateChanged();
    void doubleClicked();
    void recordPosition(const QString& name);
    QString cursorRowText() const;

    // Pointers.
    void showRunPointer(const QString& thread, const QString& module, int row, bool write);
    void setRunRow(int row);
    void setMotionRow(int row);
    void motionPointerFromModel();
    void readRunPointer();
    void updateMotionPointer();
    int motionRowOf(int controllerRow) const;
    void runRowFromModel();

    // The panels' side of the cursor state and the permissions.
    enum EditState { EditRoutineRow, EditPlaceholder, EditStatement, EditRange };
    void editPageState(EditState state, bool changeOrder = false);
    void editPageResetRange();
    void debugPageButtons(bool cursor, bool record);
    void panelsEditable(bool enabled, bool reset);
    void setAddOrderMotionThread();

    // Group operations.
    void groupOperationClicked(int index);
    // Ties the row's buttons to the edit page's, once both are built.
    void mapGroupOperations();
    void mirrorGroupStates();
    void cursorMovedForEditPage();
    void connectEditPage();

    int kind_;
    QString projectName_;
    QString threadName_;
    QString moduleName_;
    QString modulePath_;
    bool motionThread_ = false;
    int fontSize_ = 14;
    int maxFontSize_ = 40;
    int minFontSize_ = 10;
    int digits_ = 1;
    int offsetNum_ = 0;
    QFont font_;
    QHBoxLayout* mainLayout_ = nullptr;
    QWidget* editorArea_ = nullptr;
    CodeRow* codeRow_ = nullptr;
    CodePointer* codePointer_ = nullptr;
    CodeEditer* editor_ = nullptr;
    OrderEditerButtonGroup* toolGroup_ = nullptr;
    ScrollAreaWidget* toolColumn_ = nullptr;
    BaseButton* toggle_ = nullptr;
    OrderEditer* orderEditer_ = nullptr;
    EditProgramWidget* editPage_ = nullptr;
    bool rangeSelect_ = false;
    bool rangeEnded_ = false;
    bool m_pointerRealTime = false;
    // False while the run state or the operating mode keeps the row tools off.
    bool toolsAllowed_ = true;
    // Before the first evaluation no state is announced.
    int codeCursor_ = 0;
    QString selectVariable_;
    ButtonGroup_H* groupOperation_ = nullptr;
    QMap<QAbstractButton*, QAbstractButton*> buttonMap_;
    bool m_programRunState = false;
    int m_robotMode = 0;
    bool threadRunning_ = false;
    AddOrderWidget* addOrderPage_ = nullptr;
    ChangeOrderWidget* changeOrderPage_ = nullptr;
    DebuggingProgramWidget* debugPage_ = nullptr;
    FuncManagementWidget* routinePage_ = nullptr;
    ProcedureStatementWidget* statementPage_ = nullptr;
    QList<QMetaObject::Connection> shownConnections_;
    QMetaObject::Connection motionTickConnection_;
    QMetaObject::Connection runTickConnection_;

    // What the edit page was told before the side panel was built, kept until the build applies it.
    enum PendingEdit { PendingNone, PendingReset, PendingState };
    struct PendingPanels {
        PendingEdit edit = PendingNone;
        EditState state = EditRoutineRow;
        bool changeOrder = false;
        std::optional<bool> rangeNote;
        std::optional<QString> rowText;
        std::optional<bool> revoke;
        std::optional<bool> recovery;
    };
    // What the panels made on first open must show when they are made: the latest word on each.
    struct PanelState {
        std::optional<bool> editable;
        // The debug page's action buttons 0 to 3.
        std::array<std::optional<bool>, 4> debugButtons;
        bool routinesStale = false;
    };
    // The side panel's list entries.
    enum Panel {
        kStatementPanel = 0,
        kRoutinePanel = 1,
        kAddOrderPanel = 2,
        kChangeOrderPanel = 3,
        kEditPanel = 4,
        kDebugPanel = 5,
    };
    BaseOrderEditerItem* panelAt(int entry);
    BaseOrderEditerItem* makeStatementPage();
    BaseOrderEditerItem* makeRoutinePage();
    BaseOrderEditerItem* makeAddOrderPage();
    BaseOrderEditerItem* makeChangeOrderPage();
    BaseOrderEditerItem* makeDebugPage();
    void connectOrderPage(OrderEditerItem* orders);
    void panelMade(BaseOrderEditerItem* panel);
    bool sidePanelBuilt_ = false;
    PendingPanels pending_;
    PanelState panelState_;
};

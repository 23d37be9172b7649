#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <vector>

#include "pages/editor/operationcode.h"

class CodeEditerHighlight;

// The text widget of one module of a robot program: one row per line of the module file,
// numbered from 0. The operator does not type into it; rows are selected by touch and changed
// by the operations of the order panels and the editor page. Every change of content while the
// program is idle asks the page to save the module (saveFile).
class CodeEditer : public QPlainTextEdit {
    Q_OBJECT
public:
    // Kind 0 is the program editor and kind 2 the second (read-only) one; both register with the
    // Controller. Other kinds are not registered anywhere.
    explicit CodeEditer(QWidget* parent = nullptr, int kind = 1);

    int kind() const { return kind_; }
    CodeEditerHighlight* highlighter() const { return highlight_; }

    // ---- Module and text ----
    // Opens a module: empties both operation stacks and reports that neither a revoke nor a
    // recovery is possible. The module is editable until setReadOnlyModule says otherwise.
    void setModuleInfo(const QString& threadName, const QString& moduleName, const QString& filePath);
    // A module that must never be saved over (its text is not UTF-8):
    // shown as it was read, no edit, format or save reaches it.
    void setReadOnlyModule(bool readOnly);
    bool isReadOnlyModule() const { return readOnlyModule_; }
    QString filePath() const { return filePath_; }
    void setFilePath(const QString& path) { filePath_ = path; }
    QString threadName() const { return threadName_; }
    QString moduleName() const { return moduleName_; }
    // Replaces the whole text without a save request; the highlighter colours it step by step.
    // A text other than the one shown empties both operation stacks: their rows belong to the
    // text that went.
    void loadCodeText(const QString& text);
    // Re-formats the module, shows and saves the result; the save's result code. A read-only
    // module is left as it is (failure).
    int formatCurModuleFile();
    // Editing allowed (read-only otherwise, styled by the property "textEnable") and scroll bars.
    // A read-only module keeps its text read-only.
    void setEditable(bool textEnable, bool scrollEnable);
    bool isTextEnabled() const { return textEnable_; }
    bool isScrollEnabled() const { return scrollEnable_; }
    // Whether the text differs from the one last loaded.
    bool isTextChanged() const { return toPlainText() != loadedText_; }
    int lineCount() const { return blockCount(); }

    // ---- Cursor and rows ----
    int getCurRow() const;
    // The cursor to the start of the row; a row outside the text is taken as the nearest row.
    void setCursorRow(int row);
    bool moveCursorToRowStart();
    int getRowHeight() const;
    int getVScrollValue() const;
    // Rows first to last, each on its own line; empty when the range holds no row.
    QString getRowsText(int first, int last) const;
    // The first row r, from <= r < to, whose text is exactly `text`; -1 when none. A from outside
    // the text starts at row 0, a to outside it ends at the last row.
    int findRow(const QString& text, int from, int to) const;

    // ---- Selection ----
    void setSelectRow(int row, bool highlight, bool blockFlag);
    void setSelectRows(const std::vector<int>& rows, bool blockFlag);
    void addSelectRow(int row);
    void addSelectRows(const std::vector<int>& rows, bool blockFlag);
    // Row -1 drops the selected word.
    void setSelectVariable(int row, int firstColumn, int lastColumn);
    std::vector<int> getSelectRows() const { return selectRows_; }
    QList<int> getSelectVariable() const { return selectVariable_; }
    // Smallest and largest selected row, both -1 when none is selected.
    void getSelectRange(int& first, int& last) const;
    // The row selected first, or the cursor's row when none is selected.
    int getBaseRow() const;
    // The selected word, else the selected rows' text, else empty.
    QString getSelectText() const;
    QString getSelectRowsText() const { return selectText_; }
    QString getSelectOrderName() const { return selectOrderName_; }
    QString getCurRowText() const { return curRowText_; }
    bool isBlockSelect() const { return blockSelect_; }
    bool isSelectHighlight() const { return selectHighlight_; }
    void updateSelectInfo();
    void updateSelectHighlight();
    // Gives the characters begin..end the selection background, taking it from the range that
    // had it; (0, 0) only removes it.
    void setHighlightRange(int begin, int end);
    int highlightBegin() const { return highlightBegin_; }
    int highlightEnd() const { return highlightEnd_; }

    // ---- Row editing ----
    // Inserts text relative to a row: type 0 above it, 2 below it, 1 in place of `rows` (or of the
    // selected rows, or of the row itself), keeping every block non-empty. Nothing is recorded.
    void addBaseTextToRow(const int& row, const QString& text, const int& type, const std::vector<int>& rows,
                          const bool& emitSignals);
    // Adds an order relative to the selection (type as addBaseTextToRow; a selected "<SMT>" is
    // always replaced), indented for its place and recorded; false without a selection.
    bool addInstruction(const QString& text, int type);
    // The selected joint move becomes a linear move, or the linear move a joint move.
    void changeOrder();
    // The text indented for the row below `baseRowText`; every further line of it against the
    // line made before it.
    static QString indentText(const QString& baseRowText, const QString& text);
    // Deletes every row from the smallest to the largest listed one. Unless noPlaceholder, an
    // emptied block gets "<SMT>" back; its text is returned (empty when none was needed).
    QString deleteRows(const std::vector<int>& rows, bool noPlaceholder);
    // Comments the rows from the smallest to the largest listed one out (comment) or in; the
    // number of rows changed, from the smallest on (an uncomment stops at a refused label).
    int noteRows(const std::vector<int>& rows, bool comment);
    // The program model's labels follow the label rows that come and go.
    void checkLabelWhenAdd(const QString& text);
    void checkLabelWhenDel(const QStringList& rowTexts);
    static QSet<QString> getLabelNames(const QStringList& rowTexts);
    // The routine the cursor stands in (its header row included); empty outside every routine.
    QString getCurFuncName() const;

    // ---- Revoke and recovery ----
    // The recorded edits; each empties the recovery stack.
    void addTextToRow(const int& row, const QString& text, const int& type, const std::vector<int>& rows,
                      const bool& emitSignals);
    void deleteRowsRecorded(const std::vector<int>& rows);
    void noteSelectRows(bool comment);
    // Undoes the newest edit, respectively redoes the newest undone one.
    void revokeModify();
    void cancelRevokeModify();
    // How often a revoke or a recovery read the module's routines again.
    int routineRereads() const { return routineRereads_; }
    const std::vector<OperationCode>& revokeRecords() const { return curOperationCode_; }
    const std::vector<OperationCode>& recoveryRecords() const { return cancelOperationCode_; }

    // ---- Block search and cursor words ----
    // The partner row of a block word below (findBlockEnd, written to end) or above
    // (findBlockStart, written to start) the row, counting nested blocks. With prefix "#" and
    // commentOnly, a row that is not commented ends the search with start = end = row.
    void findBlockEnd(const QString& open, const QString& close, const int& row, int& start, int& end,
                      const QString& prefix, bool& commentOnly) const;
    void findBlockStart(const QString& open, const QString& close, const int& row, int& start, int& end,
                        const QString& prefix, bool& commentOnly) const;
    // The rows of the If, While or For block of the touched keyword (with "#" in front when
    // commented).
    void matchIf(const QString& keyword, const int& row, int& start, int& end, bool commented,
                 bool& commentOnly) const;
    void matchWhile(const QString& keyword, const int& row, int& start, int& end, bool commented,
                    bool& commentOnly) const;
    void matchFor(const QString& keyword, const int& row, int& start, int& end, bool commented,
                  bool& commentOnly) const;
    // The rows widened to every block begun or ended inside them.
    void getBlockRange(const std::vector<int>& rows, int& start, int& end, bool& commentOnly) const;
    // The word under the text cursor with its first and last column in the row.
    QString getCursorWord(int& start, int& end) const;
    // Words that end a touched word rather than being one.
    static QStringList getSeparatorWords();
    // The order word of a row; empty for a row that holds none or does not exist.
    QString getRowKeyword(int row) const;
    // True when the selected rows are all commented or all not.
    bool selectRowsSameNote() const;

signals:
    void revokeModifySignals(bool state);
    void cancelRevokeModifySignals(bool state);
    void mouseDoubleClickSignals();
    void vscrollValueChanged(int value);
    void increaseFontSize();
    void decreaseFontSize();
    void blockClicked();
    void saveFile(QString text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void onCursorMoved();
    // A change of the document's characters; format changes (colouring, the selection
    // background) are none.
    void onContentsChange();
    void onTextChanged();
    // Both stacks emptied, and both states reported false.
    void dropRecords();
    // False, with a log line, for an edit asked of a read-only module.
    bool editAllowed(const char* operation) const;
    // The whole text replaced quietly, then coloured step by step.
    void replaceText(const QString& text);
    void addRow(int row);
    void reapplyStyle();
    QString rowText(int row) const;
    // The recovery stack emptied for a new edit, and the two states reported.
    void startRecordedEdit();
    void reportStacks();
    // Puts text back above the row, or below the last row when the row is just past the end.
    void restoreAbove(int row, const QString& text);
    // The program model's routines of the module read again from the text.
    void readRoutinesAgain();
    // Whether the record's rows declare or end a routine: only then the routines are read again.
    bool touchesRoutineRow(const OperationCode& rec) const;
    // Puts back the text of a deletion that took every row.
    void restoreWholeText(const QString& text);

    int kind_;
    CodeEditerHighlight* highlight_ = nullptr;
    std::vector<OperationCode> curOperationCode_;
    std::vector<OperationCode> cancelOperationCode_;
    int routineRereads_ = 0;
    QTextCursor m_cursor;
    bool cursorMoved_ = false;
    std::vector<int> selectRows_;
    bool blockSelect_ = false;
    bool selectHighlight_ = false;
    QList<int> selectVariable_;
    int highlightBegin_ = 0;
    int highlightEnd_ = 0;
    bool textEnable_ = true;
    bool scrollEnable_ = true;
    QString selectText_;
    QString selectOrderName_;
    QString curRowText_;
    QString threadName_;
    QString moduleName_;
    QString filePath_;
    // The text as last loaded, formatted or handed to a save: a change that returns to it asks
    // for no save.
    QString savedText_;
    // The text as last loaded, for isTextChanged.
    QString loadedText_;
    // Set by a change of characters, taken by the next change handler; the colouring's and the
    // selection background's format changes leave it.
    bool contentChanged_ = false;
    bool formattingSelection_ = false;
    bool readOnlyModule_ = false;
};

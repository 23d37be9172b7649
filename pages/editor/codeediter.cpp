/*
 * Shows a module's program and changes it by whole rows, with its own revoke and recovery. The
 * recorded edits addTextToRow, deleteRowsRecorded and noteSelectRows store an OperationCode and
 * then call the workers addBaseTextToRow, deleteRows and noteRows; revokeModify and
 * cancelRevokeModify run the same workers and move the record between two stacks. The workers
 * block signals while rows change and emit textChanged and cursorPositionChanged afterwards, which
 * leads to saveFile and to a fresh selection state. They also keep the labels in ProgramDataModel
 * in step with the rows. Keyboard input does not reach the text.
 */
#include "pages/editor/codeediter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QWheelEvent>
#include <algorithm>

#include "app/core/log.h"
#include "app/core/mainwidgetstate.h"
#include "app/main/controller.h"
#include "catalog/orders/alarmlookup.h"
#include "catalog/orders/ordermodel.h"
#include "pages/editor/codeediterhighlight.h"
#include "program/checker/codeparser.h"
#include "program/checker/codewords.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"
#include "widgets/tipwindow.h"

namespace {

// An alpha of 51 out of 255 tints the background by a fifth, so the coloured text stays readable
// on it.
const QColor kSelectionBackground(135, 206, 250, 51);
const QColor kCurrentRowFrame(135, 206, 250);

// Looks texts up in the context "QObject"; the class's own tr() would search under the class name
// instead.
QString trQObject(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

// Words whose rows open a block level for the rows below them, and words that close a level
// on their own row.
const QStringList kIndentOpeners{"If", "Elseif", "Else", "For", "While", "Errorfunc", "Func"};
const QStringList kIndentClosers{"Endif", "Elseif", "Else", "Endwhile", "Endfor"};
// A deletion between these two leaves an empty block behind.
// A routine's error part is a block of its own: the statements before it end at its head, its own
// at the routine's end.
const QStringList kBlockOpeners{"If", "Elseif", "Else", "For", "While", "Func", "Errorfunc"};
const QStringList kBlockEnds{"Elseif", "Else", "Endif", "Endfor", "Endwhile", "Endfunc", "Errorfunc"};

// Limited to ASCII, unlike QChar::isLetter: any other letter ends a word for the searches below.
bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isWordCharacter(QChar c) {
    return isAsciiLetter(c) || isAsciiDigit(c) || c == QLatin1Char('_');
}

// True when the text begins with one of the words as a whole word: "Force = 1;" does not begin
// with For.
bool beginsWithWord(const QString& text, const QStringList& words) {
    for (const QString& word : words) {
        if (text.startsWith(word) && (text.size() == word.size() || !isWordCharacter(text.at(word.size())))) {
            return true;
        }
    }
    return false;
}

}  // namespace

CodeEditer::CodeEditer(QWidget* parent, int kind) : QPlainTextEdit(parent), kind_(kind) {
    highlight_ = new CodeEditerHighlight(document());
    highlight_->setMode(1);
    // Revoke and recovery are the editor's own records; the document keeps no undo history.
    setUndoRedoEnabled(false);
    m_cursor = textCursor();

    setObjectName(QStringLiteral("CodeEditor"));
    setReadOnly(false);
    setProperty("textEnable", true);
    reapplyStyle();
    verticalScrollBar()->setEnabled(true);
    horizontalScrollBar()->setEnabled(true);
    // Mouse and keys move nothing until setEditable makes the text editable or read-only.
    setTextInteractionFlags(Qt::NoTextInteraction);

    // Only kinds 0 and 2 register with the controller, each in its own place; an editor of another
    // kind works without being known there.
    if (kind == 0) {
        Controller::getInstance()->setCodeEditer(this);
    } else if (kind == 2) {
        Controller::getInstance()->setSecondCodeEditer(this);
    }

    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditer::onCursorMoved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CodeEditer::vscrollValueChanged);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int) { emit vscrollValueChanged(verticalScrollBar()->value()); });
    // The colouring changes formats only, yet Qt reports it as a text change: the characters'
    // changes are taken from the document, so a colouring pass never copies the whole text.
    connect(document(), &QTextDocument::contentsChange, this, &CodeEditer::onContentsChange);
    connect(this, &QPlainTextEdit::textChanged, this, &CodeEditer::onTextChanged);
}

// A style sheet rule that depends on a property such as textEnable is not applied again when the
// property changes; unpolish and polish make the style read it anew.
void CodeEditer::reapplyStyle() {
    style()->unpolish(this);
    style()->polish(this);
}

// ---- Module and text ----

void CodeEditer::setModuleInfo(const QString& threadName, const QString& moduleName,
                               const QString& filePath) {
    threadName_ = threadName;
    moduleName_ = moduleName;
    filePath_ = filePath;
    // The records hold row numbers of the module shown before and would change wrong rows in the
    // new one.
    dropRecords();
    // Opening a module lifts the read-only state, so a caller that wants the new module read-only
    // must call setReadOnlyModule after this method.
    if (readOnlyModule_) {
        setReadOnlyModule(false);
    }
    qDebug().noquote() << QStringLiteral(
                              "[CodeEditer::setModuleInfo] open module, threadName=%1, moduleName=%2.")
                              .arg(threadName, moduleName);
    LOG_DEBUG("[CodeEditer::setModuleInfo] open module, threadName={}, moduleName={}.", threadName,
              moduleName);
}

void CodeEditer::setReadOnlyModule(bool readOnly) {
    readOnlyModule_ = readOnly;
    if (readOnly) {
        // A read-only module has nothing to revoke, and leaving the state falls back to what
        // setEditable asked for last.
        dropRecords();
        setReadOnly(true);
    } else {
        setReadOnly(!textEnable_);
    }
}

// The gate of the editing methods, with the method's name for the log. The workers
// addBaseTextToRow, deleteRows and noteRows do not ask it, so whoever calls one of them directly
// has to do so first.
bool CodeEditer::editAllowed(const char* operation) const {
    if (!readOnlyModule_) {
        return true;
    }
    LOG_WARN("[CodeEditer::{}] module {} is read-only; nothing changed", operation, filePath_);
    return false;
}

// Both signals go out even when the stacks were already empty, so that listeners end in the right
// state whatever they showed before.
void CodeEditer::dropRecords() {
    curOperationCode_.clear();
    cancelOperationCode_.clear();
    emit revokeModifySignals(false);
    emit cancelRevokeModifySignals(false);
}

void CodeEditer::replaceText(const QString& text) {
    // The records hold row numbers of the text shown: another text makes them point at rows
    // that are not theirs.
    const bool replacesRows = text != toPlainText();
    // Nothing colours or reacts while the whole text goes; the flag gets its earlier value back,
    // so a load before the main window shows does not start the shared tick.
    const bool idle = MainWidgetState::loadMainWidget;
    MainWidgetState::loadMainWidget = false;
    {
        // Only the editor's signals are blocked, not those of its document, so setPlainText can
        // still raise contentChanged_. That is why the flag is cleared below, after savedText_ has
        // taken the new text: a load must not look like an edit that needs saving.
        const QSignalBlocker blocker(this);
        setHighlightRange(0, 0);
        setPlainText(text);
    }
    MainWidgetState::loadMainWidget = idle;
    savedText_ = text;
    contentChanged_ = false;
    if (replacesRows) {
        dropRecords();
    }
    highlight_->setCodeText(text);
    emit blockClicked();
}

void CodeEditer::loadCodeText(const QString& text) {
    // Only a load sets loadedText_. Formatting calls replaceText directly and leaves it alone.
    loadedText_ = text;
    replaceText(text);
}

int CodeEditer::formatCurModuleFile() {
    if (!editAllowed("formatCurModuleFile")) {
        return ResultCode::Failed;
    }
    CodeParser parser(toPlainText(), threadName_, moduleName_, this);
    const QString formatted = parser.scanCode();
    // replaceText marks the formatted text as saved, so no saveFile follows from it; the explicit
    // save below is the one that writes the file. If formatting changed anything, the revoke
    // records go as well.
    replaceText(formatted);
    // Measured before the save, because afterwards the file already has its new size and the
    // comparison would find no limit crossed.
    const qint64 bytesBefore = QFileInfo(filePath_).size();
    const int ret = RobotRaskModel::getInstance()->saveModuleFile(filePath_, formatted);
    if (ret == ResultCode::Success) {
        const QString crossed =
            ProgramDataModel::crossedLimitText(moduleName_, bytesBefore, formatted.toUtf8().size());
        if (!crossed.isEmpty()) {
            LOG_WARN("[CodeEditer::formatCurModuleFile] filePath = {}: {}", filePath_, crossed);
            TipWindow::getInstance()->addDialogItem(
                4, QCoreApplication::translate("QObject", "Save module file"), crossed, {}, QString(),
                QCoreApplication::translate("QObject", "affirm"));
        }
    } else {
        LOG_ERROR("[CodeEditer::formatCurModuleFile] Failed to save current file\uFF0Cret = {}", ret);
        TipWindow::getInstance()->addDialogItem(
            5, QCoreApplication::translate("QObject", "Format File"),
            QCoreApplication::translate("QObject", "Save formated file fail."), {}, QString(),
            QCoreApplication::translate("QObject", "affirm"));
    }
    return ret;
}

void CodeEditer::onContentsChange() {
    // Giving the selection its background is a format change that the document reports here too;
    // the flag keeps it from counting as an edit.
    if (!formattingSelection_) {
        contentChanged_ = true;
    }
}

void CodeEditer::onTextChanged() {
    // Passes on real edits only. The signal also comes from colouring and from the workers' own
    // emits, so contentChanged_ is tested first, which is cheap, and the whole text is copied and
    // compared only after that. While the main window is not loaded the flag stays set, and the
    // next signal after loading picks the change up.
    if (!MainWidgetState::loadMainWidget || !contentChanged_) {
        return;
    }
    contentChanged_ = false;
    const QString text = toPlainText();
    if (text == savedText_) {
        return;
    }
    // The text handed to the save is the text on file from now on: a later edit that returns to
    // the loaded text is saved again.
    savedText_ = text;
    if (readOnlyModule_) {
        LOG_WARN("[CodeEditer::onTextChanged] module {} is read-only; the change is not saved", filePath_);
        return;
    }
    emit saveFile(text);
}

void CodeEditer::setEditable(bool textEnable, bool scrollEnable) {
    textEnable_ = textEnable;
    scrollEnable_ = scrollEnable;
    // A read-only module stays read-only even when editing is switched on; textEnable_ remembers
    // the wish for the time after.
    setReadOnly(!textEnable || readOnlyModule_);
    setProperty("textEnable", textEnable);
    reapplyStyle();
    verticalScrollBar()->setEnabled(scrollEnable);
    horizontalScrollBar()->setEnabled(scrollEnable);
}

// ---- Cursor and rows ----

int CodeEditer::getCurRow() const {
    return textCursor().blockNumber();
}

void CodeEditer::setCursorRow(int row) {
    // A row out of range goes to the nearest end: in a text of 10 rows, -3 becomes 0 and 50
    // becomes 9.
    const int last = std::max(0, blockCount() - 1);
    const QTextCursor cursor(document()->findBlockByNumber(std::clamp(row, 0, last)));
    m_cursor = cursor;
    setTextCursor(cursor);
    viewport()->update();
}

bool CodeEditer::moveCursorToRowStart() {
    {
        // The move itself is silent and the signal is sent by hand, so listeners hear exactly one
        // signal even when the cursor already stood at the start of its row.
        const QSignalBlocker blocker(this);
        QTextCursor cursor = textCursor();
        cursor.movePosition(QTextCursor::StartOfBlock);
        setTextCursor(cursor);
    }
    emit cursorPositionChanged();
    return true;
}

// The first row's height stands for every row. paintEvent multiplies by it, which holds as long as
// all rows are equally high.
int CodeEditer::getRowHeight() const {
    return static_cast<int>(blockBoundingRect(document()->firstBlock()).height());
}

int CodeEditer::getVScrollValue() const {
    return verticalScrollBar()->value();
}

QString CodeEditer::getRowsText(int first, int last) const {
    QString text;
    // Bounds outside the text are cut to it. The rows are joined by line breaks with none at the
    // end: rows 2 to 4 give three lines and two breaks. Callers count on this when they derive a
    // number of rows from the number of breaks.
    const int end = std::min(last, blockCount() - 1);
    for (QTextBlock block = document()->findBlockByNumber(std::max(first, 0));
         block.isValid() && block.blockNumber() <= end; block = block.next()) {
        text += block.text() + QLatin1Char('\n');
    }
    text.chop(text.isEmpty() ? 0 : 1);
    return text;
}

int CodeEditer::findRow(const QString& text, int from, int to) const {
    // Searches from `from` up to but not including `to`, and compares whole rows with their
    // blanks. A bound out of range widens the search to that end, so -1 and -1 cover the whole
    // text.
    const int rows = blockCount();
    if (from < 0 || from > rows) {
        from = 0;
    }
    if (to < 0 || to > rows) {
        to = rows;
    }
    for (QTextBlock block = document()->findBlockByNumber(from); block.isValid() && block.blockNumber() < to;
         block = block.next()) {
        if (block.text() == text) {
            return block.blockNumber();
        }
    }
    return -1;
}

// ---- Selection ----

void CodeEditer::setSelectRow(int row, bool highlight, bool blockFlag) {
    blockSelect_ = blockFlag;
    selectRows_.clear();
    // A negative row clears the selection. With highlight false the row is still selected for
    // later edits but updateSelectHighlight gives it no background.
    if (row >= 0) {
        selectHighlight_ = highlight;
        selectRows_.push_back(row);
    } else {
        selectHighlight_ = false;
    }
    viewport()->update();
    updateSelectInfo();
}

void CodeEditer::setSelectRows(const std::vector<int>& rows, bool blockFlag) {
    selectRows_.clear();
    addSelectRows(rows, blockFlag);
}

// Keeps selectRows_ free of duplicates and in the order of picking: adding 3 to {3, 5} gives {5,
// 3}, and getBaseRow then answers 5. A row outside the text clears the whole selection, so a list
// such as {2, 99, 4} in a text of 10 rows leaves just {4}.
void CodeEditer::addRow(int row) {
    if (row < 0 || row >= blockCount()) {
        selectHighlight_ = false;
        selectRows_.clear();
        return;
    }
    selectHighlight_ = true;
    selectRows_.erase(std::remove(selectRows_.begin(), selectRows_.end(), row), selectRows_.end());
    selectRows_.push_back(row);
}

void CodeEditer::addSelectRow(int row) {
    addRow(row);
    viewport()->update();
    updateSelectInfo();
}

void CodeEditer::addSelectRows(const std::vector<int>& rows, bool blockFlag) {
    blockSelect_ = blockFlag;
    for (const int row : rows) {
        addRow(row);
    }
    viewport()->update();
    updateSelectInfo();
}

void CodeEditer::setSelectVariable(int row, int firstColumn, int lastColumn) {
    // The vector is either empty or holds exactly row, first column and last column; readers test
    // for a size of 3. Both columns are inclusive, so 4 and 6 mark three characters.
    if (row == -1) {
        selectVariable_.clear();
    } else {
        selectVariable_ = {row, firstColumn, lastColumn};
    }
    viewport()->update();
}

// Gives the lowest and the highest selected row, whatever the order of picking, and -1 for both
// when nothing is selected. Users of the range treat all rows between the two as selected too.
void CodeEditer::getSelectRange(int& first, int& last) const {
    if (selectRows_.empty()) {
        first = -1;
        last = -1;
        return;
    }
    const auto range = std::minmax_element(selectRows_.begin(), selectRows_.end());
    first = *range.first;
    last = *range.second;
}

int CodeEditer::getBaseRow() const {
    return selectRows_.empty() ? getCurRow() : selectRows_.front();
}

QString CodeEditer::getSelectText() const {
    // A marked variable goes before selected rows. The +1 is there because the last column belongs
    // to the word.
    if (selectVariable_.size() == 3) {
        const QString row = document()->findBlockByNumber(selectVariable_.at(0)).text();
        const int first = selectVariable_.at(1);
        const QString word = first < 0 ? QString() : row.mid(first, selectVariable_.at(2) - first + 1);
        LOG_DEBUG("[CodeEditer::getSelectText] get Select Text Is Variable={}", word);
        return word;
    }
    return selectRows_.empty() ? QString() : selectText_;
}

// Refreshes what is derived from the selection: the joined text, the order's name and the trimmed
// text of the cursor's row. It must run after every change of selectRows_, because getSelectText
// and the recorded edits read the stored text and not the document.
void CodeEditer::updateSelectInfo() {
    int first = -1;
    int last = -1;
    getSelectRange(first, last);
    selectText_ = first < 0 ? QString() : getRowsText(first, last);

    selectOrderName_.clear();
    // The name is the first word if the catalogue has it, otherwise the second. Blanks around the
    // text and a closing ";" go first, so an order made of a single word is still recognised. A
    // block selection names no order.
    if (!blockSelect_ && first >= 0) {
        QString order = selectText_.trimmed();
        if (order.endsWith(QLatin1Char(';'))) {
            order.chop(1);
        }
        const QStringList parts = order.split(QLatin1Char(' '));
        const QStringList words = OrderModel::getInstance()->allWords();
        if (parts.front().startsWith(QLatin1Char('#'))) {
            // A comment names no order.
        } else if (words.contains(parts.front())) {
            selectOrderName_ = parts.front();
        } else if (parts.size() > 1 && words.contains(parts.at(1))) {
            selectOrderName_ = parts.at(1);
        }
    }
    curRowText_ = textCursor().block().text().trimmed();
}

void CodeEditer::updateSelectHighlight() {
    int first = -1;
    int last = -1;
    getSelectRange(first, last);
    // Selected rows win over a marked variable. When neither is there, the empty range takes the
    // old background away.
    if (selectHighlight_ && first >= 0 && first < blockCount()) {
        // Rows kept from a longer text end at the last row.
        const QTextBlock lastBlock = document()->findBlockByNumber(std::min(last, blockCount() - 1));
        setHighlightRange(document()->findBlockByNumber(first).position(),
                          lastBlock.position() + lastBlock.length());
    } else if (selectVariable_.size() == 3) {
        const int start = document()->findBlockByNumber(selectVariable_.at(0)).position();
        // The range's end is exclusive while the stored last column is inclusive, hence the +1.
        setHighlightRange(start + selectVariable_.at(1), start + selectVariable_.at(2) + 1);
    } else {
        setHighlightRange(0, 0);
    }
}

// Moves the selection background from the old range to the new one. The editing methods call it
// with 0 and 0 before they touch any row: the remembered positions are character counts, and after
// an insertion or a deletion they would lie on other text.
void CodeEditer::setHighlightRange(int begin, int end) {
    if (begin == highlightBegin_ && end == highlightEnd_) {
        return;
    }
    // characterCount includes the final paragraph mark, so "abc" counts 4 and its last cursor
    // position is 3. The old range is cut as well, since it may come from a longer text, and
    // setPosition refuses positions beyond the end.
    const int length = document()->characterCount() - 1;
    const auto clamp = [length](int position) { return std::clamp(position, 0, std::max(length, 0)); };
    const int oldBegin = clamp(highlightBegin_);
    const int oldEnd = clamp(highlightEnd_);
    begin = clamp(begin);
    end = clamp(end);
    {
        const QSignalBlocker blocker(this);
        formattingSelection_ = true;
        QTextCursor cursor(document());
        QTextCharFormat format;
        if (oldBegin != oldEnd) {
            // A merge can overwrite a format property but not remove it, so the old background is
            // replaced by a fully transparent one.
            QColor clear = kSelectionBackground;
            clear.setAlpha(0);
            format.setBackground(clear);
            cursor.setPosition(oldBegin);
            cursor.setPosition(oldEnd, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
        if ((begin != 0 || end != 0) && begin != end) {
            format.setBackground(kSelectionBackground);
            cursor.setPosition(begin);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
        formattingSelection_ = false;
    }
    highlightBegin_ = begin;
    highlightEnd_ = end;
}

// ---- Input ----

void CodeEditer::onCursorMoved() {
    m_cursor = textCursor();
    if (m_cursor.block().isValid()) {
        emit blockClicked();
        // Tells mousePressEvent that this press moved the cursor and that blockClicked has already
        // gone out for it.
        cursorMoved_ = true;
    } else {
        LOG_ERROR("[QPlainTextEdit::cursorPositionChanged] m_cursor isValid false");
    }
    // This comes after blockClicked, so a selection made by a directly connected listener is
    // already in place when the colouring and the derived texts are worked out.
    if (MainWidgetState::loadMainWidget) {
        updateSelectHighlight();
        updateSelectInfo();
    }
}

void CodeEditer::mousePressEvent(QMouseEvent* event) {
    if (!textEnable_) {
        return;
    }
    // Only a move made by this press counts: a move made before (by a program call) must not
    // swallow the click.
    cursorMoved_ = false;
    // The base class moves the cursor, which runs onCursorMoved before this call returns. Other
    // buttons get that handling too but none of the click reports below.
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Compared with m_cursor, which onCursorMoved has just updated, so the extra blockClicked goes
    // out only for a click on the unchanged position.
    const QTextCursor clicked = cursorForPosition(event->pos());
    if (clicked.block().isValid() && clicked.position() == m_cursor.position()) {
        m_cursor = clicked;
        if (!cursorMoved_) {
            // A click on the place where the cursor already is still reports a click.
            emit blockClicked();
        }
    }
    cursorMoved_ = false;
    updateSelectInfo();
}

void CodeEditer::mouseDoubleClickEvent(QMouseEvent*) {
    emit mouseDoubleClickSignals();
    LOG_DEBUG("[CodeEditer::mouseDoubleClickEvent] emit mouseDoubleClickSignals();");
}

void CodeEditer::mouseMoveEvent(QMouseEvent*) {
    // No drag selection.
}

void CodeEditer::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // With Ctrl held, the wheel asks for another font size instead of scrolling. A purely
    // horizontal turn has a delta of 0 and changes nothing, but the event is still consumed.
    const int delta = event->angleDelta().y();
    if (delta > 0) {
        emit increaseFontSize();
    } else if (delta < 0) {
        emit decreaseFontSize();
    }
    event->accept();
}

void CodeEditer::keyPressEvent(QKeyEvent* event) {
    // Here and in the two methods below, ignoring the event lets it travel on to the parent widget
    // and leaves the text as it is; the text changes through the row methods only.
    event->ignore();
}

void CodeEditer::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

void CodeEditer::inputMethodEvent(QInputMethodEvent* event) {
    event->ignore();
}

void CodeEditer::paintEvent(QPaintEvent* event) {
    // Nothing is painted, not even the text, until the main window is loaded.
    if (!MainWidgetState::loadMainWidget) {
        return;
    }
    const int curRow = getCurRow();
    const int firstRow = firstVisibleBlock().blockNumber();
    if (curRow >= firstRow) {
        const int h = getRowHeight();
        // The frame's place is worked out from row numbers: with a row height of 20, the cursor on
        // row 7 and row 5 on top, y is 40. At scroll value 0 the rows begin 4 pixels lower, so row
        // 2 gets 44.
        const int y = h * (curRow - firstRow) + (getVScrollValue() == 0 ? 4 : 0);
        QPainter painter(viewport());
        painter.setPen(kCurrentRowFrame);
        painter.drawRect(2, y, viewport()->width(), h);
    }
    // The text is painted after the frame and so lies over it. A current row above the visible
    // part gets no frame.
    QPlainTextEdit::paintEvent(event);
}

// ---- Row editing ----

QString CodeEditer::rowText(int row) const {
    // A row that does not exist gives an empty text. deleteRows and addInstruction rely on it for
    // the row above the first one.
    const QTextBlock block = document()->findBlockByNumber(row);
    return block.isValid() ? block.text() : QString();
}

// Gives the text the indentation that suits the row above it. The level starts at the base row's
// leading blanks, grows by 4 below an opener and shrinks by 4 for a closer. Under "If" at 4 blanks
// an ordinary order gets 8, while "Else" gets 4 + 4 - 4 = 4. Under a blank base row the text is
// returned untouched, with its own blanks.
QString CodeEditer::indentText(const QString& baseRowText, const QString& text) {
    const QStringList baseParts = baseRowText.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (baseParts.isEmpty()) {
        return text;
    }
    const QString trimmed = text.trimmed();
    const QStringList lines = trimmed.split(QLatin1Char('\n'));
    if (lines.size() > 1) {
        // Each line stands under the line made before it.
        QString result;
        QString previous = baseRowText;
        for (int i = 0; i < lines.size(); ++i) {
            previous = indentText(previous, lines.at(i));
            if (i > 0) {
                result += QLatin1Char('\n');
            }
            result += previous;
        }
        return result;
    }
    int level = codewords::leadingBlanks(baseRowText);
    if (kIndentOpeners.contains(baseParts.front())) {
        level += 4;
    }
    // The words are compared whole, up to the next blank, and the level never falls below 0.
    if (kIndentClosers.contains(trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0))) {
        level -= 4;
    }
    return QString(std::max(level, 0), QLatin1Char(' ')) + trimmed;
}

// The unrecorded worker that puts text in: type 0 above the row, type 2 below it, type 1 in place
// of rows. For type 1 the rows replaced are the given ones, else the selected ones, else the row
// itself. It takes the text as it comes, so indentation is the caller's task, and the text must
// not end in a line break unless an empty row is wanted.
void CodeEditer::addBaseTextToRow(const int& row, const QString& text, const int& type,
                                  const std::vector<int>& rows, const bool& emitSignals) {
    setHighlightRange(0, 0);
    const QTextBlock block = document()->findBlockByNumber(row);
    if (!block.isValid()) {
        LOG_ERROR("[CodeEditer::addBaseTextToRow] not find the TextBlock of row = {}", row);
        return;
    }
    if (type != 0 && type != 1 && type != 2) {
        // Nothing goes in, so no label of the text may come in either.
        LOG_ERROR("[CodeEditer::addBaseTextToRow] not find the AddTextToRowType= {}", type);
        return;
    }
    // blockSignals does not nest: the nested calls of type 1 switch the signals on again when they
    // end, for the outer call too.
    blockSignals(true);
    QTextCursor cursor(block);
    if (type == 0) {
        cursor.insertText(text + QLatin1Char('\n'));
    } else if (type == 2) {
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(QLatin1Char('\n') + text);
    } else {
        // The new text goes in below before the old rows leave. The old rows therefore keep their
        // numbers for deleteRows, and its check for an emptied block sees the new text as the row
        // underneath.
        addBaseTextToRow(row, text, 2, rows, false);
        std::vector<int> replaced = rows;
        if (replaced.empty()) {
            replaced = selectRows_.empty() ? std::vector<int>{row} : selectRows_;
        }
        deleteRows(replaced, false);
    }
    cursor.clearSelection();
    blockSignals(false);
    // For a replacement this is the second run, after deleteRows has taken the old rows' labels
    // out of the model. A label that stands in both the old and the new text would otherwise be
    // lost.
    checkLabelWhenAdd(text);
    if (emitSignals) {
        emit textChanged();
        emit cursorPositionChanged();
    }
}

// Places an order relative to the selection, indents it, records it and moves the cursor to it.
// With rows 4 to 6 selected, type 0 indents after row 3 and inserts above row 4; type 1 replaces
// the rows and leaves the cursor on 4; type 2 inserts below row 6 and puts the cursor on 7. It
// returns false without any change when the module is read-only or no row is selected.
bool CodeEditer::addInstruction(const QString& text, int type) {
    if (!editAllowed("addInstruction")) {
        return false;
    }
    int baseRow = 0;
    int cursorRow = 0;
    int targetRow = 0;
    int first = 0;
    if (getSelectText() == OrderModel::getInstance()->smtMark()) {
        // The placeholder gives way to the order, whatever the type asked for.
        cursorRow = getCurRow();
        baseRow = cursorRow;
        targetRow = cursorRow;
        first = cursorRow;
        type = 1;
    } else {
        int last = 0;
        getSelectRange(first, last);
        if (first < 0) {
            TipWindow::getInstance()->addDialogItem(
                5, trQObject("Edit instruction"),
                trQObject("Not select order rows, can't confirm the base row."), {}, QString(),
                trQObject("affirm"));
            LOG_ERROR("[CodeEditer::addInstruction] No Select Rows, Can't Confirm The BaseRow");
            return false;
        }
        switch (type) {
            case 0:
                baseRow = first - 1;
                cursorRow = first;
                targetRow = first;
                break;
            case 1:
                baseRow = last;
                cursorRow = first;
                targetRow = last;
                break;
            case 2:
                baseRow = last;
                cursorRow = last + 1;
                targetRow = last;
                break;
            default:
                break;
        }
    }
    cursorRow = std::max(cursorRow, 0);
    // On row 0 there is no row above to follow, so the text stays as given. Type 0 with row 0
    // selected has base row -1, whose empty text leads indentText to the same result.
    const QString indented = (baseRow == 0 && first == 0) ? text : indentText(rowText(baseRow), text);
    LOG_DEBUG("[CodeEditer::addInstruction] Add type ={}; Text ={};", type, indented);
    // The empty row list makes a replacement fall back on the selected rows, or on the target row
    // when none is selected.
    addTextToRow(targetRow, indented, type, {}, true);

    QTextBlock block = document()->findBlockByNumber(cursorRow);
    if (!block.isValid()) {
        block = document()->firstBlock();
        LOG_ERROR("[CodeEditer::addInstruction] Not Find Block LineNumber={}", cursorRow);
        TipWindow::getInstance()->addDialogItem(5, trQObject("Edit instruction"),
                                                trQObject("Can't move cursor to instruction's row."), {},
                                                QString(), trQObject("affirm"));
    }
    // The cursor goes to the first character that is not a blank; a row without one gives -1,
    // which max turns into the row's start.
    const int firstNonBlank = block.text().indexOf(QRegularExpression(QStringLiteral("\\S")));
    const int pos = block.position() + std::max(firstNonBlank, 0);
    QTextCursor cursor(document());
    cursor.setPosition(pos >= 0 && pos < document()->characterCount() - 1 ? pos : 0);
    setTextCursor(cursor);
    return true;
}

void CodeEditer::changeOrder() {
    if (!editAllowed("changeOrder")) {
        return;
    }
    // The first row decides the direction, and the swap then runs through the whole selected text.
    // A "MoveJ" row followed by a "MoveL" row therefore gives two "MoveL" rows. The trimmed text
    // gets its indentation back in addInstruction.
    QString text = getSelectText().trimmed();
    if (text.startsWith(QLatin1String("MoveJ"))) {
        text.replace(QStringLiteral("MoveJ "), QStringLiteral("MoveL "));
    } else if (text.startsWith(QLatin1String("MoveL"))) {
        text.replace(QStringLiteral("MoveL "), QStringLiteral("MoveJ "));
    } else {
        LOG_ERROR("[CodeEditer::changeOrder] selected text is not started with MoveJ or MoveL.");
        return;
    }
    addInstruction(text, 1);
}

// Deletes everything from the lowest to the highest given row, including rows in between that the
// list does not name. It returns the placeholder row it put in to keep a block from standing
// empty, or an empty string; deleteRowsRecorded needs that to write the right record. With
// noPlaceholder true the rows simply go, as a revoke requires.
QString CodeEditer::deleteRows(const std::vector<int>& rows, bool noPlaceholder) {
    if (rows.empty()) {
        return QString();
    }
    setHighlightRange(0, 0);
    blockSignals(true);
    const int rememberedRow = getCurRow();
    const auto range = std::minmax_element(rows.begin(), rows.end());
    const int first = *range.first;
    const int last = std::min(*range.second, blockCount() - 1);

    const QTextBlock firstBlock = document()->findBlockByNumber(first);
    if (!firstBlock.isValid()) {
        // Checked before the labels go: rows that stay must keep theirs.
        LOG_ERROR("[CodeEditer::deleteRows] not find the TextBlock of row={}", first);
        blockSignals(false);
        return QString();
    }
    QStringList texts;
    // The texts are read while the rows still exist, because their labels have to leave the model
    // with them.
    for (int row = first; row <= last; ++row) {
        texts << rowText(row);
    }
    checkLabelWhenDel(texts);

    // Decided before the removal, while first - 1 and last + 1 still name the neighbours. Deleting
    // the only row between "If" and "Endif" needs a placeholder; with another order left in the
    // block it does not.
    const bool placeholderNeeded = !noPlaceholder &&
                                   beginsWithWord(rowText(first - 1).trimmed(), kBlockOpeners) &&
                                   beginsWithWord(rowText(last + 1).trimmed(), kBlockEnds);

    // The rows go with the line break in front of them; from row 0 on, with the one behind them.
    const QTextBlock lastBlock = document()->findBlockByNumber(last);
    // A block's length includes its line break, so the -1 stops in front of it. In "a\nb\nc",
    // deleting row 1 selects positions 1 to 3 and leaves "a\nc".
    const int endOfLast = lastBlock.position() + lastBlock.length() - 1;
    QTextCursor cursor(document());
    if (first > 0) {
        cursor.setPosition(firstBlock.position() - 1);
        cursor.setPosition(endOfLast, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(0);
        // Without a following row the deletion covers the whole text, and the document keeps one
        // empty row, as it cannot have none.
        cursor.setPosition(lastBlock.next().isValid() ? lastBlock.next().position() : endOfLast,
                           QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();

    QString placeholder;
    if (placeholderNeeded) {
        setTextCursor(cursor);
        placeholder = indentText(rowText(first - 1), OrderModel::getInstance()->smtMark());
        // Calling the worker and not addTextToRow keeps the placeholder from becoming a record of
        // its own.
        addBaseTextToRow(first - 1, placeholder, 2, {}, true);
    }
    blockSignals(false);

    // The text cursor keeps its row number where that row is left.
    if (rememberedRow < blockCount() && rememberedRow != getCurRow()) {
        // Counted from where the removal left the cursor. With rows 2 and 3 deleted and the old
        // cursor on row 7, it stands on row 1 and moves 6 rows down.
        const int steps = rememberedRow - cursor.blockNumber();
        cursor.movePosition(steps > 0 ? QTextCursor::NextBlock : QTextCursor::PreviousBlock,
                            QTextCursor::MoveAnchor, std::abs(steps));
        setTextCursor(cursor);
    }
    emit cursorPositionChanged();
    emit textChanged();
    return placeholder;
}

// Comments or uncomments all rows from the lowest to the highest given one and returns how many it
// changed. It stops early at a missing row, or at a label whose name the model refuses, so the
// changed rows are always the first ones of the range.
int CodeEditer::noteRows(const std::vector<int>& rows, bool comment) {
    if (rows.empty()) {
        return 0;
    }
    const auto range = std::minmax_element(rows.begin(), rows.end());
    ProgramDataModel* model = ProgramDataModel::getInstance();
    blockSignals(true);
    int changed = 0;
    bool stopped = false;
    for (int row = *range.first; row <= *range.second; ++row) {
        const QTextBlock block = document()->findBlockByNumber(row);
        if (!block.isValid()) {
            LOG_ERROR("[CodeEditer::noteRows] not find the TextBlock of row = {}", row);
            stopped = true;
            break;
        }
        const QString line = block.text();
        const QString trimmed = line.trimmed();
        const int blanks = codewords::leadingBlanks(line);
        QTextCursor cursor(block);
        // The "#" goes behind the leading blanks, so the row keeps its indentation. Commenting
        // adds one "#" and uncommenting removes one, which lets a row that was already a comment
        // survive both steps.
        cursor.setPosition(block.position() + blanks);
        if (comment) {
            cursor.insertText(QStringLiteral("#"));
            if (trimmed.startsWith(QLatin1String("Label "))) {
                // A commented label is no label any more and frees its name. The numbers cut off
                // "Label " and the closing ";": "Label a;" has 8 characters, and 1 from position 6
                // is "a".
                model->delLabel(trimmed.mid(6, trimmed.size() - 7));
            }
        } else {
            if (trimmed.startsWith(QLatin1String("#Label "))) {
                const QString name = trimmed.mid(7, trimmed.size() - 8);
                // While the row was a comment, its name may have been given to something else, so
                // it is checked before the row is changed and the label returns to the model.
                const int ret = model->checkName(name, true);
                if (ret != ResultCode::Success) {
                    TipWindow::getInstance()->addDialogItem(5, trQObject("DelNote"), alarmMessage(ret), {},
                                                            QString(), trQObject("affirm"));
                    stopped = true;
                    break;
                }
                model->addLabel(name, getCurFuncName());
            }
            if (blanks < line.size() && line.at(blanks) == QLatin1Char('#')) {
                cursor.deleteChar();
            }
        }
        ++changed;
    }
    blockSignals(false);
    // Rows changed before a stop are changed: they are saved like any other change.
    if (!stopped || changed > 0) {
        emit textChanged();
        emit cursorPositionChanged();
    }
    return changed;
}

// Registers the labels of text that has gone in, each name once, and passes over comment rows. The
// last character of a row is taken to be its ";": "Label p1;" gives "p1".
void CodeEditer::checkLabelWhenAdd(const QString& text) {
    QStringList names;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1String("//")) ||
            !trimmed.startsWith(QLatin1String("Label "))) {
            continue;
        }
        const QString name = trimmed.mid(6, trimmed.size() - 7);
        if (!names.contains(name)) {
            names << name;
        }
    }
    if (names.isEmpty()) {
        return;
    }
    // Looked up once for all names and only when there are any, since getCurFuncName copies the
    // whole text.
    const QString routine = getCurFuncName();
    for (const QString& name : names) {
        ProgramDataModel::getInstance()->addLabel(name, routine);
    }
}

QSet<QString> CodeEditer::getLabelNames(const QStringList& rowTexts) {
    QSet<QString> names;
    for (const QString& text : rowTexts) {
        if (!text.contains(QLatin1String("Label "))) {
            continue;
        }
        // The name is what stands before the first ";", or the whole row if there is none, without
        // the word Label. A commented row keeps its mark: "#Label a;" gives "#a", which is not the
        // name "a".
        QString name = text.left(text.indexOf(QLatin1Char(';'))).trimmed();
        name.remove(QStringLiteral("Label "));
        names.insert(name.trimmed());
    }
    return names;
}

void CodeEditer::checkLabelWhenDel(const QStringList& rowTexts) {
    for (const QString& name : getLabelNames(rowTexts)) {
        if (!ProgramDataModel::getInstance()->delLabel(name)) {
            LOG_ERROR("[CodeEditer::checkLabelWhenDel] delLabel fail, text={}", name);
        }
    }
}

QString CodeEditer::getCurFuncName() const {
    const int position = textCursor().position();
    if (position < 0) {
        return QString();
    }
    // The name ends at the first "()" behind the header's "Func ", which may stand behind the
    // cursor when the cursor is on the header row itself.
    const QString text = toPlainText();
    // The nearest "Func " left of the cursor is the header. "Endfunc" and "Errorfunc" do not match
    // because of their small f, so a cursor in the error part still belongs to its routine. Those
    // five characters must lie wholly left of the cursor; at the very start of a header row the
    // routine above is found instead.
    const int header = text.left(position).lastIndexOf(QLatin1String("Func "));
    if (header < 0) {
        return QString();
    }
    const int nameEnd = text.indexOf(QLatin1String("()"), header + 5);
    if (nameEnd < 0) {
        return QString();
    }
    // The 5 skips "Func ": in "Func main()" the brackets begin at 9, and 9 - 5 gives the four
    // characters of "main".
    return text.mid(header + 5, nameEnd - header - 5).trimmed();
}

// ---- Revoke and recovery ----

void CodeEditer::startRecordedEdit() {
    // A new edit ends the chance to recover: the waiting records hold row numbers of a text that
    // this edit no longer leads to.
    cancelOperationCode_.clear();
}

void CodeEditer::reportStacks() {
    emit revokeModifySignals(!curOperationCode_.empty());
    emit cancelRevokeModifySignals(!cancelOperationCode_.empty());
}

// The recorded way to insert or replace. The record is written before the edit, because the edit
// emits signals whose handlers refresh the selection that the old text is taken from. It stores
// where the new text starts, the rows it covers and, for a replacement, the text that was there.
void CodeEditer::addTextToRow(const int& row, const QString& text, const int& type,
                              const std::vector<int>& rows, const bool& emitSignals) {
    if (!editAllowed("addTextToRow")) {
        return;
    }
    startRecordedEdit();
    const int breaks = text.count(QLatin1Char('\n'));
    if (type == 0 || type == 2) {
        // For type 2 the record keeps the base row, and the text itself begins one row below;
        // revokeModify adds that 1.
        curOperationCode_.push_back({row, type, text, {row, row + breaks}, QString()});
        reportStacks();
        addBaseTextToRow(row, text, type, rows, emitSignals);
        return;
    }
    if (type == 1) {
        QString old;
        int start = row;
        if (!rows.empty()) {
            const auto range = std::minmax_element(rows.begin(), rows.end());
            old = getRowsText(*range.first, *range.second);
            start = *range.first;
        } else {
            // Without selected rows the row itself is replaced, so its text is what a revoke restores.
            old = selectRows_.empty() ? rowText(row) : selectText_;
            // The row given is the last one replaced, so the start lies above it by the number of
            // breaks: for rows 4 to 6 the old text has 2 breaks, and 6 - 2 is 4.
            start = row - old.count(QLatin1Char('\n'));
        }
        // Replacing a text by the same text changes nothing and leaves no record.
        if (old != text) {
            curOperationCode_.push_back({start, 1, text, {start, start + breaks}, old});
            reportStacks();
            addBaseTextToRow(row, text, 1, rows, emitSignals);
            return;
        }
    }
    reportStacks();
}

void CodeEditer::deleteRowsRecorded(const std::vector<int>& rows) {
    if (rows.empty() || !editAllowed("deleteRowsRecorded")) {
        // Nothing goes, so nothing may come back on a revoke.
        return;
    }
    const auto range = std::minmax_element(rows.begin(), rows.end());
    const int first = *range.first;
    const int count = *range.second - first + 1;
    // The rows' own text, cut at the last row: the rest of the module is not copied.
    const int lineCount = blockCount();
    QString old;
    if (first >= 0 && first < lineCount && count >= 1) {
        old = getRowsText(first, first + count - 1);
    }
    // Deleting all rows leaves one empty row behind, which a revoke must fill rather than push
    // down; the mark selects restoreWholeText for that.
    const bool wholeText = first == 0 && count >= lineCount;
    curOperationCode_.push_back({first, 3, QString(), rows, old, wholeText});
    startRecordedEdit();
    reportStacks();
    const QString placeholder = deleteRows(rows, false);
    if (!placeholder.isEmpty()) {
        // The placeholder took the rows' place: a revoke takes it away and puts the rows back.
        curOperationCode_.back() = {first, 1, placeholder, {first}, old};
    }
}

void CodeEditer::noteSelectRows(bool comment) {
    if (!editAllowed("noteSelectRows")) {
        return;
    }
    setHighlightRange(0, 0);
    startRecordedEdit();
    const int type = comment ? 4 : 5;
    int first = -1;
    int last = -1;
    getSelectRange(first, last);
    if (first < 0) {
        curOperationCode_.push_back({first, type, QString(), selectRows_, QString()});
        reportStacks();
        return;
    }
    // A copy, because noteRows emits signals whose handlers may change selectRows_ while the list
    // is still needed here.
    const std::vector<int> rows = selectRows_;
    const int changed = noteRows(rows, comment);
    // A stop records only the rows changed before it: a revoke must not touch the others.
    if (changed == last - first + 1) {
        curOperationCode_.push_back({first, type, QString(), rows, QString()});
    } else if (changed > 0) {
        // If rows 3 to 8 were asked for and row 6 stopped the work, changed is 3 and the record
        // covers 3 to 5.
        curOperationCode_.push_back({first, type, QString(), {first, first + changed - 1}, QString()});
    }
    reportStacks();
}

void CodeEditer::restoreAbove(int row, const QString& text) {
    // When the deleted rows were the last ones, their number now equals the row count and no such
    // row exists. Of 5 rows with row 4 deleted, 4 remain, and the text goes below row 3.
    if (row > 0 && row == blockCount()) {
        // The rows had ended the text.
        addBaseTextToRow(row - 1, text, 2, {}, true);
    } else {
        addBaseTextToRow(row, text, 0, {}, true);
    }
}

void CodeEditer::restoreWholeText(const QString& text) {
    // The deletion left one empty row: the text takes its place rather than going above it.
    setHighlightRange(0, 0);
    blockSignals(true);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    blockSignals(false);
    // The deletion took the labels of these rows out of the model, so they are entered again.
    checkLabelWhenAdd(text);
    emit textChanged();
    emit cursorPositionChanged();
}

// Undoes the latest record by the opposite step and hands the record to the recovery stack. The
// row numbers fit only because records are undone strictly from the last to the first; an edit
// that changes rows without a record would break them.
void CodeEditer::revokeModify() {
    if (curOperationCode_.empty() || !editAllowed("revokeModify")) {
        return;
    }
    const OperationCode rec = curOperationCode_.back();
    LOG_DEBUG("[CodeEditer::revokeModify] curOperationCode_.size = {};row ={};text ={}",
              curOperationCode_.size(), rec.row, rec.text);
    const int breaks = rec.text.count(QLatin1Char('\n'));
    // Must be found out before the switch: for commented rows the texts are read from the
    // document, and the rows to look at are those from before the change.
    const bool routines = touchesRoutineRow(rec);
    switch (rec.type) {
        case 0:
            // The inserted text has one row more than it has breaks, so with one break at row 3
            // the rows 3 and 4 go. No placeholder is wanted here, as the revoke has to bring back
            // the earlier text and nothing else.
            deleteRows({rec.row, rec.row + breaks}, true);
            break;
        case 1:
            // The new rows leave first, so that the row number is free for the old text. This also
            // serves a deletion that left a placeholder.
            deleteRows(rec.rows, true);
            restoreAbove(rec.row, rec.oldText);
            break;
        case 2:
            deleteRows({rec.row + 1, rec.row + 1 + breaks}, true);
            break;
        case 3:
            if (rec.wholeText) {
                restoreWholeText(rec.oldText);
            } else {
                restoreAbove(rec.row, rec.oldText);
            }
            break;
        case 4:
            // Types 4 and 5 are each other's opposite: what was commented is uncommented, and the
            // other way round.
            noteRows(rec.rows, false);
            break;
        case 5:
            noteRows(rec.rows, true);
            break;
        default:
            break;
    }
    curOperationCode_.pop_back();
    cancelOperationCode_.push_back(rec);
    if (routines) {
        readRoutinesAgain();
    }
    // The revoke signal is needed only when the last record has gone, while recovery has certainly
    // become possible.
    if (curOperationCode_.empty()) {
        emit revokeModifySignals(false);
    }
    emit cancelRevokeModifySignals(true);
}

void CodeEditer::readRoutinesAgain() {
    // A revoke or a recovery puts rows back as they were, past the program model: a routine's
    // head among them must be known to it again, and one it took away forgotten.
    ++routineRereads_;
    ProgramDataModel::getInstance()->readModuleFuncNames(moduleName_, toPlainText());
}

namespace {
// A row that declares or ends a routine, noted out or not: the rows the model's routines follow.
bool holdsRoutineRow(const QString& text) {
    // The multiline option lets the pattern match at the start of every row, since a record's text
    // can hold many. The optional "#" finds heads that are commented out, because uncommenting
    // them brings a routine back.
    static const QRegularExpression routineRow(QStringLiteral("^\\s*#?\\s*(Func\\s|Endfunc|Errorfunc)"),
                                               QRegularExpression::MultilineOption);
    return text.contains(routineRow);
}
}  // namespace

bool CodeEditer::touchesRoutineRow(const OperationCode& rec) const {
    if (holdsRoutineRow(rec.text) || holdsRoutineRow(rec.oldText)) {
        return true;
    }
    // Noting rows in or out changes their text in place: a head noted out is no routine.
    if (rec.type == 4 || rec.type == 5) {
        for (int row : rec.rows) {
            if (holdsRoutineRow(rowText(row))) {
                return true;
            }
        }
    }
    return false;
}

// The mirror of revokeModify: it carries out the record once more as it was first done and puts it
// back on the revoke stack. It does not go through the recorded edits, because startRecordedEdit
// would clear the recovery stack it is working through.
void CodeEditer::cancelRevokeModify() {
    if (cancelOperationCode_.empty() || !editAllowed("cancelRevokeModify")) {
        return;
    }
    const OperationCode rec = cancelOperationCode_.back();
    LOG_DEBUG("[CodeEditer::cancelRevokeModify] cancelOperationCode_.size = {};row ={};text ={}",
              cancelOperationCode_.size(), rec.row, rec.text);
    const bool routines = touchesRoutineRow(rec);
    switch (rec.type) {
        case 0:
        case 2:
            addBaseTextToRow(rec.row, rec.text, rec.type, rec.rows, true);
            break;
        case 1:
            // At this point the old text stands in the document, so its own breaks give the number
            // of rows to delete, not those of the new text.
            deleteRows({rec.row, rec.row + static_cast<int>(rec.oldText.count(QLatin1Char('\n')))}, true);
            restoreAbove(rec.row, rec.text);
            break;
        case 3:
            // No placeholder is needed: a deletion that once left one was recorded as a
            // replacement, type 1, and does not come here.
            deleteRows(rec.rows, true);
            break;
        case 4:
            noteRows(rec.rows, true);
            break;
        case 5:
            noteRows(rec.rows, false);
            break;
        default:
            break;
    }
    cancelOperationCode_.pop_back();
    curOperationCode_.push_back(rec);
    if (routines) {
        readRoutinesAgain();
    }
    if (cancelOperationCode_.empty()) {
        emit cancelRevokeModifySignals(false);
    }
    emit revokeModifySignals(true);
}

// ---- Block search and cursor words ----

namespace {

// Calls `word` with each word of the text until it returns false. The block search's words begin
// with a letter, "_", "#" or "<" and go on over letters, digits, "_" and "<"; plain words begin
// with a letter or "_" and go on over letters, digits and "_".
template <typename WordFunction>
void forEachWord(const QString& text, bool searchWords, WordFunction word) {
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        // In a block search "#" belongs to the word, so "#For" is one word and not equal to "For".
        // Commented blocks and live blocks are thus paired separately.
        const bool begins = isAsciiLetter(c) || c == QLatin1Char('_') ||
                            (searchWords && (c == QLatin1Char('#') || c == QLatin1Char('<')));
        if (!begins) {
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < n && (isWordCharacter(text.at(j)) || (searchWords && text.at(j) == QLatin1Char('<')))) {
            ++j;
        }
        if (!word(text.midRef(i, j - i))) {
            // A false from the callback ends the scan of this text, so words behind the one that
            // closed the block are not counted.
            return;
        }
        i = j;
    }
}

bool trimmedStartsWith(const QString& text, const QString& prefix) {
    return text.midRef(codewords::leadingBlanks(text)).startsWith(prefix);
}

}  // namespace

// Searches downwards from an opening row for the matching closer, counting nested blocks of the
// same kind. With "For" on rows 2 and 4 and "Endfor" on 6 and 8, the depth goes 1, 2, 1, 0 and end
// becomes 8. start and end go in and out: a start that is out of range or below the row becomes
// the row, and an end that already lies further down is kept. The opening row itself is not
// scanned, so a closer on it is not seen.
void CodeEditer::findBlockEnd(const QString& open, const QString& close, const int& row, int& start, int& end,
                              const QString& prefix, bool& commentOnly) const {
    const int lineCount = blockCount();
    const int lastRow = lineCount - 1;
    if (start > row || start < 0 || start > lastRow) {
        start = row;
    }
    const QString opener = prefix + open;
    const QString closer = prefix + close;
    // Starts with one entry for the opener on row; the block is closed when the entries run out.
    std::vector<int> depth{row};
    QTextBlock block = document()->findBlockByNumber(row + 1);
    // The last line is not examined: a module ends with a line break.
    for (int i = row + 1; i < lineCount - 1 && block.isValid(); ++i, block = block.next()) {
        const QString text = block.text();
        if (commentOnly && !prefix.isEmpty() && !trimmedStartsWith(text, prefix)) {
            // The block is not commented throughout.
            start = row;
            end = row;
            return;
        }
        bool found = false;
        forEachWord(text, true, [&](const QStringRef& word) {
            if (word == opener) {
                depth.push_back(i);
            } else if (word == closer) {
                depth.pop_back();
                found = depth.empty();
            }
            return !found;
        });
        if (found) {
            if (!(end >= i && end <= lastRow)) {
                end = i;
            }
            return;
        }
    }
    // No closer was found: the block counts as the single row, unless end already stood on the
    // last row.
    if (!(end >= lineCount - 1 && end <= lastRow)) {
        end = row;
    }
}

// The upward counterpart of findBlockEnd: from a closing row it looks for the opener, and closers
// met on the way deepen the nesting. A start that already lies further up is kept, and an end that
// is out of range or above the row becomes the row. The rows go upwards, but the words within a
// row are still read from left to right.
void CodeEditer::findBlockStart(const QString& open, const QString& close, const int& row, int& start,
                                int& end, const QString& prefix, bool& commentOnly) const {
    const int lastRow = blockCount() - 1;
    if (end < row || end < 0 || end > lastRow) {
        end = row;
    }
    const QString opener = prefix + open;
    const QString closer = prefix + close;
    std::vector<int> depth{row};
    QTextBlock block = document()->findBlockByNumber(row - 1);
    // Row 0 is not examined.
    for (int i = row - 1; i >= 1 && block.isValid(); --i, block = block.previous()) {
        const QString text = block.text();
        // A plain row inside the commented block ends the search, and the result is the single
        // row.
        if (commentOnly && !prefix.isEmpty() && !trimmedStartsWith(text, prefix)) {
            start = row;
            end = row;
            return;
        }
        bool found = false;
        forEachWord(text, true, [&](const QStringRef& word) {
            if (word == closer) {
                depth.push_back(i);
            } else if (word == opener) {
                depth.pop_back();
                found = depth.empty();
            }
            return !found;
        });
        if (found) {
            if (!(start <= i && start >= 0 && start <= lastRow)) {
                start = i;
            }
            return;
        }
    }
    // No opener was found: the block counts as the single row, unless start was already 0.
    if (start != 0) {
        start = row;
    }
}

void CodeEditer::matchFor(const QString& keyword, const int& row, int& start, int& end, bool commented,
                          bool& commentOnly) const {
    // The prefix goes in front of the keyword here and of both block words in the search, so a
    // commented "For" is paired only with a commented "Endfor". An opener searches down, a closer
    // up, and any other keyword leaves start and end as they are.
    const QString prefix = commented ? QStringLiteral("#") : QString();
    if (keyword.startsWith(prefix + QLatin1String("For"))) {
        findBlockEnd(QStringLiteral("For"), QStringLiteral("Endfor"), row, start, end, prefix, commentOnly);
    } else if (keyword.startsWith(prefix + QLatin1String("Endfor"))) {
        findBlockStart(QStringLiteral("For"), QStringLiteral("Endfor"), row, start, end, prefix, commentOnly);
    }
}

void CodeEditer::matchWhile(const QString& keyword, const int& row, int& start, int& end, bool commented,
                            bool& commentOnly) const {
    const QString prefix = commented ? QStringLiteral("#") : QString();
    if (keyword.startsWith(prefix + QLatin1String("While"))) {
        findBlockEnd(QStringLiteral("While"), QStringLiteral("Endwhile"), row, start, end, prefix,
                     commentOnly);
    } else if (keyword.startsWith(prefix + QLatin1String("Endwhile"))) {
        findBlockStart(QStringLiteral("While"), QStringLiteral("Endwhile"), row, start, end, prefix,
                       commentOnly);
    }
}

void CodeEditer::matchIf(const QString& keyword, const int& row, int& start, int& end, bool commented,
                         bool& commentOnly) const {
    const QString prefix = commented ? QStringLiteral("#") : QString();
    const QString open = QStringLiteral("If");
    const QString close = QStringLiteral("Endif");
    if (keyword.startsWith(prefix + open)) {
        findBlockEnd(open, close, row, start, end, prefix, commentOnly);
    } else if (keyword.startsWith(prefix + QLatin1String("Elseif")) ||
               keyword.startsWith(prefix + QLatin1String("Else"))) {
        // Up to the opening If, then down from there to its Endif.
        int scratchEnd = 0;
        // The scratch values take the bound that each search is not asked for, so only the start
        // of the first and the end of the second reach the caller. From an "Else" on row 5, with
        // "If" on 2 and "Endif" on 8, the range becomes 2 to 8.
        findBlockStart(open, close, row, start, scratchEnd, prefix, commentOnly);
        int scratchStart = start;
        const int opening = start;
        findBlockEnd(open, close, opening, scratchStart, end, prefix, commentOnly);
    } else if (keyword.startsWith(prefix + close)) {
        findBlockStart(open, close, row, start, end, prefix, commentOnly);
    }
}

// Widens a set of rows until no If, While or For block is cut in two. Each block word in the rows
// is followed to its partner and the range grows to take that in: with rows 4 and 5 given and a
// "For" on 4 that ends on 9, the result is 4 to 9. No rows give -1 for both bounds.
void CodeEditer::getBlockRange(const std::vector<int>& rows, int& start, int& end, bool& commentOnly) const {
    if (rows.empty()) {
        start = -1;
        end = -1;
        return;
    }
    const auto range = std::minmax_element(rows.begin(), rows.end());
    start = *range.first;
    end = *range.second;
    // Kept apart from end, which grows during the loop: only the rows that were given are scanned,
    // not the ones added by a partner.
    const int last = end;
    struct Pair {
        QString open;
        QString close;
        int openRow;
    };
    Pair pairs[] = {{QStringLiteral("If"), QStringLiteral("Endif"), -1},
                    {QStringLiteral("While"), QStringLiteral("Endwhile"), -1},
                    {QStringLiteral("For"), QStringLiteral("Endfor"), -1}};
    QTextBlock block = document()->findBlockByNumber(start);
    for (int i = start; i <= last && block.isValid(); ++i, block = block.next()) {
        const QString text = block.text();
        const QString prefix = trimmedStartsWith(text, QStringLiteral("#")) ? QStringLiteral("#") : QString();
        // Plain words leave out the "#", so a commented row yields "For" as well; the row's prefix
        // then tells the search to look for a commented partner.
        forEachWord(text, false, [&](const QStringRef& word) {
            // Each search works on copies, and the result is merged with min and max. A search
            // that finds nothing falls back to a single row and therefore cannot shrink the range.
            int s = start;
            int e = end;
            for (Pair& pair : pairs) {
                if (word == pair.open) {
                    pair.openRow = i;
                    findBlockEnd(pair.open, pair.close, i, s, e, prefix, commentOnly);
                } else if (word == pair.close) {
                    // With an opener already seen in these rows the closer needs no search; only
                    // one that was opened above them does.
                    if (pair.openRow == -1) {
                        findBlockStart(pair.open, pair.close, i, s, e, prefix, commentOnly);
                    } else {
                        pair.openRow = -1;
                    }
                } else if (&pair == &pairs[0] && pair.openRow == -1 &&
                           (word == QLatin1String("Elseif") || word == QLatin1String("Else"))) {
                    // A middle word of an If opened above the rows: the whole If block.
                    bool whole = true;
                    int scratchEnd = 0;
                    findBlockStart(pair.open, pair.close, i, s, scratchEnd, prefix, whole);
                    int scratchStart = s;
                    const int opening = s;
                    findBlockEnd(pair.open, pair.close, opening, scratchStart, e, prefix, whole);
                }
            }
            start = std::min(start, s);
            end = std::max(end, e);
            return true;
        });
    }
}

// These tokens are never answered as the word under the cursor in getCursorWord; they are also
// used there to estimate where blanks stand.
QStringList CodeEditer::getSeparatorWords() {
    const OrderModel* orders = OrderModel::getInstance();
    return ProgramDataModel::getInstance()->varUseTypeModel().operators() + orders->optionalParameters() +
           orders->midWords() + QStringList{QStringLiteral(","), QStringLiteral(";")};
}

// Finds the word at the cursor and the columns it covers, both inclusive. It tries the token that
// reaches the cursor, then the row's first catalogue word, then the first token with the whole row
// as its range. A row without tokens gives an empty word and -1 for both columns.
QString CodeEditer::getCursorWord(int& start, int& end) const {
    const QTextCursor cursor = textCursor();
    const QString line = cursor.block().text();
    int column = cursor.positionInBlock();
    QString left = line.left(column);
    // An odd number of quotes to the left means that the cursor is inside a text, whose own blanks
    // would spoil the counting of columns.
    if (left.count(QLatin1Char('"')) % 2 == 1) {
        // Inside a quoted text the cursor counts as standing right after the opening quote.
        left = left.left(left.lastIndexOf(QLatin1Char('"')) + 1);
        column = left.size();
    } else if (left.endsWith(QLatin1Char(' '))) {
        // Right behind a blank, the cursor counts for the word in front of that blank.
        left.chop(1);
        column -= 1;
    }
    const QString trimmed = line.trimmed();
    const int indent = line.size() - trimmed.size();
    if (trimmed.startsWith(QLatin1String("//"))) {
        start = indent;
        end = line.size();
        return trimmed;
    }
    int hashes = 0;
    while (hashes < trimmed.size() && trimmed.at(hashes) == QLatin1Char('#')) {
        ++hashes;
    }
    const QVector<CodeToken> tokens = CodeParser::tokenize(trimmed.mid(hashes), moduleName_);
    // A commented row is answered as a whole: one "#", however many the row has, followed by its
    // first token.
    if (hashes > 0 || tokens.isEmpty()) {
        if (tokens.isEmpty()) {
            start = -1;
            end = -1;
            return QString();
        }
        start = indent;
        end = line.size();
        return QStringLiteral("#%1").arg(tokens.front().text);
    }

    const QStringList separators = getSeparatorWords();
    // First pass: the token whose columns reach the cursor, blanks outside the tokens counted
    // from the text left of the cursor.
    int col = std::max(indent, static_cast<int>(left.count(QLatin1Char(' '))));
    for (const CodeToken& token : tokens) {
        const int tokenStart = col;
        // Blanks inside a token are among those already counted, so they are left out of its width
        // here and added to its end again.
        const int blanks = token.text.count(QLatin1Char(' '));
        col += token.text.size() - blanks;
        if (col >= column) {
            if (separators.contains(token.text)) {
                break;
            }
            start = tokenStart;
            end = col - 1 + blanks;
            return token.text;
        }
    }
    // Second pass: the row's first catalogue word.
    const QStringList words = OrderModel::getInstance()->allWords();
    const QStringList& operators = ProgramDataModel::getInstance()->varUseTypeModel().operators();
    col = indent;
    for (int k = 0; k < tokens.size(); ++k) {
        const QString& text = tokens.at(k).text;
        const int tokenStart = col;
        col += text.size();
        if (words.contains(text)) {
            start = tokenStart;
            end = col - 1;
            return text;
        }
        // The blanks are estimated here, not read from the row: one behind the first token and
        // behind each separator, and one more behind a token that follows an operator.
        if (k == 0 || separators.contains(text)) {
            col += 1;
        }
        if (k > 0 && operators.contains(tokens.at(k - 1).text)) {
            col += 1;
        }
    }
    start = indent;
    end = line.size();
    return tokens.front().text;
}

// Answers the first word if the catalogue has it, otherwise the second. A row whose first word is
// a lone "#" is a comment and gives an empty string, as does a row that does not exist.
QString CodeEditer::getRowKeyword(int row) const {
    const QTextBlock block = document()->findBlockByNumber(row);
    if (!block.isValid()) {
        return QString();
    }
    const QStringList parts = block.text().trimmed().split(QLatin1Char(' '));
    const QStringList words = OrderModel::getInstance()->allWords();
    if (words.contains(parts.front())) {
        return parts.front();
    }
    if (parts.front() == QLatin1String("#")) {
        return QString();
    }
    if (parts.size() > 1 && words.contains(parts.at(1))) {
        return parts.at(1);
    }
    return QString();
}

// Tells whether one comment command suits the whole range: true when all rows from the first to
// the last selected one are commented or none is. Rows between picked ones count too, an empty row
// counts as not commented, and no selection gives false.
bool CodeEditer::selectRowsSameNote() const {
    int first = -1;
    int last = -1;
    getSelectRange(first, last);
    if (first < 0) {
        return false;
    }
    int commented = 0;
    int plain = 0;
    QTextBlock block = document()->findBlockByNumber(first);
    for (int row = first; row <= last && block.isValid(); ++row, block = block.next()) {
        if (trimmedStartsWith(block.text(), QStringLiteral("#"))) {
            ++commented;
        } else {
            ++plain;
        }
    }
    return commented == 0 || plain == 0;
}

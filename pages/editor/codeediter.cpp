#include "pages/editor/codeediter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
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
#include "catalog/orders/ordermodel.h"
#include "pages/editor/codeediterhighlight.h"
#include "program/checker/codeparser.h"
#include "program/image/program.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"
#include "widgets/tipwindow.h"

namespace {

const QColor kSelectionBackground(135, 206, 250, 51);
const QColor kCurrentRowFrame(135, 206, 250);

QByteArray digestOf(const QString& text) {
    return MurakRobot::Program::md5Hex(text.toUtf8()).toLatin1();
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

    if (kind == 0) {
        Controller::getInstance()->setCodeEditer(this);
    } else if (kind == 2) {
        Controller::getInstance()->setSecondCodeEditer(this);
    }

    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditer::onCursorMoved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CodeEditer::vscrollValueChanged);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int) { emit vscrollValueChanged(verticalScrollBar()->value()); });
    connect(this, &QPlainTextEdit::textChanged, this, &CodeEditer::onTextChanged);
}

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
    curOperationCode_.clear();
    cancelOperationCode_.clear();
    emit revokeModifySignals(false);
    emit cancelRevokeModifySignals(false);
    qDebug().noquote() << QStringLiteral(
                              "[CodeEditer::setModuleInfo] open module, threadName=%1, moduleName=%2.")
                              .arg(threadName, moduleName);
    LOG_DEBUG("[CodeEditer::setModuleInfo] open module, threadName={}, moduleName={}.", threadName,
              moduleName);
}

void CodeEditer::replaceText(const QString& text) {
    // Nothing colours or reacts while the whole text goes; the flag gets its earlier value back,
    // so a load before the main window shows does not start the shared tick.
    const bool idle = MainWidgetState::loadMainWidget;
    MainWidgetState::loadMainWidget = false;
    {
        const QSignalBlocker blocker(this);
        setHighlightRange(0, 0);
        setPlainText(text);
    }
    MainWidgetState::loadMainWidget = idle;
    highlight_->setCodeText(text);
    emit blockClicked();
}

void CodeEditer::loadCodeText(const QString& text) {
    fileMd5_ = digestOf(text);
    loadedText_ = text;
    replaceText(text);
}

int CodeEditer::formatCurModuleFile() {
    CodeParser parser(toPlainText(), threadName_, moduleName_, this);
    const QString formatted = parser.scanCode();
    fileMd5_ = digestOf(formatted);
    replaceText(formatted);
    const int ret = RobotRaskModel::getInstance()->saveModuleFile(filePath_, formatted);
    if (ret != ResultCode::Success) {
        LOG_ERROR("[CodeEditer::formatCurModuleFile] Failed to save current file\uFF0Cret = {}", ret);
        TipWindow::getInstance()->addDialogItem(
            5, QCoreApplication::translate("QObject", "Format File"),
            QCoreApplication::translate("QObject", "Save formated file fail."), {}, QString(),
            QCoreApplication::translate("QObject", "affirm"));
    }
    return ret;
}

void CodeEditer::onTextChanged() {
    if (!MainWidgetState::loadMainWidget) {
        return;
    }
    const QString text = toPlainText();
    const QByteArray digest = digestOf(text);
    if (digest == fileMd5_) {
        return;
    }
    // The text handed to the save is the text on file from now on: a later edit that returns to
    // the loaded text is saved again.
    fileMd5_ = digest;
    emit saveFile(text);
}

void CodeEditer::setEditable(bool textEnable, bool scrollEnable) {
    textEnable_ = textEnable;
    scrollEnable_ = scrollEnable;
    setReadOnly(!textEnable);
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
    const int last = std::max(0, blockCount() - 1);
    const QTextCursor cursor(document()->findBlockByNumber(std::clamp(row, 0, last)));
    m_cursor = cursor;
    setTextCursor(cursor);
    viewport()->update();
}

bool CodeEditer::moveCursorToRowStart() {
    {
        const QSignalBlocker blocker(this);
        QTextCursor cursor = textCursor();
        cursor.movePosition(QTextCursor::StartOfBlock);
        setTextCursor(cursor);
    }
    emit cursorPositionChanged();
    return true;
}

int CodeEditer::getRowHeight() const {
    return static_cast<int>(blockBoundingRect(document()->firstBlock()).height());
}

int CodeEditer::getVScrollValue() const {
    return verticalScrollBar()->value();
}

QString CodeEditer::getRowsText(int first, int last) const {
    QString text;
    const int end = std::min(last, blockCount() - 1);
    for (QTextBlock block = document()->findBlockByNumber(std::max(first, 0));
         block.isValid() && block.blockNumber() <= end; block = block.next()) {
        text += block.text() + QLatin1Char('\n');
    }
    text.chop(text.isEmpty() ? 0 : 1);
    return text;
}

int CodeEditer::findRow(const QString& text, int from, int to) const {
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
    if (row == -1) {
        selectVariable_.clear();
    } else {
        selectVariable_ = {row, firstColumn, lastColumn};
    }
    viewport()->update();
}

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
    if (selectVariable_.size() == 3) {
        const QString row = document()->findBlockByNumber(selectVariable_.at(0)).text();
        const int first = selectVariable_.at(1);
        const QString word = first < 0 ? QString() : row.mid(first, selectVariable_.at(2) - first + 1);
        LOG_DEBUG("[CodeEditer::getSelectText] get Select Text Is Variable={}", word);
        return word;
    }
    return selectRows_.empty() ? QString() : selectText_;
}

void CodeEditer::updateSelectInfo() {
    int first = -1;
    int last = -1;
    getSelectRange(first, last);
    selectText_ = first < 0 ? QString() : getRowsText(first, last);

    selectOrderName_.clear();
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
    if (!selectRows_.empty() && selectHighlight_) {
        int first = -1;
        int last = -1;
        getSelectRange(first, last);
        const QTextBlock lastBlock = document()->findBlockByNumber(last);
        setHighlightRange(document()->findBlockByNumber(first).position(),
                          lastBlock.position() + lastBlock.length());
    } else if (selectVariable_.size() == 3) {
        const int start = document()->findBlockByNumber(selectVariable_.at(0)).position();
        setHighlightRange(start + selectVariable_.at(1), start + selectVariable_.at(2) + 1);
    } else {
        setHighlightRange(0, 0);
    }
}

void CodeEditer::setHighlightRange(int begin, int end) {
    if (begin == highlightBegin_ && end == highlightEnd_) {
        return;
    }
    const int length = document()->characterCount() - 1;
    const auto clamp = [length](int position) { return std::clamp(position, 0, std::max(length, 0)); };
    const int oldBegin = clamp(highlightBegin_);
    const int oldEnd = clamp(highlightEnd_);
    begin = clamp(begin);
    end = clamp(end);
    {
        const QSignalBlocker blocker(this);
        QTextCursor cursor(document());
        QTextCharFormat format;
        if (oldBegin != oldEnd) {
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
    }
    highlightBegin_ = begin;
    highlightEnd_ = end;
}

// ---- Input ----

void CodeEditer::onCursorMoved() {
    m_cursor = textCursor();
    if (m_cursor.block().isValid()) {
        emit blockClicked();
        cursorMoved_ = true;
    } else {
        LOG_ERROR("[QPlainTextEdit::cursorPositionChanged] m_cursor isValid false");
    }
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
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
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
    const int delta = event->angleDelta().y();
    if (delta > 0) {
        emit increaseFontSize();
    } else if (delta < 0) {
        emit decreaseFontSize();
    }
    event->accept();
}

void CodeEditer::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

void CodeEditer::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

void CodeEditer::inputMethodEvent(QInputMethodEvent* event) {
    event->ignore();
}

void CodeEditer::paintEvent(QPaintEvent* event) {
    if (!MainWidgetState::loadMainWidget) {
        return;
    }
    const int curRow = getCurRow();
    const int firstRow = firstVisibleBlock().blockNumber();
    if (curRow >= firstRow) {
        const int h = getRowHeight();
        const int y = h * (curRow - firstRow) + (getVScrollValue() == 0 ? 4 : 0);
        QPainter painter(viewport());
        painter.setPen(kCurrentRowFrame);
        painter.drawRect(2, y, viewport()->width(), h);
    }
    QPlainTextEdit::paintEvent(event);
}

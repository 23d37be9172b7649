#include "pages/editor/coderow.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "app/core/log.h"
#include "pages/editor/codeediterhighlight.h"

CodeRow::CodeRow(QWidget* parent)
    : QPlainTextEdit(parent),
      scrollCurValue_(QStringLiteral("CodeRow::scrollCurValue_"), -1),
      scrollMaxValue_(QStringLiteral("CodeRow::scrollMaxValue_"), -1) {
    setEnabled(false);
    // The page rewrites the numbers, nobody undoes them: an undo history would keep every
    // number ever written (tens of thousands of steps per opening of a large module).
    setUndoRedoEnabled(false);
    highlight_ = new CodeEditerHighlight(document());
    highlight_->setMode(0);
}

void CodeRow::setSelectRow(int row) {
    if (row < 0) {
        LOG_ERROR("[CodeRow::setSelectRow] row = {}", row);
        return;
    }
    if (row != highlight_->curRow()) {
        const int previous = highlight_->curRow();
        highlight_->addDoneRow(row);
        highlight_->setCurRow(row);
        // Only the two numbers whose colour changes; the others keep theirs, and numbers the page
        // writes later are coloured as they come.
        for (const int changed : {previous, row}) {
            const QTextBlock block = document()->findBlockByNumber(changed);
            if (block.isValid()) {
                highlight_->rehighlightBlock(block);
            }
        }
    }
    selectRow_ = row;
}

bool CodeRow::setScrollValue(int value, int maximum) {
    const bool valueChanged = scrollCurValue_.set(value);
    const bool maximumChanged = scrollMaxValue_.set(maximum);
    if (!valueChanged && !maximumChanged) {
        return false;
    }
    verticalScrollBar()->setMaximum(maximum);
    verticalScrollBar()->setValue(value);
    return true;
}

void CodeRow::setRowWidth(int width) {
    width = std::max(width, 10);
    setMinimumWidth(width);
    setMaximumWidth(width);
}

bool CodeRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::KeyPress:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchEnd:
                return true;
            default:
                break;
        }
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

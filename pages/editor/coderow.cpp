#include "pages/editor/coderow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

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
    // One number per row: a number that wrapped would push every later number off its row.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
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

int CodeRow::widthForDigits(int digits) const {
    digits = std::max(digits, 1);
    const QFontMetrics metrics(document()->defaultFont());
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
    }
    // The number, the document's margins on both sides, the frame and the widget's own margins,
    // and one pixel the layout may round away.
    const QMargins margins = contentsMargins();
    const int margin = static_cast<int>(std::ceil(2 * document()->documentMargin()));
    return digits * widest + margin + 2 * frameWidth() + margins.left() + margins.right() + 1;
}

void CodeRow::fitDigits(int digits) {
    ensurePolished();
    setRowWidth(widthForDigits(digits));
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

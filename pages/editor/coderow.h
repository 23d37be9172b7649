#pragma once

#include <QPlainTextEdit>

#include "app/core/observerint.h"

class CodeEditerHighlight;

// The line-number column beside the code editor: one number per row of the editor, the cursor's
// row black and the others grey. It is disabled and only follows the editor: the page fills its
// numbers and keeps its scroll position equal to the editor's.
class CodeRow : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodeRow(QWidget* parent = nullptr);

    // Marks the row shown black; a negative row is logged and ignored.
    void setSelectRow(int row);
    int selectRow() const { return selectRow_; }
    // Applies the editor's scroll position, the maximum first; false when neither changed.
    bool setScrollValue(int value, int maximum);
    // At least 10 pixels.
    void setRowWidth(int width);
    // The width that holds a number of `digits` digits on one row in the column's font, with the
    // document margins and the frame.
    int widthForDigits(int digits) const;
    // Makes the column that wide.
    void fitDigits(int digits);
    bool eventFilter(QObject* watched, QEvent* event) override;

    CodeEditerHighlight* highlighter() const { return highlight_; }
    const ObserverInt& scrollCurValue() const { return scrollCurValue_; }
    const ObserverInt& scrollMaxValue() const { return scrollMaxValue_; }

private:
    CodeEditerHighlight* highlight_ = nullptr;
    int selectRow_ = 0;
    ObserverInt scrollCurValue_;
    ObserverInt scrollMaxValue_;
};

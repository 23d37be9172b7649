// The line-number column: it follows the editor's scroll position and current row only.
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>

#include "editorhelpers.h"
#include "fixture.h"
#include "pages/editor/codeediterhighlight.h"
#include "pages/editor/coderow.h"
#include "printers.h"

namespace {

using editortests::numbers;

QColor numberColour(const CodeRow& rows, int row) {
    const QVector<QTextLayout::FormatRange> formats =
        rows.document()->findBlockByNumber(row).layout()->formats();
    return formats.isEmpty() ? QColor() : formats.last().format.foreground().color();
}

using CodeRowTest = WidgetTest;

TEST_F(CodeRowTest, TheLineNumbersFollowTheEditorOnly) {
    CodeRow rows(window());
    EXPECT_FALSE(rows.isEnabled());
    EXPECT_EQ(rows.scrollCurValue().objectName(), "CodeRow::scrollCurValue_");
    EXPECT_EQ(rows.scrollMaxValue().objectName(), "CodeRow::scrollMaxValue_");
    EXPECT_EQ(rows.scrollCurValue().value(), -1);
    rows.setPlainText(numbers(100));

    // The scroll bar is touched once for the same numbers.
    QScrollBar* bar = rows.verticalScrollBar();
    QSignalSpy ranges(bar, &QScrollBar::rangeChanged);
    QSignalSpy values(bar, &QScrollBar::valueChanged);
    EXPECT_TRUE(rows.setScrollValue(37, 77));
    EXPECT_EQ(bar->maximum(), 77);
    EXPECT_EQ(bar->value(), 37);
    const int rangeChanges = ranges.count();
    const int valueChanges = values.count();
    EXPECT_FALSE(rows.setScrollValue(37, 77));
    EXPECT_EQ(ranges.count(), rangeChanges);
    EXPECT_EQ(values.count(), valueChanges);
    // The maximum goes first, so a value past the old maximum holds.
    EXPECT_TRUE(rows.setScrollValue(90, 95));
    EXPECT_EQ(bar->value(), 90);

    // The current number black, the others grey; the same row again colours nothing.
    rows.setSelectRow(3);
    EXPECT_EQ(numberColour(rows, 3), QColor(0, 0, 0));
    EXPECT_EQ(numberColour(rows, 2), QColor(128, 128, 128));
    const int coloured = rows.highlighter()->highlightedBlocks();
    rows.setSelectRow(3);
    EXPECT_EQ(rows.highlighter()->highlightedBlocks(), coloured);
    rows.setSelectRow(4);
    EXPECT_EQ(numberColour(rows, 3), QColor(128, 128, 128));
    EXPECT_EQ(numberColour(rows, 4), QColor(0, 0, 0));
    rows.setSelectRow(-1);
    EXPECT_EQ(rows.selectRow(), 4);
    EXPECT_EQ(countLines("[CodeRow::setSelectRow] row = -1"), 1);

    for (const auto& w : {std::make_pair(4, 10), std::make_pair(10, 10), std::make_pair(36, 36)}) {
        rows.setRowWidth(w.first);
        EXPECT_EQ(rows.minimumWidth(), w.second);
        EXPECT_EQ(rows.maximumWidth(), w.second);
    }

    // Installed on itself, the filter swallows presses but not releases.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    EXPECT_TRUE(rows.eventFilter(&rows, &press));
    EXPECT_FALSE(rows.eventFilter(&rows, &release));
    EXPECT_FALSE(rows.eventFilter(window(), &press));
}

}  // namespace

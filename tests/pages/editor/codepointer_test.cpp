// The pointer column beside a real code editor and its line numbers.
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

#include "editorhelpers.h"
#include "fixture.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codepointer.h"
#include "pages/editor/coderow.h"
#include "printers.h"

namespace {

using editortests::numbers;

// Checks where the run and motion markers stand beside the rows of a ten-line program. The fixture
// lays out pointer column, line numbers and editor side by side, loads the text, shows the window
// and hands the editor's row height to the pointer column. Each setRunRow or setMotionRow call
// then rearranges two spacers and two markers in one layout, and the tests read positions as
// multiples of that height. The height must be passed on before any marker is placed.
class CodePointerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        auto* layout = new QHBoxLayout(window());
        pointer_ = new CodePointer(window());
        rows_ = new CodeRow(window());
        editor_ = new CodeEditer(window(), 1);
        editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
        layout->addWidget(pointer_);
        layout->addWidget(rows_);
        layout->addWidget(editor_);
        QStringList lines;
        for (int i = 0; i < 10; ++i) {
            lines << QStringLiteral("    MoveJ p%1, v100, z50, tool0;").arg(i);
        }
        editor_->loadCodeText(lines.join('\n'));
        rows_->setPlainText(numbers(10));
        window()->show();
        h_ = editor_->getRowHeight();
        pointer_->setRowHeight(h_);
    }

    // A marker's place below the column's top margin.
    int place(QWidget* marker) const {
        // Changes to a layout are applied later, so it is activated here first; y() could
        // otherwise still be the old place. The 4 taken off is the top margin, which makes row 0
        // come out as 0.
        pointer_->contentLayout()->activate();
        return marker->y() - 4;
    }

    CodePointer* pointer_ = nullptr;
    CodeRow* rows_ = nullptr;
    CodeEditer* editor_ = nullptr;
    int h_ = 0;
};

TEST_F(CodePointerTest, SetsItselfUp) {
    EXPECT_EQ(pointer_->objectName(), "ScrollAreaFFF");
    EXPECT_EQ(pointer_->minimumWidth(), 25);
    EXPECT_EQ(pointer_->maximumWidth(), 25);
    for (QPushButton* marker : {pointer_->runMarker(), pointer_->motionMarker()}) {
        EXPECT_EQ(marker->objectName(), "CodePointer");
        EXPECT_EQ(marker->maximumWidth(), 20);
        EXPECT_TRUE(marker->icon().isNull());
        EXPECT_EQ(marker->height(), h_);
    }
    EXPECT_EQ(pointer_->runRow().objectName(), "CodePointer::m_RunRow");
    EXPECT_EQ(pointer_->motionRow().objectName(), "CodePointer::m_MotionRow");
    // Neither pointer has been set yet, and the order starts at 2; it turns to 1 once the motion
    // row lies above the run row.
    EXPECT_EQ(pointer_->order(), 2);
}

TEST_F(CodePointerTest, PutsEachMarkerBesideItsRow) {
    // With a height of 0 the place checks below would compare 0 with 0 and prove nothing.
    ASSERT_GT(h_, 0);
    QSignalSpy runChanges(pointer_, &CodePointer::changeRunRow);
    QSignalSpy scrolls(editor_, &CodeEditer::vscrollValueChanged);
    EXPECT_TRUE(pointer_->setRunRow(5, editor_, rows_));
    EXPECT_TRUE(pointer_->setMotionRow(3, editor_, rows_));
    EXPECT_EQ(scrolls.count(), 2) << "each move re-couples the scrolling";
    EXPECT_EQ(pointer_->order(), 1);
    // The motion marker first, then the run marker.
    QLayout* layout = pointer_->contentLayout();
    EXPECT_EQ(layout->indexOf(pointer_->motionMarker()), 1);
    EXPECT_EQ(layout->indexOf(pointer_->runMarker()), 3);
    EXPECT_EQ(pointer_->topSpacer()->height(), 3 * h_);
    // The gap leaves out the motion marker's own row: 5 - 3 - 1 = 1. Three rows of top spacer, one
    // of marker and one of gap put the run marker at row 5.
    EXPECT_EQ(pointer_->middleSpacer()->height(), h_);
    EXPECT_EQ(place(pointer_->motionMarker()), 3 * h_);
    EXPECT_EQ(place(pointer_->runMarker()), 5 * h_);
    EXPECT_FALSE(pointer_->runMarker()->icon().isNull());
    EXPECT_FALSE(pointer_->motionMarker()->icon().isNull());

    // The same run row again changes nothing.
    EXPECT_FALSE(pointer_->setRunRow(5, editor_, rows_));
    EXPECT_EQ(runChanges.count(), 1);
    EXPECT_EQ(runChanges.at(0).at(0).toInt(), 5);

    // Equal rows show the run marker alone at the row.
    EXPECT_TRUE(pointer_->setMotionRow(5, editor_, rows_));
    EXPECT_EQ(pointer_->order(), 2);
    EXPECT_TRUE(pointer_->motionMarker()->isHidden());
    // The run marker keeps the second place, behind the hidden motion marker. A hidden widget
    // takes no room, so the spacers alone must make up the five rows.
    EXPECT_EQ(layout->indexOf(pointer_->runMarker()), 3);
    EXPECT_EQ(place(pointer_->runMarker()), 5 * h_);

    // Run row above the motion row: the run marker comes first.
    EXPECT_TRUE(pointer_->setRunRow(2, editor_, rows_));
    EXPECT_EQ(layout->indexOf(pointer_->runMarker()), 1);
    EXPECT_FALSE(pointer_->motionMarker()->isHidden());
    EXPECT_EQ(place(pointer_->runMarker()), 2 * h_);
    EXPECT_EQ(place(pointer_->motionMarker()), 5 * h_);

    // A row at or past the end is no pointer; so is a negative one.
    for (const int row : {10, 11, -3}) {
        SCOPED_TRACE(row);
        // Puts the pointer back on a real row first. After the first round it is at 0, and a
        // further fall to 0 would be no change and return false.
        pointer_->setRunRow(2, editor_, rows_);
        EXPECT_TRUE(pointer_->setRunRow(row, editor_, rows_));
        // Ten rows are numbered 0 to 9, so 10 is already too far. Such rows are stored as 0, which
        // shows no icon.
        EXPECT_EQ(pointer_->runRow().value(), 0);
        EXPECT_TRUE(pointer_->runMarker()->icon().isNull());
    }

    // Rows 0 and 0: no icon, the markers under an empty top spacer.
    EXPECT_TRUE(pointer_->setMotionRow(0, editor_, rows_));
    EXPECT_TRUE(pointer_->runMarker()->icon().isNull());
    EXPECT_TRUE(pointer_->motionMarker()->icon().isNull());
    EXPECT_EQ(pointer_->topSpacer()->height(), 0);
    EXPECT_EQ(place(pointer_->runMarker()), 0);
    EXPECT_FALSE(pointer_->setRunRow(0, editor_, rows_));
    // Row 3 would be a move from 0, so the false here comes from the null editor, and in the next
    // line from the null line numbers.
    EXPECT_FALSE(pointer_->setRunRow(3, nullptr, rows_));
    EXPECT_FALSE(pointer_->setMotionRow(3, editor_, nullptr));
}

TEST_F(CodePointerTest, ScrollsByRows) {
    pointer_->setScrollMaximum(6);
    // The maximum is set first because a scroll bar clamps its value to the current range. Both
    // calls take rows and the bar holds pixels: 2 rows become 2 * h_.
    pointer_->setScrollValue(2);
    EXPECT_EQ(pointer_->verticalScrollBar()->maximum(), 6 * h_);
    EXPECT_EQ(pointer_->verticalScrollBar()->value(), 2 * h_);
}

}  // namespace

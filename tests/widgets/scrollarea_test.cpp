// The scroll area: grid re-flow by width, auto layout off, a drag hides the keyboard, wheel
// and scroll events sent to the area are swallowed, and the building functions.
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QScroller>
#include <QTest>
#include <QWheelEvent>

#include "app/main/keyboardmodel.h"
#include "fixture.h"
#include "widgets/scrollareawidget.h"

namespace {

// Drives ScrollAreaWidget through its public calls: content goes in, the area is resized or fed
// input, and columns, scroll position and scroller state are read back. The grid tests share
// gridArea(), which installs the layout before it adds cells, because the area's addWidget places
// into a grid that must already be there. The tests with a box layout put their tall widget
// straight into that layout instead. The drag test also works through KeyboardModel, one object
// shared by the whole process.
class ScrollAreaTest : public WidgetTest {
protected:
    // A grid area with seven cells, item width 120, spacing 5, margins 9 and 9.
    ScrollAreaWidget* gridArea() {
        window()->show();
        auto* area = new ScrollAreaWidget(window(), true, "ScrollArea");
        auto* grid = new QGridLayout;
        area->setContentLayout(grid, 120, 9, 9, 5);
        for (int i = 0; i < 7; ++i) {
            auto* cell = new QLabel(QString::number(i));
            cell->setFixedSize(120, 40);
            area->addWidget(cell);
        }
        area->show();
        return area;
    }
    // Gives null when the content layout is not a grid, so it is meant for areas made by
    // gridArea().
    static QGridLayout* grid(ScrollAreaWidget* area) {
        return qobject_cast<QGridLayout*>(area->contentLayout());
    }
};

TEST_F(ScrollAreaTest, GridReflowsIntoTheColumnsThatFit) {
    ScrollAreaWidget* area = gridArea();
    EXPECT_EQ(grid(area)->contentsMargins(), QMargins(9, 9, 9, 9));
    EXPECT_EQ(grid(area)->spacing(), 5);
    struct Case {
        int width;
        int columns;
    };
    // Three cells need 3 * 120 + 2 * 5 + 18 = 388 and four need 513, so 500 holds 3. Five need 638
    // and six 763, so 700 holds 5. Widths 100 and 10 are below the 138 of a single cell, and the
    // count stays at 1 instead of falling to 0.
    for (const Case& c : {Case{500, 3}, Case{100, 1}, Case{700, 5}, Case{10, 1}}) {
        area->resize(c.width, 300);
        EXPECT_EQ(area->columns(), c.columns) << c.width;
        EXPECT_EQ(area->widgetQuantity(), 7) << c.width;
    }
    area->resize(500, 300);
    // Each QPoint holds a row as x and a column as y. With 3 columns cell i belongs at (i / 3, i %
    // 3), so cell 6 stands alone in row 2.
    const QPoint cells[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}};
    for (int i = 0; i < 7; ++i) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        const int at = grid(area)->indexOf(area->contentFrame()->findChildren<QLabel*>().at(i));
        // indexOf gives -1 for a widget outside the layout; stopping here keeps that from reaching
        // getItemPosition.
        ASSERT_GE(at, 0);
        grid(area)->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(QPoint(row, column), cells[i]) << i;
    }
}

TEST_F(ScrollAreaTest, WithoutAutoLayoutAResizeKeepsTheGrid) {
    ScrollAreaWidget* area = gridArea();
    area->resize(500, 300);
    ASSERT_EQ(area->columns(), 3);
    area->setAutoLayout(false);
    // At this width auto layout would fall back to 1 column, so a count still at 3 shows that the
    // switch was obeyed.
    area->resize(100, 300);
    EXPECT_EQ(area->columns(), 3);
}

TEST_F(ScrollAreaTest, ADragHidesTheKeyboard) {
    window()->show();
    auto* area = new ScrollAreaWidget(window(), true, "ScrollArea");
    area->setGeometry(0, 0, 300, 200);
    auto* tall = new QWidget;
    // Content far taller than the 200 pixel area gives the scroller a range to drag through.
    tall->setMinimumHeight(2000);
    auto* layout = new QVBoxLayout;
    area->setContentLayout(layout, 0, 0, 0, 0);
    layout->addWidget(tall);
    area->show();
    QCoreApplication::processEvents();
    auto* field = new QWidget(window());
    KeyboardModel* keyboards = KeyboardModel::getInstance();
    keyboards->showKeyboard(1, field);
    // The keyboard has to be up before the drag, or the hidden state checked later would prove
    // nothing.
    ASSERT_FALSE(keyboards->isKeyboardHidden());

    QScroller* scroller = QScroller::scroller(area->viewport());
    // The time stamps are made up, so no real waiting is needed: seven moves 20 ms apart take the
    // finger from y 150 to 20 while x stays at 100.
    qint64 t = 1000;
    scroller->handleInput(QScroller::InputPress, QPointF(100, 150), t);
    for (int y = 140; y >= 20; y -= 20) {
        t += 20;
        scroller->handleInput(QScroller::InputMove, QPointF(100, y), t);
    }
    EXPECT_EQ(area->scrollerState(), QScroller::Dragging);
    EXPECT_TRUE(keyboards->isKeyboardHidden());
    // No release was sent, so the gesture is ended by hand.
    scroller->stop();
    EXPECT_EQ(area->scrollerState(), QScroller::Inactive);
}

TEST_F(ScrollAreaTest, PendingRefreshOnlyWhileScrolling) {
    auto* area = new ScrollAreaWidget(window(), true, "ScrollArea");
    area->setPendingRefresh(true);
    EXPECT_FALSE(area->refreshPending()) << "at rest there is nothing to wait for";
}

TEST_F(ScrollAreaTest, WheelAndScrollEventsToTheAreaAreSwallowed) {
    window()->show();
    auto* area = new ScrollAreaWidget(window(), false, "ScrollArea");
    area->setGeometry(0, 0, 200, 100);
    auto* tall = new QWidget;
    tall->setMinimumHeight(1000);
    auto* layout = new QVBoxLayout;
    area->setContentLayout(layout, 0, 0, 0, 0);
    layout->addWidget(tall);
    area->show();
    QCoreApplication::processEvents();
    // Without a scroll range the bar would stay at 0 anyway and the last check would pass for the
    // wrong reason.
    ASSERT_GT(area->verticalScrollBar()->maximum(), 0);
    QWheelEvent wheel(QPointF(50, 50), area->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // One notch downward, sent to the area itself and not to its viewport.
    QCoreApplication::sendEvent(area, &wheel);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

TEST_F(ScrollAreaTest, BuildingFunctions) {
    auto* a = new QLabel("a");
    auto* b = new QLabel("b");
    ScrollAreaWidget* vertical = createVScrollArea(QList<QWidget*>{a, b}, window());
    EXPECT_EQ(vertical->objectName(), "ScrollArea");
    EXPECT_EQ(vertical->contentFrame()->objectName(), "ScrollArea");
    auto* box = qobject_cast<QVBoxLayout*>(vertical->contentLayout());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->contentsMargins(), QMargins(0, 0, 0, 0));
    ASSERT_EQ(box->count(), 3) << "the widgets and a closing stretch";
    EXPECT_EQ(box->itemAt(0)->widget(), a);
    EXPECT_NE(box->itemAt(2)->spacerItem(), nullptr);

    ScrollAreaWidget* white = createVScrollArea(new QLabel("w"), window(), false, "ScrollAreaFFF");
    EXPECT_EQ(white->objectName(), "ScrollAreaFFF");

    ScrollAreaWidget* bare = createHScrollArea(QList<QWidget*>{new QLabel("h")}, window(), false);
    EXPECT_NE(qobject_cast<QHBoxLayout*>(bare->contentLayout()), nullptr);
    EXPECT_EQ(bare->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(bare->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(QScroller::hasScroller(bare->viewport())) << "still scrolls by dragging";
    ScrollAreaWidget* bars = createHScrollArea(new QLabel("h"), window(), true);
    EXPECT_EQ(bars->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    auto* plain = new ScrollAreaWidget(window(), false, "ScrollArea");
    // No content layout was set, so the call ends in one log line. The label has the area as its
    // parent and is deleted with it even though no layout took it.
    plain->addWidget(new QLabel("orphan", plain));
    EXPECT_EQ(countLines("[ScrollAreaWidget::addWidget] The scroll bar interface is not a fence layout;"), 1);
}

}  // namespace

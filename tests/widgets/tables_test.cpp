// Tables: the base table's tap rule, text operations and signals, the name model and the
// true/false delegate; the parameter table model's checks; the parameter table against the
// controller stand-in (layout in both directions, edits and refreshes, line writes, affirm,
// defaults, model change, rate change); the rights table.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <optional>

#include "app/core/globaltimermodel.h"
#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "fixture.h"
#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "sim/controllersim.h"
#include "tests/support/taps.h"
#include "widgets/basetableview.h"
#include "widgets/buttons/basecheckbox.h"
#include "widgets/buttons/dynamicswitch.h"
#include "widgets/buttons/switchbutton.h"
#include "widgets/datatableview.h"
#include "widgets/dynamicfloatmodel.h"
#include "widgets/elidedheaderview.h"
#include "widgets/freetext.h"
#include "widgets/powersettableview.h"
#include "widgets/tipwindow.h"

namespace {

// Tests the tables in three layers: BaseTableView and its models alone, DataTableView linked to a
// simulated controller, and PowerSetTableView with its bit masks. In the linked tests a value set
// in the simulator reaches a cell when a link cycle has read it and a timer signal makes the shown
// table refresh. The other way, a switch, a check box or an affirm sends a command, which
// takenCommand collects; clearCommands has to run before the action so that one command is
// counted. The parameter table, the tip window and MyApplication::loadMainWidget are shared state,
// which the tests set up and tidy.
void tap(BaseTableView& view, const QModelIndex& index, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = view.visualRect(index).center();
    if (button == Qt::LeftButton) {
        testsupport::tapAt(view.viewport(), at);
    } else {
        // The table's own mouse handling: a button no finger has.
        QTest::mouseClick(view.viewport(), button, Qt::NoModifier, at);
    }
}

// A shown table of three columns and three rows "r<row>c<column>".
BaseTableView* threeByThree(QWidget* parent, QStandardItemModel* model = nullptr) {
    auto* view = model != nullptr ? new BaseTableView(model, parent) : new BaseTableView(parent);
    view->standardModel()->setColumnCount(3);
    for (int row = 0; row < 3; ++row) {
        view->insertRowTexts(-1, {QStringLiteral("r%1c0").arg(row), QStringLiteral("r%1c1").arg(row),
                                  QStringLiteral("r%1c2").arg(row)});
    }
    view->resize(400, 200);
    view->show();
    return view;
}

// The window is shown before the body of a test runs, because a child table becomes visible only
// inside a visible parent. Taps, cell rectangles and the table's dataChanged signal depend on a
// visible table.
class TableTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        window()->resize(600, 400);
        window()->show();
    }
};

// Walks through the tap rule: the first tap selects, a second one in a row on the same cell opens
// the editor, and Return commits and closes it. The keyboard comes and goes with the editor.
TEST_F(TableTest, TheSecondTapOnTheSameCellOpensTheEditorAndTheKeyboard) {
    BaseTableView* view = threeByThree(window());
    const QModelIndex cell = view->standardModel()->index(1, 1);
    tap(*view, cell);
    EXPECT_EQ(view->currentRow(), 1);
    EXPECT_EQ(view->indexWidget(cell), nullptr) << "a first tap only selects";
    EXPECT_FALSE(keyboardShown(false));

    tap(*view, cell);
    // indexWidget also returns the editor that a delegate has opened in a cell, so a null result
    // means that no editor is open there. The other tap tests rely on this.
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(keyboardShown(false)) << "the full keyboard is the table's default";

    editor->selectAll();
    QTest::keyClicks(editor, "typed");
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate finishes the commit and the close through the event loop, after keyClick has
    // returned, so the text is read when the editor has gone.
    EXPECT_TRUE(waitFor([&] { return view->indexWidget(cell) == nullptr; }));
    EXPECT_EQ(view->itemText(1, 1), "typed");
    EXPECT_FALSE(keyboardShown(false));

    // Another cell between two taps starts the rule again.
    const QModelIndex other = view->standardModel()->index(0, 2);
    // The cell is tapped twice here but with the other one in between, so its count starts again
    // and no editor opens. The next tap is the second in a row and opens it.
    tap(*view, other);
    tap(*view, cell);
    tap(*view, other);
    tap(*view, cell);
    EXPECT_EQ(view->indexWidget(cell), nullptr);
    tap(*view, cell);
    ASSERT_NE(view->indexWidget(cell), nullptr);
    EXPECT_TRUE(keyboardShown(false));
    view->hide();
    EXPECT_FALSE(keyboardShown(false)) << "hiding the table hides its keyboard";
}

// Two taps are made in each case, because the second is the one that would open an editor. A cell
// with editing switched off is still selected, so the current row becomes 2; a disabled item and
// the other mouse buttons select nothing and the row stays -1.
TEST_F(TableTest, NoEditorOpensWhereTheRuleRefuses) {
    struct Case {
        const char* what;
        Qt::MouseButton button;
        bool clickEdit;
        bool enabled;
        bool selects;
    };
    const Case cases[] = {{"editing switched off", Qt::LeftButton, false, true, true},
                          {"editable but disabled", Qt::LeftButton, true, false, false},
                          {"right button", Qt::RightButton, true, true, false},
                          {"middle button", Qt::MiddleButton, true, true, false}};
    for (const Case& c : cases) {
        BaseTableView* view = threeByThree(window());
        view->setClickEdit(c.clickEdit);
        const QModelIndex cell = view->standardModel()->index(2, 1);
        view->standardModel()->itemFromIndex(cell)->setEnabled(c.enabled);
        tap(*view, cell, c.button);
        tap(*view, cell, c.button);
        EXPECT_EQ(view->indexWidget(cell), nullptr) << c.what;
        EXPECT_EQ(view->currentRow(), c.selects ? 2 : -1) << c.what;
        EXPECT_FALSE(keyboardShown(false)) << c.what;
        delete view;
    }
}

// The steps build on each other: row and column counts left by one block are what the next block
// expects, so a step cannot be moved or removed alone.
TEST_F(TableTest, TextOperations) {
    auto* view = new BaseTableView(window());
    view->standardModel()->setColumnCount(3);
    view->insertRowTexts(-1, {"a"});
    EXPECT_EQ(view->rowTexts(0), (QStringList{"a", "", ""})) << "padded to the columns";
    EXPECT_EQ(view->rowHeight(0), 40);
    EXPECT_EQ(view->standardModel()->item(0, 0)->textAlignment(), Qt::AlignCenter);
    for (int i = 1; i < 10; ++i) {
        // Row i is one past the last row at that moment, and setRowTexts appends it: the table
        // grows from one row to ten.
        view->setRowTexts(i, {QString::number(i)});
    }
    ASSERT_EQ(view->rowCount(), 10);
    view->insertRowTexts(99, {"last"});
    EXPECT_EQ(view->rowCount(), 11);
    EXPECT_EQ(view->itemText(10, 0), "last") << "a row past the end is appended";

    EXPECT_TRUE(view->setRowTexts(0, {"1", "2", "3", "4", "5"}));
    EXPECT_EQ(view->rowTexts(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(view->standardModel()->columnCount(), 3) << "texts past the columns are ignored on update";

    // Column 3 equals the column count, which means a new column at the end. Two texts fill rows 0
    // and 1, and the other rows read as empty.
    EXPECT_TRUE(view->setColumnTexts(3, {"x", "y"}));
    EXPECT_EQ(view->standardModel()->columnCount(), 4) << "a column at the end is inserted";
    EXPECT_EQ(view->itemText(0, 3), "x");
    EXPECT_EQ(view->itemText(1, 3), "y");
    EXPECT_EQ(view->itemText(2, 3), "");
    EXPECT_TRUE(view->setColumnTexts(0, {"first"}));
    EXPECT_EQ(view->itemText(0, 0), "first");
    EXPECT_EQ(view->itemText(1, 0), "1") << "only as many rows as texts";
    view->standardModel()->setColumnCount(3);
    EXPECT_EQ(view->itemText(50, 50), "");

    // The argument is the number of rows to keep and must be smaller than the rows there are: with
    // 11 rows, -1 and 11 are refused and 4 leaves rows 0 to 3.
    EXPECT_FALSE(view->truncateRows(-1));
    EXPECT_FALSE(view->truncateRows(11));
    EXPECT_TRUE(view->truncateRows(4));
    EXPECT_EQ(view->rowCount(), 4);
    EXPECT_FALSE(view->removeRow(4));
    EXPECT_TRUE(view->removeRow(3));
    EXPECT_EQ(view->columnTexts(0), (QStringList{"first", "1", "2"}));

    EXPECT_TRUE(view->setColumnEnabled(1, false));
    EXPECT_FALSE(view->isItemEnabled(0, 1));
    // The call reports success although the grey of a disabled item stays, so true does not mean
    // that the colour shows.
    EXPECT_TRUE(view->setItemColor(0, 1, Qt::red, Qt::ForegroundRole));
    EXPECT_EQ(view->standardModel()->item(0, 1)->foreground().color(), QColor(Qt::gray)) << "disabled: grey";
    EXPECT_FALSE(view->setItemColor(9, 0, Qt::red, Qt::ForegroundRole));
    // Raising the count adds columns whose cells have no items, and the calls below that need an
    // item there return false.
    view->standardModel()->setColumnCount(9);
    EXPECT_FALSE(view->setColumnEditable(8, false)) << "column 8 has no items";
    EXPECT_FALSE(view->setCellWidget(view->standardModel()->index(0, 0), nullptr, 0, 0, 0, 0));
    EXPECT_FALSE(view->setCellWidget(view->standardModel()->index(0, 8), new QLabel(view), 0, 0, 0, 0));
    auto* label = new QLabel("cell", view);
    // Taking a widget empties the item's text, disables it and makes it not editable, so that taps
    // on the cell cannot open a text editor over the widget.
    ASSERT_TRUE(view->setCellWidget(view->standardModel()->index(1, 0), label, 1, 2, 3, 4));
    EXPECT_EQ(view->itemText(1, 0), "");
    EXPECT_FALSE(view->isItemEnabled(1, 0));
    EXPECT_FALSE(view->standardModel()->item(1, 0)->isEditable());

    BaseTableView empty(nullptr);
    // No rows means no item to miss, so the call succeeds, unlike the one on column 8 above, where
    // rows exist without items.
    EXPECT_TRUE(empty.setColumnEditable(0, false)) << "an empty table";
    EXPECT_EQ(empty.currentRow(), -1);
    // The second argument chooses the header: 1 is the vertical one and 0 the horizontal one.
    view->setHeaderLabels({"v0", "v1"}, 1);
    view->setHeaderLabels({"h0"}, 0);
    EXPECT_EQ(view->standardModel()->verticalHeaderItem(1)->text(), "v1");
    EXPECT_EQ(view->standardModel()->horizontalHeaderItem(0)->text(), "h0");
}

// Records where the column insertions go.
class ColumnSpyView : public BaseTableView {
public:
    using BaseTableView::BaseTableView;
    // The column is noted before the base class acts, so the request is recorded even when the
    // model then takes no column. setColumnTexts reaches this override because insertColumnTexts
    // is virtual.
    void insertColumnTexts(int column, const QStringList& texts) override {
        inserted.push_back(column);
        BaseTableView::insertColumnTexts(column, texts);
    }
    std::vector<int> inserted;
};

// A column outside the model is handed to insertColumnTexts and an existing one is updated in
// place, so 7 and -1 are recorded and 1 is not. All three calls return true, even though the first
// two add nothing.
TEST_F(TableTest, AColumnPastTheColumnsGoesToTheInsertion) {
    ColumnSpyView view(nullptr);
    view.standardModel()->setColumnCount(3);
    view.insertRowTexts(-1, {"a", "b", "c"});
    EXPECT_TRUE(view.setColumnTexts(7, {"x"}));
    EXPECT_TRUE(view.setColumnTexts(-1, {"x"}));
    EXPECT_TRUE(view.setColumnTexts(1, {"x"}));
    EXPECT_EQ(view.inserted, (std::vector<int>{7, -1}));
    EXPECT_EQ(view.standardModel()->columnCount(), 3) << "the model takes no column past its end";
    EXPECT_EQ(view.rowTexts(0), (QStringList{"a", "x", "c"}));
}

TEST_F(TableTest, SetColumnTextsBypassesTheModelsOwnSetData) {
    // The model keeps two decimals. setColumnTexts stores 3.14159 as it is, whereas setItemText
    // goes through the model's setData and ends as 3.14, so code that needs the model's rules must
    // not fill cells by column.
    BaseTableView* view = threeByThree(window(), new DynamicFloatModel(2, nullptr));
    view->setColumnTexts(0, {"3.14159", "2"});
    EXPECT_EQ(view->itemText(0, 0), "3.14159");
    view->setItemText(1, 0, "3.14159");
    EXPECT_EQ(view->itemText(1, 0), "3.14") << "the view's own text path goes through the model";
}

TEST_F(TableTest, DataChangedOnlyWhileShown) {
    BaseTableView* view = threeByThree(window());
    // The string form names the (int, int) signal exactly; QAbstractItemView has a dataChanged of
    // its own that takes model indexes.
    QSignalSpy changes(view, SIGNAL(dataChanged(int, int)));
    view->setItemText(2, 1, "shown");
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().at(0).toInt(), 2);
    EXPECT_EQ(changes.first().at(1).toInt(), 1);
    view->hide();
    // A hidden table stores the text without emitting, so a listener learns nothing of this
    // change.
    view->setItemText(0, 0, "hidden");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(view->itemText(0, 0), "hidden");
}

TEST_F(TableTest, SelectionAndRowHeaderTaps) {
    BaseTableView* view = threeByThree(window());
    QSignalSpy selections(view, SIGNAL(selectionChanged(int, int)));
    view->selectCell(2, 2);
    ASSERT_GE(selections.count(), 1);
    EXPECT_EQ(selections.last().at(0).toInt(), 2);
    EXPECT_EQ(view->currentRow(), 2);
    view->standardModel()->item(0, 0)->setEditable(false);
    view->selectCell(0, 0);
    EXPECT_EQ(view->currentRow(), 2) << "a cell that is not editable is not selected";

    // A tap on a row header is a first tap on that row's first cell; a second tap on the cell opens it.
    QHeaderView* header = view->verticalHeader();
    testsupport::tapAt(header->viewport(),
                       QPoint(header->width() / 2, header->sectionViewportPosition(1) + 5));
    EXPECT_EQ(view->currentRow(), 1);
    const QModelIndex first = view->standardModel()->index(1, 0);
    EXPECT_EQ(view->indexWidget(first), nullptr);
    // One tap is enough here, since the tap on the header counted as the first one on this cell.
    tap(*view, first);
    EXPECT_NE(view->indexWidget(first), nullptr);
}

TEST_F(TableTest, NameCellsKeepOnlyIdentifiers) {
    struct Case {
        const char* text;
        const char* stored;
    };
    // A name starts with a letter or an underscore, goes on with letters, digits or underscores
    // and has at most 19 characters: the one ending in s has 19 and is stored, the one ending in t
    // has 20 and is not.
    const Case cases[] = {{"speed_1", "speed_1"},
                          {"_a9", "_a9"},
                          {"1a", "old"},
                          {"a b", "old"},
                          {"", "old"},
                          {"abcdefghijklmnopqrst", "old"},
                          {"abcdefghijklmnopqrs", "abcdefghijklmnopqrs"}};
    VariableStandardModel model;
    model.appendRow(new QStandardItem("old"));
    const QModelIndex cell = model.index(0, 0);
    for (const Case& c : cases) {
        // Calls the base class directly, past the name check, so that each case starts from "old"
        // whatever the one before left.
        model.QStandardItemModel::setData(cell, "old", Qt::EditRole);
        // The result is true for a refused name too, so a caller has to read the cell to learn
        // whether it was stored.
        EXPECT_TRUE(model.setData(cell, QString::fromLatin1(c.text), Qt::EditRole)) << c.text;
        EXPECT_EQ(model.data(cell).toString(), QString::fromLatin1(c.stored)) << c.text;
    }
    model.setData(cell, "not a name", Qt::ToolTipRole);
    EXPECT_EQ(model.data(cell, Qt::ToolTipRole).toString(), "not a name")
        << "other roles are stored as given";
}

// Whether any pixel of the cell is plainly green.
bool cellHasGreen(BaseTableView& view, int row, int column) {
    const QImage shot = view.viewport()->grab().toImage();
    const QRect rect = view.visualRect(view.standardModel()->index(row, column));
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // The red and blue limits keep out white and grey, whose three channels are equal, and
            // pale edges of the green text.
            if (pixel.green() > 150 && pixel.red() < 100 && pixel.blue() < 100) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(TableTest, TheDelegateDrawsExactlyTrueInGreen) {
    auto* view = new BaseTableView(window());
    view->setItemDelegate(new CustomDelegate(view));
    view->standardModel()->setColumnCount(2);
    for (const char* text : {"true", "false", "TRUE"}) {
        view->insertRowTexts(-1, {"name", QString::fromLatin1(text)});
    }
    view->resize(300, 200);
    view->show();
    QFont big = view->font();
    // Large bold letters have strokes thick enough to hold pixels of the full colour; small ones
    // could be blended with the background throughout.
    big.setPixelSize(24);
    big.setBold(true);
    view->setFont(big);
    EXPECT_TRUE(cellHasGreen(*view, 0, 1));
    EXPECT_FALSE(cellHasGreen(*view, 1, 1));
    EXPECT_FALSE(cellHasGreen(*view, 2, 1));
}

// The tip shown while the pointer rests at the point of the widget; empty for none.
QString restingTip(QWidget* widget, const QPoint& at) {
    // hideText lets a shown tip linger for a moment, and the one of an earlier call would be taken
    // for this one's. The loop therefore hides Qt's tip label, whose class is QTipLabel, at once.
    QToolTip::hideText();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel")) {
            window->hide();
        }
    }
    // The event is sent straight to the widget, which spares the wait for the pointer to rest.
    // QToolTip then tells whether the widget answered with a tip.
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A text wider than its column is cut with "…" and shown whole as the tip of its cell or header
// section; a text that fits shows no tip, and a tip of the model's own is left to the model.
TEST_F(TableTest, ACutTextIsItsPlacesTipAndAWholeOneHasNone) {
    const QString longText = QStringLiteral("calibratePaint calibratePaint");
    auto* view = new BaseTableView(window());
    // Evenly stretched columns, which cut what is too wide for them.
    view->setColumnsFitTexts(false);
    view->standardModel()->setColumnCount(2);
    view->setHeaderLabels({longText, QStringLiteral("Status")}, 0);
    view->insertRowTexts(-1, {longText, QStringLiteral("ok")});
    view->insertRowTexts(-1, {QStringLiteral("own"), QString()});
    view->standardModel()->setData(view->standardModel()->index(1, 0), QStringLiteral("model tip"),
                                   Qt::ToolTipRole);
    view->resize(240, 200);
    view->show();
    ASSERT_TRUE(waitFor([view] { return view->isVisible(); }));
    auto* header = qobject_cast<ElidedHeaderView*>(view->horizontalHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_NE(header->textElideMode(), Qt::ElideNone);
    const auto sectionCentre = [header](int section) {
        // In the coordinates of the header's viewport, since the help event goes to that widget
        // and carries this point.
        return QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                      header->viewport()->height() / 2);
    };
    struct Case {
        const char* name;
        QWidget* widget;
        QPoint at;
        QString tip;
    };
    const QModelIndex cut = view->standardModel()->index(0, 0);
    const QModelIndex whole = view->standardModel()->index(0, 1);
    const QModelIndex own = view->standardModel()->index(1, 0);
    const Case cases[] = {
        {"cut section", header->viewport(), sectionCentre(0), longText},
        {"whole section", header->viewport(), sectionCentre(1), QString()},
        {"cut cell", view->viewport(), view->visualRect(cut).center(), longText},
        {"whole cell", view->viewport(), view->visualRect(whole).center(), QString()},
        {"model's tip", view->viewport(), view->visualRect(own).center(), QStringLiteral("model tip")},
    };
    EXPECT_TRUE(header->isSectionElided(0));
    EXPECT_FALSE(header->isSectionElided(1));
    EXPECT_TRUE(view->isCellElided(cut));
    EXPECT_FALSE(view->isCellElided(whole));
    for (const Case& c : cases) {
        EXPECT_EQ(restingTip(c.widget, c.at), c.tip) << c.name;
    }
    QToolTip::hideText();
}

// Columns that fit their texts: each takes what its title and cells need while the table has room,
// the rest shared; in a table too narrow for that the column of free texts gives up width first,
// cutting its cells, then the titles take a smaller face. A title is never cut: where even the
// smallest face is too wide, the columns keep their least widths and the table scrolls.
TEST_F(TableTest, ColumnsThatFitTheirTextsTakeWhatTheirTitlesNeed) {
    auto* view = new BaseTableView(window());
    view->standardModel()->setColumnCount(3);
    view->setHeaderLabels({QStringLiteral("calibratePaint"), QStringLiteral("S"), QStringLiteral("note")}, 0);
    view->insertRowTexts(-1, {QStringLiteral("p1"), QString(),
                              QStringLiteral("taught at the fixture of the second station, left side")});
    setFreeTextColumns(view, {2});
    // The note on one line, cut where it has no room.
    view->setWordWrap(false);
    auto* header = qobject_cast<ElidedHeaderView*>(view->horizontalHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->sectionsFitTexts()) << "the program's tables fit their texts";
    view->show();
    const QModelIndex note = view->standardModel()->index(0, 2);
    const int need = header->fontMetrics().horizontalAdvance(QStringLiteral("calibratePaint"));
    struct Step {
        int width;
        bool noteCut;
        bool scrolls;
    };
    // Widths are multiples of the longest title: at eight times everything fits, at three times
    // the note is cut, and at half of it even the least widths are more than the view, so the
    // header overflows.
    const Step steps[] = {{need * 8, false, false}, {need * 3, true, false}, {need / 2, true, true}};
    for (const Step& step : steps) {
        view->resize(step.width, 200);
        QCoreApplication::processEvents();
        const int room = view->viewport()->width();
        // The header fills the viewport but does not go below its least length. The layout may
        // still be running after the resize, so the length is polled before the sections are read.
        ASSERT_TRUE(waitFor([&] { return header->length() == std::max(room, header->leastLength()); }))
            << step.width << ": " << header->length() << " of " << room;
        for (int section = 0; section < 3; ++section) {
            EXPECT_FALSE(header->isSectionElided(section)) << step.width << ", section " << section;
        }
        EXPECT_EQ(view->isCellElided(note), step.noteCut) << step.width;
        EXPECT_EQ(header->length() > room, step.scrolls) << step.width;
        EXPECT_GE(view->minimumSizeHint().width(), header->leastLength())
            << "it asks for what its columns need";
    }
}

// A table whose every cell has the given limits.
class RangedView : public BaseTableView {
public:
    RangedView(QStandardItemModel* model, QWidget* parent) : BaseTableView(model, parent) {}
    // The index is ignored, so the limits can also be asked for with an invalid one.
    CellRange cellRange(const QModelIndex&) override { return range; }
    CellRange range;
};

TEST_F(TableTest, EditedNumbersAreCheckedByTypeAndLimitsAndCut) {
    struct Case {
        const char* type;
        const char* minimum;
        const char* maximum;
        const char* text;
        const char* stored;
        bool red;
    };
    // A refused text leaves the 5 that was there: 70000 is above the 65535 of a uint16. An
    // accepted one is cut, not rounded, to two decimals, 1.239 becoming 1.23, and turns red when
    // it differs from the 5; typing 5 again changes nothing.
    const Case cases[] = {
        {"uint16", "", "", "70000", "5", false},
        {"uint16", "", "", "65535", "65535", true},
        {"uint32", "", "", "-1", "5", false},
        {"int32", "", "100", "150", "5", false},
        {"int32", "10", "", "5", "5", false},
        {"int32", "10", "", "9", "5", false},
        {"float", "", "", "12abc", "5", false},
        {"float", "", "", "", "5", false},
        {"float", "", "", "1.239", "1.23", true},
        {"float", "", "", "1.23456", "1.23", true},
        {"", "", "", "-7.5", "-7.5", true},
        {"int16", "", "", "5", "5", false},
        {"int64", "", "", "-9223372036854775808", "-9223372036854775808", true},
    };
    for (const Case& c : cases) {
        auto* model = new DynamicFloatModel(2, nullptr);
        RangedView view(model, nullptr);
        // This makes the view the parent of the model, so the model built with new is destroyed
        // together with the view at the end of the round.
        model->setView(&view);
        view.range = {QString::fromLatin1(c.type), QString(), QString::fromLatin1(c.minimum),
                      QString::fromLatin1(c.maximum), QString()};
        view.insertRowTexts(-1, {QString()});
        const QModelIndex cell = model->index(0, 0);
        // DisplayRole is the path of a value read from outside and EditRole that of a typed one.
        // Both end up in mapValue_, but only an edit can turn the cell red.
        model->setData(cell, "5", Qt::DisplayRole);
        EXPECT_EQ(model->mapValue_.value(cell), "5");
        model->setData(cell, QString::fromLatin1(c.text), Qt::EditRole);
        EXPECT_EQ(model->data(cell).toString(), QString::fromLatin1(c.stored)) << c.type << " " << c.text;
        EXPECT_EQ(model->mapValue_.value(cell), QString::fromLatin1(c.stored)) << c.text;
        const QVariant brush = model->data(cell, Qt::ForegroundRole);
        EXPECT_EQ(brush.isValid() && brush.value<QBrush>().color() == QColor(255, 0, 0), c.red)
            << c.type << " " << c.text;
    }
}

// What a cell cannot hold is refused with its reason, naming the cell, the text and the limit: no
// number, outside the limits, or more digits than the float the controller keeps. A text the cell
// holds already (an editor closed untouched) and an empty one are taken back without a word.
TEST_F(TableTest, AnEntryTheCellCannotHoldIsRefusedWithItsReason) {
    // Taken is stored, perhaps cut; Kept leaves the old text without a message; the other three
    // are refused with the message that goes with them.
    enum Why { Taken, Kept, NotNumber, Outside, Precision };
    struct Case {
        const char* type;
        const char* maximum;
        const char* text;
        Why why;
        const char* stored;
    };
    // A float holds 24 bits of mantissa, so 16777217, which is 2^24 + 1, cannot be kept exactly
    // and is refused, while 123456.78 still reads back the same at two decimals. An int64 is not
    // passed through a double: 9007199254740993 is 2^53 + 1 and comes back whole. In the uint16
    // case 5 is above the maximum 3 but is the text already held, so no refusal is raised. Cutting
    // -0.004 gives 0 without a sign.
    const Case cases[] = {
        {"float", "", "1e3", NotNumber, "5"},
        {"float", "", "nan", NotNumber, "5"},
        {"float", "", "inf", NotNumber, "5"},
        {"float", "", "99999999999", Precision, "5"},
        {"float", "", "16777217", Precision, "5"},
        {"", "", "1234567.89", Precision, "5"},
        {"", "", "123456.789", Taken, "123456.78"},
        {"float", "", "12345.67", Taken, "12345.67"},
        {"float", "", "-0.004", Taken, "0"},
        {"float", "20", "25", Outside, "5"},
        {"int32", "", "99999999999", Outside, "5"},
        {"int64", "", "9007199254740993", Taken, "9007199254740993"},
        {"float", "", "5", Kept, "5"},
        {"uint16", "3", "5", Kept, "5"},
        {"float", "", "", Kept, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        // The tip window is one for the whole program, so messages of the previous case are
        // dropped before counting.
        TipWindow::getInstance()->clearDialogItems();
        auto* model = new DynamicFloatModel(2, nullptr);
        RangedView view(model, nullptr);
        model->setView(&view);
        view.range = {QString::fromLatin1(c.type), QString(), QString(), QString::fromLatin1(c.maximum),
                      QStringLiteral("tool2 X")};
        view.insertRowTexts(-1, {QString()});
        const QModelIndex cell = model->index(0, 0);
        model->setData(cell, "5", Qt::DisplayRole);
        QSignalSpy refused(model, &DynamicFloatModel::refused);
        model->setData(cell, QString::fromLatin1(c.text), Qt::EditRole);
        EXPECT_EQ(model->data(cell).toString(), QString::fromLatin1(c.stored));
        QString expected;
        if (c.why == NotNumber) {
            expected = DynamicFloatModel::notNumberText("tool2 X", c.text);
        } else if (c.why == Outside) {
            double lower = 0;
            double upper = 0;
            // typeLimits fills both bounds from the type, and the case's own maximum replaces the
            // upper one if it has any. Ten digits are enough to print the int32 bound 2147483647
            // without an exponent.
            DynamicFloatModel::typeLimits(c.type, lower, upper);
            expected = DynamicFloatModel::outsideText(
                "tool2 X", c.text, QString::number(lower, 'g', 10),
                *c.maximum != 0 ? QString(c.maximum) : QString::number(upper, 'g', 10));
        } else if (c.why == Precision) {
            expected = DynamicFloatModel::precisionText("tool2 X", c.text);
        }
        if (expected.isEmpty()) {
            EXPECT_EQ(refused.count(), 0);
            EXPECT_EQ(TipWindow::getInstance()->dialogCount(), 0);
            continue;
        }
        ASSERT_EQ(refused.count(), 1);
        EXPECT_EQ(refused.first().at(0).toString(), expected);
        EXPECT_TRUE(expected.contains(QString::fromLatin1(c.text)));
        EXPECT_EQ(TipWindow::getInstance()->dialogCount(), 1) << "the view shows it";
    }
    TipWindow::getInstance()->clearDialogItems();
    TipWindow::getInstance()->hide();

    // Without a label of its own the cell is named by its headers, a unit line left out.
    auto* model = new DynamicFloatModel(2, nullptr);
    RangedView view(model, nullptr);
    model->setView(&view);
    view.insertRowTexts(-1, {QString()});
    model->setHorizontalHeaderLabels({QStringLiteral("X\n(mm)")});
    model->setVerticalHeaderLabels({QStringLiteral("tool2")});
    EXPECT_EQ(model->cellLabel(model->index(0, 0)), "tool2 X");
    TipWindow::getInstance()->clearDialogItems();
}

TEST_F(TableTest, ShownNumbersAreRoundedAndNoViewOnlyCuts) {
    DynamicFloatModel model(2, nullptr);
    model.appendRow(new QStandardItem);
    const QModelIndex cell = model.index(0, 0);
    for (const auto& [shown, stored] :
         {std::pair<const char*, const char*>{"3.14159", "3.14"}, {"2.5", "2.5"}, {"2.999", "3"}, {"", ""}}) {
        model.setData(cell, QString::fromLatin1(shown), Qt::DisplayRole);
        EXPECT_EQ(model.data(cell).toString(), QString::fromLatin1(stored)) << shown;
    }
    EXPECT_EQ(model.data(cell, Qt::ForegroundRole), QVariant()) << "showing never marks red";
    // Edits are cut where shown values are rounded: rounding would give 70000.13.
    model.setData(cell, "70000.129", Qt::EditRole);
    EXPECT_EQ(model.data(cell).toString(), "70000.12") << "without a view any number is taken, cut";
    EXPECT_TRUE(model.checkValueRange(cell, "-1"));

    auto* ranged = new DynamicFloatModel(0, nullptr);
    RangedView view(ranged, nullptr);
    ranged->setView(&view);
    ranged->setView(nullptr);
    EXPECT_EQ(ranged->view(), &view) << "null is ignored";
    EXPECT_EQ(ranged->parent(), &view);
    view.range.type = "uint16";
    EXPECT_FALSE(ranged->checkValueRange(QModelIndex(), "70000"));
    EXPECT_TRUE(ranged->checkValueRange(QModelIndex(), "65535"));
    // checkValueRange by itself does not refuse a text that is no number, since 0 lies within a
    // uint16; setData refuses such texts separately.
    EXPECT_TRUE(ranged->checkValueRange(QModelIndex(), "abc")) << "no number reads as 0";
    // The view's own maximum is not part of this check: 20 passes with a maximum of 10, though an
    // edit above the maximum is refused.
    view.range.maximum = "10";
    EXPECT_TRUE(ranged->checkValueRange(QModelIndex(), "20")) << "only the type's limits";
}

// ---- The parameter table against the stand-in ----

const char* const kPlainKey = "TableA";
const char* const kEditorKey = "TableB";

// Rows of a test group at the end of the parameter table.
void addRows(const QString& group, const QString& key, const QString& type, const QList<qint16>& widgetTypes,
             int firstIndex, const QString& unit, const QString& defaultValue, qint16 firstId) {
    for (int i = 0; i < widgetTypes.size(); ++i) {
        // Row i stands for element firstIndex + i of the controller array named by the key. Two
        // groups with the same key and index therefore show the same value.
        RobotPara row(key, type, QStringLiteral("0"), true, static_cast<qint16>(firstIndex + i));
        row.id = static_cast<qint16>(firstId + i);
        row.group = group;
        // The name joins the last letter of the group and the number of the row: the second row of
        // TableA is A1.
        row.name = QStringLiteral("%1%2").arg(group.right(1)).arg(i);
        row.unit = unit;
        row.widgetType = widgetTypes[i];
        row.defaultValue = defaultValue;
        row.minValue = QStringLiteral("-1000");
        row.maxValue = QStringLiteral("1000");
        paramTable().push_back(row);
    }
}

// Before each test, appends its own groups to the shared parameter table and gives the simulated
// controller the start values that the expectations use: A0 to A5 read 10 to 15, and of the
// rbselectAxisChx elements B1 and B4 are 1.
class DataTableTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        MyApplication::loadMainWidget = false;
        RbParaModel::getInstance()->changeRobotType(6, true);
        addRows(kPlainKey, "robDHMacPara", "float", {0, 0, 0, 0, 0, 0}, 0, "mm", "1.5", 31000);
        addRows(kEditorKey, "rbselectAxisChx", "uint16", {3000, 3000, 3010, 5000, 5000, 5000}, 0, "", "0",
                31010);
        // A line of a switch, a plain cell and a check box.
        addRows("TableF", "rbselectAxisChx", "uint16", {3000, 0, 5000}, 0, "", "0", 31020);
        // Turns the middle of the three rows just added into a plain float cell, so this has to
        // stay directly after the call that adds TableF.
        paramTable()[paramTable().size() - 2].key = "robDHMacPara";
        paramTable()[paramTable().size() - 2].type = "float";
        paramTable()[paramTable().size() - 2].index = 6;
        addRows("TableE", "robDHMacPara", "float", {0}, 7, "", "", 31030);
        // A row of a switch type without a control of its own.
        addRows("TableG", "rbselectAxisChx", "uint16", {0, 3500}, 0, "", "0", 31040);
        for (int i = 0; i < 6; ++i) {
            sim_->setNumber("robDHMacPara", 10 + i, i);
        }
        sim_->setNumber("rbselectAxisChx", 1, 1);
        sim_->setNumber("rbselectAxisChx", 1, 4);
        ASSERT_EQ(cycle(), 50001);  // the link's cycle reads them into the image
        window()->resize(800, 500);
        window()->show();
    }
    void TearDown() override {
        // The flag is static and outlives the test, so the tests that follow need it back at true.
        MyApplication::loadMainWidget = true;
        LinkedTest::TearDown();
        RbParaModel::getInstance()->changeRobotType(6, true);
    }
    // The default groups give a plain line as key 0 and a line of editors as key 1, six cells
    // each. The window owns the table, so a test may hold several at once.
    DataTableView* table(int direction, const QStringList& keys = {kPlainKey, kEditorKey}) {
        auto* view = new DataTableView(window(), 2);
        view->resize(780, 400);
        EXPECT_TRUE(view->loadWidget(keys, direction, {}, QString()));
        view->show();
        return view;
    }
    // A finger's tap: the fixture holds loadMainWidget false to keep the program's ticks still,
    // which also drops every finger release, so the tap opens the input for itself.
    static void tapWithInputOpen(QWidget* widget) {
        MyApplication::loadMainWidget = true;
        testsupport::tap(widget);
        MyApplication::loadMainWidget = false;
    }
    // One cycle of the link (its thread makes several between two ticks), then the 1000 ms tick.
    void tick1000() {
        // The cycle comes first: the tick shows what the link has read so far, so a value set in
        // the simulator has to be read in before it.
        cycle();
        emit GlobalTimerModel::getInstance()->timer1000_signals();
    }
    static QString header(QStandardItemModel* model, Qt::Orientation orientation, int section) {
        return model->headerData(section, orientation).toString();
    }
    static QModelIndex at(DataTableView* view, int row, int column) {
        return view->standardModel()->index(row, column);
    }
    static bool isRed(DataTableView* view, int row, int column) {
        const QVariant brush = view->standardModel()->data(at(view, row, column), Qt::ForegroundRole);
        return brush.isValid() && brush.value<QBrush>().color() == QColor(255, 0, 0);
    }
    // The one command the stand-in took after pumping.
    std::optional<sim::AppliedCommand> takenCommand() {
        // The idle cycles after the delivery give further commands time to arrive. Unless the
        // count is exactly one the result is empty, so a line that is written twice is noticed
        // too.
        if (!deliver(1) || commandsAfterIdleCycles() != 1u) {
            return std::nullopt;
        }
        return sim_->commands().front();
    }
};

TEST_F(DataTableTest, KeysAreLinesInBothDirections) {
    for (int direction : {0, 1}) {
        DataTableView* view = table(direction);
        QStandardItemModel* model = view->standardModel();
        // Direction 0 lays the keys out as rows and direction 1 as columns; the two sides swap and
        // the expectations stay the same.
        const Qt::Orientation keySide = direction == 0 ? Qt::Vertical : Qt::Horizontal;
        const Qt::Orientation cellSide = direction == 0 ? Qt::Horizontal : Qt::Vertical;
        EXPECT_EQ(direction == 0 ? model->rowCount() : model->columnCount(), 2) << direction;
        EXPECT_EQ(direction == 0 ? model->columnCount() : model->rowCount(), 6) << direction;
        EXPECT_EQ(header(model, keySide, 0), "TableA\n(mm)");
        EXPECT_EQ(header(model, keySide, 1), "TableB") << "an empty unit adds nothing";
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(header(model, cellSide, i), QStringLiteral("A%1").arg(i))
                << "the names of the first key";
            const QModelIndex plain = direction == 0 ? at(view, 0, i) : at(view, i, 0);
            const QModelIndex editor = direction == 0 ? at(view, 1, i) : at(view, i, 1);
            EXPECT_EQ(view->indexPosition(plain), i);
            // Positions count along the lines, key after key: with six cells to a line, cell i of
            // the second key is at 6 + i.
            EXPECT_EQ(view->indexFromPosition(6 + i), editor);
            EXPECT_EQ(model->data(plain).toString(), QString::number(10 + i));
            ASSERT_NE(view->rowOf(editor), nullptr);
            EXPECT_EQ(view->rowOf(editor)->name, QStringLiteral("B%1").arg(i));
            EXPECT_EQ(view->defaultTexts().value(plain), "1.5");
            EXPECT_TRUE(view->isFloatCell(plain));
            EXPECT_FALSE(view->isFloatCell(editor));
            EXPECT_EQ(view->rowHeight(direction == 0 ? 1 : i), 40);
            DynamicBase* cellEditor = view->cellEditors().value(editor, nullptr);
            ASSERT_NE(cellEditor, nullptr) << direction << " " << i;
            // The first three rows have the types 3000, 3000 and 3010, which give switches; the
            // type 5000 gives check boxes.
            EXPECT_EQ(dynamic_cast<DynamicSwitch*>(cellEditor) != nullptr, i < 3);
            EXPECT_EQ(dynamic_cast<BaseCheckBox*>(cellEditor) != nullptr, i >= 3);
            EXPECT_EQ(cellEditor->getCurrentValue(), i == 1 || i == 4 ? "1" : "0");
            EXPECT_EQ(view->indexOfEditor(cellEditor), editor);
        }
        EXPECT_EQ(view->cellEditors().size(), 6);
        EXPECT_EQ(view->indexFromPosition(-5), QModelIndex());
        delete view;
    }
    DataTableView none(nullptr, 2);
    EXPECT_FALSE(none.loadWidget({}, 0, {}, QString()));
    EXPECT_EQ(none.standardModel()->rowCount(), 0);
}

TEST_F(DataTableTest, AnUnconfirmedEditSurvivesUntilTheControllerValueChanges) {
    DataTableView* view = table(0);
    const QModelIndex cell = at(view, 0, 1);
    // The refresh goes by whether the controller's value differs from the one read last, not by
    // the text of the cell. While 11 stays 11 the typed 7.5 is left alone; when the value becomes
    // 3.25 the cell is overwritten.
    view->standardModel()->setData(cell, "7.5", Qt::EditRole);
    EXPECT_TRUE(isRed(view, 0, 1));
    view->standardModel()->setData(at(view, 0, 2), "70000", Qt::EditRole);
    EXPECT_EQ(view->itemText(0, 2), "12") << "outside the row's limits";
    EXPECT_FALSE(isRed(view, 0, 2));
    tick1000();
    tick1000();
    EXPECT_EQ(view->itemText(0, 1), "7.5");
    EXPECT_TRUE(isRed(view, 0, 1));

    ASSERT_TRUE(sim_->setNumber("robDHMacPara", 3.25, 1));
    tick1000();
    EXPECT_EQ(view->itemText(0, 1), "3.25") << "a new controller value overwrites the edit";
    EXPECT_FALSE(isRed(view, 0, 1)) << "and the cell shows the value read";

    // Cancel shows the reference texts again.
    view->standardModel()->setData(cell, "8", Qt::EditRole);
    EXPECT_TRUE(view->cancel());
    EXPECT_EQ(view->itemText(0, 1), "3.25");
    EXPECT_FALSE(isRed(view, 0, 1));
}

TEST_F(DataTableTest, ASwitchWritesItsWholeLineAndTheNextTwoRefreshesWait) {
    for (int direction : {0, 1}) {
        DataTableView* view = table(direction);
        const QModelIndex cell = direction == 0 ? at(view, 1, 0) : at(view, 0, 1);
        auto* cellSwitch = dynamic_cast<DynamicSwitch*>(view->cellEditors().value(cell));
        ASSERT_NE(cellSwitch, nullptr);
        sim_->clearCommands();
        // The tap of the switch: it asks for the other state.
        emit cellSwitch->switchButton()->sigSwitchChanged(true);
        EXPECT_TRUE(cellSwitch->getSwitch());
        std::optional<sim::AppliedCommand> command = takenCommand();
        ASSERT_TRUE(command.has_value()) << "one command for the line";
        EXPECT_TRUE(command->accepted) << command->reason;
        ASSERT_NE(commandMember(*command, "rbselectAxisChx"), nullptr);
        // The command carries the whole line as the editors show it: B0 just switched on, B1 and
        // B4 on since SetUp.
        EXPECT_EQ(*commandMember(*command, "rbselectAxisChx"), "[1,1,0,0,1,0]");
        EXPECT_EQ(commandMember(*command, "robDHMacPara"), nullptr);
        EXPECT_EQ(view->skipRefreshCount(), 2);

        auto* second = dynamic_cast<DynamicSwitch*>(view->cellEditors().value(at(view, 1, 1)));
        ASSERT_NE(second, nullptr);
        ASSERT_TRUE(second->getSwitch());
        // Both lines change in the simulator while the table is waiting. The plain cell stays at
        // 10 as well, so the pause holds for the whole table and not just for the line that was
        // written.
        ASSERT_TRUE(sim_->setNumber("rbselectAxisChx", 0, 1));
        ASSERT_TRUE(sim_->setNumber("robDHMacPara", 99, 0));
        tick1000();
        tick1000();
        EXPECT_TRUE(second->getSwitch()) << "two refreshes are skipped after a write";
        EXPECT_EQ(view->itemText(0, 0), "10");
        tick1000();
        EXPECT_FALSE(second->getSwitch()) << "the third shows the stand-in's value";
        EXPECT_EQ(view->itemText(0, 0), "99");
        // The simulator lives on into the next direction, so its start values are put back and
        // read in by a cycle before the next table is loaded.
        ASSERT_TRUE(sim_->setNumber("robDHMacPara", 10, 0));
        ASSERT_TRUE(sim_->setNumber("rbselectAxisChx", 1, 1));
        ASSERT_TRUE(sim_->setNumber("rbselectAxisChx", 0, 0));
        ASSERT_EQ(cycle(), 50001);
        delete view;
    }
}

TEST_F(DataTableTest, ACheckBoxWritesItsLineAndBecomesTheReference) {
    DataTableView* view = table(0);
    const QModelIndex cell = at(view, 1, 3);
    auto* box = dynamic_cast<BaseCheckBox*>(view->cellEditors().value(cell));
    ASSERT_NE(box, nullptr);
    sim_->clearCommands();
    tapWithInputOpen(box);
    std::optional<sim::AppliedCommand> command = takenCommand();
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(*commandMember(*command, "rbselectAxisChx"), "[0,1,0,1,1,0]");
    EXPECT_EQ(view->cellTexts().value(cell), "1");
}

TEST_F(DataTableTest, AffirmWritesThePlainRowsWithAKeyOnly) {
    DataTableView* view = table(0);
    view->standardModel()->setData(at(view, 0, 0), "12.5", Qt::EditRole);
    ASSERT_TRUE(isRed(view, 0, 0));
    sim_->clearCommands();
    EXPECT_TRUE(view->valueDynamicChange());
    std::optional<sim::AppliedCommand> command = takenCommand();
    ASSERT_TRUE(command.has_value());
    EXPECT_TRUE(command->accepted) << command->reason;
    ASSERT_NE(commandMember(*command, "robDHMacPara"), nullptr);
    // Only the start is compared, because the array goes on behind the six cells of the table:
    // TableF and TableE use its elements 6 and 7.
    EXPECT_EQ(commandMember(*command, "robDHMacPara")->substr(0, 6), "[12.5,");
    EXPECT_EQ(commandMember(*command, "rbselectAxisChx"), nullptr)
        << "switch and check-box rows write themselves";
    // After the affirm the typed text is the reference, so the red goes and the table counts as
    // unmodified.
    EXPECT_FALSE(isRed(view, 0, 0));
    EXPECT_EQ(view->cellTexts().value(at(view, 0, 0)), "12.5");
    EXPECT_FALSE(view->isModified());

    // Defaults: every plain row gets its default, in one request.
    sim_->clearCommands();
    EXPECT_TRUE(view->setDynamicDefaultValue());
    command = takenCommand();
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(commandMember(*command, "robDHMacPara")->substr(0, 24), "[1.5,1.5,1.5,1.5,1.5,1.5");
    EXPECT_EQ(view->itemText(0, 5), "1.5");

    // Without edit permission nothing happens.
    view->setClickEdit(false);
    // The lock is on the three operations and not on the model: a direct setData still writes the
    // 4, and the refused cancel leaves it there.
    view->standardModel()->setData(at(view, 0, 1), "4", Qt::EditRole);
    sim_->clearCommands();
    EXPECT_FALSE(view->cancel());
    EXPECT_FALSE(view->valueDynamicChange());
    EXPECT_FALSE(view->setDynamicDefaultValue());
    EXPECT_EQ(commandsAfterIdleCycles(), 0u);
    EXPECT_EQ(view->itemText(0, 1), "4");
}

TEST_F(DataTableTest, DefaultsAreRefusedWhenARowWouldBeEmpty) {
    DataTableView* view = table(0, {"TableE"});
    sim_->clearCommands();
    EXPECT_FALSE(view->setDynamicDefaultValue()) << "TableE's row has no default";
    EXPECT_EQ(commandsAfterIdleCycles(), 0u);
}

TEST_F(DataTableTest, ARobotModelChangeRebuildsNowWhenShownAndAtTheNextShowWhenHidden) {
    // The log line is the sign of a rebuild, and counting it tells how often the table was
    // rebuilt. The 12 is two keys of six cells.
    const char* const line = "[GridWidget::updateCurRobotTypeView] curWidgetNum = 12; changeWidgetNum = 12";
    DataTableView* view = table(0);
    robotModelSt model;
    model.typeCode = 6;
    model.axisCount = 6;
    emit RbParaModel::getInstance()->changeCurRobotType(false, model);
    EXPECT_EQ(countLines(line), 0) << "only a change of the controller's model counts";
    emit RbParaModel::getInstance()->changeCurRobotType(true, model);
    EXPECT_EQ(countLines(line), 1);
    EXPECT_FALSE(view->typeChanged());
    EXPECT_EQ(view->cellEditors().size(), 6);
    EXPECT_EQ(view->standardModel()->columnCount(), 6);

    view->hide();
    // A hidden table just marks the change. Until the next show rebuilds it, periodicUpdate
    // returns kNotReady instead of filling cells laid out for the old model.
    emit RbParaModel::getInstance()->changeCurRobotType(true, model);
    EXPECT_EQ(countLines(line), 1);
    EXPECT_TRUE(view->typeChanged());
    EXPECT_EQ(view->periodicUpdate(), BaseDynamicGroup::kNotReady);
    view->show();
    EXPECT_EQ(countLines(line), 2);
    EXPECT_FALSE(view->typeChanged());
    // The rebuilt table has its values at once, without a tick: 13 for A3 and 1 for B4.
    EXPECT_EQ(view->itemText(0, 3), "13");
    EXPECT_EQ(view->cellEditors().value(at(view, 1, 4))->getCurrentValue(), "1");
}

TEST_F(DataTableTest, TheRateChoosesTheTickAndAHiddenTableHasNone) {
    DataTableView* view = table(1);
    ASSERT_TRUE(sim_->setNumber("robDHMacPara", 21, 0));
    emit GlobalTimerModel::getInstance()->timer500_signals();
    EXPECT_EQ(view->itemText(0, 0), "10") << "the default rate is once a second";
    tick1000();
    EXPECT_EQ(view->itemText(0, 0), "21");

    view->updateRate().set(2);
    ASSERT_TRUE(sim_->setNumber("robDHMacPara", 22, 0));
    // tick1000 also runs a cycle, so 22 has been read in by now; that the cell still shows 21
    // proves that the table no longer listens to the 1000 ms signal.
    tick1000();
    EXPECT_EQ(view->itemText(0, 0), "21") << "rewired at once";
    emit GlobalTimerModel::getInstance()->timer500_signals();
    EXPECT_EQ(view->itemText(0, 0), "22");

    view->hide();
    ASSERT_TRUE(sim_->setNumber("robDHMacPara", 23, 0));
    // Both signals are sent, so the cell would change whichever of them the hidden table still
    // listened to.
    emit GlobalTimerModel::getInstance()->timer500_signals();
    tick1000();
    EXPECT_EQ(view->itemText(0, 0), "22");
    view->show();
    EXPECT_EQ(view->itemText(0, 0), "23") << "read once when shown";
    EXPECT_EQ(view->keyboardType(), 0) << "cells are edited with the numeric keypad";
}

TEST_F(DataTableTest, FewerRowsThanKeysAndLinesMixingCellKinds) {
    // One row for three keys: one cell per key rather than a division by zero.
    DataTableView* few = table(0, {"TableE", "NoSuchRowsOne", "NoSuchRowsTwo"});
    EXPECT_EQ(few->rows().size(), 1);
    EXPECT_EQ(few->standardModel()->columnCount(), 1);
    EXPECT_EQ(few->cellTexts().size(), 1);
    EXPECT_TRUE(countLines("[DataTableView::loadWidget] sizeNum = 1; secondDirectionNum = 1") == 1);

    // A switch, a plain cell and a check box on one line, and a cell without a row after them.
    DataTableView* mixed = table(0, {"TableF"});
    // The added column has a cell but no parameter row. It gets no reference text, and the write
    // of the line has to pass over it.
    mixed->insertColumnTexts(3, {"extra"});
    EXPECT_EQ(mixed->cellTexts().size(), 3);
    auto* cellSwitch = dynamic_cast<DynamicSwitch*>(mixed->cellEditors().value(at(mixed, 0, 0)));
    ASSERT_NE(cellSwitch, nullptr);
    sim_->clearCommands();
    emit cellSwitch->switchButton()->sigSwitchChanged(true);
    std::optional<sim::AppliedCommand> command = takenCommand();
    ASSERT_TRUE(command.has_value());
    EXPECT_NE(commandMember(*command, "rbselectAxisChx"), nullptr);
    EXPECT_EQ(commandMember(*command, "robDHMacPara"), nullptr) << "the plain cell has no editor to write";

    // A switch type without a control: one error line, an empty cell.
    DataTableView* odd = table(0, {"TableG"});
    EXPECT_EQ(
        countLines("[DynamicWidget::DynamicWidget] Dynamic generation of controls faid; widgetType = 3500"),
        1);
    EXPECT_TRUE(odd->cellEditors().isEmpty());
    EXPECT_EQ(odd->itemText(0, 1), "");
    // Needs the write above: the first cell of TableG is element 0 of the same array as the TableF
    // switch, so it shows the 1 sent there.
    EXPECT_EQ(odd->itemText(0, 0), "1") << "the plain cell shows the value the switch wrote";
}

TEST_F(DataTableTest, SelectingACellChoosesTheDecimalsAndEditorCellsAreNotSelected) {
    DataTableView* integers = table(0, {"TableG"});
    // Selecting a cell sets the decimals by the type of its row: 0 for a uint16 and the table's 2
    // for a float.
    integers->selectCell(0, 0);
    EXPECT_EQ(integers->valueScale().value(), 0) << "a uint16 row";
    EXPECT_EQ(integers->currentRow(), 0);
    DataTableView* view = table(0, {kPlainKey});
    view->selectCell(0, 2);
    EXPECT_EQ(view->valueScale().value(), 2);
    const CellRange range = view->cellRange(at(view, 0, 2));
    EXPECT_EQ(range.type, "float");
    EXPECT_EQ(range.defaultValue, "1.5");
    EXPECT_EQ(range.minimum, "-1000");
    EXPECT_EQ(range.maximum, "1000");
    EXPECT_EQ(view->cellRange(at(view, 5, 5)).type, "");

    DataTableView* editors = table(0);
    editors->selectCell(0, 1);
    editors->selectCell(1, 1);
    EXPECT_EQ(editors->currentRow(), 0) << "an editor cell is not selected";
}

// ---- The rights table ----

class RightsTableTest : public TableTest {
protected:
    // Builds a table with one row per label and one column per user group; masks[0] belongs to
    // operator and masks[1] to engineer. The bit named by excluded gets no row.
    PowerSetTableView* rights(quint16 excluded, const std::vector<std::uint64_t>& masks, int rows = 8) {
        auto* view = new PowerSetTableView(window(), excluded);
        QStringList labels;
        for (int i = 0; i < rows; ++i) {
            labels << QStringLiteral("page %1").arg(i);
        }
        view->loadWidget(labels, {"operator", "engineer"}, masks);
        view->resize(300, 400);
        view->show();
        return view;
    }
    static BaseCheckBox* box(PowerSetTableView* view, int row, int column) {
        return dynamic_cast<BaseCheckBox*>(
            view->cellEditors().value(view->standardModel()->index(row, column)));
    }
};

TEST_F(RightsTableTest, TheExcludedBitHasNoRowAndIsWrittenZero) {
    // Rows below the excluded bit stand for the bit of their own number, and from there on for the
    // next one: with 5 left out, row 4 is bit 4 and row 5 is bit 6. The first mask has bits 0, 2,
    // 5 and 40, and of these bits 0 and 2 have a row.
    PowerSetTableView* view = rights(5, {0b100101ULL | (1ULL << 40), 1ULL << 6});
    ASSERT_EQ(view->cellEditors().size(), 16);
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(box(view, row, 0)->isChecked(), row == 0 || row == 2) << row;
        EXPECT_EQ(box(view, row, 1)->isChecked(), row == 5) << "row 5 is bit 6";
    }
    EXPECT_EQ(view->takeMasks(), (std::vector<std::uint64_t>{0b101ULL, 1ULL << 6}))
        << "bit 5 and the bits above the last row come back 0";

    testsupport::tap(box(view, 4, 0));
    EXPECT_EQ(box(view, 4, 0)->getDynamicValue(), "1");
    view->resetEditors();
    EXPECT_FALSE(box(view, 4, 0)->isChecked()) << "an unapplied tick is undone";
    testsupport::tap(box(view, 4, 0));
    // takeMasks does more than read: it makes the present ticks the reference that resetEditors
    // goes back to, so a call just to look at the masks would lose the old state.
    EXPECT_EQ(view->takeMasks()[0], 0b10101ULL);
    view->resetEditors();
    EXPECT_TRUE(box(view, 4, 0)->isChecked()) << "a taken tick is the new reference";

    view->setRowEnabled(3, false);
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(box(view, row, 0)->isEnabled(), row != 3);
        EXPECT_EQ(box(view, row, 1)->isEnabled(), row != 3);
    }
}

TEST_F(RightsTableTest, MasksComeBackAsLoadedAndApplyingReachesTheUserModel) {
    struct Case {
        quint16 excluded;
        int rows;
        std::uint64_t operatorMask;
        std::uint64_t engineerMask;
        std::uint64_t operatorWritten;
        std::uint64_t engineerWritten;
    };
    // The written mask is the loaded one without the excluded bit and the bits beyond the rows:
    // 0x1FF without bit 5 is 0x1DF, and 0b11111 without bit 0 is 0b11110. The last two cases reach
    // the edge of 64 bits: 63 rows cover bits 0 to 62 whether bit 63 is excluded or the excluded
    // number is 64, outside the mask, so ~0 loses its top bit.
    const Case cases[] = {
        {5, 8, 0, 0, 0, 0},
        {5, 8, 0b1011, 0x1FF, 0b1011, 0x1DF},
        {0, 4, 0b11111, 0b10, 0b11110, 0b10},
        {8, 27, 0x3FFFFFF, 0x0F0F0F0, 0x3FFFEFF, 0x0F0F0F0},
        {63, 63, ~0ULL, 1ULL << 62, ~0ULL >> 1, 1ULL << 62},
        {64, 63, ~0ULL, 1ULL << 62, ~0ULL >> 1, 1ULL << 62},
    };
    for (const Case& c : cases) {
        PowerSetTableView* view = rights(c.excluded, {c.operatorMask, c.engineerMask}, c.rows);
        EXPECT_EQ(view->takeMasks(), (std::vector<std::uint64_t>{c.operatorWritten, c.engineerWritten}))
            << c.excluded << " " << c.rows;
        delete view;
    }
    // The user model checks the current user's right to change rights.
    setRights(0);
    const std::vector<std::int64_t> before = Controller::getInstance()->getPower();
    PowerSetTableView* view = rights(5, {0, 0});
    // The refusal is in the user model, not in the table: the call is logged and the stored masks
    // stay as they were.
    view->applyValues();
    EXPECT_EQ(countLines("[LoginModel::setPower] Refused: the current user may not change rights"), 1);
    EXPECT_EQ(Controller::getInstance()->getPower(), before);
}

TEST_F(RightsTableTest, EmptyLabelsLeaveTheTableEmpty) {
    auto* view = new PowerSetTableView(window(), 5);
    // Either list being empty is enough: each call logs one line and builds nothing.
    view->loadWidget({}, {"operator", "engineer"}, {1, 1});
    view->loadWidget({"page"}, {}, {1, 1});
    EXPECT_EQ(countLines("PowerSetTableView::loadWidget Failed"), 2);
    EXPECT_EQ(view->rowCount(), 0);
    EXPECT_TRUE(view->cellEditors().isEmpty());
}

}  // namespace

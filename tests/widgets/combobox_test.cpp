// The parameter combo boxes: the value maps, the robot model box, dynamic enablement, keyboard
// entry, the wheel and the silent and loud item changes, and choices through real rows.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "app/core/globalconfig.h"
#include "fixture.h"
#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "tests/support/taps.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/inputs/dynamiccombobox.h"

namespace {

// The position in this list is the option index that the cases below use: "tool" is 2, "joint" 3
// and "workpiece" 4. Inserting or reordering an entry shifts what kCoordinateMap stands for.
const QStringList kCoordinates{"base coordinates", "World coordinates", "tool", "joint", "workpiece"};
// Nine options, so the valid indexes run from 0 to 8. kModelMap goes on to index 9, and the case
// with value "15" depends on that gap.
const QStringList kModels{"delta",        "scara",  "ColumnScara",       "palletizingR4",
                          "Stamping",     "axle_6", "HybridPalletizing", "ParallelingScara",
                          "CollaborateR6"};
// Keys are option indexes, values are what the parameter stores. Indexes 0 and 1 are left out and
// stand for themselves, so "joint" at index 3 is stored as 5 while "World coordinates" at index 1
// is stored as 1.
const QMap<int, int> kCoordinateMap{{2, 4}, {3, 5}, {4, 6}};
// Indexes 1 and 2 share the value 2, so the way back from value to index is ambiguous here. The
// robot model box settles it by the configuration, the plain map box by taking the smaller index.
const QMap<int, int> kModelMap{{0, 1}, {1, 2},  {2, 2},  {3, 4},  {4, 5},
                               {5, 6}, {6, 10}, {7, 13}, {8, 14}, {9, 15}};

// Picks the option in the opened list by a tap, as the operator does.
void chooseInList(QComboBox* box, int index) {
    box->showPopup();
    QAbstractItemView* view = box->view();
    // The row's rectangle is read once the list is on screen, when its geometry is settled. A
    // failed ASSERT leaves this helper, not the calling test, which then goes on to its own
    // checks.
    ASSERT_TRUE(waitFor([&] { return view->isVisible(); }));
    const QRect cell = view->visualRect(view->model()->index(index, 0));
    // visualRect() answers in viewport coordinates, so the tap goes to the viewport; sent to the
    // view itself, it would be off by the frame.
    testsupport::tapAt(view->viewport(), cell.center());
    ASSERT_TRUE(waitFor([&] { return !view->isVisible(); }));
}

// The delta is the vertical angle in Qt's eighths of a degree: 120 is one notch of a common wheel,
// and a negative one turns towards the user, which moves a combo box to the next option.
void turnWheel(QWidget* widget, int delta) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() delivers before it returns, so callers can check the result on the next line,
    // and it leaves ownership here, which lets the event live on the stack.
    QCoreApplication::sendEvent(widget, &wheel);
}

class ComboBoxTest : public WidgetTest {};

TEST_F(ComboBoxTest, CoordinateValuesMapToOptions) {
    DynamicComboBoxMap box(kCoordinates, kCoordinateMap, false, window());
    struct Case {
        const char* value;
        int index;
        const char* current;
    };
    // "5" is the mapped value of index 3. "3" is no mapped value, so it is taken as index 3
    // itself, whose value then reads back as "5". "abc" is no number and lands on index 0.
    const Case cases[] = {{"5", 3, "5"}, {"3", 3, "5"}, {"6", 4, "6"},  {"4", 2, "4"},
                          {"1", 1, "1"}, {"0", 0, "0"}, {"abc", 0, "0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(box.setDynamicValue(c.value), 50001);
        EXPECT_EQ(box.currentIndex(), c.index) << c.value;
        EXPECT_EQ(box.getCurrentValue(), c.current) << c.value;
        EXPECT_EQ(box.getCurrentIndex(), QString(c.current).toInt()) << c.value;
        // The box hands back the text it was given, not the value of the option shown: after "3"
        // this is "3" although getCurrentValue() says "5", and after "abc" it is still "abc".
        EXPECT_EQ(box.getDynamicValue(), c.value);
    }
    EXPECT_EQ(box.indexOfValue(2), 2) << "a value no index stands for is its own index";
    // The opposite direction has the same fallback. Index 7 is neither in the map nor among the
    // five options, and comes back unchanged.
    EXPECT_EQ(box.valueOfIndex(7), 7);
    DynamicComboBoxMap models(kModels, kModelMap, false, window());
    EXPECT_EQ(models.indexOfValue(2), 1) << "the smallest index standing for the value";
    // With an empty map the index and the value are the same number in the whole range.
    DynamicComboBoxMap empty(kCoordinates, {}, false, window());
    EXPECT_EQ(empty.indexOfValue(3), 3);
}

TEST_F(ComboBoxTest, TheRobotModelBoxTellsTheScarasApartByTheConfiguration) {
    DynamicComboBoxRobotMap box(kModels, kModelMap, false, window());
    QSignalSpy changed(&box, &QComboBox::currentTextChanged);
    struct Case {
        const char* value;
        QVariant scaraExtend;
        int index;
    };
    // Value "2" gives index 2 when scaraExtend is 1, and index 1 when it is 0 or unset. "14" maps
    // straight to index 8. "15" belongs to index 9, past the last option, so nothing is selected
    // and currentIndex() is -1.
    const Case cases[] = {{"2", 1, 2},  {"2", 0, 1}, {"2", QVariant(), 1},
                          {"14", 0, 8}, {"1", 0, 0}, {"15", 0, -1}};
    for (const Case& c : cases) {
        // The setting goes in before the value, because value "2" alone cannot tell index 1 from
        // index 2.
        GlobalConfig::getInstance()->setValue({"Robot", "scaraExtend"}, c.scaraExtend);
        EXPECT_EQ(box.setDynamicValue(c.value), 50001);
        EXPECT_EQ(box.currentIndex(), c.index) << c.value << " " << c.scaraExtend.toString().toStdString();
        EXPECT_EQ(box.getDynamicValue(), c.value);
    }
    EXPECT_EQ(box.currentText(), "") << "index 9 has no option";
    // This count has to stand before the loop below, whose setCurrentIndex() calls are ordinary
    // loud changes.
    EXPECT_EQ(changed.count(), 0) << "values are shown silently";
    // Both scara options give the value 2, so the value by itself does not keep which of them was
    // picked.
    for (int scara : {1, 2}) {
        box.setCurrentIndex(scara);
        EXPECT_EQ(box.getCurrentValue(), "2");
    }
    // GlobalConfig is one instance for the whole process; without this a later test could start
    // with the extended scara chosen.
    GlobalConfig::getInstance()->setValue({"Robot", "scaraExtend"}, 0);
}

TEST_F(ComboBoxTest, ADisabledBoxKeepsItsSelection) {
    for (bool mapped : {false, true}) {
        // The window is the box's parent, yet the unique_ptr may delete it first: a QObject takes
        // itself off its parent's child list when it is destroyed.
        std::unique_ptr<DynamicComboBox> box(
            mapped ? new DynamicComboBoxMap(kCoordinates, kCoordinateMap, false, window())
                   : new DynamicComboBox(kCoordinates, window()));
        box->setDynamicValue("1");
        box->setDynamicEnabled(false, QString());
        EXPECT_FALSE(box->isEnabled());
        // Both values name index 4, the plain box directly and the map box through 4 -> 6, so one
        // expected index serves both rounds.
        box->setDynamicValue(mapped ? "6" : "4");
        EXPECT_EQ(box->currentIndex(), 1) << mapped;
        // The disabled box stores the new value but holds the selection back at 1.
        EXPECT_EQ(box->getDynamicValue(), mapped ? "6" : "4");
        box->setIndex(3, false);
        box->setCurrentTextSilently("tool");
        EXPECT_EQ(box->currentIndex(), 1) << "nothing moves it while disabled";
        box->setDynamicEnabled(true, QString());
        EXPECT_TRUE(box->isEnabled());
        // Enabling applies the stored value. Index 4 comes from line of values set while disabled,
        // not from the refused setIndex(3) or the refused text "tool", which is index 2.
        EXPECT_EQ(box->currentIndex(), 4) << mapped;
    }
    // A map box disabled with a tip shows the tip in a disabled edit field.
    DynamicComboBoxMap tipped(kCoordinates, kCoordinateMap, false, window());
    tipped.setDynamicEnabled(false, "locked");
    // QComboBox has no line edit until it is editable, so the pointer is checked before the text
    // is read.
    ASSERT_NE(tipped.lineEdit(), nullptr);
    EXPECT_EQ(tipped.lineEdit()->text(), "locked");
    EXPECT_FALSE(tipped.lineEdit()->isEnabled());
    tipped.setDynamicEnabled(true, QString());
    EXPECT_EQ(tipped.lineEdit(), nullptr) << "enabling makes it a plain box again";
}

TEST_F(ComboBoxTest, KeyboardEntryClearsInsteadOfOpening) {
    window()->show();
    DynamicComboBox box(kCoordinates, window());
    box.show();
    box.setOpenEdit(true);
    EXPECT_FALSE(box.property("openEdite").isValid()) << "no edit field yet: only the flag";
    box.makeEditable();
    ASSERT_NE(box.lineEdit(), nullptr);
    EXPECT_EQ(box.lineEdit()->objectName(), "DynamicLineEditEdit");
    EXPECT_FALSE(box.lineEdit()->isReadOnly());
    // Puts "tool" into the field first, so that the empty text after showPopup() proves the
    // clearing and not a field that was empty from the start.
    box.setCurrentIndex(2);
    box.setOpenEdit(true);
    EXPECT_TRUE(box.property("openEdite").toBool());
    // During keyboard entry showPopup() empties the field for typing; it neither opens the list
    // nor emits the signal, hence the count of 0.
    QSignalSpy popup(&box, &DynamicComboBox::showPopupDynamicComboBox);
    box.showPopup();
    EXPECT_EQ(box.lineEdit()->text(), "");
    EXPECT_FALSE(box.view()->isVisible());
    EXPECT_EQ(popup.count(), 0);

    box.lineEdit()->setText("joint");
    // Ending the entry compares the typed text with the options. "joint" equals option 3, so that
    // option becomes the selection and the field goes back to read-only.
    box.setOpenEdit(false);
    EXPECT_EQ(box.currentIndex(), 3) << "a typed item is chosen";
    EXPECT_TRUE(box.lineEdit()->isReadOnly());
    EXPECT_FALSE(box.property("openEdite").toBool());

    box.setOpenEdit(true);
    // Differs from the option in its capital letter alone, which is enough to make it no match;
    // the text saved when the entry began is put back.
    box.lineEdit()->setText("Joint");
    box.setOpenEdit(false);
    EXPECT_EQ(box.lineEdit()->text(), "joint") << "any other text gives the saved one back";
    EXPECT_EQ(box.currentIndex(), 3);

    // A long entry shows its beginning after the focus leaves.
    box.resize(60, 30);
    // At a width of 60 px the text does not fit, and a cursor at position 20 would leave it
    // scrolled to its middle. Losing the focus has to bring the cursor back to 0.
    box.setOpenEdit(true);
    box.lineEdit()->setText("a text far too long for sixty pixels");
    box.lineEdit()->setCursorPosition(20);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&box, &out);
    EXPECT_EQ(box.lineEdit()->cursorPosition(), 0);
}

TEST_F(ComboBoxTest, TheListAndTheWheelAnnounceThemselves) {
    window()->show();
    DynamicComboBox plain(kCoordinates, window());
    DynamicComboBoxRobotMap models(kModels, kModelMap, false, window());
    // The cast gives both list elements the same pointer type; without it the element type of the
    // braced list could not be deduced.
    for (DynamicComboBox* box : {&plain, static_cast<DynamicComboBox*>(&models)}) {
        box->show();
        QSignalSpy popup(box, &DynamicComboBox::showPopupDynamicComboBox);
        // Starts at 1 so that one notch has a next option to move to and the signal count can be
        // tied to a single step.
        box->setCurrentIndex(1);
        turnWheel(box, -120);
        EXPECT_EQ(popup.count(), 1);
        EXPECT_EQ(box->currentIndex(), 2) << "the wheel steps the selection";
        box->showPopup();
        EXPECT_TRUE(waitFor([&] { return box->view()->isVisible(); }));
        // The plain box has signalled once for the wheel and once for the opening, which makes 2.
        // The model box adds nothing for the opening and stays at 1.
        EXPECT_EQ(popup.count(), box == &plain ? 2 : 1) << "the model box opens without the signal";
        box->hidePopup();
    }
}

// A pendant-like window: a page area between a tool row and a 40 px tab row, the box in the page.
TEST_F(ComboBoxTest, ListRowsAreFingerSizedAndTheListNeverCoversTheTabRow) {
    ASSERT_TRUE(applyProgramStyleSheet());
    struct Case {
        const char* name;
        int boxY;  // in the page
        int items;
    };
    // The box is 36 px high in a page of 560. At y 520 it ends at 556, so even three rows of 40 px
    // have no room below it. Thirty such rows need 1200 px, more than the page, wherever the box
    // stands.
    const Case cases[] = {
        {"short list at the top", 10, 3},
        {"long list at the top", 10, 30},
        {"short list above the tab row", 520, 3},
        {"long list in the middle", 250, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh frame per case, owning the page, both bars and the box through their parents, so
        // they go with it at the end of the round.
        QWidget frame;
        frame.setGeometry(0, 0, 800, 600);
        auto* page = new QWidget(&frame);
        page->setGeometry(0, 0, 800, 560);
        // Named as the main window names its bars.
        auto* toolRow = new QWidget(&frame);
        toolRow->setObjectName(QStringLiteral("widgetTopBG"));
        toolRow->setGeometry(0, 0, 800, 2);
        auto* tabRow = new QWidget(&frame);
        tabRow->setObjectName(QStringLiteral("widgetTopBG"));
        tabRow->setGeometry(0, 560, 800, 40);
        QStringList options;
        for (int i = 0; i < c.items; ++i) {
            options << QStringLiteral("option %1").arg(i);
        }
        auto* box = new DynamicComboBox(options, page);
        box->setGeometry(300, c.boxY, 160, 36);
        frame.show();
        ASSERT_TRUE(waitFor([&] { return box->isVisible(); }));
        box->showPopup();
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(waitFor([&] { return view->isVisible(); }));
        // The open list is a window of its own, so both rectangles are taken in global
        // coordinates; in local ones the intersection would mean nothing.
        const QRect list(view->window()->mapToGlobal(QPoint(0, 0)), view->window()->size());
        const QRect tabs(tabRow->mapToGlobal(QPoint(0, 0)), tabRow->size());
        EXPECT_FALSE(list.intersects(tabs)) << "list " << list.top() << ".." << list.bottom();
        EXPECT_GE(list.top(), page->mapToGlobal(QPoint(0, 0)).y());
        EXPECT_GE(view->visualRect(view->model()->index(0, 0)).height(), 40) << "as tall as a button";
        box->hidePopup();
        // Waits for the list to close before the frame, and the box with it, is destroyed at the
        // end of the round.
        ASSERT_TRUE(waitFor([&] { return !view->isVisible(); }));
    }
    // The style sheet is set on the application and would otherwise change the sizes measured in
    // later tests.
    qApp->setStyleSheet(QString());
}

TEST_F(ComboBoxTest, SilentAndLoudItemChanges) {
    DynamicComboBox box(QStringList{"a", "b"}, window());
    QSignalSpy changed(&box, &QComboBox::currentTextChanged);
    box.setItems({"x", "y", "z"}, "");
    box.setItems({"x", "y", "z"}, "z");
    EXPECT_EQ(box.currentText(), "z");
    box.setItems({"x", "y"}, "Y");
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentIndex(), -1) << "a text the list lacks (the case counts) names no entry";
    // Selects "x" at index 0 again, so that the next call has to follow the text to its new place
    // at index 2 instead of keeping the index.
    box.setItems({"x", "y"}, "x");
    box.resetItems({"q", "y", "x"});
    EXPECT_EQ(box.currentText(), "x") << "the current text is kept";
    box.setComboText("q", true);
    EXPECT_EQ(box.currentIndex(), 0);
    box.setShowText("y");
    EXPECT_EQ(box.getShowText(), "y");
    // Covers each change made so far, so it must stay ahead of setOnlyItem(), the loud one.
    EXPECT_EQ(changed.count(), 0);
    box.setOnlyItem("only");
    // A lower bound, because swapping the items may change the current text more than once.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(box.currentText(), "only");
    // "free" is not on the list, so the box becomes editable to be able to show it, though the
    // operator still cannot type there.
    box.setComboText("free", false);
    ASSERT_NE(box.lineEdit(), nullptr);
    EXPECT_EQ(box.currentText(), "free");
    EXPECT_TRUE(box.lineEdit()->isReadOnly()) << "read-only outside keyboard entry";
    EXPECT_EQ(box.focusPolicy(), Qt::NoFocus);
}

class BoundComboRowTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        // The choices below are the English source texts, whatever language an earlier test left;
        // the rows take their choices through the translation when the table is built.
        ASSERT_TRUE(loadChinese(false));
        buildParamTable(6);
    }
};

TEST_F(BoundComboRowTest, ChoicesThroughRealRowsReachTheStandIn) {
    window()->show();
    struct Case {
        int id;
        const char* shown;
        int choose;
        const char* key;
        int written;
    };
    // The coordinate row shows joint for 5 and writes 6 for workpiece; a plain row its index.
    for (const Case& c :
         {Case{8, "5", 4, "coord", 6}, Case{8, "6", 1, "coord", 1}, Case{10, "0", 2, "jogMode", 2}}) {
        RobotPara row = paramRow(c.id);
        // The value goes into the row before the widget is built from it, which is how the box
        // comes up on the right option.
        row.value = c.shown;
        DynamicWidgetHBoxLayout widget(row, window(), false);
        widget.show();
        auto* box = dynamic_cast<DynamicComboBox*>(widget.control());
        ASSERT_NE(box, nullptr) << c.id;
        // Empties the log so that the front command below is the one this choice caused.
        sim_->clearCommands();
        if (c.id == 8 && QString(c.shown) == "5") {
            EXPECT_EQ(box->currentText(), "joint");
        }
        chooseInList(box, c.choose);
        ASSERT_TRUE(deliver(1)) << c.key;
        ASSERT_NE(commandMember(sim_->commands().front(), c.key), nullptr);
        // The same number must turn up in the command, in the row's data and in its display:
        // choosing index 4 on the coordinate row gives 6 in all three.
        EXPECT_EQ(sim_->integer(c.key), c.written) << c.key;
        EXPECT_EQ(widget.robotPara().value, QString::number(c.written));
        EXPECT_EQ(widget.displayValue(), QString::number(c.written));
    }
}

TEST_F(BoundComboRowTest, TheModelRowOnlyAnnouncesTheRawChoice) {
    window()->show();
    RobotPara row = paramRow(0);
    // Checked first, so that a changed table fails here and not as a puzzling null cast below.
    ASSERT_EQ(row.widgetType, 1102);
    row.value = "14";
    DynamicWidgetHBoxLayout widget(row, window(), false);
    widget.show();
    auto* box = dynamic_cast<DynamicComboBoxRobotMap*>(widget.control());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentIndex(), 8);
    // Created after the start value is shown, so that the count covers the tap alone.
    QSignalSpy announced(&widget, &DynamicWidget::changeDynamicValue);
    chooseInList(box, 2);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.first().at(0).toString(), "2") << "the option index, not the model code";
    EXPECT_EQ(box->getCurrentValue(), "2");
    EXPECT_EQ(commandsAfterIdleCycles(), 0u) << "the page commits the model, not the box";
}

}  // namespace

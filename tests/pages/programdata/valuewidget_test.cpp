// The value grid: one field per element in the grid's two columns, its labels, the pool of fields
// reused, grown and hidden, the values handed back, the I/O types' state alone, the controller's
// frames of Tool and User variables, and an edit kept through an online refresh.
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <utility>
#include <vector>

#include "pages/programdata/programdatavarvaluewidget.h"
#include "params/rbparamodel.h"
#include "partsfixture.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "tests/support/taps.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/inputs/mylineedit.h"

namespace {

using Cell = std::pair<int, int>;

// Asks the layout for the field's row and column. A field that is not in the layout gives {-1,
// -1}, which matches none of the expected cells.
Cell cellOf(ProgramDataVarValueWidget* grid, QWidget* field) {
    int row = -1;
    int column = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    const int at = grid->grid()->indexOf(field);
    if (at >= 0) {
        grid->grid()->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
    }
    return {row, column};
}

int visibleFields(ProgramDataVarValueWidget* grid) {
    int count = 0;
    for (DimensionLineedit* field : grid->fields()) {
        // isVisibleTo() asks whether the field would show if the grid did, so the count does not
        // depend on the windows around the grid.
        count += field->isVisibleTo(grid) ? 1 : 0;
    }
    return count;
}

class ValueGrid : public PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        // The second argument selects the kind of grid: false for the initial values, true for the
        // controller's online values.
        grid_ = new ProgramDataVarValueWidget(window(), false);
        window()->show();
    }
    QStringList labels() const {
        QStringList texts;
        // usedFields() holds the fields that carry an element, while fields() is the whole pool
        // including the hidden ones.
        for (DimensionLineedit* field : grid_->usedFields()) {
            texts << field->getLabelText();
        }
        return texts;
    }
    std::vector<Cell> cells() const {
        std::vector<Cell> result;
        for (DimensionLineedit* field : grid_->usedFields()) {
            result.push_back(cellOf(grid_, field));
        }
        return result;
    }

    ProgramDataVarValueWidget* grid_ = nullptr;
};

TEST_F(ValueGrid, StartsWithTwentyFieldsInTwoColumns) {
    ASSERT_EQ(grid_->fields().size(), 20);
    EXPECT_EQ(grid_->usedFields().size(), 20);
    // Field i stands in row 2 + i / 2, in column 1 when i is even and column 3 when it is odd:
    // field 19 is in row 2 + 9 = 11, column 3.
    EXPECT_EQ(cellOf(grid_, grid_->fields().at(0)), Cell(2, 1));
    EXPECT_EQ(cellOf(grid_, grid_->fields().at(19)), Cell(11, 3));
    EXPECT_EQ(grid_->typeLabel()->text(), "");
    EXPECT_EQ(grid_->nameLabel()->text(), "");
}

// Elements count from 0 with the first index slowest; only sizes from the first on count, up to
// the first that is missing or below 1.
TEST_F(ValueGrid, OneFieldPerElementWithItsLabelAndPlace) {
    // The number of elements is the product of the sizes that count. {"3", "0", "5"} stops at the
    // 0, so the 5 is ignored and three elements remain; a variable that is not an array has one
    // element with an empty label.
    const struct {
        const char* name;
        QStringList dims;
        QStringList labels;
        std::vector<Cell> cells;
    } cases[] = {
        {"not an array", {"0", "0", "0"}, {""}, {{2, 1}}},
        {"2 x 3",
         {"2", "3", "0"},
         {"[1, 1]", "[1, 2]", "[1, 3]", "[2, 1]", "[2, 2]", "[2, 3]"},
         {{2, 1}, {2, 3}, {3, 1}, {3, 3}, {4, 1}, {4, 3}}},
        {"3, 0, 5", {"3", "0", "5"}, {"[1]", "[2]", "[3]"}, {{2, 1}, {2, 3}, {3, 1}}},
        {"2 x 1 x 2",
         {"2", "1", "2"},
         {"[1, 1, 1]", "[1, 1, 2]", "[2, 1, 1]", "[2, 1, 2]"},
         {{2, 1}, {2, 3}, {3, 1}, {3, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList texts;
        // The texts 1, 2, 3 and so on differ per element, so two elements that changed places
        // would show up in getValue().
        for (int i = 0; i < c.labels.size(); ++i) {
            texts << QString::number(i + 1);
        }
        grid_->setVarInfo("Int", "n1", c.dims, textValues(texts));
        EXPECT_EQ(labels(), c.labels);
        EXPECT_EQ(cells(), c.cells);
        EXPECT_EQ(visibleFields(grid_), c.labels.size());
        // The sizes come back as they were given, including the 5 behind the 0 that had no effect
        // on the fields.
        EXPECT_EQ(grid_->getDims(), c.dims);
        QVariantList expected;
        for (const QString& text : texts) {
            // Each element comes back as a list of its own, even when it holds a single text.
            expected << QVariant(QStringList{text});
        }
        EXPECT_EQ(grid_->getValue().toList(), expected) << "element order";
        EXPECT_EQ(grid_->fields().size(), 20) << "the pool is enough";
    }
    EXPECT_EQ(grid_->typeLabel()->text(), "Int");
    EXPECT_EQ(grid_->nameLabel()->text(), "n1");
}

TEST_F(ValueGrid, ThePoolGrowsAfterItsLastFieldAndOnlyHides) {
    QSignalSpy opened(grid_, &ProgramDataVarValueWidget::openSubParaEditWidget);
    grid_->setVarInfo("Speed", "v1", {"0", "0", "0"}, {});
    EXPECT_EQ(visibleFields(grid_), 1);
    // Going from 20 to 25 elements appends five fields, and the numbering of the cells runs on:
    // field 20 starts row 12 and field 24 starts row 14.
    grid_->setVarInfo("Speed", "v1", {"25", "0", "0"}, {});
    ASSERT_EQ(grid_->fields().size(), 25);
    EXPECT_EQ(visibleFields(grid_), 25);
    EXPECT_EQ(cellOf(grid_, grid_->fields().at(20)), Cell(12, 1));
    EXPECT_EQ(cellOf(grid_, grid_->fields().at(21)), Cell(12, 3));
    EXPECT_EQ(cellOf(grid_, grid_->fields().at(24)), Cell(14, 1));
    EXPECT_EQ(grid_->fields().at(21)->getLabelText(), "[22]");

    // A record type's fields are edit buttons; a click names the element.
    const struct {
        // Field 21 was added when the pool grew and reports its element counted from 1, "22".
        // Field 3 belongs to the first twenty and reports no sizes, so a receiver has to rely on
        // the index, which is given in both cases.
        int field;
        QStringList dim;  // empty for the pooled twenty
    } clicks[] = {{21, {"22", "0", "0"}}, {3, {}}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.field);
        opened.clear();
        DimensionLineedit* field = grid_->fields().at(c.field);
        ASSERT_TRUE(field->editButton()->isVisibleTo(grid_));
        // A field in the lower rows may lie outside the visible area, so its button is brought
        // into view before the tap.
        testsupport::swipeIntoView(field->editButton());
        testsupport::tap(field->editButton());
        ASSERT_EQ(opened.count(), 1);
        EXPECT_EQ(opened.at(0).at(0).toInt(), c.field);
        EXPECT_EQ(opened.at(0).at(1).toStringList(), c.dim);
        EXPECT_EQ(opened.at(0).at(2).value<DimensionLineedit*>(), field);
        EXPECT_TRUE(opened.at(0).at(3).toBool());
        // The click also makes this field the current one, which updateCurrentField() relies on
        // later.
        EXPECT_EQ(grid_->currentField(), field);
        EXPECT_EQ(grid_->currentIndex(), c.field);
    }

    grid_->setVarInfo("Speed", "v1", {"4", "0", "0"}, {});
    EXPECT_EQ(grid_->fields().size(), 25) << "fields are never destroyed";
    EXPECT_EQ(visibleFields(grid_), 4);
    // Fields 4 to 24 stay in the pool but are marked as not in use, and getValue() leaves them
    // out: 4 values, not 25.
    for (int j = 4; j < 25; ++j) {
        EXPECT_FALSE(grid_->fields().at(j)->isInUse()) << j;
    }
    EXPECT_EQ(grid_->getValue().toList().size(), 4);
    // The 21 hidden fields are taken back into use and five new ones are added, which gives 30.
    grid_->setVarInfo("Speed", "v1", {"30", "0", "0"}, {});
    EXPECT_EQ(grid_->fields().size(), 30);
    EXPECT_EQ(visibleFields(grid_), 30) << "hidden fields come back";
}

// Sizes from a damaged file beyond the 200 elements an array may have: the first 200 show.
TEST_F(ValueGrid, NoMoreThanTwoHundredFields) {
    // The sizes multiply to 8,000,000 elements. The last index runs fastest, so the 200 fields are
    // used up within [1, 1, x] and the last one is [1, 1, 200].
    grid_->setVarInfo("Int", "big", {"200", "200", "200"}, {});
    EXPECT_EQ(grid_->fields().size(), 200);
    EXPECT_EQ(grid_->usedFields().size(), 200);
    EXPECT_EQ(grid_->usedFields().last()->getLabelText(), "[1, 1, 200]");
    EXPECT_EQ(countLines("[ProgramDataVarValueWidget::loadValues] var = big; more than 200 elements, dims = "
                         "200,200,200"),
              1);
}

TEST_F(ValueGrid, DefaultsWhenNoValuesAreGiven) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    // The empty value list makes both elements fall back to the default of the type; the second is
    // checked to show that the default is not limited to the first.
    grid_->setVarInfo("Int", "n1", {"2", "0", "0"}, {});
    const QString intDefault = model->getValueTextFromQVariant("Int", model->getDefaultInitValue("Int"));
    EXPECT_EQ(grid_->usedFields().at(1)->getText(), intDefault);

    grid_->setVarInfo("SignalGo", "sg1", {"0", "0", "0"}, {});
    const QVariant numbers = model->getDefaultInitValue("SignalGo");
    // The model's default holds numbers, but the field shows and returns names, so the expected
    // value goes through the same conversion.
    const QVariantList names = ProgramDataModel::getSignalDisplayValue("SignalGo", numbers);
    ASSERT_EQ(names.size(), 8);
    EXPECT_EQ(grid_->usedFields().at(0)->getValue().toList(), names) << "point names, not address numbers";
    // Guards the check above: if names and numbers were equal, it could not tell whether the
    // conversion took place.
    EXPECT_NE(names, numbers.toList());
}

TEST_F(ValueGrid, AnIOValueShowsItsStateAlone) {
    // The state is the first text of the value. Whatever follows it, such as "remark" and "3",
    // must not reach the field.
    const struct {
        const char* type;
        QVariant value;
        const char* shown;
    } cases[] = {
        {"DO", QVariant(QStringList{"1", "0"}), "1"},
        {"DI", QVariant(QStringList{"0", "remark", "3"}), "0"},
        {"TPDI", QVariant(QStringList{"1"}), "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        grid_->setVarInfo(c.type, "io", {"0", "0", "0"}, {c.value});
        EXPECT_EQ(grid_->usedFields().at(0)->getText(), c.shown);
    }
}

// A pooled field that showed a number takes letters once it shows a String element.
TEST_F(ValueGrid, APooledFieldTakesTextForAString) {
    grid_->setVarInfo("Int", "n1", {"0", "0", "0"}, textValues({"5"}));
    grid_->setVarInfo("String", "s1", {"0", "0", "0"}, textValues({"abc"}));
    // This pointer stays valid for the whole test because the same pooled field serves the String
    // and then the Float.
    DynamicLineEdit* edit = grid_->usedFields().at(0)->lineEdit();
    EXPECT_EQ(edit->getText(), "abc");
    edit->setText("hello");
    edit->editingDynamic();
    ASSERT_EQ(grid_->getValue().toList().size(), 1);
    EXPECT_EQ(grid_->getValue().toList().at(0).toStringList(), QStringList{"hello"});
    grid_->setVarInfo("Float", "f1", {"0", "0", "0"}, textValues({"1.5"}));
    edit->setText("2.25");
    edit->editingDynamic();
    EXPECT_EQ(edit->getText(), "2.25") << "a number field again";
}

// Online, a refresh passes over the field the operator is typing in; the initial values' grid
// has no refresh and shows what it is given.
TEST_F(ValueGrid, AFocusedOnlineFieldKeepsItsTypedText) {
    // Both kinds of grid go through the same steps and differ in one result: whether the typed
    // "42" outlives the load of "7".
    for (const bool actual : {true, false}) {
        SCOPED_TRACE(actual);
        auto* grid = new ProgramDataVarValueWidget(window(), actual);
        grid->setVarInfo("Int", "n1", {"0", "0", "0"}, textValues({"5"}));
        MyLineEdit* edit = grid->usedFields().at(0)->lineEdit()->lineEdit();
        // The focus events are sent straight to the edit, so the test does not depend on the
        // window being active. The assertion makes sure that the edit took the focus before
        // anything is typed.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(edit, &focusIn);
        ASSERT_TRUE(edit->isFocused());
        edit->setText("42");
        grid->setVarInfo("Int", "n1", {"0", "0", "0"}, textValues({"7"}));
        EXPECT_EQ(edit->text(), actual ? "42" : "7");
        QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(edit, &focusOut);
        // 8 differs from both 42 and 7, so seeing it proves that this load reached the field.
        grid->setVarInfo("Int", "n1", {"0", "0", "0"}, textValues({"8"}));
        EXPECT_EQ(edit->text(), "8") << "once the edit is left, the controller's value shows";
        delete grid;
    }
}

TEST_F(ValueGrid, UpdateViewAndTheCurrentFieldAfterAnApply) {
    grid_->setVarInfo("Int", "n1", {"2", "0", "0"}, textValues({"1", "2"}));
    DynamicLineEdit* second = grid_->usedFields().at(1)->lineEdit();
    second->setText("9");
    // The "9" was set in the edit without being committed, so updateView() overwrites it with the
    // loaded value.
    grid_->updateView();
    EXPECT_EQ(second->getText(), "2") << "the committed value back";

    grid_->setVarInfo("Speed", "v1", {"2", "0", "0"}, {});
    DimensionLineedit* field = grid_->usedFields().at(1);
    // The tap makes element 1 current. updateCurrentField() then takes the entry at that index
    // from the full list it is given, which is why the first entry can be null.
    testsupport::tap(field->editButton());
    const QVariantList applied{"1", "2", "3", "4", "5", "6", "7"};
    grid_->updateCurrentField({QVariant(), QVariant(applied)});
    EXPECT_EQ(field->getValue(), QVariant(applied));
    EXPECT_EQ(grid_->getValue().toList().at(1), QVariant(applied));
    // The list has one entry and the current index is 1, so there is nothing to take and the
    // applied value stays.
    grid_->updateCurrentField({QVariant()});
    EXPECT_EQ(field->getValue(), QVariant(applied)) << "an index past the values changes nothing";

    grid_->setEditEnabled(false);
    // Goes through the whole pool and not just the two fields in use, so a hidden field does not
    // come back editable.
    for (DimensionLineedit* f : grid_->fields()) {
        EXPECT_FALSE(f->lineEdit()->editEnabled());
    }
}

// A Tool variable shows the frame the controller holds for its number, whatever the values.
class FrameGrid : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        prepareTypes();
    }
};

TEST_F(FrameGrid, AToolVariableShowsTheControllersFrame) {
    std::string frames = "[";
    // Thirty numbers, each its position plus a half, so that a shown value tells where it came
    // from.
    for (int i = 0; i < 30; ++i) {
        frames += (i ? "," : "") + std::to_string(i + 0.5);
    }
    ASSERT_TRUE(sim_->setVariable("tcpCaliPara1st", frames + "]"));
    // One pump brings the frames to the pendant; the grid reads them from there when the variable
    // is loaded.
    ASSERT_EQ(robot_->cmdMgr()->pump(), 50001);

    ProgramDataVarValueWidget grid(window(), false);
    // A frame has six numbers, so Tool3 starts at position (3 - 1) x 6 = 12 and shows 12.5 to
    // 17.5. The six "9" texts passed as its value are ignored.
    grid.setVarInfo("Tool", "Tool3", {"0", "0", "0"}, {QVariant(QVariantList{"9", "9", "9", "9", "9", "9"})});
    const QVariantList shown = grid.getValue().toList();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0), QVariant(QVariantList{"12.5", "13.5", "14.5", "15.5", "16.5", "17.5"}));

    // "ToolX" ends in no number, so no frame can be chosen. The element still exists and comes
    // back as an empty list, without the "9" that was passed.
    grid.setVarInfo("Tool", "ToolX", {"0", "0", "0"}, {QVariant(QVariantList{"9"})});
    EXPECT_EQ(grid.getValue().toList(), QVariantList{QVariant(QVariantList{})}) << "no frame, no value";
}

}  // namespace

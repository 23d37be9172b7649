// The initial value part: the stored record that cancel returns to, the shape and name the
// declaration announces, Clear Var, and the element page request passed on unchanged.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "pages/programdata/programdatavarinitialwidget.h"
#include "pages/programdata/programdatavarvaluewidget.h"
#include "partsfixture.h"
#include "tests/support/taps.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/inputs/dynamiclineedit.h"

namespace {

// Checks the part that shows and edits a variable's initial value. The part keeps a stored record
// next to what is on display: setVarInfo and loadVarInfo set that record, setDims, setVarName and
// clear change the display, and cancelChange goes back to the record. Its value grid is a child
// that is built on the first show, so the tests read values both before and after that moment. The
// part is created under the fixture's window, and a test that needs a visible grid shows that
// window as well.
class InitialValue : public PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        part_ = new ProgramDataVarInitialWidget(window());
    }
    // Counts the elements of the displayed value, not those of the stored record.
    int shownCount() const { return part_->getValue().toList().size(); }

    ProgramDataVarInitialWidget* part_ = nullptr;
};

TEST_F(InitialValue, StartsEmptyAndReturnsToTheStoredRecord) {
    EXPECT_EQ(part_->valueWidget()->typeLabel()->text(), "");
    EXPECT_EQ(part_->getVarName(), "");

    const QList<QVariant> stored = textValues({"1", "2", "3"});
    part_->setVarInfo("Int", "n1", 1, 1, {"3", "0", "0"}, stored, false);
    EXPECT_EQ(part_->getValue().toList(), stored);
    EXPECT_EQ(part_->getVarName(), "n1");

    // Sizes 2 x 2 give four elements, while the stored record still has three.
    part_->setDims({"2", "2", "0"});
    EXPECT_EQ(shownCount(), 4);
    part_->setVarName("n2");
    EXPECT_EQ(part_->getVarName(), "n2");
    // Cancel has to undo the announced sizes and the name together, not just the values.
    part_->cancelChange();
    EXPECT_EQ(part_->getValue().toList(), stored);
    EXPECT_EQ(part_->getVarName(), "n1");
    EXPECT_EQ(part_->valueWidget()->getDims(), QStringList({"3", "0", "0"}));

    // An applied record is the one cancel returns to from then on.
    part_->valueWidget()->usedFields().at(0)->lineEdit()->setText("9");
    const QList<QVariant> applied = textValues({"9", "2", "3"});
    // Loading makes 9, 2, 3 the new record, so the cancel that follows must not bring back the 1.
    part_->loadVarInfo("Int", "n1", 1, 1, {"3", "0", "0"}, applied);
    part_->cancelChange();
    EXPECT_EQ(part_->getValue().toList(), applied);

    part_->setEditable(false);
    EXPECT_FALSE(part_->valueWidget()->fields().at(0)->lineEdit()->editEnabled());
}

// The grid is made on its first show: the record, the sizes and the name announced and the
// editability set before are what it shows then.
TEST_F(InitialValue, AGridMadeOnItsFirstShowShowsWhatWasSetBefore) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    // Elements shown after new sizes are announced carry the type's default, so the expected text
    // is taken from the model.
    const QString fallback = model->getValueTextFromQVariant("Int", model->getDefaultInitValue("Int"));
    const struct {
        const char* name;
        QStringList announcedDims;  // empty: none announced
        QStringList texts;
        QStringList labels;
    } cases[] = {
        {"the stored record", {}, {"1", "2", "3"}, {"[1]", "[2]", "[3]"}},
        {"sizes announced",
         {"2", "2", "0"},
         {fallback, fallback, fallback, fallback},
         {"[1, 1]", "[1, 2]", "[2, 1]", "[2, 2]"}},
    };
    // The window is shown first; the part made later in it stays hidden until its own show(),
    // which is what delays the grid.
    window()->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a part that has never been shown, so the one from SetUp or from the
        // previous case is replaced.
        delete part_;
        part_ = new ProgramDataVarInitialWidget(window());
        part_->setVarInfo("Int", "n1", 1, 1, {"3", "0", "0"}, textValues({"1", "2", "3"}), false);
        if (!c.announcedDims.isEmpty()) {
            part_->setDims(c.announcedDims);
        }
        part_->setVarName("n2");
        part_->setEditable(false);
        ProgramDataVarValueWidget* grid = part_->valueWidget();
        // Nothing set so far may build the grid, yet the name must already be readable from the
        // part.
        EXPECT_FALSE(grid->isBuilt());
        EXPECT_EQ(part_->getVarName(), "n2");
        part_->show();
        ASSERT_TRUE(grid->isBuilt());
        EXPECT_EQ(grid->typeLabel()->text(), "Int");
        EXPECT_EQ(grid->nameLabel()->text(), "n2");
        QStringList texts;
        QStringList labels;
        for (DimensionLineedit* field : grid->usedFields()) {
            texts << field->getText();
            labels << field->getLabelText();
            EXPECT_TRUE(field->isVisible());
            EXPECT_FALSE(field->lineEdit()->editEnabled());
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(labels, c.labels);
        int shown = 0;
        // Goes over all fields, not just the used ones, so a spare field left visible would raise
        // the count above the expected one.
        for (DimensionLineedit* field : grid->fields()) {
            shown += field->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.texts.size());
    }
}

TEST_F(InitialValue, ClearShowsOneDefaultElementUntilCancel) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const QList<QVariant> stored = textValues({"4", "5", "6", "7"});
    part_->setVarInfo("Int", "n1", 1, 2, {"2", "2", "0"}, stored, false);
    part_->clear();
    // Four elements shrink to one, and its empty label shows that it no longer counts as an array
    // element.
    ASSERT_EQ(shownCount(), 1);
    EXPECT_EQ(part_->valueWidget()->usedFields().at(0)->getLabelText(), "") << "no array";
    EXPECT_EQ(part_->valueWidget()->usedFields().at(0)->getText(),
              model->getValueTextFromQVariant("Int", model->getDefaultInitValue("Int")));
    part_->cancelChange();
    EXPECT_EQ(part_->getValue().toList(), stored);
}

TEST_F(InitialValue, ClearOfASignalGroupShowsPointNames) {
    QVariantList numbers;
    for (int i = 0; i < 8; ++i) {
        numbers << QString::number(10001 + i);
    }
    part_->setVarInfo("SignalGo", "sg1", 1, 0, {"0", "0", "0"}, {QVariant(numbers)}, false);
    part_->clear();
    const QVariantList shown = part_->getValue().toList();
    ASSERT_EQ(shown.size(), 1);
    ProgramDataModel* model = ProgramDataModel::getInstance();
    // The cleared value must be the default in its display form, as getSignalDisplayValue gives
    // it, and not the raw default.
    EXPECT_EQ(shown.at(0).toList(),
              ProgramDataModel::getSignalDisplayValue("SignalGo", model->getDefaultInitValue("SignalGo")));
    // This makes sure that clear really replaced the numbers 10001 to 10008.
    EXPECT_NE(shown.at(0).toList(), numbers);
}

TEST_F(InitialValue, TheElementRequestIsPassedOnOnce) {
    part_->setVarInfo("Points", "p1", 1, 1, {"3", "0", "0"}, {}, false);
    // Spying on both the grid and the part shows a request that is lost or sent twice on its way
    // up.
    QSignalSpy fromGrid(part_->valueWidget(), &ProgramDataVarValueWidget::openSubParaEditWidget);
    QSignalSpy fromPart(part_, &ProgramDataVarInitialWidget::openSubParaEditWidget);
    // On screen at a page's size, as on its page, for the finger.
    window()->resize(800, 480);
    part_->resize(800, 480);
    window()->show();
    part_->show();
    // The third element may lie outside the visible area, so it is swiped into view before the
    // tap.
    testsupport::swipeIntoView(part_->valueWidget()->usedFields().at(2)->editButton());
    testsupport::tap(part_->valueWidget()->usedFields().at(2)->editButton());
    ASSERT_EQ(fromGrid.count(), 1);
    ASSERT_EQ(fromPart.count(), 1);
    // The index counts from zero, so the third element is reported as 2.
    EXPECT_EQ(fromPart.at(0).at(0).toInt(), 2);
    EXPECT_EQ(fromPart.at(0).at(1).toStringList(), fromGrid.at(0).at(1).toStringList());
    // The field itself travels with the request, and it must be the very object that was tapped.
    EXPECT_EQ(fromPart.at(0).at(2).value<DimensionLineedit*>(), part_->valueWidget()->usedFields().at(2));
    EXPECT_EQ(fromPart.at(0).at(3).toBool(), fromGrid.at(0).at(3).toBool());
}

}  // namespace

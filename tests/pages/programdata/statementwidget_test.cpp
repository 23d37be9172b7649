// The declaration part: the dimension count and sizes within three dimensions and 200 elements,
// the name field, the signal types' fixed count, and the declaration handed to the page.
#include <QLabel>
#include <QSignalSpy>
#include <QStringList>
#include <memory>

#include "pages/programdata/programdatavarstatementwidget.h"
#include "partsfixture.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/inputs/templatelineedit.h"
#include "widgets/inputs/varstatelineedit.h"
#include "widgets/tipwindow.h"

namespace {

// Each test gets its own part with two recorders, one for the shape announced by changedDimInfo
// and one for the name announced by changedName. The tests compare three views that have to agree:
// what the size fields show, what getValue() hands back and what the signals carried.
class Declaration : public PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        part_ = new ProgramDataVarStatementWidget(window());
        // The spies are attached after construction, so the counts hold signals from the test's
        // own steps and not from the constructor.
        dimSpy_ = std::make_unique<QSignalSpy>(part_, &ProgramDataVarStatementWidget::changedDimInfo);
        nameSpy_ = std::make_unique<QSignalSpy>(part_, &ProgramDataVarStatementWidget::changedName);
    }
    // Reads all three fields whatever the dimension count is; a dimension out of use appears as
    // "0" in the expected lists.
    QStringList shownSizes() const {
        return {part_->dimEdit(0)->getText(), part_->dimEdit(1)->getText(), part_->dimEdit(2)->getText()};
    }
    QList<bool> sizesEnabled() const {
        return {part_->dimEdit(0)->editEnabled(), part_->dimEdit(1)->editEnabled(),
                part_->dimEdit(2)->editEnabled()};
    }
    // Enters the text through the inner line edit, and the tests expect the 200 element check and
    // changedDimInfo to follow from that. A text put in with the field's own setText() is checked
    // by an explicit checkDimSize() instead.
    void typeSize(int index, const QString& text) { typeInto(part_->dimEdit(index)->lineEdit(), text); }

    ProgramDataVarStatementWidget* part_ = nullptr;
    std::unique_ptr<QSignalSpy> dimSpy_;
    std::unique_ptr<QSignalSpy> nameSpy_;
};

TEST_F(Declaration, StartsWithoutDimensions) {
    EXPECT_EQ(shownSizes(), QStringList({"0", "0", "0"}));
    EXPECT_EQ(sizesEnabled(), QList<bool>({false, false, false}));
    EXPECT_EQ(part_->attributeBox()->count(), 1);
    EXPECT_EQ(part_->attributeBox()->currentText(), "HOLD");
    // Four choices: no dimensions, or one to three.
    EXPECT_EQ(part_->dimCountBox()->count(), 4);
    // The order of the declaration is type, name, attribute, dimension count and the list of
    // sizes. Later tests pick the name at index 1 and the sizes at index 4.
    EXPECT_EQ(part_->getValue(), QVariant(QVariantList{"", "", 1, 0, QStringList{"0", "0", "0"}}));
    EXPECT_EQ(part_->getVarName(), "");
    part_->setVarName("other");
    part_->setDims({"5", "5", "5"});
    EXPECT_EQ(shownSizes(), QStringList({"0", "0", "0"}))
        << "the value parts' operations change nothing here";
    EXPECT_EQ(dimSpy_->count(), 0);
}

// The product of the sizes may not pass 200: the size that passes it shows the largest that
// still fits, the value pages are told the shape that is kept and the operator that it was cut.
TEST_F(Declaration, SizesBeyondTwoHundredElementsAreCutAnnouncedAndReported) {
    // A cut size is the whole part of 200 divided by the product of the other sizes: 200 / 20 =
    // 10, 200 / 3 = 66 (3 x 66 = 198) and 200 / (2 x 10) = 10. A product of exactly 200 is left
    // alone.
    const struct {
        const char* name;
        int count;
        QStringList typed;  // into the size fields in order
        QStringList shown;
        bool cut;  // by the last entry
    } cases[] = {
        {"20 x 20", 2, {"20", "20"}, {"20", "10", "0"}, true},
        {"3 x 70", 2, {"3", "70"}, {"3", "66", "0"}, true},
        {"200 alone", 1, {"200"}, {"200", "0", "0"}, false},
        {"2 x 100", 2, {"2", "100"}, {"2", "100", "0"}, false},
        {"2 x 10 x 20", 3, {"2", "10", "20"}, {"2", "10", "10"}, true},
    };
    TipWindow* tips = TipWindow::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied per case, so that the dialog count at the end belongs to this case.
        tips->clearDialogItems();
        QStringList dims{"0", "0", "0"};
        // Dimensions in use start at 1, so the sizes typed first are multiplied by 1 and fit; the
        // last entry is the one that can pass the limit.
        for (int i = 0; i < c.count; ++i) {
            dims[i] = "1";
        }
        part_->setVarInfo("Int", "n1", 1, c.count, dims, false);
        for (int i = 0; i < c.typed.size(); ++i) {
            // Cleared before each entry, so that the spy ends up holding the signals of the last
            // entry alone. Exactly one is expected even when that entry is cut: the uncut shape
            // must not be announced first.
            dimSpy_->clear();
            typeSize(i, c.typed.at(i));
        }
        EXPECT_EQ(shownSizes(), c.shown);
        ASSERT_EQ(dimSpy_->count(), 1) << "the value pages follow the shape kept";
        EXPECT_EQ(dimSpy_->at(0).at(0).toStringList(), c.shown);
        EXPECT_EQ(part_->getValue().toList().at(4).toStringList(), c.shown)
            << "the declaration shows the cut";
        ASSERT_EQ(tips->dialogCount(), c.cut ? 1 : 0);
    }
    tips->clearDialogItems();
}

TEST_F(Declaration, AnEmptyOrZeroSizeCountsAsOne) {
    // 200 is already the full allowance, so the second size has to count as 1 for the shape to be
    // accepted.
    part_->setVarInfo("Int", "n1", 1, 2, {"200", "1", "0"}, false);
    for (const char* size : {"", "0"}) {
        SCOPED_TRACE(size);
        dimSpy_->clear();
        part_->dimEdit(1)->setText(size);
        part_->checkDimSize();
        ASSERT_EQ(dimSpy_->count(), 1) << "200 x 1 fits";
        // The size is announced as it was entered, "" or "0"; it counts as 1 in the product but is
        // not rewritten to "1".
        EXPECT_EQ(dimSpy_->at(0).at(0).toStringList(), QStringList({"200", size, "0"}));
    }
}

// A dimension taken into use starts at "1", and one taken out goes back to "0" and is disabled.
// Dimensions that stay in use keep their sizes.
TEST_F(Declaration, TheCountTakesDimensionsIntoUseAndOutOfIt) {
    part_->dimCountBox()->setCurrentText("1");
    EXPECT_EQ(shownSizes(), QStringList({"1", "0", "0"}));
    EXPECT_EQ(sizesEnabled(), QList<bool>({true, false, false}));
    typeSize(0, "5");
    dimSpy_->clear();
    part_->dimCountBox()->setCurrentText("2");
    EXPECT_EQ(shownSizes(), QStringList({"5", "1", "0"})) << "the first keeps its size";
    EXPECT_EQ(sizesEnabled(), QList<bool>({true, true, false}));
    ASSERT_EQ(dimSpy_->count(), 1);
    EXPECT_EQ(dimSpy_->at(0).at(0).toStringList(), QStringList({"5", "1", "0"}));

    part_->dimCountBox()->setCurrentText("3");
    typeSize(2, "4");
    // Going from three to one drops both the 4 typed for the third dimension and the 1 the second
    // started with.
    part_->dimCountBox()->setCurrentText("1");
    EXPECT_EQ(shownSizes(), QStringList({"5", "0", "0"}));
    EXPECT_EQ(sizesEnabled(), QList<bool>({true, false, false}));

    part_->clear();
    EXPECT_EQ(part_->dimCountBox()->currentText(), "0");
    EXPECT_EQ(shownSizes(), QStringList({"0", "0", "0"}));
}

// The count box needs both an editable part and a type whose count is free. Int comes last to show
// that the lock left by a signal type is lifted again by the next load.
TEST_F(Declaration, TheSignalTypesKeepTheirCount) {
    const struct {
        const char* type;
        bool countEnabled;
    } cases[] = {{"SignalGo", false}, {"SignalGi", false}, {"Int", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        part_->setVarInfo(c.type, "v1", 1, 0, {"0", "0", "0"}, false);
        part_->setEditable(true);
        EXPECT_EQ(part_->dimCountBox()->isEnabled(), c.countEnabled);
        EXPECT_TRUE(part_->nameEdit()->editEnabled());
        EXPECT_TRUE(part_->attributeBox()->isEnabled());
        part_->setEditable(false);
        EXPECT_FALSE(part_->dimCountBox()->isEnabled());
        EXPECT_FALSE(part_->nameEdit()->editEnabled());
    }
}

TEST_F(Declaration, TheDeclarationAfterEditsAndAfterCancel) {
    part_->setVarInfo("Points", "p1", 1, 1, {"4", "0", "0"}, false);
    part_->setEditable(true);
    // Kept as the reference for the whole test: cancel, lock and unlock all have to lead back to
    // this value.
    const QVariant loaded = QVariantList{"Points", "p1", 1, 1, QStringList{"4", "0", "0"}};
    EXPECT_EQ(part_->typeLabel()->text(), "Points");
    EXPECT_EQ(part_->getValue(), loaded);

    typeInto(part_->nameEdit()->lineEdit(), "p2");
    part_->dimCountBox()->setCurrentText("2");
    typeSize(1, "3");
    EXPECT_EQ(part_->getValue(), QVariant(QVariantList{"Points", "p2", 1, 2, QStringList{"4", "3", "0"}}));
    // The name edit gives one signal; changing the count and a size afterwards adds none.
    ASSERT_EQ(nameSpy_->count(), 1);
    EXPECT_EQ(nameSpy_->at(0).at(0).toString(), "p2");
    // varName() stays with the loaded declaration while getValue() already carries the edit, so
    // both the old and the new name are at hand until the edit is applied or cancelled.
    EXPECT_EQ(part_->varName(), "p1") << "the name before the edit";

    // Cancel restores the name, the count and the sizes together, and with the count the second
    // size field is disabled again.
    part_->cancelChange();
    EXPECT_EQ(part_->getValue(), loaded);
    EXPECT_EQ(sizesEnabled(), QList<bool>({true, false, false}));

    // A lock and an unlock (the robot switched to automatic mode and back) keep the sizes.
    part_->setEditable(false);
    EXPECT_EQ(sizesEnabled(), QList<bool>({false, false, false}));
    part_->setEditable(true);
    EXPECT_EQ(part_->getValue(), loaded);
    EXPECT_EQ(sizesEnabled(), QList<bool>({true, false, false}));

    // An applied declaration becomes the one cancel returns to.
    typeInto(part_->nameEdit()->lineEdit(), "p3");
    part_->dimCountBox()->setCurrentText("2");
    typeSize(1, "2");
    // Loading the applied declaration moves the base of cancel: the later "p4" falls back to "p3"
    // with 4 x 2, not to the first "p1".
    part_->loadVarInfo("Points", "p3", 1, 2, {"4", "2", "0"}, {});
    typeInto(part_->nameEdit()->lineEdit(), "p4");
    part_->cancelChange();
    EXPECT_EQ(part_->getValue(), QVariant(QVariantList{"Points", "p3", 1, 2, QStringList{"4", "2", "0"}}));
    EXPECT_EQ(part_->varName(), "p3");
}

TEST_F(Declaration, ANameThatIsNoIdentifierPutsTheOldOneBack) {
    part_->setVarInfo("Int", "n1", 1, 0, {"0", "0", "0"}, false);
    part_->setEditable(true);
    typeInto(part_->nameEdit()->lineEdit(), "1abc");
    EXPECT_EQ(part_->nameEdit()->getText(), "n1");
    // A refused name is announced too, but with the name that was put back, so a listener does not
    // see "1abc".
    ASSERT_EQ(nameSpy_->count(), 1);
    EXPECT_EQ(nameSpy_->at(0).at(0).toString(), "n1");
    typeInto(part_->nameEdit()->lineEdit(), "abcdefghijklmnopqrst");
    EXPECT_EQ(part_->nameEdit()->getText(), "n1") << "twenty characters are one too many";
    EXPECT_EQ(part_->getValue().toList().at(1).toString(), "n1");
}

}  // namespace

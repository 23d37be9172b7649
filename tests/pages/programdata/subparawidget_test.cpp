// The members of one element of a record variable: the view each type builds and when it builds
// none, the grouped point view and its rounding, refreshes in place, the signal choices of the
// stand-in's extended I/O modules, defaults, recorded texts and the online mode over a
// synchronised project.
#include <QGridLayout>
#include <QLabel>
#include <memory>

#include "app/core/globaltimermodel.h"
#include "pages/programdata/programdatavarsubparawidget.h"
#include "params/rbparamodel.h"
#include "partsfixture.h"
#include "syncedproject.h"
#include "valuetexts.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/dynamiclineedit.h"

namespace {

// Wraps each text in a QVariant of its own, because the values are passed and compared as a
// QVariantList and not as a QStringList.
QVariantList texts(const QStringList& list) {
    QVariantList out;
    for (const QString& text : list) {
        out << text;
    }
    return out;
}

using valuetexts::repeated;

// The texts in field order, which is the member order of the type, so an index here is the
// member's index in the loaded value.
QStringList fieldTexts(const ProgramDataVarSubParaWidget& part) {
    QStringList list;
    for (DimensionLineedit* field : part.fields()) {
        list << field->getText();
    }
    return list;
}

// The row captions of the view, top to bottom.
QStringList captions(ProgramDataVarSubParaWidget& part) {
    QStringList list;
    // Where no view was built there is no grid to find, and the empty list is what the cases
    // without fields expect.
    auto* grid = part.findChild<QGridLayout*>();
    if (grid == nullptr) {
        return list;
    }
    for (int row = 0; row < grid->rowCount(); ++row) {
        // Captions are the labels in column 1. A row with an empty cell or another widget there is
        // skipped, so the list can be shorter than the grid's row count.
        QLayoutItem* item = grid->itemAtPosition(row, 1);
        if (item != nullptr && qobject_cast<QLabel*>(item->widget()) != nullptr) {
            list << static_cast<QLabel*>(item->widget())->text();
        }
    }
    return list;
}

class SubParaTest : public PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        part_ = new ProgramDataVarSubParaWidget(window());
    }
    void TearDown() override {
        // The part is deleted before the base class tears down. A Qt child leaves its parent when
        // it is deleted, so the window cannot delete it a second time.
        delete part_;
        PartsTest::TearDown();
    }
    ProgramDataVarSubParaWidget* part_ = nullptr;
};

TEST_F(SubParaTest, EachTypeBuildsItsRowsOnlyFromAWellFormedValue) {
    // `values` is how many texts are loaded and `fields` how many input fields must result. One
    // text too few for Speed or Points, or one too many for Zone, builds nothing rather than a
    // partial view; Int builds nothing even with its single value.
    const struct {
        const char* type;
        int values;
        int fields;
        const char* firstRow;
        const char* lastRow;
    } cases[] = {
        {"Speed", 7, 7, "VL(mm/s):", "Ext_Dec(%):"},
        {"Speed", 6, 0, nullptr, nullptr},
        {"Zone", 3, 3, "CP(%):", "Ext_Z(%):"},
        {"Zone", 4, 0, nullptr, nullptr},
        {"String", 1, 1, "value:", "value:"},
        {"Welddata", 4, 4, "WeldSpeed(mm/s):", "WeldMode:"},
        {"Int", 1, 0, nullptr, nullptr},
        {"Points", 17, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " with " + std::to_string(c.values));
        // A load of another type in between, so that every case builds afresh.
        part_->loadSubPara(0, {}, "Arch", "a", texts(repeated("0", 3)), true);
        part_->loadSubPara(0, {"1", "0", "0"}, c.type, "v[1]", texts(repeated("5", c.values)), true);
        EXPECT_EQ(part_->fieldCount(), c.fields);
        EXPECT_EQ(part_->curType(), c.type);
        const QStringList rows = captions(*part_);
        if (c.fields == 0) {
            EXPECT_TRUE(rows.isEmpty());
            EXPECT_TRUE(part_->labels().empty());
            continue;
        }
        // One row for the name and one for each field: a Zone with 3 fields has 4 captions.
        ASSERT_EQ(rows.size(), c.fields + 1);
        EXPECT_EQ(rows.first(), qobjectTr("Name") + ":");
        EXPECT_EQ(rows.at(1), c.firstRow);
        EXPECT_EQ(rows.last(), c.lastRow);
        EXPECT_EQ(part_->labels().front()->text(), "v[1]");
        EXPECT_EQ(fieldTexts(*part_), repeated("5", c.fields));
        EXPECT_EQ(part_->getValue().toList(), texts(repeated("5", c.fields)));
    }
    // A refresh of a view that holds no fields logs its size fault.
    part_->loadSubPara(0, {}, "Speed", "s", texts(repeated("1", 6)), true);
    // The load built no fields, so refreshing the same variable fails the size check. The two
    // calls together leave exactly one log line, so the refused load itself does not write this
    // message.
    part_->loadVarInfo("Speed", "s", 1, 0, {}, {QVariant(texts(repeated("1", 6)))});
    EXPECT_EQ(countLines("[ProgramDataVarSubParaWidget::updateSmothWidget] Var=s valueList Size Invalid"), 1);
}

TEST_F(SubParaTest, APointIsGroupedAndRoundedOnlyWhenBuilt) {
    // Members 10 and 13 get texts that look different once rounded to four decimals: "10.000000"
    // becomes "10" and "0.123456" becomes "0.1235".
    QStringList values = repeated("0", 18);
    values[0] = "1.5";
    values[10] = "10.000000";
    values[11] = "0.123456";
    values[13] = "0.123456";
    part_->loadSubPara(2, {"3", "0", "0"}, "Points", "p1[3]", texts(values), true);
    ASSERT_EQ(part_->fieldCount(), 18);
    EXPECT_EQ(captions(*part_).size(), 24) << "name, five summaries, eighteen members";
    // The name label comes first and the five summaries follow it: labels()[1] covers members 0 to
    // 2 and labels()[4] members 10 to 12.
    ASSERT_EQ(part_->labels().size(), 6u);
    EXPECT_EQ(part_->labels()[1]->text(), "[1.5,0,0]");
    EXPECT_EQ(part_->labels()[4]->text(), "[10.000000,0.123456,0]") << "summaries stay raw";
    QStringList shown = fieldTexts(*part_);
    EXPECT_EQ(shown.mid(10, 4), QStringList({"10", "0.1235", "0", "0.1235"}));
    EXPECT_EQ(shown.at(0), "1.5");

    // A refresh of the same element shows the texts as they are, in the same fields.
    const std::vector<DimensionLineedit*> before = part_->fields();
    // The point was opened with index 2, so the refresh has to take the third element; the first
    // two are left null to show that they are not used.
    QList<QVariant> elements{QVariant(), QVariant(), QVariant(texts(values))};
    part_->loadVarInfo("Points", "p1", 1, 1, {"3", "0", "0"}, elements);
    // Comparing the pointers proves that the fields were kept and not rebuilt, so a refresh does
    // not destroy the field an operator is using.
    EXPECT_EQ(part_->fields(), before);
    shown = fieldTexts(*part_);
    EXPECT_EQ(shown.mid(10, 4), QStringList({"10.000000", "0.123456", "0", "0.123456"}));

    // Each member checks its own element type: Cf1 is an int16, Coord a uint16.
    DimensionLineedit* cf1 = part_->fields()[6];
    DimensionLineedit* coord = part_->fields()[10];
    // 40000 is above the int16 maximum of 32767, so the field goes back to the "0" it held. -300
    // is within the range and stays.
    cf1->setText("40000");
    EXPECT_EQ(cf1->getText(), "0");
    cf1->setText("-300");
    EXPECT_EQ(cf1->getText(), "-300");
    // A uint16 has no negative values, so the field returns to its text from the refresh, still
    // unrounded.
    coord->setText("-1");
    EXPECT_EQ(coord->getText(), "10.000000");

    // Another type destroys the grouped view.
    part_->loadSubPara(0, {}, "Zone", "z1", texts({"1", "2", "3"}), true);
    EXPECT_EQ(part_->fieldCount(), 3);
    EXPECT_EQ(part_->labels().size(), 1u);
    // The index follows the newest load, from 2 for the point back to 0.
    EXPECT_EQ(part_->subParaIndex(), 0);
}

TEST_F(SubParaTest, RecordedTextsDefaultsAndCancel) {
    part_->loadSubPara(0, {}, "Zone", "z1", texts({"1", "2", "3"}), true);
    // Recorded texts are matched to the fields by position. Surplus ones are dropped, and a
    // shorter list leaves the remaining fields as they are, which is why "8" and "9" survive the
    // next call.
    part_->setRecordValues({"7", "8", "9", "10"});
    EXPECT_EQ(fieldTexts(*part_), QStringList({"7", "8", "9"})) << "the surplus text is ignored";
    part_->setRecordValues({"4"});
    EXPECT_EQ(fieldTexts(*part_), QStringList({"4", "8", "9"}));
    // Recorded texts count as edits: cancel passes over both sets and returns to the loaded 1, 2,
    // 3.
    part_->cancelChange();
    EXPECT_EQ(fieldTexts(*part_), QStringList({"1", "2", "3"}));

    const QVariantList defaults = ProgramDataModel::getInstance()->getDefaultInitValue("Zone").toList();
    ASSERT_EQ(defaults.size(), 3);
    part_->clear();
    EXPECT_EQ(part_->getValue().toList(), defaults);

    // Leaving the mode drops edits; staying in it does not.
    part_->setRecordValues({"6"});
    // The mode was already off, so this call changes nothing and the edited "6" stays.
    part_->setOnlineMode(false);
    EXPECT_EQ(fieldTexts(*part_).first(), "6");
    // The edit gives way to the defaults set by clear(), so clear() also replaces the values that
    // cancelling returns to.
    part_->setOnlineMode(true);
    EXPECT_EQ(fieldTexts(*part_).first(), defaults.first().toString());
}

// Signal members choose among the points of the modules the controller reports.
class SubParaLinked : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        prepareTypes();
    }
    // Sets the module list at the simulated controller and runs one pump so that the pendant takes
    // it over. A failing ASSERT leaves this helper alone, and the calling test carries on.
    void report(const char* modules) {
        ASSERT_TRUE(sim_->setVariable("externIO", modules));
        ASSERT_EQ(robot_->cmdMgr()->pump(), 50001);
    }
};

TEST_F(SubParaLinked, SignalChoicesFollowTheExtendedModules) {
    // Module 1: 8 outputs and 4 inputs; module 2: 16 outputs; the list ends at the zero word.
    report("[525312,1048576,0,524288]");
    // The first word is 8 x 65536 + 4 x 256 = 525312 for 8 outputs and 4 inputs, the second 16 x
    // 65536 = 1048576. The fourth would give 8 more outputs but stands after the zero word, so it
    // must not show up.
    QStringList outputs{"<EXP>"};
    for (int i = 0; i < 8; ++i) {
        outputs << QString("1_Y%1").arg(i);
    }
    // Points are numbered in octal: 7 is followed by 10, so the sixteen outputs end at 17 and no 8
    // or 9 occurs.
    for (const char* point :
         {"0", "1", "2", "3", "4", "5", "6", "7", "10", "11", "12", "13", "14", "15", "16", "17"}) {
        outputs << QString("2_Y") + point;
    }
    EXPECT_EQ(ProgramDataVarSubParaWidget::signalChoices(true), outputs);
    EXPECT_EQ(ProgramDataVarSubParaWidget::signalChoices(false),
              QStringList({"<EXP>", "1_X0", "1_X1", "1_X2", "1_X3"}));

    ProgramDataVarSubParaWidget part(window());
    QStringList names = repeated("<EXP>", 8);
    names[1] = "2_Y10";
    part.loadSubPara(0, {}, "SignalGo", "sg1", texts(names), true);
    ASSERT_EQ(part.fieldCount(), 8);
    ASSERT_NE(part.fields()[1]->comboBox(), nullptr);
    // The placeholder, 8 outputs of module 1 and 16 of module 2 make 25 entries.
    EXPECT_EQ(part.fields()[1]->comboBox()->count(), outputs.size());
    EXPECT_EQ(fieldTexts(part), names);

    // With a zero word at the front no module is left, and the placeholder remains as the single
    // choice.
    report("[0]");
    EXPECT_EQ(ProgramDataVarSubParaWidget::signalChoices(true), QStringList{"<EXP>"});
}

// Opened from the online value over a synchronised project.
class SubParaOnline : public SyncedProjectTest {};

TEST_F(SubParaOnline, FollowsTheControllerWhileSynchronised) {
    QVariantList zeros = texts(repeated("0", 18));
    // The variable has to be in the project before the download, since setAtController() later
    // looks up its address in the downloaded program area.
    ASSERT_TRUE(
        model_->insertVariable("Points", "pa", 1, {"3", "0", "0"}, QVariantList{zeros, zeros, zeros}, true));
    download();
    ProgramDataVarSubParaWidget part(window());
    window()->show();
    // Hidden explicitly, so that the show() below is the event that starts the online view, after
    // the mode and the element are set.
    part.hide();
    part.setOnlineMode(true);
    part.loadSubPara(2, {"3", "0", "0"}, "Points", "pa[3]", zeros, true);

    // Without synchronisation the rows are still built and the refresh runs, but the fields are
    // locked. Setting the flag again unlocks them without another load or show.
    model_->setCodeSynch(false);
    part.show();
    ASSERT_EQ(part.fieldCount(), 18);
    EXPECT_TRUE(part.isRefreshing());
    for (DimensionLineedit* field : part.fields()) {
        EXPECT_FALSE(field->isEnabled());
    }
    model_->setCodeSynch(true);
    for (DimensionLineedit* field : part.fields()) {
        EXPECT_TRUE(field->isEnabled());
    }
    EXPECT_TRUE(Program::getInstance()->isAutoSync());

    QStringList third = repeated("0", 18);
    third[0] = "123";
    // The new value travels in three steps: it is written into the simulated controller, reread()
    // copies the program area to the pendant, and the timer signal makes the view take it from
    // there. Leaving out a step would leave the old "0" on show.
    setAtController("Points", "pa", {repeated("0", 18), repeated("0", 18), third});
    reread();
    emit GlobalTimerModel::getInstance()->timer1000_signals();
    EXPECT_EQ(fieldTexts(part).first(), "123");
    // The summary above the members follows the refresh as well.
    EXPECT_EQ(part.labels()[1]->text(), "[123,0,0]");

    part.hide();
    EXPECT_FALSE(Program::getInstance()->isAutoSync());
    EXPECT_FALSE(part.isRefreshing());

    // Opened from the initial value, a hide still switches the synchronisation off.
    part.setOnlineMode(false);
    // Switched on by hand, because the hide before it switched it off; otherwise the last check
    // would pass without the hide doing anything.
    model_->setAutoSyncVar(true);
    part.show();
    for (DimensionLineedit* field : part.fields()) {
        EXPECT_TRUE(field->isEnabled());
    }
    part.hide();
    EXPECT_FALSE(Program::getInstance()->isAutoSync());
}

}  // namespace

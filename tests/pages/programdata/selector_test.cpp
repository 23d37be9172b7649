// The type and variable chooser on the real program-data model over a project of its own: the
// rows it makes, its views, the model's notices, the button bar and the value refresh.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "pages/programdata/programdataselectwidget.h"
#include "syncedproject.h"
#include "tests/support/taps.h"
#include "valuetexts.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/taskmodulebutton.h"
#include "widgets/inputs/findlineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/programdataselectvartypescrollareawidget.h"

namespace {

using valuetexts::pointTexts;

// Gives each test a project with two scalars of different hold kind, an array and a point
// variable, and a selector built on demand by make(). The helpers look at the selector from two
// sides: names() and row() read the stored rows, item() finds the button on screen, so a test can
// tell an outdated button from an outdated row.
class SelectorTest : public SyncedProjectTest {
protected:
    void SetUp() override {
        SyncedProjectTest::SetUp();
        // The third argument is the hold kind, shown later as HOLD for 1 and NOHOLD for 0. The
        // list after it gives the array dimensions, and a leading "0" makes a scalar.
        ASSERT_TRUE(model_->insertVariable("Int", "n10", 1, {"0", "0", "0"}, textValues({"10"}), true));
        ASSERT_TRUE(model_->insertVariable("Int", "n2", 0, {"0", "0", "0"}, textValues({"2"}), true));
        ASSERT_TRUE(model_->insertVariable("Int", "arr", 1, {"2", "0", "0"}, textValues({"1", "2"}), true));
        ASSERT_TRUE(model_->insertVariable("Points", "p1", 1, {"0", "0", "0"},
                                           QVariantList{QVariant(pointTexts({"1"}))}, true));
        window()->resize(1000, 700);
        window()->show();
    }
    void TearDown() override {
        // The selector has two owners, this pointer and its Qt parent, the window. Destroying it
        // first takes it off the window's list of children, so the window cannot delete it a
        // second time.
        selector_.reset();
        SyncedProjectTest::TearDown();
    }
    ProgramDataSelectWidget* make(bool varMode, bool bar) {
        // The new selector is built before the assignment destroys the old one, so for a moment
        // both are children of the window. Pointers from an earlier make(), and the items and rows
        // reached through them, must not be used after this call.
        selector_ = std::make_unique<ProgramDataSelectWidget>(varMode, bar, window());
        selector_->resize(1000, 650);
        selector_->show();
        return selector_.get();
    }
    QStringList names() const {
        QStringList list;
        for (const QStringList& row : selector_->itemArea()->rows()) {
            list << row.value(0);
        }
        return list;
    }
    // The result points into the list that rows() refers to, so it is good until the rows next
    // change; the tests read it at once. It is null for a name that is not listed, and the callers
    // dereference it unchecked, so ask for listed names.
    const QStringList* row(const QString& name) const {
        for (const QStringList& r : selector_->itemArea()->rows()) {
            if (r.value(0) == name) {
                return &r;
            }
        }
        return nullptr;
    }
    // Finds the button by its text. The result is null when no button has that text or when the
    // button is not a TaskModuleButton.
    TaskModuleButton* item(const QString& name) const {
        for (BaseButton* button : selector_->itemGroup()->managedWidgets()) {
            if (button->getText() == name) {
                return qobject_cast<TaskModuleButton*>(button);
            }
        }
        return nullptr;
    }
    std::unique_ptr<ProgramDataSelectWidget> selector_;
};

TEST_F(SelectorTest, MakeVarRowSummariesAndKinds) {
    ProgramDataSelectWidget* selector = make(true, false);
    struct Case {
        const char* type;
        QStringList dims;
        QStringList values;
        int hold;
        bool online;
        const char* summary;
        const char* kind;
    };
    // The array test comes first: DO with a dimension of 2 reads "Array", not "NONE". For a scalar
    // the summary takes the first value, so {"5", "6"} gives 5, and the online flag picks the
    // prefix; without a value the text is empty. DI and TPDI show "NONE" with or without a value.
    // Hold kinds other than 0 and 1, here -1 and 7, come out as "NONE".
    const Case cases[] = {
        {"Int", {"0", "0", "0"}, {"5", "6"}, 1, false, "InitValue:5", "HOLD"},
        {"Int", {"0", "0", "0"}, {"5"}, 0, true, "OnlineValue:5", "NOHOLD"},
        {"Int", {"0", "0", "0"}, {}, -1, true, "", "NONE"},
        {"Int", {"3", "0", "0"}, {"5"}, 7, false, "Array", "NONE"},
        {"Int", {"0", "4", "0"}, {"5"}, 1, false, "InitValue:5", "HOLD"},  // counting stops at the first 0
        {"Float", {"", "", ""}, {"1.5"}, 1, false, "InitValue:1.5", "HOLD"},
        {"DI", {"0", "0", "0"}, {"1"}, 0, true, "NONE", "NOHOLD"},
        {"TPDI", {"0", "0", "0"}, {}, 1, false, "NONE", "HOLD"},
        {"DO", {"2", "0", "0"}, {"1"}, 1, false, "Array", "HOLD"},
    };
    for (const Case& c : cases) {
        selector->setVarType(c.type);
        EXPECT_EQ(selector->makeVarRow("v", c.dims, c.values, c.hold, c.online),
                  QStringList({"v", c.summary, "", "", c.kind}))
            << c.type << " " << c.dims.join(',').toStdString();
    }
    // From stored records: no values before the first refresh, a Dim list of the wrong size is no array.
    selector->setVarType("Int");
    EXPECT_EQ(*row("n10"), QStringList({"n10", "", "", "", "HOLD"}));
    EXPECT_EQ(*row("n2"), QStringList({"n2", "", "", "", "NOHOLD"}));
    EXPECT_EQ(*row("arr"), QStringList({"arr", "Array", "", "", "HOLD"}));
    // Two dimensions instead of three: the record is treated as a scalar and one line is logged,
    // although the first dimension is 2. The first entry of Value is itself a list and is shown as
    // [1,2], while the second entry, "3", is left out. The record has no hold entry, hence "NONE".
    QVariantMap record{{"Dim", QVariantList{"2", "0"}}, {"Value", QVariantList{QVariantList{"1", "2"}, "3"}}};
    EXPECT_EQ(selector->getVarInfo("odd", record), QStringList({"odd", "InitValue:[1,2]", "", "", "NONE"}));
    EXPECT_EQ(countLines("[ProgramDataSelectWidget::getVarInfo] Dim size != 3"), 1);
}

TEST_F(SelectorTest, ViewsListInNaturalOrder) {
    ProgramDataSelectWidget* types = make(false, false);
    EXPECT_EQ(types->viewGroup()->managedCount(), 3);
    EXPECT_EQ(types->currentViewText(), "Used");
    // The expectation is the model's own list put through the model's own sort, so this checks
    // which names the view picks and that it sorts them. Points is in use because SetUp declares
    // p1.
    QStringList used = model_->varUseTypeModel().usedVarType().value();
    ProgramDataModel::sortNameList(used, true);
    EXPECT_TRUE(used.contains("Points"));
    EXPECT_EQ(names(), used);
    testsupport::tap(types->viewGroup()->managedAt(1));
    QStringList system = model_->varUseTypeModel().getSystemTypeList();
    ProgramDataModel::sortNameList(system, true);
    EXPECT_EQ(names(), system);
    testsupport::tap(types->viewGroup()->managedAt(2));
    QStringList all = dataTypeNames();
    ProgramDataModel::sortNameList(all, true);
    EXPECT_EQ(names(), all);
    EXPECT_EQ(types->currentViewText(), "All");

    // Variables: the project's own in view 0 with their actions, the system ones in view 1 without.
    ProgramDataSelectWidget* vars = make(true, false);
    EXPECT_EQ(vars->viewGroup()->managedCount(), 2);
    vars->setVarType("Int");
    // Numbers inside names compare by value: n2 stands before n10, where a plain text comparison
    // would put n10 first.
    EXPECT_EQ(names(), QStringList({"arr", "n2", "n10"}));
    EXPECT_FALSE(vars->itemArea()->subItemsHidden());
    testsupport::tap(vars->viewGroup()->managedAt(1));
    EXPECT_FALSE(names().contains("n2"));
    EXPECT_TRUE(vars->itemArea()->subItemsHidden());
    // Another type starts again on view 0 with an empty search.
    vars->itemArea()->setSearchText("n1");
    vars->setVarType("Points");
    EXPECT_EQ(vars->currentView(), 0);
    EXPECT_EQ(names(), QStringList({"p1"}));
    EXPECT_TRUE(vars->itemArea()->searchText().isEmpty());
}

TEST_F(SelectorTest, ModelNoticesUpdateTheRowsOfTheListedType) {
    ProgramDataSelectWidget* selector = make(true, false);
    selector->setVarType("Int");
    struct Case {
        const char* what;
        std::function<void()> change;
        QStringList names;
    };
    // The cases build on each other: each one starts from the rows the previous one left, so their
    // order matters. An ASSERT that fails inside a lambda ends just that lambda; the loop still
    // goes on to compare the names.
    const Case cases[] = {
        {"a new variable of the type goes on top",
         [this] {
             ASSERT_TRUE(model_->insertVariable("Int", "a7", 1, {"0", "0", "0"}, textValues({"7"}), true));
         },
         {"a7", "arr", "n2", "n10"}},
        {"another type changes nothing",
         [this] {
             ASSERT_TRUE(model_->insertVariable("Float", "f1", 1, {"0", "0", "0"}, textValues({"1"}), true));
         },
         {"a7", "arr", "n2", "n10"}},
        {"a removal drops the row",
         [this] { ASSERT_TRUE(model_->delVariable("Int", "arr", true)); },
         {"a7", "n2", "n10"}},
        {"a quiet removal too",
         [this] { ASSERT_TRUE(model_->delVariable("Int", "a7", false)); },
         {"n2", "n10"}},
        {"a change keeps the place",
         [this] {
             // Inserting under an existing name replaces the variable. n2 turns from a NOHOLD
             // scalar into a HOLD array of two, so the checks after the loop can see both the row
             // and the button change while the position stays.
             ASSERT_TRUE(
                 model_->insertVariable("Int", "n2", 1, {"2", "0", "0"}, textValues({"1", "1"}), false));
         },
         {"n2", "n10"}},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(names(), c.names) << c.what;
    }
    EXPECT_EQ(*row("n2"), QStringList({"n2", "Array", "", "", "HOLD"}));
    EXPECT_EQ(item("n2")->infoLabel()->text(), "HOLD");
    // In view 1 and in type mode nothing is followed.
    testsupport::tap(selector->viewGroup()->managedAt(1));
    const QStringList system = names();
    ASSERT_TRUE(model_->insertVariable("Int", "b1", 1, {"0", "0", "0"}, textValues({"1"}), true));
    EXPECT_EQ(names(), system);
    ProgramDataSelectWidget* types = make(false, false);
    const QStringList typeRows = names();
    // Calls the handler directly with an addition for b1. In type mode the rows are type names, so
    // a variable's name must not appear among them.
    types->onVariableOperation(ProgramVariable_Add, "Int", "b1");
    EXPECT_EQ(names(), typeRows);
}

TEST_F(SelectorTest, ClicksWithAndWithoutTheButtonBar) {
    // Without the bar a click is the choice, also on the selected item again.
    ProgramDataSelectWidget* plain = make(false, false);
    EXPECT_TRUE(plain->bottomBar()->isHidden());
    QSignalSpy chosen(plain, &ProgramDataSelectWidget::clickedVarType);
    // Rows and buttons share one index, so the position in names() is also the button to click.
    // indexOf gives -1 for a missing name, and the assertion stops the test before that is used as
    // an index.
    const int points = static_cast<int>(names().indexOf("Points"));
    ASSERT_GE(points, 0);
    plain->itemGroup()->buttonclicked(points);
    plain->itemGroup()->buttonclicked(points);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).toString(), "Points");

    ProgramDataSelectWidget* bar = make(false, true);
    EXPECT_FALSE(bar->bottomBar()->isHidden());
    EXPECT_EQ(bar->applyButton()->objectName(), "dynamicAffirm");
    EXPECT_EQ(bar->cancelButton()->objectName(), "dynamicCancel");
    QSignalSpy typeClicks(bar, &ProgramDataSelectWidget::clickedVarType);
    QSignalSpy applied(bar, &ProgramDataSelectWidget::apply);
    QSignalSpy cancelled(bar, &ProgramDataSelectWidget::cancel);
    bar->findEdit()->lineEdit()->setText("o");
    // The typed text need not reach the item area at once, so the event loop is kept running until
    // it does, for at most 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(bar->itemArea()->searchText(), QString("o"), 20000);
    // Clears the search on the item area, so the index of Points is taken from the unfiltered
    // list. The edit itself is not touched here; after apply both must be empty.
    bar->itemArea()->setSearchText("");
    bar->itemGroup()->buttonclicked(static_cast<int>(names().indexOf("Points")));
    // With the bar a click just records the choice in selectedText(); it goes out with apply, not
    // with clickedVarType.
    EXPECT_EQ(typeClicks.count(), 0);
    EXPECT_EQ(bar->selectedText(), "Points");
    ASSERT_TRUE(testsupport::tap(bar->applyButton()));
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).toString(), "Points");
    // Apply hands over the choice and also returns the selector to its starting state: first view,
    // no selection, empty search.
    EXPECT_EQ(bar->currentView(), 0);
    EXPECT_TRUE(bar->selectedText().isEmpty());
    EXPECT_TRUE(bar->findEdit()->getText().isEmpty());
    EXPECT_TRUE(bar->itemArea()->searchText().isEmpty());
    EXPECT_EQ(bar->itemGroup()->currentIndex(), -1);
    // Nothing clicked since: an empty choice.
    ASSERT_TRUE(testsupport::tap(bar->applyButton()));
    ASSERT_EQ(applied.count(), 2);
    EXPECT_TRUE(applied.at(1).at(0).toString().isEmpty());
    // Leaves the first view beforehand, so that the check after cancel shows a real return to view
    // 0.
    testsupport::tap(bar->viewGroup()->managedAt(1));
    ASSERT_TRUE(testsupport::tap(bar->cancelButton()));
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(bar->currentView(), 0);
}

TEST_F(SelectorTest, ValueRefreshShowsTheControllersValuesOrTheInitialOnes) {
    // A SignalGo value is one element holding eight signal numbers. 10003 is displayed as 1_Y3 and
    // 10004 as 1_Y4, and an unused place, 0, as <EXP>.
    QVariantList signal;
    for (const char* number : {"10003", "10004", "0", "0", "0", "0", "0", "0"}) {
        signal << QString::fromLatin1(number);
    }
    ASSERT_TRUE(
        model_->insertVariable("SignalGo", "go1", 1, {"0", "0", "0"}, QVariantList{QVariant(signal)}, true));
    download();
    // 42 differs from the project's initial 10, so the text expected below can come from nowhere
    // but the controller. It is set after the download and before reread().
    setAtController("Int", "n10", {{"42"}});
    // The variable page switches the synchronisation on while it is shown.
    model_->setAutoSyncVar(true);
    reread();
    ProgramDataSelectWidget* selector = make(true, false);
    selector->setVarType("Int");
    selector->updateActualValue();
    EXPECT_EQ(item("n10")->describeLabel()->text().toStdString(), "OnlineValue:[42]");
    EXPECT_EQ(item("n10")->infoLabel()->text(), "HOLD");
    EXPECT_EQ(item("n2")->infoLabel()->text(), "NOHOLD");
    // The refresh leaves the summary of an array alone; its elements are not listed.
    EXPECT_EQ(item("arr")->describeLabel()->text(), "Array");
    // Declared after the download: the controller has none, the initial value is shown.
    ASSERT_TRUE(model_->insertVariable("Int", "late", 0, {"0", "0", "0"}, textValues({"8"}), true));
    // With no online value to be had, the refresh falls back to the initial value and changes the
    // prefix with it, so the operator can tell which one is shown.
    selector->updateActualValue();
    EXPECT_EQ(item("late")->describeLabel()->text().toStdString(), "InitValue:[8]");
    EXPECT_EQ(item("late")->infoLabel()->text(), "NOHOLD");
    EXPECT_EQ(row("late")->join('|').toStdString(), "late|InitValue:[8]|||NOHOLD") << "the stored row stays";

    selector->setVarType("SignalGo");
    QStringList values;
    EXPECT_TRUE(selector->varActualValue("go1", values));
    EXPECT_EQ(values.join('|').toStdString(), "[1_Y3,1_Y4,<EXP>,<EXP>,<EXP>,<EXP>,<EXP>,<EXP>]");
    selector->updateActualValue();
    // The label may cut a long text to its width, so just the beginning is compared here; the full
    // text was checked through varActualValue() above.
    EXPECT_TRUE(item("go1")->describeLabel()->text().startsWith("OnlineValue:[1_Y3,1_Y4,"))
        << item("go1")->describeLabel()->text().toStdString() << " (elided to the label)";
}

}  // namespace

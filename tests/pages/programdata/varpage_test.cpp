// The variable create and edit page on the real program-data model over a project of its own,
// downloaded into controller-sim: loading, the enable rules through the status rows, the tabs and
// the element page, model notices, and every write read back from Data.json or from the
// stand-in's program area.
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <memory>

#include "app/core/globaltimermodel.h"
#include "pages/programdata/programdatavaractualwidget.h"
#include "pages/programdata/programdatavarinitialwidget.h"
#include "pages/programdata/programdatavarstatementwidget.h"
#include "pages/programdata/programdatavarsubparawidget.h"
#include "pages/programdata/programdatavarsubwidget.h"
#include "pages/programdata/programdatavarvaluewidget.h"
#include "params/linkoutcomes.h"
#include "params/rbparamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/resultcode.h"
#include "sim/controllersim.h"
#include "syncedproject.h"
#include "tests/program/filesizelimit.h"
#include "tests/support/taps.h"
#include "valuetexts.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/inputs/templatelineedit.h"
#include "widgets/inputs/varstatelineedit.h"

namespace {

using valuetexts::repeated;

// Turns each text into its own QVariant, keeping the order, for the inserts that take an element's
// components as a QVariantList instead of a QStringList.
QVariantList variants(const QStringList& list) {
    QVariantList out;
    for (const QString& text : list) {
        out << text;
    }
    return out;
}

// Reads a stored JSON array back as texts. A missing value or one that is no array gives an empty
// list, and an item that is no string gives an empty text, so a comparison with the expected list
// fails plainly instead of stopping the test.
QStringList strings(const QJsonValue& value) {
    QStringList out;
    for (const QJsonValue& item : value.toArray()) {
        out << item.toString();
    }
    return out;
}

// Files may not grow past one byte while the object lives: the disk is full.
class FullDisk : public FileSizeLimit {
public:
    FullDisk() : FileSizeLimit(1) {}
};

// Shows the page over three variables the tests lean on: Points p1, a scalar of zeros; Int n3, an
// array of three holding 1, 2 and 3; and Int n9, a scalar holding 9, which also serves as a name
// already taken. Messages gather in shown_, so a test can ask what an action said even after the
// box was answered or cleared.
class VarPageTest : public SyncedProjectTest {
protected:
    void SetUp() override {
        SyncedProjectTest::SetUp();
        // The robot status lives in a process-wide instance, so the mode is set before the page
        // exists and does not depend on the test that ran before. The tests use "0" as a mode that
        // allows editing and "2" as Auto.
        RbParaModel::getInstance()->updateRobotStatus(1, "0");
        // One Points element has 18 components; p1 therefore starts as a single element of 18
        // zeros, which the record test later uses to prove that nothing was stored.
        const QVariantList zeros = variants(repeated("0", 18));
        ASSERT_TRUE(model_->insertVariable("Points", "p1", 1, {"0", "0", "0"}, QVariantList{zeros}, true));
        ASSERT_TRUE(model_->insertVariable("Int", "n3", 1, {"3", "0", "0"},
                                           QVariantList{QStringList{"1"}, QStringList{"2"}, QStringList{"3"}},
                                           true));
        ASSERT_TRUE(
            model_->insertVariable("Int", "n9", 1, {"0", "0", "0"}, QVariantList{QStringList{"9"}}, true));
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { shown_.push_back(item); });
        page_ = new ProgramDataVarSubWidget(window());
        page_->resize(1000, 700);
        // The window holds the whole page: a button outside it is out of a finger's reach.
        window()->resize(page_->size());
        // isVisible() is true only when every ancestor is shown as well. Without this call each
        // visibility check, and with it click() and openElement(), would fail.
        window()->show();
    }
    // The page goes first, while the base fixture's project and window still exist. The mode is
    // put back because the instance outlives the test, and a test may end in Auto.
    void TearDown() override {
        delete page_;
        RbParaModel::getInstance()->updateRobotStatus(1, "0");
        SyncedProjectTest::TearDown();
    }

    // The messages added since the last call, as title and text.
    std::vector<std::pair<QString, QString>> takeMessages() {
        // Handing the messages out also empties the list. A test therefore calls this once to
        // discard what loading said, acts, and calls it again to count only what the action said.
        std::vector<std::pair<QString, QString>> out;
        for (const TipDialogItem& item : shown_) {
            out.emplace_back(item.title, item.text);
        }
        shown_.clear();
        return out;
    }
    // Clears the boxes pending in the tip window but leaves shown_ alone, the reverse of
    // takeMessages(). Tests that expect a refusal notice need this between steps, because a
    // refusal met while another box is pending is only logged.
    static void dropMessages() {
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
    }
    // Answers the newest message with its affirm button.
    static void affirmMessage() { ASSERT_TRUE(testsupport::answerTip(true)); }
    // Checks that the button could be used before tapping it, so a hidden or locked button shows
    // up as a failure here and not as a puzzling result later. ASSERT in a helper returns from the
    // helper only; the calling test runs on.
    void click(QPushButton* button) {
        ASSERT_TRUE(button->isVisible());
        ASSERT_TRUE(button->isEnabled());
        testsupport::tap(button);
    }
    // The index is the same for the tab group and the part stack: 0 is the declaration, 1 the
    // initial value and 2 the actual value held by the controller.
    void tab(int index) { testsupport::tap(page_->tabGroup()->managedAt(index)); }
    // One field stands for one element of the variable, not for one component: n3 gives three
    // fields, while p1 gives a single field whose 18 components are edited on the element page.
    QVector<DimensionLineedit*> initialFields() const {
        return page_->initialPart()->valueWidget()->usedFields();
    }
    QVector<DimensionLineedit*> actualFields() const {
        return page_->actualPart()->valueWidget()->usedFields();
    }
    // Opens the element through its field's edit button, as the operator does.
    void openElement(DimensionLineedit* field) {
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->editButton()->isVisible());
        testsupport::tap(field->editButton());
        ASSERT_TRUE(page_->subParaShown());
    }
    // The page has no separate title label in these tests: the back button's text carries the
    // title, also while an element is open.
    QString title() const { return page_->backButton()->text(); }
    static QString tr(const char* text) { return qobjectTr(text); }

    ProgramDataVarSubWidget* page_ = nullptr;
    std::vector<TipDialogItem> shown_;
};

// The rows share one page, so each load has to undo what the previous one set: the Bool row comes
// after n3 and must take away the buttons and lock the fields that n3 had open. Creating opens the
// declaration tab without a Clear button; editing opens the initial value tab.
TEST_F(VarPageTest, LoadingSetsTabButtonsEditabilityTitleAndName) {
    const struct {
        const char* type;
        const char* name;
        bool create;
        int kind;
        int tab;
        const char* shownName;
        bool actions;
        bool clear;
        bool declarationEditable;
        bool valuesEditable;
    } cases[] = {
        {"Points", "", true, 0, 0, "P1", true, false, true, true},
        {"ProcessOut", "", true, 0, 0, "ProcessOut1", true, false, true, true},
        {"Points", "p1", false, 0, 1, "p1", true, true, true, true},
        {"Int", "n3", false, 0, 1, "n3", true, true, true, true},
        {"Bool", "true", false, 1, 1, "true", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.name);
        dropMessages();
        page_->reloadWidget(c.type, c.name, c.create);
        EXPECT_EQ(page_->isCreate(), c.create);
        EXPECT_EQ(page_->varKind(), c.kind);
        EXPECT_EQ(page_->tabGroup()->currentIndex(), c.tab);
        EXPECT_EQ(page_->partStack()->currentIndex(), c.tab);
        EXPECT_EQ(title(), tr(c.create ? "Create Var" : "Edit Var"));
        // With an empty name the page proposes one. For Points it is P1 even though p1 exists, so
        // the two spellings count as different names.
        EXPECT_EQ(page_->statementPart()->nameEdit()->getText(), c.shownName);
        EXPECT_EQ(page_->affirmButton()->isVisible(), c.actions);
        EXPECT_EQ(page_->cancelButton()->isVisible(), c.actions);
        EXPECT_EQ(page_->clearButton()->isVisible(), c.clear);
        EXPECT_FALSE(page_->recordButton()->isVisible());
        EXPECT_EQ(page_->statementPart()->nameEdit()->editEnabled(), c.declarationEditable);
        // isHidden() looks at the field's own state, where isVisible() would also be false because
        // its tab is not the open one, as in the create rows. A line edit that is hidden itself
        // takes no typing, so its editability is not checked.
        if (!initialFields().at(0)->lineEdit()->isHidden()) {
            EXPECT_EQ(initialFields().at(0)->lineEdit()->editEnabled(), c.valuesEditable);
        }
    }
    // The sizes in use count from the first up to the first unused one.
    ASSERT_TRUE(model_->insertVariable(
        "Int", "n4", 1, {"4", "0", "2"},
        QVariantList{QStringList{"1"}, QStringList{"2"}, QStringList{"3"}, QStringList{"4"}}, true));
    page_->reloadWidget("Int", "n4", false);
    EXPECT_EQ(page_->statementPart()->dimCountBox()->currentText(), "1");
    EXPECT_EQ(initialFields().size(), 4);
}

// The hosts make the page long before it is opened: its widgets wait for the first show or load,
// each value grid for its tab, and each shows what was set before it was made.
TEST_F(VarPageTest, APageMadeLateShowsWhatWasSetBeforeItsBuild) {
    auto* late = new ProgramDataVarSubWidget(window());
    late->resize(1000, 700);
    // Both host settings arrive before any widget exists, so the page has to remember them and
    // apply them when it builds. The checks after show() find the button hidden and without an
    // icon.
    late->setBackIconHidden(true);
    late->setBackButtonHidden(true);
    EXPECT_FALSE(late->isBuilt());
    late->reloadWidget("Int", "n3", false);
    ASSERT_TRUE(late->isBuilt());
    // The grid objects can be reached as soon as the page is built, but their own fields come
    // later. Editing opens tab 1, so show() builds the initial grid at once, while the online grid
    // waits for its tap in the loop below.
    ProgramDataVarValueWidget* initial = late->initialPart()->valueWidget();
    ProgramDataVarValueWidget* online = late->actualPart()->valueWidget();
    EXPECT_FALSE(initial->isBuilt()) << "the page is not shown yet";
    late->show();
    EXPECT_FALSE(late->backButton()->isVisible());
    EXPECT_TRUE(late->backButton()->icon().isNull());
    ASSERT_TRUE(initial->isBuilt());
    EXPECT_FALSE(online->isBuilt()) << "its tab is not open";
    const struct {
        int tab;
        ProgramDataVarValueWidget* grid;
    } grids[] = {{1, initial}, {2, online}};
    for (const auto& g : grids) {
        SCOPED_TRACE(g.tab);
        testsupport::tap(late->tabGroup()->managedAt(g.tab));
        // The variable was loaded before either grid was built, so type, name and sizes have to be
        // kept by the grid and used when it builds. Three visible fields for n3 show that the
        // sizes arrived too.
        ASSERT_TRUE(g.grid->isBuilt());
        EXPECT_EQ(g.grid->typeLabel()->text(), "Int");
        EXPECT_EQ(g.grid->nameLabel()->text(), "n3");
        ASSERT_EQ(g.grid->usedFields().size(), 3);
        for (DimensionLineedit* field : g.grid->usedFields()) {
            EXPECT_TRUE(field->isVisible());
        }
    }
    EXPECT_EQ(initial->usedFields().at(2)->getText(), "3");
    // Deleted by hand at the end; when an ASSERT returns earlier, the window as its parent still
    // deletes it.
    delete late;
}

// The notice belongs to the move onto the declaration tab of an existing variable. Loading n3
// opens tab 1, so the first tab(0) is already a real change of tab.
TEST_F(VarPageTest, TheDimensionNoticeShowsOnlyWhileEditing) {
    page_->reloadWidget("Int", "n3", false);
    takeMessages();
    tab(0);
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, tr("Statement"));
    EXPECT_EQ(page_->partStack()->currentIndex(), 0) << "the switch does not wait for the notice";
    tab(1);
    tab(0);
    EXPECT_EQ(takeMessages().size(), 1u) << "each time";
    page_->reloadWidget("Int", "", true);
    // A creation opens on tab 0, so the test first goes away and comes back; tapping the tab
    // already open would prove nothing.
    tab(1);
    tab(0);
    EXPECT_TRUE(takeMessages().empty());
}

// The change to Auto is handled differently by the two uses of the page: a creation is left
// through backWidget, while an edit stays open with its buttons and fields locked and its stored
// values loaded again.
TEST_F(VarPageTest, AutoModeLeavesACreationAndLocksAnEdit) {
    QSignalSpy back(page_, &ProgramDataVarSubWidget::backWidget);
    page_->reloadWidget("Int", "", true);
    EXPECT_EQ(back.count(), 0);
    RbParaModel::getInstance()->updateRobotStatus(1, "2");
    EXPECT_EQ(back.count(), 1) << "no variable is created in Auto";

    // The mode returns to "0" before n3 is loaded, so that the next switch to Auto is a change
    // seen by an edit page that was unlocked.
    RbParaModel::getInstance()->updateRobotStatus(1, "0");
    page_->reloadWidget("Int", "n3", false);
    DynamicLineEdit* first = initialFields().at(0)->lineEdit();
    first->setText("77");
    RbParaModel::getInstance()->updateRobotStatus(1, "2");
    EXPECT_EQ(back.count(), 1);
    for (QPushButton* button :
         {page_->affirmButton(), page_->cancelButton(), page_->clearButton(), page_->recordButton()}) {
        EXPECT_FALSE(button->isEnabled());
    }
    EXPECT_FALSE(page_->statementPart()->nameEdit()->editEnabled());
    EXPECT_FALSE(first->editEnabled());
    EXPECT_EQ(first->getText(), "1") << "the typed text is dropped";

    // setText() from code gets through although the field is locked against the operator. Dropping
    // 78 on the way out of Auto shows that the stored value is reloaded in both directions, not
    // only on entering it.
    first->setText("78");
    RbParaModel::getInstance()->updateRobotStatus(1, "0");
    EXPECT_TRUE(page_->affirmButton()->isEnabled());
    EXPECT_TRUE(first->editEnabled());
    EXPECT_EQ(first->getText(), "1");

    // Hidden, the page no longer follows the mode.
    page_->hide();
    RbParaModel::getInstance()->updateRobotStatus(1, "2");
    // Hiding a widget does not change isEnabled(), so a button still enabled after the switch to
    // "2" shows that the mode did not reach the hidden page.
    EXPECT_TRUE(page_->affirmButton()->isEnabled());
}

// Recording needs four things at once: an open element, the initial value part, the Points type
// and a variable that is not a system variable. Each step below takes one of them away and expects
// the button to be gone.
TEST_F(VarPageTest, TheRecordButtonShowsOnlyForAPointElementOfTheInitialValue) {
    page_->reloadWidget("Points", "p1", false);
    EXPECT_FALSE(page_->recordButton()->isVisible());
    openElement(initialFields().at(0));
    EXPECT_TRUE(page_->recordButton()->isVisible());
    EXPECT_EQ(title(), tr("Edit Var") + ": " + tr("Initial Value"));
    EXPECT_EQ(page_->currentWidget(), page_->subParaPart());
    EXPECT_EQ(page_->subParaPart()->labels().front()->text(), "p1");
    // On the element page the back button closes only the element and returns to the part it was
    // opened from; the title loses its suffix at the same time.
    click(page_->backButton());
    EXPECT_FALSE(page_->subParaShown());
    EXPECT_FALSE(page_->recordButton()->isVisible());
    EXPECT_EQ(page_->currentWidget(), page_->initialPart());
    EXPECT_EQ(title(), tr("Edit Var"));

    tab(2);
    openElement(actualFields().at(0));
    EXPECT_FALSE(page_->recordButton()->isVisible()) << "not from the online value";
    EXPECT_EQ(title(), tr("Edit Var") + ": " + tr("Actual Value"));
    click(page_->backButton());

    ASSERT_TRUE(model_->insertVariable("Speed", "s1", 1, {"0", "0", "0"},
                                       QVariantList{variants(repeated("1", 7))}, true));
    page_->reloadWidget("Speed", "s1", false);
    openElement(initialFields().at(0));
    EXPECT_FALSE(page_->recordButton()->isVisible()) << "not for another type";
    // A Speed element has seven components, and the element page builds one field for each.
    // AnElementWithoutFieldsIsNotMerged relies on this count when it stores only six.
    EXPECT_EQ(page_->subParaPart()->fieldCount(), 7);
    click(page_->backButton());

    page_->reloadWidget("Points", "FindPos", false);
    ASSERT_EQ(page_->varKind(), 1);
    openElement(initialFields().at(0));
    EXPECT_FALSE(page_->recordButton()->isVisible()) << "not for a system variable";
}

// The back button has two roles: on the tabs it leaves the page through backWidget, on an element
// it returns to the tabs. The host settings touch only the first role, so the element page has to
// lift them and closing the element has to bring them back.
TEST_F(VarPageTest, BackButtonIconAndHostSettings) {
    QSignalSpy back(page_, &ProgramDataVarSubWidget::backWidget);
    page_->reloadWidget("Points", "p1", false);
    click(page_->backButton());
    EXPECT_EQ(back.count(), 1);

    page_->setBackIconHidden(true);
    EXPECT_TRUE(page_->backButton()->icon().isNull());
    click(page_->backButton());
    EXPECT_EQ(back.count(), 1) << "without its icon the back button does not leave";

    page_->setBackButtonHidden(true);
    EXPECT_FALSE(page_->backButton()->isVisible());
    openElement(initialFields().at(0));
    EXPECT_TRUE(page_->backButton()->isVisible()) << "the element page has its way back";
    EXPECT_FALSE(page_->backButton()->icon().isNull());
    click(page_->backButton());
    EXPECT_FALSE(page_->subParaShown());
    EXPECT_FALSE(page_->backButton()->isVisible());
    // Still 1 after the element was closed: returning to the tabs must not tell the host that the
    // page was left.
    EXPECT_EQ(back.count(), 1);
}

// The notices are emitted by hand, without any change in the model, so the test sees only the
// page's reaction. A change reloads a shown page, an addition is ignored, and a removal leaves the
// page.
TEST_F(VarPageTest, ModelNoticesReloadOrLeave) {
    QSignalSpy back(page_, &ProgramDataVarSubWidget::backWidget);
    page_->reloadWidget("Points", "P1", true);
    // The page is creating P1 when the notice names p1[2]. It must drop the index, load p1 and
    // turn from creating into editing, which the switch to tab 1 confirms.
    emit model_->ProgramVariableOperation(ProgramVariable_Change, "Points", "p1[2]");
    EXPECT_FALSE(page_->isCreate()) << "shown: reloaded for the variable without its index";
    EXPECT_EQ(page_->varName(), "p1");
    EXPECT_EQ(page_->tabGroup()->currentIndex(), 1);

    page_->hide();
    // A direct load works on a hidden page; only the model's change notice is ignored there. That
    // is why n3 is in place before the notice for p1 arrives.
    page_->reloadWidget("Int", "n3", false);
    emit model_->ProgramVariableOperation(ProgramVariable_Change, "Points", "p1");
    EXPECT_EQ(page_->varName(), "n3") << "hidden: not reloaded";
    emit model_->ProgramVariableOperation(ProgramVariable_Add, "Int", "n7");
    EXPECT_EQ(back.count(), 0);
    // The removed variable is deliberately not the one loaded: the page compares no names before
    // it leaves. ARenameWritesTheNewNameBeforeRemovingTheOld meets the same path when the old name
    // is removed.
    emit model_->ProgramVariableOperation(ProgramVariable_Delete, "Int", "other");
    EXPECT_EQ(back.count(), 1) << "any removal leaves, shown or not";
}

// After a successful creation the page edits the variable it has just made, without a reload. If
// it stayed in creation, the second affirm would try to create again instead of changing the
// stored 41 into 42.
TEST_F(VarPageTest, CreatingWritesTheFileAndThenEdits) {
    page_->reloadWidget("Int", "", true);
    initialFields().at(0)->setText("41");
    takeMessages();
    click(page_->affirmButton());
    QJsonObject stored = storedVar("Int", "num1");
    ASSERT_FALSE(stored.isEmpty());
    // Value is a list of elements, and each element is a list of texts. A scalar Int is therefore
    // one element with one text, and both indexes are 0.
    EXPECT_EQ(stored.value("Value").toArray().at(0).toArray().at(0).toString(), "41");
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(tr("Add Var"), tr("Add var success")));
    EXPECT_FALSE(page_->isCreate());
    EXPECT_EQ(title(), tr("Create Var")) << "kept until the next title";

    // A second affirm changes the variable just created.
    dropMessages();
    initialFields().at(0)->setText("42");
    click(page_->affirmButton());
    EXPECT_EQ(storedVar("Int", "num1").value("Value").toArray().at(0).toArray().at(0).toString(), "42");
    // num2 must not exist: a second variable would mean that the second affirm created one and did
    // not change num1.
    EXPECT_TRUE(storedVar("Int", "num2").isEmpty());
    messages = takeMessages();
    ASSERT_FALSE(messages.empty());
    // Only the last message is fixed here; the check allows others ahead of the success notice.
    EXPECT_EQ(messages.back(), std::make_pair(tr("Edit Var"), tr("Edit var success")));
}

// 20 x 20 passes the 200 elements an array may hold: the declaration cuts it to 20 x 10, the
// value grid follows, the operator is told, and Apply creates the 200 elements.
TEST_F(VarPageTest, ACutSizeIsToldAndTheValueGridFollowsIt) {
    page_->reloadWidget("Int", "", true);
    ProgramDataVarStatementWidget* declaration = page_->statementPart();
    declaration->dimCountBox()->setCurrentText("2");
    // The first size alone breaks no limit. What it may have said is discarded, so the one message
    // counted later comes from the second size.
    typeInto(declaration->dimEdit(0)->lineEdit(), "20");
    takeMessages();
    typeInto(declaration->dimEdit(1)->lineEdit(), "20");
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, tr("Array size"));
    EXPECT_EQ(messages[0].second, tr("An array holds at most %1 elements: the size is cut to %2.")
                                      .arg(200)
                                      .arg(QStringLiteral("20 × 10")));
    // 20 x 20 would be 400 elements. With the first size kept at 20, 200 / 20 leaves 10 for the
    // second, and the field must show the cut size, not the typed one.
    EXPECT_EQ(declaration->dimEdit(1)->getText(), "10");
    EXPECT_EQ(page_->initialPart()->getValue().toList().size(), 200) << "the grid follows the cut";
    dropMessages();
    click(page_->affirmButton());
    messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(tr("Add Var"), tr("Add var success")));
    const QJsonObject stored = storedVar("Int", "num1");
    // Dim keeps three texts, with "0" for a dimension not in use, so a two-dimensional array ends
    // in "0".
    EXPECT_EQ(strings(stored.value("Dim")), QStringList({"20", "10", "0"}));
    EXPECT_EQ(stored.value("Value").toArray().size(), 200);
}

// In this mode the new name is handed to the host and the page then leaves by itself. The name has
// to come first: a host that acts on backWidget already holds it by then.
TEST_F(VarPageTest, AddOrderModeHandsTheNameBack) {
    QSignalSpy added(page_, &ProgramDataVarSubWidget::addOrder_addVariable);
    QSignalSpy back(page_, &ProgramDataVarSubWidget::backWidget);
    std::vector<std::string> order;
    // Each signal spy records only its own signal and cannot tell which of the two came first, so
    // both slots write into one shared list.
    QObject::connect(page_, &ProgramDataVarSubWidget::addOrder_addVariable, window(),
                     [&order](const QString&) { order.push_back("name"); });
    QObject::connect(page_, &ProgramDataVarSubWidget::backWidget, window(),
                     [&order] { order.push_back("back"); });
    page_->setAddOrderMode(true);
    page_->reloadWidget("Points", "", true);
    takeMessages();
    click(page_->affirmButton());
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).toString(), "P1");
    EXPECT_EQ(order, (std::vector<std::string>{"name", "back"}));
    EXPECT_TRUE(takeMessages().empty()) << "no success notice";
    EXPECT_FALSE(storedVar("Points", "P1").isEmpty());
}

// n9 is taken since SetUp, so the creation must fail, leave the stored 9 untouched and keep the
// page in creation for another try with a different name.
TEST_F(VarPageTest, ARefusedCreationStaysAndAddsNoSecondMessage) {
    page_->reloadWidget("Int", "", true);
    typeInto(page_->statementPart()->nameEdit()->lineEdit(), "n9");
    takeMessages();
    click(page_->affirmButton());
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(tr("Create Var"), tr("Create var fail, write to file fail")));
    EXPECT_TRUE(page_->isCreate());
    EXPECT_EQ(storedVar("Int", "n9").value("Value").toArray().at(0).toArray().at(0).toString(), "9");
    EXPECT_EQ(countLines("[ProgramDataVarStatementWidget::apply] Create Var=n9 Fail"), 1);

    // Another message is pending: the refusal is only logged.
    ASSERT_GT(TipWindow::getInstance()->dialogCount(), 0);
    // The first refusal's box has not been cleared. The growing log count proves that this affirm
    // really ran again, which the missing message alone could not show.
    click(page_->affirmButton());
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(countLines("[ProgramDataVarStatementWidget::apply] Create Var=n9 Fail"), 2);
}

// A rename is an insert under the new name followed by the removal of the old one. Turned round, a
// failed insert would lose the variable; the two failing cases below therefore check that n3 is
// still stored.
TEST_F(VarPageTest, ARenameWritesTheNewNameBeforeRemovingTheOld) {
    page_->reloadWidget("Int", "n3", false);
    // A taken name removes nothing.
    typeInto(page_->statementPart()->nameEdit()->lineEdit(), "n9");
    takeMessages();
    click(page_->affirmButton());
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(tr("Edit Var"), tr("Edit var fail, write to file fail")));
    EXPECT_FALSE(storedVar("Int", "n3").isEmpty());

    // A write the disk refuses removes nothing either.
    dropMessages();
    // The name field still holds the refused n9, so n3 is loaded again to start from its stored
    // declaration.
    page_->reloadWidget("Int", "n3", false);
    typeInto(page_->statementPart()->nameEdit()->lineEdit(), "n5");
    {
        // The limit covers the tap only. It ends with this block, before the checks and the later
        // rename, which has to write again.
        FullDisk full;
        click(page_->affirmButton());
    }
    messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(tr("Edit Var"), tr("Edit var fail, write to file fail")));
    EXPECT_EQ(strings(storedVar("Int", "n3").value("Dim")), QStringList({"3", "0", "0"}));
    // Nothing may remain under the name of the failed write, or the rename to n5 below would be
    // refused as a name already taken.
    EXPECT_TRUE(storedVar("Int", "n5").isEmpty());

    // A rename that succeeds (the name the refused write took is free again): the page is left
    // (by the removal) before the success notice.
    dropMessages();
    std::vector<std::string> order;
    QObject::connect(page_, &ProgramDataVarSubWidget::backWidget, window(),
                     [&order] { order.push_back("back"); });
    QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, page_,
                     [&order](const TipDialogItem& item) { order.push_back(item.text.toStdString()); });
    page_->reloadWidget("Int", "n3", false);
    typeInto(page_->statementPart()->nameEdit()->lineEdit(), "n5");
    // Loading and typing may have added entries; from here the list holds only what the affirm
    // causes.
    order.clear();
    click(page_->affirmButton());
    // Removing n3 reaches the page as a removal notice, and any removal leaves the page; the
    // success notice follows only after that.
    EXPECT_EQ(order, (std::vector<std::string>{"back", tr("Edit var success").toStdString()}));
    EXPECT_TRUE(storedVar("Int", "n3").isEmpty());
    const QJsonObject renamed = storedVar("Int", "n5");
    EXPECT_EQ(strings(renamed.value("Dim")), QStringList({"3", "0", "0"}));
    EXPECT_EQ(renamed.value("Value").toArray().size(), 3);
}

TEST_F(VarPageTest, ADeclarationThatDisagreesWithItsValuesIsRefused) {
    page_->reloadWidget("Int", "n9", false);
    // Sizes the value grid took without the declaration announcing them.
    page_->initialPart()->setDims({"5", "0", "0"});
    // The grid now has five elements while the declaration still describes a scalar. Applying must
    // compare the two and refuse; the single stored element shows that neither side won.
    ASSERT_EQ(initialFields().size(), 5);
    takeMessages();
    click(page_->affirmButton());
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(tr("Edit Var"), tr("Edit var fail, initValue's size invalid")));
    EXPECT_EQ(storedVar("Int", "n9").value("Value").toArray().size(), 1);
}

// A damaged element (a speed of six texts) builds no fields; applying it would store an empty
// element in its place.
TEST_F(VarPageTest, AnElementWithoutFieldsIsNotMerged) {
    // A sound Speed element has seven components, so six leaves it one short and the element page
    // cannot match it to fields.
    ASSERT_TRUE(model_->jsonFileInsertVariable("Speed", "s6", 1, {"0", "0", "0"},
                                               QVariantList{variants(repeated("5", 6))}, 0));
    page_->reloadWidget("Speed", "s6", false);
    openElement(initialFields().at(0));
    ASSERT_EQ(page_->subParaPart()->fieldCount(), 0);
    takeMessages();
    click(page_->affirmButton());
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(tr("Edit Var"), tr("Edit var fail, initValue's size invalid")));
    EXPECT_TRUE(page_->subParaShown()) << "the element page stays open";
    // All six texts are still there: the refusal came before any merge could replace them with the
    // empty list of a page without fields.
    EXPECT_EQ(strings(storedVar("Speed", "s6").value("Value").toArray().at(0)), repeated("5", 6));
}

TEST_F(VarPageTest, SignalNamesAreStoredAsNumbersAndShownAsNames) {
    // The output count stands in the upper half of each word: 8 x 65536 = 524288 and 16 x 65536 =
    // 1048576. The first word belongs to module 1, the second to module 2.
    ASSERT_TRUE(sim_->setVariable("externIO", "[524288,1048576,0]"));  // 8 and 16 outputs
    ASSERT_EQ(robot_->cmdMgr()->pump(), 50001);
    page_->reloadWidget("SignalGo", "", true);
    tab(1);
    openElement(initialFields().at(0));
    ProgramDataVarSubParaWidget* element = page_->subParaPart();
    ASSERT_EQ(element->fieldCount(), 8);
    // Bits in use follow each other from the first: a gap is the model's to refuse, with its own
    // message and no second one from the page.
    element->setRecordValues({"1_Y3", "<EXP>", "2_Y17"});
    // The values just set leave the second place empty while the third is used, which is the gap.
    // The affirm below must bring exactly one message, and not the page's general failure text.
    takeMessages();
    click(page_->affirmButton());
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].second, tr("Create var fail, write to file fail"));
    EXPECT_TRUE(page_->isCreate());
    dropMessages();
    // The refused creation had already merged the element and gone back to the tabs, so the
    // element has to be opened again.
    openElement(initialFields().at(0));
    // The third place still holds 2_Y17 from the first attempt; the explicit <EXP> clears it, or
    // the stored element would name three points.
    element->setRecordValues({"1_Y3", "2_Y10", "<EXP>", "<EXP>"});
    click(page_->affirmButton());
    EXPECT_FALSE(page_->subParaShown()) << "a merged element returns to the tabs";
    const QJsonObject stored = storedVar("SignalGo", "SignalGo1");
    const QJsonArray value = stored.value("Value").toArray();
    ASSERT_EQ(value.size(), 1);
    // The stored number is the module times 10000 plus the digits of the name: 1_Y3 becomes 10003
    // and 2_Y10 becomes 20010. An unused place, shown as <EXP>, is stored as "0".
    EXPECT_EQ(strings(value.at(0)), QStringList({"10003", "20010", "0", "0", "0", "0", "0", "0"}));
    // The file holds numbers, but the value grid keeps the names, so the operator sees the same
    // texts before and after the save.
    const QVariantList shown = page_->initialPart()->getValue().toList();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).toStringList().mid(0, 3), QStringList({"1_Y3", "2_Y10", "<EXP>"}));

    // The operator affirms the box that tells the variable was added, then opens it again: the
    // stored numbers show as names.
    ASSERT_TRUE(waitFor([] { return TipWindow::getInstance()->isVisible(); }));
    affirmMessage();
    page_->reloadWidget("SignalGo", "SignalGo1", false);
    openElement(initialFields().at(0));
    QStringList texts;
    for (DimensionLineedit* field : element->fields()) {
        texts << field->getText();
    }
    EXPECT_EQ(texts.mid(0, 3), QStringList({"1_Y3", "2_Y10", "<EXP>"}));
}

// Extended I/O module 1 with 8 outputs reported by the stand-in; the process's parameter model
// is given back a controller without modules when the test ends.
void reportModules(sim::ControllerSim& sim, MurakRobot::Robot* robot, const char* words) {
    ASSERT_TRUE(sim.setVariable("externIO", words));
    ASSERT_EQ(robot->cmdMgr()->pump(), 50001);
    // Comes after the pump, once the link has answered with the new words; the choices offered on
    // an open element follow from here.
    RbParaModel::getInstance()->updateExtendedIO(0);
}

// A stored point of a module the controller does not report now stays as stored, shown as not
// offered; when the module is reported it is offered as any other.
TEST_F(VarPageTest, AStoredPointOutsideTheOfferedModulesSurvivesAnApply) {
    reportModules(*sim_, robot_, "[524288,0]");
    // 10003 belongs to module 1, which is reported; 20005 belongs to module 2, which is not. The
    // rest of the eight places are unused.
    const QStringList stored{"10003", "20005", "0", "0", "0", "0", "0", "0"};
    ASSERT_TRUE(
        model_->insertVariable("SignalGo", "g2", 1, {"0", "0", "0"}, QVariantList{QVariant(stored)}, true));
    page_->reloadWidget("SignalGo", "g2", false);
    tab(1);
    openElement(initialFields().at(0));
    ProgramDataVarSubParaWidget* element = page_->subParaPart();
    ASSERT_EQ(element->fieldCount(), 8);
    EXPECT_EQ(element->fields()[0]->getText(), "1_Y3");
    EXPECT_EQ(element->fields()[1]->getText(), "2_Y5");
    // The box marks the point as not offered, while getText() above still gives plain 2_Y5. An
    // apply therefore stores the point and never the marked text.
    EXPECT_EQ(element->fields()[1]->comboBox()->currentText(), DimensionLineedit::notOfferedText("2_Y5"));

    // Module 2 reported while the element is open: the choices follow, the value stays.
    reportModules(*sim_, robot_, "[524288,524288,0]");
    EXPECT_EQ(element->fields()[1]->comboBox()->currentText(), "2_Y5");
    // Index 16 means that sixteen entries stand ahead: the eight points of module 1, 2_Y0 to 2_Y6,
    // and one more. The list therefore grew by module 2 and was not only patched with the stored
    // point.
    EXPECT_EQ(element->fields()[1]->comboBox()->findText("2_Y7"), 16);
    // The module disappears again before the apply, so the save below runs in the harder state,
    // with 2_Y5 not offered.
    reportModules(*sim_, robot_, "[524288,0]");
    EXPECT_EQ(element->fields()[1]->getText(), "2_Y5");

    takeMessages();
    click(page_->affirmButton());
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(tr("Edit Var"), tr("Edit var success")));
    EXPECT_EQ(strings(storedVar("SignalGo", "g2").value("Value").toArray().at(0)), stored);
    reportModules(*sim_, robot_, "[0]");
}

// The tap only asks; the write happens on the affirm, without a separate apply. The array of three
// becomes a scalar with a single "0". Clearing the actual value works differently: it keeps the
// size and resets each element.
TEST_F(VarPageTest, ClearOnTheInitialValueWritesTheDefaultAsAScalar) {
    page_->reloadWidget("Int", "n3", false);
    takeMessages();
    click(page_->clearButton());
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, tr("Wether to clear %1 ?").arg("n3"));
    affirmMessage();
    const QJsonObject stored = storedVar("Int", "n3");
    EXPECT_EQ(strings(stored.value("Dim")), QStringList({"0", "0", "0"}));
    ASSERT_EQ(stored.value("Value").toArray().size(), 1);
    EXPECT_EQ(strings(stored.value("Value").toArray().at(0)), QStringList{"0"});
}

// Online writes over the synchronised project.
class VarPageOnline : public VarPageTest {
protected:
    void SetUp() override {
        VarPageTest::SetUp();
        // The download comes after the variables were inserted, so p1, n3 and n9 also exist in the
        // controller's program area when the test starts.
        download();
    }
    // Six words for three elements: an Int takes two 16-bit words at the controller.
    std::vector<uint16_t> n3AtController() { return atController("Int", "n3", 6); }
    // Past the refreshes an earlier write skips, the online part shows what the controller holds.
    static void refreshOnline() {
        reread();
        // The ticks are emitted by hand, so no test waits for the real timer. After a write the
        // page passes over two refreshes; the third one updates the fields.
        for (int i = 0; i < 3; ++i) {
            emit GlobalTimerModel::getInstance()->timer500_signals();
        }
    }
};

TEST_F(VarPageOnline, TheAffirmButtonWritesTheControllersValue) {
    page_->reloadWidget("Int", "n3", false);
    tab(2);
    ASSERT_EQ(actualFields().size(), 3);
    // Read inside a lambda, so the file is closed again before the page acts. The whole content is
    // compared later, which also catches a change to another variable.
    const QByteArray before = [this] {
        QFile file(project_->projectPath() + "/Data.json");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    actualFields().at(1)->setText("55");
    takeMessages();
    click(page_->affirmButton());
    // The fields showed 1, 2 and 3 from the download; only the middle element may differ. A
    // successful online write gives no notice, unlike an apply to the files.
    EXPECT_EQ(n3AtController(), encode(model_->varTypeEntry("Int").code, {{"1"}, {"55"}, {"3"}}));
    EXPECT_TRUE(takeMessages().empty());
    QFile file(project_->projectPath() + "/Data.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the project files are not written";

    // A write the controller refuses is reported; the edit stays.
    sim_->refuseWrites(136, 0, 199999, 0);
    // The refused 66 must stay in the field, so the operator can affirm again without typing it a
    // second time.
    actualFields().at(1)->setText("66");
    click(page_->affirmButton());
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(tr("Edit Var"), tr("Edit var fail, write to controller fail")));
    EXPECT_EQ(actualFields().at(1)->getText(), "66");
    sim_->clearRefusals();
}

// An online confirm that changes nothing says why, and nothing reaches the controller or the
// project files: no command, no element of the variable, no other variable.
TEST_F(VarPageOnline, AnOnlineConfirmThatChangesNothingSaysWhy) {
    const QString notSynchronised =
        tr("%1 was not written into the controller: the project is not synchronised with it. Download the "
           "project first.")
            .arg("n3");
    // Each row supplies one way to confirm without effect and the exact text expected for it. The
    // loop below prepares the same starting state for each row, so a row holds only what differs.
    const struct {
        const char* name;
        // The create page of a new Int rather than n3's edit page.
        bool create;
        std::function<void()> confirm;
        QString said;
    } cases[] = {
        {"affirm while not synchronised", false,
         [this] {
             actualFields().at(1)->setText("55");
             model_->setCodeSynch(false);
             click(page_->affirmButton());
         },
         notSynchronised},
        {"Clear Var while not synchronised: said before any question", false,
         [this] {
             model_->setCodeSynch(false);
             click(page_->clearButton());
         },
         notSynchronised},
        {"affirm without a change", false, [this] { click(page_->affirmButton()); },
         tr("No value of %1 was changed; nothing was written.").arg("n3")},
        {"affirm on the Actual Value of a variable not created yet", true,
         [this] {
             ASSERT_FALSE(actualFields().isEmpty());
             actualFields().at(0)->setText("55");
             click(page_->affirmButton());
         },
         tr("The variable is not created yet: it has no value in the controller to change.")},
        {"affirm as the link drops", false,
         [this] {
             actualFields().at(1)->setText("55");
             // The fault is on only for the tap, and the link state is set back afterwards. A
             // write left in the queue would then go out with the loop's later pumps and be found
             // among the commands.
             sim_->setFault(sim::Fault::DropConnection, true);
             click(page_->affirmButton());
             sim_->setFault(sim::Fault::DropConnection, false);
             setLinkState(2);
         },
         LinkOutcomes::notWrittenText("n3", ResultCode::LinkWriteFailed, true)},
    };
    const int code = model_->varTypeEntry("Int").code;
    const int points = model_->varTypeEntry("Points").code;
    // The controller gets 7, 8 and 9 while the project holds 1, 2 and 3. A field showing 7
    // therefore comes from the controller, and a write of the project's values would be noticed.
    setAtController("Int", "n3", {{"7"}, {"8"}, {"9"}});
    const std::vector<uint16_t> n9 = atController("Int", "n9", encode(code, {{"9"}}).size());
    const std::size_t pointWords = encode(points, {repeated("0", 18)}).size();
    const std::vector<uint16_t> p1 = atController("Points", "p1", pointWords);
    ASSERT_FALSE(n9.empty());
    ASSERT_FALSE(p1.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows switch the synchronised state off, so it is set again before each load.
        model_->setCodeSynch(true);
        page_->reloadWidget("Int", c.create ? QString() : QStringLiteral("n3"), c.create);
        tab(2);
        refreshOnline();
        if (!c.create) {
            ASSERT_EQ(actualFields().size(), 3);
            ASSERT_EQ(actualFields().at(0)->getText(), "7");
        }
        const QByteArray data = [this] {
            QFile file(project_->projectPath() + "/Data.json");
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        dropMessages();
        takeMessages();
        // What the refresh queued goes out before the confirm.
        for (int i = 0; i < 100 && robot_->cmdMgr()->queue()->size() > 0; ++i) {
            // Bounded to 100 rounds, so a queue that never empties cannot hang the test.
            robot_->cmdMgr()->pump();
        }
        // Emptied only after the queue has drained; otherwise commands from the page's own refresh
        // would count against the confirm.
        sim_->clearCommands();
        c.confirm();
        const auto messages = takeMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], std::make_pair(tr("Edit Var"), c.said));
        EXPECT_EQ(n3AtController(), encode(code, {{"7"}, {"8"}, {"9"}}));
        EXPECT_EQ(atController("Int", "n9", n9.size()), n9) << "another variable is untouched";
        EXPECT_EQ(atController("Points", "p1", pointWords), p1) << "another variable is untouched";
        for (int i = 0; i < 5; ++i) {
            robot_->cmdMgr()->pump();
        }
        std::string taken;
        for (const sim::AppliedCommand& command : sim_->commands()) {
            taken += " " + command.text;
        }
        EXPECT_TRUE(sim_->commands().empty()) << "the stand-in took:" << taken;
        QFile file(project_->projectPath() + "/Data.json");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), data) << "the project files are not written";
    }
    model_->setCodeSynch(true);
}

// The controller changes an element after the last refresh; the operator edits another. Only the
// edited element is written: the controller's newer value stays, where the shown old one would
// have been written back.
TEST_F(VarPageOnline, AnAffirmWritesOnlyTheElementsTheOperatorChanged) {
    const int code = model_->varTypeEntry("Int").code;
    setAtController("Int", "n3", {{"7"}, {"8"}, {"9"}});
    page_->reloadWidget("Int", "n3", false);
    tab(2);
    refreshOnline();
    ASSERT_EQ(actualFields().at(0)->getText(), "7");
    // Taken by the controller after the page's last refresh.
    setAtController("Int", "n3", {{"70"}, {"8"}, {"9"}});
    // The page still shows 7 for the first element, while the controller already holds 70. Writing
    // the whole array would give 7, 8, 99; writing only the changed element gives 70, 8, 99.
    actualFields().at(2)->setText("99");
    takeMessages();
    click(page_->affirmButton());
    EXPECT_TRUE(takeMessages().empty()) << "the field shows what was written";
    EXPECT_EQ(n3AtController(), encode(code, {{"70"}, {"8"}, {"99"}}));
    // Right after the write nothing counts as changed: a second affirm sends nothing.
    click(page_->affirmButton());
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, tr("No value of %1 was changed; nothing was written.").arg("n3"));
    EXPECT_EQ(n3AtController(), encode(code, {{"70"}, {"8"}, {"99"}}));
}

// A downloaded SignalGo: "affirm change" on the Actual Value tab without an edit sends nothing and
// says so, and the controller keeps its numbers, whether they name an offered point, a module not
// reported now or no point at all.
class SignalOnline : public VarPageTest {
protected:
    void SetUp() override {
        VarPageTest::SetUp();
        // The order matters: module 1 is reported first, g1 is inserted next and the download
        // comes last, so the controller receives g1 as well. This is also why the fixture builds
        // on VarPageTest, as VarPageOnline would download before g1 exists.
        reportModules(*sim_, robot_, "[524288,0]");
        ASSERT_TRUE(model_->insertVariable(
            "SignalGo", "g1", 1, {"0", "0", "0"},
            QVariantList{QVariant(QStringList{"10000", "10003", "0", "0", "0", "0", "0", "0"})}, true));
        download();
    }
    void TearDown() override {
        reportModules(*sim_, robot_, "[0]");
        VarPageTest::TearDown();
    }
};

TEST_F(SignalOnline, AnUntouchedAffirmReadsBackTheSameNumbers) {
    const int code = model_->varTypeEntry("SignalGo").code;
    const std::vector<QStringList> cases[] = {
        {{"10000", "10003", "0", "0", "0", "0", "0", "0"}},  // as downloaded
        {{"10007", "30005", "0", "0", "0", "0", "0", "0"}},  // a module not reported now
        {{"10001", "7", "0", "0", "0", "0", "0", "0"}},      // a number that names no point
    };
    // The page is loaded once for all rows; the later numbers reach it only through the refreshes
    // of the online part.
    page_->reloadWidget("SignalGo", "g1", false);
    for (const std::vector<QStringList>& held : cases) {
        SCOPED_TRACE(held.front().join(",").toStdString());
        setAtController("SignalGo", "g1", held);
        reread();
        const std::vector<uint16_t> before = atController("SignalGo", "g1", encode(code, held).size());
        // Makes sure the controller really holds the row's numbers, so the final comparison cannot
        // pass on an insert that never arrived.
        ASSERT_EQ(before, encode(code, held));
        tab(2);
        // Past the two refreshes an affirm skips, the part shows what the controller holds.
        for (int i = 0; i < 3; ++i) {
            emit GlobalTimerModel::getInstance()->timer500_signals();
        }
        const QVariantList shown = page_->actualPart()->getValue().toList();
        ASSERT_EQ(shown.size(), 1);
        // Only the first number is compared as a name, since in each row it is a point of the
        // reported module 1; the second is the one that may have no offered name.
        EXPECT_EQ(shown.at(0).toStringList().value(0), model_->signalNameOf("SignalGo", held.front().at(0)))
            << "shown as names, as the initial value is";
        takeMessages();
        click(page_->affirmButton());
        const auto messages = takeMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(
            messages[0],
            std::make_pair(tr("Edit Var"), tr("No value of %1 was changed; nothing was written.").arg("g1")));
        EXPECT_EQ(atController("SignalGo", "g1", before.size()), before);
    }
}

TEST_F(VarPageOnline, ClearOnTheActualValueWritesDefaultsIntoEveryElement) {
    // Values other than zero in each place, so every zero read back later must come from the
    // clear.
    setAtController("Int", "n3", {{"7"}, {"8"}, {"9"}});
    page_->reloadWidget("Int", "n3", false);
    tab(2);
    click(page_->clearButton());
    affirmMessage();
    // Three zeros, not one: the size at the controller is fixed by the download, so clearing
    // online resets the elements and leaves the declaration as it is.
    EXPECT_EQ(n3AtController(), encode(model_->varTypeEntry("Int").code, {{"0"}, {"0"}, {"0"}}));
    EXPECT_EQ(strings(storedVar("Int", "n3").value("Dim")), QStringList({"3", "0", "0"}))
        << "files untouched";
    EXPECT_EQ(page_->statementPart()->dimCountBox()->currentText(), "1") << "the declaration is not cleared";
}

TEST_F(VarPageOnline, RecordFillsTheElementFromTheRobotAndWritesNothing) {
    // The numbers differ enough to show where each source lands: the six position values fill
    // fields 0 to 5, robCf1 field 6 and the tool number field 12. The third external axis, 30, is
    // expected in field 15, so the axes start at 13 and five of them end at 17, the last of the 18
    // fields.
    const std::pair<const char*, const char*> position[] = {
        {"robCurrentPos", "[12.5, -4, 100, 1.5, 2, 3]"},
        {"robCf1", "-1"},
        {"robCurrentToolNum", "4"},
        {"extAxisFeedbackTheta", "[10, 20, 30, 0, -7]"},
    };
    for (const auto& v : position) {
        ASSERT_TRUE(sim_->setVariable(v.first, v.second)) << v.first;
    }
    ASSERT_EQ(cycle(), 50001);  // the link's cycle reads them into the image
    page_->reloadWidget("Points", "p1", false);
    openElement(initialFields().at(0));
    takeMessages();
    click(page_->recordButton());
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(tr("Record Pos"), tr("Make sure to record pos:%1?").arg("p1")));
    // A position is recorded only while the image is current: a busy machine may have spent its
    // bound on the steps above, so the link cycles once more, as its thread would.
    ASSERT_EQ(cycle(), 50001);
    affirmMessage();
    // The position of a status read that began after the tap.
    ASSERT_TRUE(testsupport::waitFor([&] {
        // Recording finishes only after a later read of the robot, so the wait keeps the link
        // cycling itself; without these cycles the field would never change.
        cycle();
        return page_->subParaPart()->fields()[0]->getText() == "12.5";
    }));
    QStringList texts;
    for (DimensionLineedit* field : page_->subParaPart()->fields()) {
        texts << field->getText();
    }
    EXPECT_EQ(texts.mid(0, 7), QStringList({"12.5", "-4", "100", "1.5", "2", "3", "-1"}));
    EXPECT_EQ(texts.at(12), "4");
    EXPECT_EQ(texts.at(15), "30");
    EXPECT_EQ(strings(storedVar("Points", "p1").value("Value").toArray().at(0)), repeated("0", 18))
        << "nothing stored before Apply";

    // Without the link the position cannot be read: the operator is told.
    setLinkState(0);
    click(page_->recordButton());
    // Discards the question from the tap, so the first message found by the wait below is the
    // outcome of the recording.
    takeMessages();
    affirmMessage();
    ASSERT_TRUE(testsupport::waitFor([&] {
        cycle();
        messages = takeMessages();
        return !messages.empty();
    }));
    EXPECT_EQ(messages.front(), std::make_pair(tr("Record Pos"), tr("%1 variable fail!").arg(tr("Record"))));
    // texts was read before the link was cut: a failed recording must leave the earlier 12.5 in
    // place.
    EXPECT_EQ(texts.at(0), page_->subParaPart()->fields()[0]->getText());
}

// The flag belongs to the one Program instance, not to the page, so each change of part has to set
// it anew. It is on only while controller values are shown, and an open element follows the part
// it came from.
TEST_F(VarPageOnline, SynchronisationFollowsTheShownPart) {
    page_->reloadWidget("Points", "p1", false);
    EXPECT_FALSE(Program::getInstance()->isAutoSync()) << "initial value";
    tab(2);
    EXPECT_TRUE(Program::getInstance()->isAutoSync()) << "online value";
    openElement(actualFields().at(0));
    EXPECT_TRUE(Program::getInstance()->isAutoSync()) << "element of the online value";
    EXPECT_TRUE(page_->subParaPart()->onlineMode());
    click(page_->backButton());
    EXPECT_TRUE(Program::getInstance()->isAutoSync()) << "back on the online value";
    tab(1);
    EXPECT_FALSE(Program::getInstance()->isAutoSync()) << "initial value again";
    openElement(initialFields().at(0));
    EXPECT_FALSE(Program::getInstance()->isAutoSync()) << "element of the initial value";
    click(page_->backButton());
    EXPECT_FALSE(Program::getInstance()->isAutoSync());
}

}  // namespace

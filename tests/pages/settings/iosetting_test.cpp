// The I/O functions page from the settings factory over the project's DI and DO variables: the two
// tables, exclusive choices in natural order, "scram" without "empty", cancel, affirm and restore
// default read back through the program-data model, and a stored name outside the offered ones.
#include <QHeaderView>

#include "pages/settings/iosettingview.h"
#include "pages/settings/iosettingwidget.h"
#include "processfixture.h"
#include "program/model/programdatamodel.h"
#include "widgets/inputs/dynamiccombobox.h"

namespace {

// Reads the items as they stand, without asking the combo to refresh them. A list can be out of
// date after another function has changed its choice, so the tests mostly go through openList.
QStringList itemsOf(const DynamicComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

// The list of a drop-down as the operator opens it.
QStringList openList(DynamicComboBox* combo) {
    // Emitting the signal by hand stands in for the operator's click. The items are read on the
    // next line, so whatever refills the list has to finish within the emit.
    emit combo->showPopupDynamicComboBox();
    return itemsOf(combo);
}

// The position is the function: entry i belongs to function i + 1. "X10" at index 2 is therefore
// the input of function 3, "scram", and the two empty entries leave functions 7 and 8 without an
// input.
const QStringList kDefaultInputs{"X6", "X7", "X10", "X11", "X12", "X13", "", ""};
// Same layout for the five outputs: "Y10" belongs to function 1, "ready", and "Y14" to function 5,
// "Enable".
const QStringList kDefaultOutputs{"Y10", "Y11", "Y12", "Y13", "Y14"};

// Each test builds its own page and compares three views of one assignment: the choices in the
// combos, the lists the combos offer, and what model_ reads back. Selections and stored lists
// share the same order, one entry per function, with an empty string for a function that has no
// signal.
class IOSettingTest : public ProcessPagesTest {
protected:
    // The checks here are EXPECT because a fatal ASSERT cannot be used in a function that returns
    // a value. A failed cast comes back as null, so each caller has to assert on the result before
    // using it.
    IOSettingWidget* showPage() {
        auto* page = qobject_cast<IOSettingWidget*>(buildPage(3));
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            page->show();
        }
        return page;
    }
    // Functions count from 1 as in the model, managed combos from 0: combo(inputs, 3) is
    // managedAt(2), the "scram" row.
    static DynamicComboBox* combo(IOSettingView* view, int function) { return view->managedAt(function - 1); }
};

TEST_F(IOSettingTest, TheTablesNameTheFunctionsAndShowTheStoredAssignment) {
    IOSettingWidget* page = showPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), "I/O" + qobjectTr("Setting"));
    EXPECT_EQ(page->tabCount(), 1);
    // With a single tab there is nothing to switch between, so the tab row stays hidden.
    EXPECT_TRUE(page->tabArea()->isHidden());
    // functions starts with the title row and stored does not, so functions is one entry longer:
    // nine names against eight inputs, six names against five outputs.
    struct Case {
        IOSettingView* view;
        QStringList functions;
        QStringList stored;
    };
    const Case cases[] = {
        {page->inputView(),
         {"system input", "extStart", "extStop", "scram", "safety door", "clear error", "extEnable",
          "extDisEnable", "pointer reset"},
         kDefaultInputs},
        {page->outputView(),
         {"system out", "ready", "in service", "stop", "error", "Enable"},
         kDefaultOutputs},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.view, nullptr);
        ASSERT_EQ(c.view->rowCount(), c.functions.size());
        // The title row has no combo, which is why there is one managed combo fewer than rows.
        EXPECT_EQ(c.view->managedCount(), c.functions.size() - 1);
        for (int row = 0; row < c.functions.size(); ++row) {
            // The temporary byte array lives until the end of the full expression, so the pointer
            // stays valid during the call. Splitting this into two statements would leave it
            // dangling.
            EXPECT_EQ(c.view->itemText(row, 0), qobjectTr(c.functions[row].toLatin1().constData()));
        }
        EXPECT_FALSE(c.view->isItemEnabled(0, 0)) << "the title row";
        EXPECT_EQ(c.view->columnSpan(0, 0), 2);
        EXPECT_TRUE(c.view->horizontalHeader()->isHidden());
        EXPECT_TRUE(c.view->verticalHeader()->isHidden());
        EXPECT_EQ(c.view->managedAt(0)->objectName(), "CustomizeKeyComboBoxfunc");
        EXPECT_EQ(c.view->currentSelections(), c.stored.mid(0, c.view->managedCount()));
    }
}

// A signal belongs to one function at a time: a list offers the free signals plus the one its own
// function holds. The test first reads the lists under the default assignment, then frees X6 and
// reads a neighbour's list again.
TEST_F(IOSettingTest, ChoicesAreExclusiveInNaturalOrderAndScramOffersNoEmpty) {
    IOSettingWidget* page = showPage();
    ASSERT_NE(page, nullptr);
    IOSettingView* inputs = page->inputView();
    ASSERT_EQ(combo(inputs, 1)->currentText(), "X6");
    // Free inputs: every one the other functions do not hold, in octal order.
    const QStringList free{"X0", "X1", "X2", "X3", "X4", "X5"};
    // Kept apart from the low inputs because a function's own signal can fall between the two
    // groups, as X6 and X10 do below. The numbering is octal, so X7 is followed by X10.
    const QStringList high{"X14", "X15"};
    // Function 1 holds X6, so X6 is in its own list, in its place after X5. X7 and X10 to X13 are
    // held by functions 2 to 6 and are left out.
    EXPECT_EQ(openList(combo(inputs, 1)),
              QStringList{MutualSettingView::emptyText()} + free + QStringList{"X6"} + high);
    // Function 7 holds nothing, so its list is just the empty entry and the free inputs.
    EXPECT_EQ(openList(combo(inputs, 7)), QStringList{MutualSettingView::emptyText()} + free + high);
    EXPECT_EQ(combo(inputs, 7)->currentText(), MutualSettingView::emptyText());
    for (int function = 2; function <= 8; ++function) {
        EXPECT_FALSE(openList(combo(inputs, function)).contains("X6")) << function;
    }
    const QStringList scram = openList(combo(inputs, 3));
    EXPECT_FALSE(scram.contains(MutualSettingView::emptyText()));
    // No empty entry leads this list, and the function's own X10 sits between X5 and X14.
    EXPECT_EQ(scram, free + QStringList{"X10"} + high);
    EXPECT_EQ(combo(inputs, 3)->currentText(), "X10") << "the stored input stays chosen";

    // Freed by one function, an input is offered to the others in its place.
    combo(inputs, 1)->setCurrentIndex(0);
    // Index 0 was the empty entry, so function 1 has now let go of X6. The list has to be opened
    // again to show that.
    const QStringList stop = openList(combo(inputs, 2));
    // Nine entries are the empty one and X0 to X7: X6 because it was just freed, X7 because
    // function 2 holds it.
    EXPECT_EQ(stop.mid(0, 9),
              (QStringList{MutualSettingView::emptyText(), "X0", "X1", "X2", "X3", "X4", "X5", "X6", "X7"}));

    IOSettingView* outputs = page->outputView();
    // Function 5 holds Y14, and Y10 to Y13 belong to functions 1 to 4, so the list goes from Y7
    // straight to Y14.
    EXPECT_EQ(openList(combo(outputs, 5)),
              (QStringList{MutualSettingView::emptyText(), "Y0", "Y1", "Y2", "Y3", "Y4", "Y5", "Y6", "Y7",
                           "Y14", "Y15", "Y16", "Y17"}));
}

// Follows one assignment through the buttons: a declined affirm, an accepted one, a cancel and a
// restore. Each step starts from what the one before left stored, so the order of the blocks
// matters.
TEST_F(IOSettingTest, AffirmAsksAndWritesCancelRereadsRestoreWritesTheDefaultsAtOnce) {
    // The project's file takes it; whether the stand-in holds a variable image to take it too
    // depends on what ran before.
    ProgramDataModel::IOSettingOutcome seeded;
    // Kind 1 is the inputs and kind 2, read below, the outputs. The seed differs from the defaults
    // so that the restore at the end has something to change, and it is written before the page is
    // built so that the page reads it.
    model_->setIOSettingValue(1, {"X0", "X1", "X2", "", "", "", "X3", "X4"}, &seeded);
    ASSERT_TRUE(seeded.notSaved.isEmpty()) << seeded.notSaved.join(',').toStdString();
    IOSettingWidget* page = showPage();
    ASSERT_NE(page, nullptr);
    IOSettingView* inputs = page->inputView();
    IOSettingView* outputs = page->outputView();
    EXPECT_EQ(inputs->currentSelections(), (QStringList{"X0", "X1", "X2", "", "", "", "X3", "X4"}));

    // "empty" on an output clears that function; X5 takes "extStart".
    openList(combo(outputs, 1));
    combo(outputs, 1)->setCurrentIndex(0);
    openList(combo(inputs, 1));
    // The seed holds X0 to X4, so X5 is free and the list just opened offers it.
    combo(inputs, 1)->setCurrentText("X5");
    click(buttonText(page, "affirm change"));
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(newestTipText(), qobjectTr("Do you want to modify the I/O function?"));
    EXPECT_EQ(newestTipTitle(), "I/O" + qobjectTr("Setting"));
    ASSERT_TRUE(answerTip(false));
    EXPECT_EQ(model_->getSystemIOList(2), kDefaultOutputs) << "cancelled: nothing written";
    // Declining the question left the choices on the page, so the second click asks about the same
    // edits and this time writes them.
    click(buttonText(page, "affirm change"));
    ASSERT_TRUE(answerTip(true));
    // The result is a tip of its own. It has to be answered too, or it would still be pending when
    // the restore below counts its question.
    ASSERT_EQ(pendingTips(), 1) << "the result";
    ASSERT_TRUE(answerTip(true));
    EXPECT_EQ(model_->getSystemIOList(2), (QStringList{"", "Y11", "Y12", "Y13", "Y14"}));
    // A signal without a function reads as 0. Y10 lost its function to the empty choice, and X0
    // further down lost its function to X5.
    EXPECT_EQ(model_->getIOFunction("Y10"), 0);
    EXPECT_EQ(model_->getSystemIOList(1), (QStringList{"X5", "X1", "X2", "", "", "", "X3", "X4"}));
    EXPECT_EQ(model_->getIOFunction("X0"), 0);

    // A choice not affirmed goes on cancel.
    combo(inputs, 2)->setCurrentIndex(0);
    click(buttonText(page, "cancel change"));
    // X1 is what the affirm stored for function 2, so cancel goes back to the stored value and not
    // to the default X7.
    EXPECT_EQ(combo(inputs, 2)->currentText(), "X1");

    click(buttonText(page, "restore default"));
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(newestTipText(), qobjectTr("Are you sure to set the %1 function to default?").arg("I/O"));
    ASSERT_TRUE(answerTip(true));
    ASSERT_EQ(pendingTips(), 1) << "no second question, only the result";
    // The count alone could not tell a repeated question from the result, so the text is compared
    // as well.
    EXPECT_NE(newestTipText(), qobjectTr("Are you sure to set the %1 function to default?").arg("I/O"));
    ASSERT_TRUE(answerTip(true));
    EXPECT_EQ(inputs->currentSelections(), kDefaultInputs);
    EXPECT_EQ(model_->getSystemIOList(1), kDefaultInputs);
    EXPECT_EQ(model_->getSystemIOList(2), kDefaultOutputs);
    // These were in use by the seed or by the edit, and none of them is in the defaults, so each
    // must read as free again.
    for (const char* freed : {"X0", "X1", "X2", "X3", "X4", "X5"}) {
        EXPECT_EQ(model_->getIOFunction(freed), 0) << freed;
    }
}

TEST_F(IOSettingTest, AnAffirmSaysWhatTheControllerTookInBothLanguages) {
    IOSettingWidget* page = showPage();
    ASSERT_NE(page, nullptr);
    openList(combo(page->inputView(), 1));
    combo(page->inputView(), 1)->setCurrentText("X5");
    click(buttonText(page, "affirm change"));
    ASSERT_TRUE(answerTip(true));
    // Either the stand-in took every function, or it holds no variable image (that depends on what
    // ran before) and every assigned signal is named with that reason.
    ASSERT_EQ(pendingTips(), 1);
    const QString text = newestTipText();
    const QString noImage = qobjectTr(
        "The controller did not take the functions of %1: it holds no variable "
        "image of them. Download the project first.");
    // The shown message has signal names where the template has %1, so only the part after the
    // placeholder is compared. X5 is the edited input and Y10 an untouched output: one affirm
    // covers both tables.
    EXPECT_TRUE(text == qobjectTr("The I/O functions have been written.") ||
                (text.contains(noImage.section(QStringLiteral("%1"), 1)) && text.contains("X5") &&
                 text.contains("Y10")))
        << text.toStdString();
    EXPECT_EQ(model_->getIOFunction("X5"), 1) << "the project's file took it";
    ASSERT_TRUE(answerTip(true));

    // Each outcome's text, in both languages.
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        ASSERT_TRUE(loadChinese(chinese));
        ProgramDataModel::IOSettingOutcome whole;
        EXPECT_EQ(IOSettingWidget::resultText(whole), qobjectTr("The I/O functions have been written."));
        // Comparing two translated texts would also pass if no translation had been loaded.
        // Looking for Chinese characters proves that the language really changed.
        EXPECT_EQ(IOSettingWidget::resultText(whole).contains(QStringLiteral("已写入")), chinese);
        ProgramDataModel::IOSettingOutcome unsent;
        unsent.notSent = QStringList{"X5", "Y10"};
        // The code selects the reason: 50002 gives the text about the missing variable image,
        // while 50106 below gives the link text, which also shows the code.
        unsent.sendCode = 50002;
        EXPECT_EQ(IOSettingWidget::resultText(unsent),
                  qobjectTr("The controller did not take the functions of %1: it holds no variable image of "
                            "them. Download the project first.")
                      .arg("X5, Y10"));
        ProgramDataModel::IOSettingOutcome linkDown;
        linkDown.notSent = QStringList{"X5"};
        linkDown.sendCode = 50106;
        EXPECT_EQ(
            IOSettingWidget::resultText(linkDown),
            qobjectTr("The controller did not take the functions of %1: the link to it failed (code %2).")
                .arg("X5")
                .arg(50106));
        ProgramDataModel::IOSettingOutcome unknown;
        // Signals that were not saved have their own text, which needs no send code.
        unknown.notSaved = QStringList{"X99"};
        EXPECT_EQ(IOSettingWidget::resultText(unknown),
                  qobjectTr("The project does not hold these signals: %1.").arg("X99"));
    }
    // The loop ends in Chinese, so the texts are put back to English before the test leaves.
    ASSERT_TRUE(loadChinese(false));
}

TEST_F(IOSettingTest, AStoredNameOutsideTheOfferedOnesIsShownAndKept) {
    IOSettingWidget* page = showPage();
    ASSERT_NE(page, nullptr);
    IOSettingView* inputs = page->inputView();
    // X1_3 is not among the inputs the lists offer. The entries go to functions 1, 2 and 3 in
    // order.
    inputs->setSelections({"X1_3", "", "X10"});
    EXPECT_EQ(combo(inputs, 1)->currentText(), "X1_3");
    EXPECT_EQ(combo(inputs, 2)->currentText(), MutualSettingView::emptyText());
    EXPECT_TRUE(openList(combo(inputs, 1)).contains("X1_3"));
    EXPECT_EQ(combo(inputs, 1)->currentText(), "X1_3") << "opening the list keeps it";
    // The outside name is listed for the function that holds it and is not offered to function 4.
    EXPECT_FALSE(openList(combo(inputs, 4)).contains("X1_3"));
    // "empty" is no item of the opened scram list: an empty entry leaves its choice.
    openList(combo(inputs, 3));
    inputs->setSelections({"X1_3", "", ""});
    EXPECT_EQ(combo(inputs, 3)->currentText(), "X10");
    // The view reports the X10 it kept for function 3, not the empty entry it was given.
    EXPECT_EQ(inputs->currentSelections().mid(0, 3), (QStringList{"X1_3", "", "X10"}));
}

}  // namespace

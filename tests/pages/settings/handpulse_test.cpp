// The hand-wheel page from the settings factory against the stand-in: the input codes and their
// names, choices exclusive across the three input tables, affirm and restore of both tabs, the
// pulse settings' edits, refusals and cache, and pages rebuilt after their tables were destroyed.
#include <QStackedWidget>

#include "pages/settings/codewheelsettingview.h"
#include "pages/settings/handpulseconfigmodel.h"
#include "pages/settings/handpulseconfigview.h"
#include "pages/settings/handpulsewidget.h"
#include "processfixture.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/tipwindow.h"

namespace {

class HandPulseTest : public ProcessPagesTest {
protected:
    HandPulseWidget* showPage(int tab) {
        robot_->cmdMgr()->pump();
        auto* page = qobject_cast<HandPulseWidget*>(buildPage(9));
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            page->show();
            page->selectTab(tab);
            QCoreApplication::processEvents();
            drainCommands();
            sim_->clearCommands();
        }
        return page;
    }
    // Emits the popup signal instead of opening a popup; the list is refilled in answer to it and
    // then read. Tests call this before setCurrentText, because a box that is not editable can
    // select only an entry it already holds.
    static QStringList openList(DynamicComboBox* combo) {
        emit combo->showPopupDynamicComboBox();
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
        }
        return items;
    }
    // The members the stand-in took, each as its number list.
    std::map<std::string, std::vector<double>> writtenArrays(std::initializer_list<const char*> names) {
        const std::map<std::string, std::string> members = drainCommands();
        std::map<std::string, std::vector<double>> arrays;
        for (const char* name : names) {
            // A member that was not written gets no entry, which lets callers tell "not written"
            // from "written empty" with count().
            const auto it = members.find(name);
            if (it == members.end()) {
                continue;
            }
            std::vector<double>& values = arrays[name];
            // A value without an opening bracket is a single number: "12" becomes {12}, while
            // "[2,0.5]" becomes {2, 0.5}.
            if (it->second.empty() || it->second.front() != '[') {
                values.push_back(memberElement(it->second, 0));
                continue;
            }
            // memberElement answers an index past the end with a hugely negative number, which
            // ends the loop. For "[9,0,0]" it reads indexes 0 to 2 and stops at 3.
            for (int i = 0; memberElement(it->second, i) > -1e299; ++i) {
                values.push_back(memberElement(it->second, i));
            }
        }
        return arrays;
    }
    // Writes column 1 through the model with the edit role, as an item delegate does when it
    // commits. The result of setData is dropped; tests judge an edit by the text shown afterwards.
    static void edit(HandPulseConfigView* view, int row, const QString& text) {
        view->configModel()->setData(view->configModel()->index(row, 1), text, Qt::EditRole);
    }
};

// A code is module * 64 + bit + 1, with the bit written in octal and 0 meaning no input. X10 is
// bit 8, so 9; X77 is bit 63, so 64; X1_10 is 64 + 8 + 1 = 73; X3_7 is 192 + 7 + 1 = 200. Among
// the refused names, X100 would be bit 64, one past the module's last, and X2000_7 would be
// 128008, more than 65535.
TEST_F(HandPulseTest, InputCodesAndNamesMapBothWays) {
    const struct {
        std::uint16_t code;
        const char* name;
    } names[] = {{0, ""}, {1, "X0"}, {9, "X10"}, {64, "X77"}, {65, "X1_0"}, {73, "X1_10"}, {200, "X3_7"}};
    for (const auto& n : names) {
        EXPECT_EQ(CodeWheelSettingView::inputName(n.code), QString(n.name)) << n.code;
        EXPECT_EQ(CodeWheelSettingView::toInputCodes({n.name}), std::vector<std::uint16_t>{n.code}) << n.name;
    }
    // Non-octal bit digits read as bit 0; no "X" names no input, nor does a bit past its module or a
    // code past 16 bits.
    EXPECT_EQ(CodeWheelSettingView::toInputCodes(
                  {"X19", "X1_9", "Y3", "X100", "X2000_7", MutualSettingView::emptyText()}),
              (std::vector<std::uint16_t>{1, 65, 0, 0, 0, 0}));
    int extension = -1;
    int bit = -1;
    EXPECT_TRUE(CodeWheelSettingView::getNameInfo("X1_10", extension, bit));
    EXPECT_EQ(extension, 1);
    EXPECT_EQ(bit, 8);
    // A refused name must also reset both outputs. They still hold 1 and 8 from the call above, so
    // the zeros below cannot be leftovers.
    EXPECT_FALSE(CodeWheelSettingView::getNameInfo("Y7", extension, bit));
    EXPECT_EQ(extension, 0);
    EXPECT_EQ(bit, 0);
}

TEST_F(HandPulseTest, StoredCodesShowAndAChoiceIsOfferedByNoOtherTable) {
    // By the code rule, 9 and 73 must show as X10 and X1_10, and the 1 in the count table as X0.
    // Zeros show as empty choices.
    ASSERT_TRUE(sim_->setVariable("handWheelAxisIO", "[9,73,0,0,0,0]"));
    ASSERT_TRUE(sim_->setVariable("handWheelCountIO", "[1,0]"));
    HandPulseWidget* page = showPage(0);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->managedCount(), 3);
    CodeWheelSettingView* axis = page->managedAt(0);
    CodeWheelSettingView* speed = page->managedAt(1);
    CodeWheelSettingView* count = page->managedAt(2);
    // Each table has a header row above its choices: 1 + 6 axes, 1 + 3 speeds and 1 + 2 pulse
    // channels. Row 1 therefore belongs to the first combo box, managedAt(0).
    EXPECT_EQ(axis->rowCount(), 7);
    EXPECT_EQ(speed->rowCount(), 4);
    EXPECT_EQ(count->rowCount(), 3);
    EXPECT_EQ(axis->itemText(1, 0), "X" + qobjectTr("Axis"));
    EXPECT_EQ(speed->itemText(3, 0), qobjectTr("HandPulse") + "X100");
    EXPECT_EQ(axis->currentSelections(), (QStringList{"X10", "X1_10", "", "", "", ""}));
    EXPECT_EQ(count->currentSelections(), (QStringList{"X0", ""}));

    DynamicComboBox* xAxis = axis->managedAt(0);
    const QStringList offered = openList(xAxis);
    EXPECT_EQ(offered.value(0), MutualSettingView::emptyText());
    EXPECT_TRUE(offered.contains("X6"));
    EXPECT_TRUE(offered.contains("X10")) << "its own choice";
    EXPECT_FALSE(offered.contains("X0")) << "held by pulse channel A";
    xAxis->setCurrentText("X6");
    ASSERT_EQ(xAxis->currentText(), "X6");
    // Goes through all three tables, the axis table included, since an input may be held only once
    // among its own rows too. Each list is opened anew because its entries depend on the choices
    // of that moment.
    for (CodeWheelSettingView* view : {axis, speed, count}) {
        for (DynamicComboBox* combo : view->managedWidgets()) {
            if (combo != xAxis) {
                EXPECT_FALSE(openList(combo).contains("X6")) << view->wheelKind();
            }
        }
    }
    // Nothing has been affirmed yet, so the offers follow the choices shown on the page and not
    // the codes stored in the controller.
    EXPECT_TRUE(openList(speed->managedAt(0)).contains("X10")) << "freed by the X axis";
}

TEST_F(HandPulseTest, AffirmWritesTheCodesAtOnceAndRestoreWritesNoInputs) {
    HandPulseWidget* page = showPage(0);
    ASSERT_NE(page, nullptr);
    DynamicComboBox* xAxis = page->managedAt(0)->managedAt(0);
    openList(xAxis);
    xAxis->setCurrentText("X10");
    // Second speed row. Its X3 is bit 3, code 4, and must land in the middle of the speed array:
    // {0, 4, 0}.
    DynamicComboBox* x10 = page->managedAt(1)->managedAt(1);
    openList(x10);
    x10->setCurrentText("X3");
    // The search is limited to the first tab's widget, because the other tab has a button with the
    // same text.
    ASSERT_TRUE(click(buttonText(page->tabStack()->widget(0), "affirm change")));
    EXPECT_EQ(pendingTips(), 0) << "no question";
    auto written = writtenArrays({"handWheelAxisIO", "handWheelSpeedIO", "handWheelCountIO"});
    EXPECT_EQ(written["handWheelAxisIO"], (std::vector<double>{9, 0, 0, 0, 0, 0}));
    EXPECT_EQ(written["handWheelSpeedIO"], (std::vector<double>{0, 4, 0}));
    EXPECT_EQ(written["handWheelCountIO"], (std::vector<double>{0, 0}));

    // Cancel shows the controller's assignment again.
    ASSERT_TRUE(sim_->setVariable("handWheelAxisIO", "[2,0,0,0,0,0]"));
    // Brings the changed variable to the robot, from where cancel takes it. Code 2 then shows as
    // X1, replacing the X10 that was affirmed.
    robot_->cmdMgr()->pump();
    ASSERT_TRUE(click(buttonText(page->tabStack()->widget(0), "cancel change")));
    EXPECT_EQ(xAxis->currentText(), "X1");

    sim_->clearCommands();
    ASSERT_TRUE(click(buttonText(page->tabStack()->widget(0), "restore default")));
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(newestTipTitle(), qobjectTr("HandPulse") + qobjectTr("Setting"));
    EXPECT_EQ(newestTipText(),
              qobjectTr("Are you sure to set the %1 function to default?").arg(qobjectTr("HandPulse")));
    ASSERT_TRUE(answerTip(true));
    written = writtenArrays({"handWheelAxisIO", "handWheelSpeedIO", "handWheelCountIO"});
    // Parentheses, not braces: six zeros, where {6, 0} would be a list of two numbers. Restoring
    // writes "no input" to all places of the three arrays.
    EXPECT_EQ(written["handWheelAxisIO"], std::vector<double>(6, 0));
    EXPECT_EQ(written["handWheelSpeedIO"], std::vector<double>(3, 0));
    EXPECT_EQ(written["handWheelCountIO"], std::vector<double>(2, 0));
    EXPECT_EQ(xAxis->currentText(), MutualSettingView::emptyText());
}

TEST_F(HandPulseTest, PulseSettingsEditAffirmAndRestore) {
    ASSERT_TRUE(sim_->setNumber("handWheelFilter", 7));
    ASSERT_TRUE(sim_->setVariable("handWheelStep", "[0.2,0.3,0.4]"));
    HandPulseWidget* page = showPage(1);
    ASSERT_NE(page, nullptr);
    HandPulseConfigView* view = page->configView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->width(), HandPulseConfigView::kWidth);
    EXPECT_EQ(view->itemText(0, 0), qobjectTr("HandPulse") + qobjectTr("Para"));
    EXPECT_EQ(view->itemText(4, 0), "X100" + qobjectTr("GearDisplace") + "(mm)");
    // The filter comes first, then the three steps; configuration rows 1 to 4 have the same order.
    EXPECT_EQ(view->shownValues(), (QStringList{"7", "0.2", "0.3", "0.4"}));

    // Edits: the step cut to two decimals; a filter that is no unsigned 16-bit integer is refused.
    const struct {
        int row;
        const char* typed;
        const char* shown;
    } edits[] = {{2, "2.345", "2.34"}, {1, "2.5", "7"},   {1, "70000", "7"},
                 {1, "-1", "7"},       {3, "abc", "0.3"}, {1, "12", "12"}};
    // The edits build on each other, and a refused one leaves the text before it: the filter stays
    // 7 through 2.5, 70000 and -1, until 12 is taken. The step 2.345 is cut to 2.34, where
    // rounding half up would give 2.35. What remains is 12, 2.34, 0.3 and 0.4, which the affirm
    // below must write.
    for (const auto& e : edits) {
        edit(view, e.row, e.typed);
        EXPECT_EQ(view->itemText(e.row, 1), QString(e.shown)) << e.typed;
    }
    // An edited cell keeps the changed colour until affirm has written it; the same cell is
    // checked for the normal colour afterwards.
    EXPECT_EQ(view->configModel()->item(2, 1)->foreground().color(), view->changedColor());

    ASSERT_TRUE(click(buttonText(page->tabStack()->widget(1), "affirm change")));
    drainCommands();
    const std::vector<sim::AppliedCommand> commands = sim_->commands();
    // Filter and steps travel as two commands, and the three steps share one array.
    ASSERT_EQ(commands.size(), 2u);
    ASSERT_NE(commandMember(commands[0], "handWheelFilter"), nullptr) << "the filter goes first";
    EXPECT_EQ(*commandMember(commands[0], "handWheelFilter"), "12");
    ASSERT_NE(commandMember(commands[1], "handWheelStep"), nullptr);
    EXPECT_NEAR(memberElement(*commandMember(commands[1], "handWheelStep"), 0), 2.34, 1e-6);
    EXPECT_EQ(view->valueCache(), (QStringList{"12", "2.34", "0.3", "0.4"}));
    EXPECT_EQ(view->configModel()->item(2, 1)->foreground().color(), view->normalColor());

    sim_->clearCommands();
    ASSERT_TRUE(click(buttonText(page->tabStack()->widget(1), "restore default")));
    // Unlike affirm, restore asks first, and the defaults are written only after this answer:
    // filter 20, steps 0.1, 0.5 and 1.
    ASSERT_TRUE(answerTip(true));
    auto written = writtenArrays({"handWheelFilter", "handWheelStep"});
    EXPECT_EQ(written["handWheelFilter"], std::vector<double>{20});
    ASSERT_EQ(written["handWheelStep"].size(), 3u);
    EXPECT_NEAR(written["handWheelStep"][0], 0.1, 1e-6);
    EXPECT_NEAR(written["handWheelStep"][1], 0.5, 1e-6);
    EXPECT_NEAR(written["handWheelStep"][2], 1, 1e-6);
    EXPECT_EQ(view->shownValues(), HandPulseConfigView::defaultPulseValues());
}

TEST_F(HandPulseTest, AStepOutsideTheJogLimitsIsRefusedWithAMessageAndTheOldTextKept) {
    ASSERT_TRUE(sim_->setVariable("handWheelStep", "[0.2,0.3,0.4]"));
    HandPulseWidget* page = showPage(1);
    ASSERT_NE(page, nullptr);
    HandPulseConfigView* view = page->configView();
    ASSERT_NE(view, nullptr);
    EXPECT_DOUBLE_EQ(HandPulseConfigModel::maxStep(), 2000) << "the Cartesian long step's upper limit";
    const struct {
        int row;
        const char* typed;
        const char* shown;
        bool refused;
    } edits[] = {{2, "-5", "0.2", true},     {3, "0", "0.3", true},       {4, "100000", "0.4", true},
                 {2, "0.004", "0.2", true},  {3, "2000.01", "0.3", true}, {2, "2000", "2000", false},
                 {3, "0.01", "0.01", false}, {4, "abc", "0.4", true},     {4, "0.4", "0.4", false}};
    // Each row starts from what the earlier ones left. The range is above 0 and up to 2000
    // inclusive: 2000 is taken and 2000.01 refused, 0.01 is taken, while 0.004 would be cut to 0
    // and is refused. Typing 0.4 over 0.4 gives no message.
    for (const auto& e : edits) {
        // Without this, the tip of the previous refused edit would be counted for the current one.
        TipWindow::getInstance()->clearDialogItems();
        edit(view, e.row, e.typed);
        EXPECT_EQ(view->itemText(e.row, 1), QString(e.shown)) << e.typed;
        ASSERT_EQ(pendingTips(), e.refused ? 1 : 0) << e.typed;
        if (!e.refused) {
            continue;
        }
        if (QString(e.typed) == "abc") {
            // No number at all: said with the row's name.
            EXPECT_EQ(newestTipText(), DynamicFloatModel::notNumberText(view->itemText(e.row, 0), e.typed));
            continue;
        }
        EXPECT_EQ(newestTipText(), HandPulseConfigModel::stepRefusal(e.typed)) << e.typed;
        EXPECT_TRUE(newestTipText().contains("2000")) << e.typed;
    }
    TipWindow::getInstance()->clearDialogItems();
    sim_->clearCommands();
    ASSERT_TRUE(click(buttonText(page->tabStack()->widget(1), "affirm change")));
    const auto written = writtenArrays({"handWheelStep"});
    // Checked before the at() calls below, which throw for a member that was not written.
    ASSERT_EQ(written.count("handWheelStep"), 1u);
    ASSERT_EQ(written.at("handWheelStep").size(), 3u);
    EXPECT_NEAR(written.at("handWheelStep")[0], 2000, 1e-3);
    EXPECT_NEAR(written.at("handWheelStep")[1], 0.01, 1e-6);
    EXPECT_NEAR(written.at("handWheelStep")[2], 0.4, 1e-6) << "the refused edits left 0.4";

    // Both languages: the message is translated, with the typed text and the limit in it.
    const char* const source = "%1 is no travel per pulse: it must be above 0 and at most %2 mm.";
    // Chinese comes first so that the test ends with English set.
    for (bool chinese : {true, false}) {
        ASSERT_TRUE(usePendantLanguage(chinese));
        const QString message = HandPulseConfigModel::stepRefusal("-5");
        EXPECT_EQ(message, qobjectTr(source).arg("-5", "2000")) << chinese;
        // The text may equal its source only in English. This catches a missing Chinese entry, for
        // which the line above would compare the source with itself.
        EXPECT_EQ(message == QString(source).arg("-5", "2000"), !chinese) << message.toStdString();
    }
}

TEST_F(HandPulseTest, ARefusedFilterLeavesTheStepsUnwrittenAndTheCacheAsItWas) {
    HandPulseWidget* page = showPage(1);
    ASSERT_NE(page, nullptr);
    HandPulseConfigView* view = page->configView();
    ASSERT_NE(view, nullptr);
    // 50001 is the result of an accepted write; the refusals below are recognised by any other
    // value. This write also fills the cache with known values to compare against.
    ASSERT_EQ(view->writePulseValues({"5", "1", "2", "3"}), 50001);
    drainCommands();
    sim_->clearCommands();
    const QStringList cached = view->valueCache();
    // Four ways to be refused: a filter with a fraction, one above 65535, an empty one, and a list
    // of three values instead of four. The steps in the first three are valid, so writing them
    // before the filter is checked would show up as a command below.
    for (const QStringList& values : {QStringList{"2.5", "1", "1", "1"}, QStringList{"70000", "1", "1", "1"},
                                      QStringList{"", "1", "1", "1"}, QStringList{"5", "1", "1"}}) {
        EXPECT_NE(view->writePulseValues(values), 50001) << values.join(',').toStdString();
        EXPECT_EQ(view->valueCache(), cached);
    }
    EXPECT_TRUE(drainCommands().empty());
    // The cache bridges the time until the controller shows the write.
    EXPECT_EQ(view->pulseValues(), cached);
}

TEST_F(HandPulseTest, PagesRebuiltAfterTheirTablesWentOpenTheirListsSafely) {
    // Taken as a baseline, so the test does not depend on tables that exist elsewhere.
    const std::size_t before = CodeWheelSettingView::allViews().size();
    // The second round matters most: opening a list looks at the choices of all registered tables,
    // so a pointer left behind by the first page would be followed there.
    for (int round = 0; round < 2; ++round) {
        HandPulseWidget* page = showPage(0);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(CodeWheelSettingView::allViews().size(), before + 3);
        // The second pulse channel. X0 must be on offer, as nothing on the new page holds it.
        DynamicComboBox* combo = page->managedAt(2)->managedAt(1);
        const QStringList offered = openList(combo);
        EXPECT_EQ(offered.value(0), MutualSettingView::emptyText());
        EXPECT_TRUE(offered.contains("X0"));
        // Deleted directly and not with deleteLater, so that the tables are gone before the count
        // is checked on the next line.
        delete page;
        EXPECT_EQ(CodeWheelSettingView::allViews().size(), before) << "the destroyed tables left the list";
    }
}

}  // namespace

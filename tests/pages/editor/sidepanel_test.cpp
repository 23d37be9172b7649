// The editor's side panel: its list of tools, the panels it opens and their way back, and the
// list buttons with their sub-buttons and favourite stars.
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>

#include "catalog/orders/ordermodel.h"
#include "fixture.h"
#include "pages/editor/baseorderediteritem.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbutton.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/editor/ordernamebutton.h"
#include "tests/support/taps.h"

namespace {

// Taps through the editor's side panel and its list buttons and checks the resulting pages,
// signals and counts. SidePanelTest builds an OrderEditer with one counting panel for each key
// below, so a key, its list entry and its panel share an index, while the panel's page in the
// stack is one higher because page 0 is the list. Tool names go through qobjectTr first, since
// addItem is given the translated name. The OrderButtonsTest cases need no editor: they put a
// button group into the test window and listen to its signals.
const char* const kKeys[] = {"appStatement", "funcAdmin",   "addOrder",
                             "changeOrder",  "compileFunc", "debugDunc"};

// A panel that counts what the side panel asks of it.
class ProbePanel : public BaseOrderEditerItem {
public:
    using BaseOrderEditerItem::BaseOrderEditerItem;
    // Counts each request, declined ones too. The answer decides whether the page changes: with
    // opens set to false the stack stays on the list.
    bool aboutToOpen() override {
        ++asked;
        return opens;
    }
    void showMainPage() override { ++mainPages; }

    bool opens = true;
    int asked = 0;
    int mainPages = 0;
};

class SidePanelTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        editer_ = new OrderEditer(window());
        for (const char* key : kKeys) {
            auto* panel = new ProbePanel(editer_);
            panels_.push_back(panel);
            // A failed assertion leaves SetUp at once, before the window is shown, and the test
            // body does not run; the streamed key tells which tool was refused.
            ASSERT_TRUE(editer_->addItem(qobjectTr(key), panel)) << key;
        }
        window()->show();
    }
    OrderEditerButton* entry(int index) const {
        // The cast gives null when the managed button is of another type, which the first test
        // rules out for all six entries.
        return qobject_cast<OrderEditerButton*>(editer_->buttonGroupWidget()->managedAt(index));
    }
    QWidget* shown() const { return editer_->stackedWidget()->currentWidget(); }
    // The back button of a panel's title bar.
    static QPushButton* backButton(BaseOrderEditerItem* panel) {
        // Found by object name, the first match winning. The panel needs its title bar by now, and
        // it gets that from a successful addItem; until then titleBar() is null.
        const auto buttons = panel->titleBar()->findChildren<QPushButton*>("TransparentNone");
        return buttons.isEmpty() ? nullptr : buttons.first();
    }

    OrderEditer* editer_ = nullptr;
    // Kept in the order of kKeys, so panels_[i] goes with kKeys[i]. The vector holds plain
    // pointers and deletes nothing.
    std::vector<ProbePanel*> panels_;
};

TEST_F(SidePanelTest, EachToolHasItsEntryAndItsPanelBehindTheList) {
    EXPECT_EQ(editer_->objectName(), "SecondWidgetMain");
    EXPECT_EQ(editer_->width(), 320);
    // Six panels plus the list itself make seven pages.
    ASSERT_EQ(editer_->stackedWidget()->count(), 7);
    EXPECT_EQ(editer_->stackedWidget()->widget(0)->objectName(), "ScrollArea");
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kKeys[i]);
        ASSERT_NE(entry(i), nullptr);
        EXPECT_EQ(entry(i)->getText(), qobjectTr(kKeys[i]));
        EXPECT_EQ(entry(i)->height(), 50);
        // Page 0 is taken by the list, so the panel of "changeOrder", index 3, sits on page 4.
        EXPECT_EQ(editer_->stackedWidget()->widget(i + 1), panels_[i]);
        ASSERT_NE(panels_[i]->titleBar(), nullptr);
        EXPECT_EQ(panels_[i]->searchBar() != nullptr, true) << "the base panel has a search bar";
    }
    // A name outside the icon table, or no panel, adds nothing.
    auto* stray = new ProbePanel(editer_);
    // Differs from the first key in the case of one letter and goes in untranslated.
    EXPECT_FALSE(editer_->addItem("appstatement", stray));
    EXPECT_FALSE(editer_->addItem(qobjectTr("addOrder"), nullptr));
    EXPECT_EQ(editer_->stackedWidget()->count(), 7);
    EXPECT_EQ(editer_->buttonGroupWidget()->managedCount(), 6);
    // A refused panel is left as it was: the title bar comes with being added, not with being
    // constructed.
    EXPECT_EQ(stray->titleBar(), nullptr);
}

TEST_F(SidePanelTest, AnEntryOpensItsPanelAndTheBackButtonReturnsToTheList) {
    QSignalSpy back(editer_, &OrderEditer::showEditerWidget);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kKeys[i]);
        ASSERT_TRUE(testsupport::tap(entry(i)->innerButton()));
        EXPECT_EQ(shown(), panels_[i]);
        ASSERT_TRUE(testsupport::tap(backButton(panels_[i])));
        EXPECT_EQ(editer_->stackedWidget()->currentIndex(), 0);
        // Each return to the list emits the signal once, so after the round for index 2 the spy
        // holds 3.
        EXPECT_EQ(back.count(), i + 1);
    }
    // The entry tapped last is still the current one: a tap on it opens its panel again.
    ASSERT_TRUE(testsupport::tap(entry(5)->innerButton()));
    EXPECT_EQ(shown(), panels_[5]);
    // One request came from the loop and one from this second tap.
    EXPECT_EQ(panels_[5]->asked, 2);
}

TEST_F(SidePanelTest, APanelThatDeclinesLeavesTheListShown) {
    panels_[3]->opens = false;
    ASSERT_TRUE(testsupport::tap(entry(3)->innerButton()));
    EXPECT_EQ(editer_->stackedWidget()->currentIndex(), 0);
    EXPECT_EQ(panels_[3]->asked, 1);
    // The return value reports that the entry was selected, not that its panel opened; the panel
    // is asked again and the list stays.
    EXPECT_TRUE(editer_->selectItem(3)) << "the tap itself happened";
    EXPECT_EQ(editer_->stackedWidget()->currentIndex(), 0);
    EXPECT_EQ(panels_[3]->asked, 2);
}

TEST_F(SidePanelTest, SelectAndPageIndexesAreBounded) {
    EXPECT_TRUE(editer_->selectItem(2));
    EXPECT_EQ(shown(), panels_[2]);
    // Both bad indexes are refused, but they leave the button group differently: -1 brings the
    // list back and keeps entry 2 current, while 6, one past the last entry, clears the current
    // entry to -1.
    EXPECT_FALSE(editer_->selectItem(-1));
    EXPECT_EQ(editer_->stackedWidget()->currentIndex(), 0);
    EXPECT_EQ(editer_->buttonGroupWidget()->currentIndex(), 2);
    EXPECT_FALSE(editer_->selectItem(6));
    EXPECT_EQ(editer_->buttonGroupWidget()->currentIndex(), -1);

    struct Case {
        int index;
        bool accepted;
        int shownAfter;
    };
    // The rows run in order and build on each other, because a refused index leaves the page as it
    // was. Pages 0 to 6 are accepted, so 8 is turned down and page 3 from the row before it stays.
    const Case cases[] = {{-1, false, 0}, {7, false, 0}, {6, true, 6},
                          {0, true, 0},   {3, true, 3},  {8, false, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(editer_->setCurrentPage(c.index), c.accepted) << c.index;
        EXPECT_EQ(editer_->stackedWidget()->currentIndex(), c.shownAfter) << c.index;
    }
    editer_->showAllMainPages();
    for (ProbePanel* panel : panels_) {
        // Exactly 1 also shows that none of the selections and page changes above called
        // showMainPage on a panel.
        EXPECT_EQ(panel->mainPages, 1);
    }
}

TEST_F(SidePanelTest, TheToolNamesReadInBothLanguages) {
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(TOLVANE_PROGRAM_DIR "/Tolvane_en_tr.qm")));
    QCoreApplication::installTranslator(&english);
    // The translator has to be installed while the editor is constructed, as the names are fixed
    // then: they are read below after the translator has been removed and still come out in its
    // language.
    OrderEditer inEnglish;
    QCoreApplication::removeTranslator(&english);
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(TOLVANE_PROGRAM_DIR "/Tolvane_zh_CN.qm")));
    QCoreApplication::installTranslator(&chinese);
    OrderEditer inChinese;
    QCoreApplication::removeTranslator(&chinese);
    // The names are expected in alphabetical order, not in that of kKeys, so the container behind
    // itemIcons must keep its keys sorted.
    EXPECT_EQ(inEnglish.itemIcons().keys(),
              QStringList({"Add order", "Change order", "Debug", "Declarations", "Edit", "Routines"}));
    EXPECT_EQ(inChinese.itemIcons().value(QStringLiteral("变量声明")),
              ":/image/svg/code/order_statement.svg");
    EXPECT_EQ(inChinese.itemIcons().value(QStringLiteral("调试")), ":/image/svg/code/order_debug.svg");
    EXPECT_EQ(inChinese.itemIcons().size(), 6);
}

using OrderButtonsTest = WidgetTest;

TEST_F(OrderButtonsTest, AnEntryReportsItsSubButtonsThroughTheGroup) {
    OrderEditerButtonGroup group(window());
    EXPECT_TRUE(group.repetition());
    // A first button takes index 0, so the one under test has index 1 and a signal that always
    // carried 0 would be noticed.
    group.addOrderEditerButton("general", ":/image/svg/code/neworder.svg", "first", 50);
    OrderEditerButton* button =
        group.addOrderEditerButton("general", ":/image/svg/code/neworder.svg", "second", 50);
    EXPECT_EQ(button->innerButton()->objectName(), "DynamicSwitchButton");
    EXPECT_EQ(button->getText(), "second");
    button->setButtonText("renamed");
    EXPECT_EQ(button->innerButton()->getText(), "renamed");
    EXPECT_EQ(button->compileButton(), nullptr);
    button->setSubButtonsEnabled(false);  // nothing to switch yet
    button->addSubButtons();
    // The second call must add nothing: the count below stays at two, one compile and one remove
    // button.
    button->addSubButtons();
    ASSERT_NE(button->compileButton(), nullptr);
    EXPECT_EQ(button->findChildren<QPushButton*>("rebooting").size(), 2);
    EXPECT_EQ(button->compileButton()->getText(), qobjectTr("Compile"));
    EXPECT_EQ(button->removeButton()->getText(), qobjectTr("Remove"));
    // Its window stands, as the editor's does: a group in a window never shown shows nothing.
    window()->show();
    group.show();

    QSignalSpy sub(&group, &ButtonGroup::buttonSubGroup);
    QSignalSpy pressed(&group, &ButtonGroup::pressGroup);
    QSignalSpy clicked(&group, &ButtonGroup::buttonGroup);
    ASSERT_TRUE(testsupport::tap(button->compileButton()));
    ASSERT_TRUE(testsupport::tap(button->removeButton()));
    ASSERT_EQ(sub.count(), 2);
    // The arguments are the button's index in the group, then the sub-button: 0 for compile, 1 for
    // remove.
    EXPECT_EQ(sub.at(0), QList<QVariant>({1, 0}));
    EXPECT_EQ(sub.at(1), QList<QVariant>({1, 1}));
    ASSERT_TRUE(testsupport::tap(button->innerButton()));
    // Three taps were made but only the last one counts here, so taps on the sub-buttons do not
    // also report the entry itself.
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 1);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);

    button->setSubButtonsEnabled(false);
    EXPECT_FALSE(button->compileButton()->isEnabled());
    EXPECT_FALSE(button->removeButton()->isEnabled());
}

TEST_F(OrderButtonsTest, AFavouriteMadeInTheCatalogueStarsEveryButtonOfThatOrder) {
    OrderModel* orders = OrderModel::getInstance();
    int group = -1;
    int position = -1;
    ASSERT_TRUE(orders->findOrder("MoveJ", group, position));
    // The catalogue is one shared instance, so the mark is cleared first; otherwise an earlier
    // favourite could make the buttons start out starred.
    orders->changeCollectionOrder(group, position, false);
    ButtonGroup_V list(window());
    OrderNameButton* first = list.addOrderNameButton("general", QString(), "MoveJ", false);
    OrderNameButton* second = list.addOrderNameButton("general", QString(), "MoveJ", false);
    OrderNameButton* other = list.addOrderNameButton("general", QString(), "MoveL", true);
    EXPECT_TRUE(other->starButton()->isSelected()) << "a favourite from the start";

    // The buttons are not touched here: both MoveJ buttons have to follow the catalogue's change
    // by themselves.
    orders->changeCollectionOrder(group, position, true);
    for (OrderNameButton* button : {first, second}) {
        EXPECT_TRUE(button->isCollection());
        EXPECT_TRUE(button->starButton()->isSelected());
    }
    EXPECT_TRUE(other->isCollection()) << "another order keeps its own mark";

    QSignalSpy sub(&list, &ButtonGroup::buttonSubGroup);
    window()->show();
    list.show();
    ASSERT_TRUE(testsupport::tap(first->starButton()));
    // The first entry is the name and the second the mark, "0" meaning no favourite. That puts the
    // star out between the two taps, so the second tap asks for the opposite.
    first->setTextList({"MoveJ", "0"});
    EXPECT_EQ(first->getText(), "MoveJ");
    EXPECT_FALSE(first->starButton()->isSelected());
    ASSERT_TRUE(testsupport::tap(first->starButton()));
    ASSERT_EQ(sub.count(), 2);
    EXPECT_EQ(sub.at(0), QList<QVariant>({0, 0})) << "a favourite asks to be dropped";
    EXPECT_EQ(sub.at(1), QList<QVariant>({0, 1})) << "any other asks to be kept";

    first->setTextList({"MoveL"});
    EXPECT_EQ(first->getText(), "MoveJ") << "one entry changes nothing";
    // Clears the mark again, which also leaves the shared catalogue without it for later tests,
    // and checks that a button follows in this direction too.
    orders->changeCollectionOrder(group, position, false);
    EXPECT_FALSE(second->isCollection());

    OrderNameButton placed("general", QString(), "Stop", false, window());
    placed.setFixedSize(300, 50);
    placed.show();
    // The star keeps 20 pixels from the right edge and is centred vertically. A star of 30 by 30
    // would stand at x = 300 - 30 - 20 = 250 and y = (50 - 30) / 2 = 10.
    EXPECT_EQ(placed.starButton()->x(), 300 - placed.starButton()->width() - 20);
    EXPECT_EQ(placed.starButton()->y(), (50 - placed.starButton()->height()) / 2);
}

}  // namespace

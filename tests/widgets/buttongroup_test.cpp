// The button groups driven by real clicks: selection and its signals, repetition, clearing,
// inserting, removing, press and release, sizes, and the display order of the ordered column.
#include <QBoxLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "fixture.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"

namespace {

// The fixture shared by the button group tests. Groups are built through makeGroup() and mostly
// driven through click(), so a test passes through the button's own input handling before it
// reaches the group.
class ButtonGroupTest : public WidgetTest {
protected:
    // The group type is a template parameter, so one helper serves rows, columns and the ordered
    // column. Button i carries the text "b" plus i, so makeGroup(3) gives b0, b1 and b2, and a
    // test can tell by text which button has moved to an index.
    template <typename Group>
    Group* makeGroup(int buttons) {
        auto* group = new Group(window());
        group->setGeometry(0, 0, 600, 200);
        for (int i = 0; i < buttons; ++i) {
            group->addButton("language", QString("b%1").arg(i));
        }
        // The window is shown before the group because a child widget only becomes visible once
        // its parent is.
        window()->show();
        group->show();
        return group;
    }
    // The index is looked up at the moment of the click. After an insertion or a removal, the same
    // number can therefore reach a different button.
    static void click(ButtonGroup* group, int index) { testsupport::tap(group->managedAt(index)); }
};

TEST_F(ButtonGroupTest, ClicksSelectOneButtonAndRepeatsAreRefused) {
    auto* group = makeGroup<ButtonGroup_H>(3);
    QSignalSpy selected(group, &ButtonGroup::buttonGroup);
    click(group, 0);
    click(group, 2);
    EXPECT_FALSE(group->managedAt(0)->isSelected());
    EXPECT_TRUE(group->managedAt(2)->isSelected());
    EXPECT_EQ(group->currentIndex(), 2);
    // Two clicks on two different buttons give two signals, and the argument is the index of the
    // button clicked. Deselecting button 0 adds no signal of its own.
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(selected.last().at(0).toInt(), 2);

    // Clicking the current button again is refused: the count stays at 2, the button stays
    // selected, and the refusal shows only as one log line.
    click(group, 2);
    EXPECT_EQ(selected.count(), 2);
    EXPECT_TRUE(group->managedAt(2)->isSelected());
    EXPECT_EQ(countLines("[ButtonGroup::buttonclicked] Button Index Is Repeat, index = 2;"), 1);

    group->setRepetition(true);
    click(group, 2);
    EXPECT_EQ(selected.count(), 3) << "with repetition the current button counts again";
    EXPECT_TRUE(group->managedAt(2)->isSelected());

    // The slot is called directly because no button exists at index 7 to be tapped. With three
    // buttons the valid indices are 0 to 2.
    group->buttonclicked(7);
    EXPECT_EQ(countLines("[ButtonGroup::buttonclicked] Button Index Is Invalid, Index=7,size = 3"), 1);
}

TEST_F(ButtonGroupTest, RepetitionGroupTogglesAndAnnouncesEveryClick) {
    // Here a click flips the button it hits, so the second click on button 1 deselects it instead
    // of being refused.
    auto* group = makeGroup<ButtonGroupRepetition>(2);
    QSignalSpy selected(group, &ButtonGroup::buttonGroup);
    click(group, 1);
    EXPECT_TRUE(group->managedAt(1)->isSelected());
    click(group, 1);
    EXPECT_FALSE(group->managedAt(1)->isSelected());
    click(group, 0);
    EXPECT_TRUE(group->managedAt(0)->isSelected());
    // The signals carry 1, 1 and 0. The signal gives only the position, so a receiver that needs
    // to know whether the button went on or off must ask the button with isSelected().
    ASSERT_EQ(selected.count(), 3);
    EXPECT_EQ(selected.at(1).at(0).toInt(), 1);
    EXPECT_EQ(selected.at(2).at(0).toInt(), 0);
}

TEST_F(ButtonGroupTest, ClickButtonSelectsOrClears) {
    auto* group = makeGroup<ButtonGroup_H>(3);
    QSignalSpy selected(group, &ButtonGroup::buttonGroup);
    EXPECT_TRUE(group->clickButton(1));  // the group's own API under test
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(group->currentIndex(), 1);
    // An index of -1 clears the selection. The call returns false and emits nothing, so the count
    // stays at the 1 left by clickButton(1), and listeners are not told of the clearing.
    EXPECT_FALSE(group->clickButton(-1));  // the group's own API under test
    EXPECT_EQ(group->currentIndex(), -1);
    EXPECT_FALSE(group->managedAt(1)->isSelected());
    EXPECT_EQ(selected.count(), 1);
}

TEST_F(ButtonGroupTest, InsertingShiftsTheIndices) {
    auto* group = makeGroup<ButtonGroup_H>(3);
    // The pointer is kept from before the insertion, since managedAt(0) returns the new button
    // afterwards.
    BaseButton* formerFirst = group->managedAt(0);
    QSignalSpy count(group, &ButtonGroup::changeButtonNum);
    auto* inserted = new BaseButton("language", "new", group);
    group->insertBaseButton(inserted, 0);
    EXPECT_EQ(group->managedAt(0), inserted);
    EXPECT_EQ(group->getLayout()->indexOf(inserted), 0);
    // One insertion announces the new total once: 3 buttons plus 1 gives 4.
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count.last().at(0).toInt(), 4);
    QSignalSpy selected(group, &ButtonGroup::buttonGroup);
    // The former first button now reports 1, not 0. The group must therefore report a button's
    // present position, not the one it had when it was added.
    testsupport::tap(formerFirst);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.last().at(0).toInt(), 1);

    // Past the end of the layout the button goes last, unmanaged.
    auto* far = new BaseButton("language", "far", group);
    // Index 50 is accepted by the layout but not by the managed list, so the managed count stays
    // at 4 although the button is in the layout.
    group->insertBaseButton(far, 50);
    EXPECT_EQ(group->getLayout()->indexOf(far), group->getLayout()->count() - 1);
    EXPECT_FALSE(group->isManaged(far));
    EXPECT_EQ(group->managedCount(), 4);

    // A null button and a negative index are both refused with the same message, which is why two
    // lines are expected.
    group->insertBaseButton(nullptr, 0);
    group->insertBaseButton(new BaseButton("language", "neg", group), -1);
    EXPECT_EQ(countLines("[ButtonGroup::insertBaseButton] Specify location Add button error;"), 2);
}

TEST_F(ButtonGroupTest, RemovingTheCurrentButton) {
    auto* group = makeGroup<ButtonGroup_H>(3);
    click(group, 1);
    // A QPointer turns null when its object is destroyed, which lets the test observe the deletion
    // without touching freed memory.
    QPointer<BaseButton> current = group->managedAt(1);
    QSignalSpy count(group, &ButtonGroup::changeButtonNum);
    // Removing the current button leaves no selection: the index becomes -1 and does not pass to
    // the neighbour that moves into position 1.
    EXPECT_TRUE(group->removeButton(current));
    EXPECT_EQ(group->currentIndex(), -1);
    EXPECT_EQ(group->managedCount(), 2);
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count.last().at(0).toInt(), 2);
    // Deferred deletions wait for the event loop, which does not run inside the test body, so they
    // are delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(current.isNull());

    // A button the group does not manage is deleted all the same.
    QPointer<BaseButton> stranger = new BaseButton("language", "x", window());
    // The result tells whether the group managed the button, not whether it was deleted. Callers
    // must not use the pointer again even after false.
    EXPECT_FALSE(group->removeButton(stranger));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stranger.isNull());
    EXPECT_FALSE(group->removeButton(nullptr));
    EXPECT_FALSE(group->removeButtonAt(9));
    // With b1 gone the list is b0, b2. Removing index 0 moves b2 to the front.
    EXPECT_TRUE(group->removeButtonAt(0));
    EXPECT_EQ(group->managedAt(0)->getText(), "b2");
}

TEST_F(ButtonGroupTest, PressAndReleaseComeBeforeTheClick) {
    auto* group = makeGroup<ButtonGroup_H>(3);
    // All three signals write into one vector, because separate spies would give the counts but
    // not the order between different signals.
    std::vector<std::string> events;
    QObject::connect(group, &ButtonGroup::pressGroup,
                     [&](int i) { events.push_back("press " + std::to_string(i)); });
    QObject::connect(group, &ButtonGroup::releaseGroup,
                     [&](int i) { events.push_back("release " + std::to_string(i)); });
    QObject::connect(group, &ButtonGroup::buttonGroup,
                     [&](int i) { events.push_back("click " + std::to_string(i)); });
    click(group, 2);
    // Comparing the whole vector also rules out extra or repeated signals from a single click.
    EXPECT_EQ(events, (std::vector<std::string>{"press 2", "release 2", "click 2"}));
}

TEST_F(ButtonGroupTest, InnerButtonSignalsCarryThePosition) {
    auto* group = makeGroup<ButtonGroup_H>(2);
    QSignalSpy sub(group, &ButtonGroup::buttonSubGroup);
    // The inner signal is emitted on the button itself. The group passes it on with the button's
    // position in front, so the value 4 from button 1 arrives as (1, 4).
    emit group->managedAt(1)->buttonSubGroup(4);
    ASSERT_EQ(sub.count(), 1);
    EXPECT_EQ(sub.last().at(0).toInt(), 1);
    EXPECT_EQ(sub.last().at(1).toInt(), 4);
}

TEST_F(ButtonGroupTest, SizesOfAddedButtons) {
    auto* column = makeGroup<ButtonGroup_V>(1);
    EXPECT_EQ(column->managedAt(0)->height(), 40);
    EXPECT_EQ(column->managedAt(0)->width(), column->width()) << "stretched across";
    // The size is set before the next button is added, and that button gets it as both minimum and
    // maximum, which fixes it at 168 by 40.
    column->setButtonSize(168, 40);
    BaseButton* sized = column->addButton("MiddleWidget", "", "", "sized");
    EXPECT_EQ(sized->minimumSize(), QSize(168, 40));
    EXPECT_EQ(sized->maximumSize(), QSize(168, 40));

    // Of the two texts given, the first becomes the caption. An empty list has no caption to
    // offer, so the call below returns null and callers must check the result.
    BaseButton* varType = column->addVarTypeButton({"num", "ignored"}, "language");
    ASSERT_NE(varType, nullptr);
    EXPECT_EQ(varType->getText(), "num");
    EXPECT_EQ(varType->maximumHeight(), 60);
    EXPECT_EQ(column->addVarTypeButton({}, "language"), nullptr);
    EXPECT_EQ(countLines("[ButtonGroup::addVarTypeButton] textList Size<=0, Not Create Button"), 1);

    EXPECT_TRUE(column->setButtonText(0, "renamed"));
    EXPECT_EQ(column->managedAt(0)->getText(), "renamed");
    EXPECT_TRUE(column->setButtonEnabled(0, false));
    EXPECT_FALSE(column->managedAt(0)->isEnabled());
    // Index 9 is past the end and -1 is before the start. Both setters report this with false, so
    // a caller can try an index without checking it first.
    EXPECT_FALSE(column->setButtonText(9, "x"));
    EXPECT_FALSE(column->setButtonEnabled(-1, true));
    EXPECT_FALSE(column->addWidget(nullptr));

    column->addBaseButton(nullptr);
    EXPECT_EQ(countLines("[ButtonGroup::addBaseButton] Add button after screen error;"), 1);

    column->removeAllButtons(column->getLayout());
    // Clearing has to leave three things in step: the managed list, the current index and the
    // layout.
    EXPECT_EQ(column->managedCount(), 0);
    EXPECT_EQ(column->currentIndex(), -1);
    EXPECT_EQ(column->getLayout()->count(), 0);
}

TEST_F(ButtonGroupTest, AddButtonForms) {
    auto* group = makeGroup<ButtonGroup_H>(0);
    // The last argument is the position, where -1 means append. The list grows from [full] to
    // [front, full] when 0 is passed next, and the three-argument form then appends, which gives
    // the indices 0, 1 and 2 checked below.
    BaseButton* full = group->addButton("language", ":/image/svg/Settings_off.svg",
                                        ":/image/svg/Settings_on.svg", "off", "on", -1);
    BaseButton* front = group->addButton("language", "", "", "front", "", 0);
    BaseButton* three = group->addButton("language", ":/image/svg/Warn.svg", "warn");
    BaseButton* under = group->addUnderlineButton("MiddleWidget", ":/image/svg/Warn.svg", "under");
    EXPECT_EQ(group->managedIndex(front), 0);
    EXPECT_EQ(group->managedIndex(full), 1);
    EXPECT_EQ(group->managedIndex(three), 2);
    // The function returns a BaseButton pointer, so the cast is what proves that the underlined
    // kind was created.
    EXPECT_NE(qobject_cast<UnderlineButton*>(under), nullptr);
    // Selecting the button switches its caption from the first text, "off", to the second, "on".
    full->setSelected(true);
    EXPECT_EQ(full->getText(), "on");
    EXPECT_EQ(full->parent(), group);
}

TEST_F(ButtonGroupTest, OrderedColumnKeepsItsOwnOrder) {
    auto* group = makeGroup<ButtonGroupVInOrder>(3);
    // The column keeps an order list beside the managed list, and addButton() must fill both. The
    // rest of the test checks how the two are kept in step.
    ASSERT_EQ(group->order().size(), 3u);
    EXPECT_NE(group->managedAt(0)->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding)
        << "added through the plain form";
    BaseButton* second = group->managedAt(1);
    EXPECT_EQ(group->getButtonInOrder(1), second);

    // A button gone from the group is a stale order entry: null, and dropped.
    group->ButtonGroup::removeButtonAt(1);
    // The removal above was called on the base class by name, so it bypassed the column's own
    // removeButtonAt() and left the order list with an entry for a button that is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(group->getButtonInOrder(1), nullptr);
    // The failed lookup itself repairs the list, which goes from 3 entries to 2. A lookup can
    // therefore shift the indices of the entries behind it.
    EXPECT_EQ(group->order().size(), 2u);
    EXPECT_EQ(countLines("[ButtonGroupVInOrder::getButtonInOrder] Button Of OrderIndex=1 Not In WidegtMgr"),
              1);
    // An index beyond the list is a different failure from a stale entry, with its own message.
    EXPECT_EQ(group->getButtonInOrder(5), nullptr);
    EXPECT_EQ(countLines("[ButtonGroupVInOrder::getButtonInOrder] Index Is Invalid, Index=5"), 1);

    auto* inserted = new BaseButton("language", "in", group);
    // The order goes from [b0, b2] to [b0, in, b2], and the layout must show the same sequence, so
    // b2 is expected at position 2 in both.
    group->insertButtonInOrder(inserted, 1);
    ASSERT_EQ(group->order().size(), 3u);
    EXPECT_EQ(group->order()[1], inserted);
    EXPECT_EQ(group->getLayout()->indexOf(inserted), 1);
    EXPECT_EQ(group->getLayout()->indexOf(group->order()[2]), 2);

    // The column's own removal also updates the order list, unlike the base class call used
    // earlier.
    EXPECT_TRUE(group->removeButtonAt(0));
    EXPECT_EQ(group->order().size(), 2u);
    EXPECT_FALSE(group->removeButtonAt(9));
    EXPECT_EQ(countLines("[ButtonGroupVInOrder::deleteButtonInOrder] Button Is Nullptr"), 1);
    // Being a child of the group is not enough: this button was never put in the order list, so
    // the deletion fails and the log names it by its text.
    EXPECT_FALSE(group->deleteButtonInOrder(new BaseButton("language", "loose", group)));
    EXPECT_EQ(countLines("[ButtonGroupVInOrder::deleteButtonInOrder] Remove ButtonText=loose Fail"), 1);
    group->clearOrder();
    EXPECT_TRUE(group->order().empty());
}

}  // namespace

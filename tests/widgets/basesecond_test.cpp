// The second-level page base against the controller stand-in: enabled exactly while the
// controller runs and the user holds the page's bit; contents built once; link changes
// followed only while shown; rights bits by construction number; and the page-building
// functions.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <vector>

#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "fixture.h"
#include "tests/support/taps.h"
#include "widgets/basesecond.h"
#include "widgets/labels/closelabel.h"

namespace {

// Checks when a page is usable, which rights bit it gets, and what the page-building functions
// return. The link cases set a link state and user rights through the fixture, then let the page
// notice either by hiding and showing it or by Controller::update_network(), which a hidden page
// does not follow. A page's bit comes from the number of pages alive when it is constructed, so
// the numbering cases require a count of zero at the start. The builder cases tap the finished
// buttons and count the callbacks that ran.
class CountingPage : public BaseSecond {
public:
    using BaseSecond::BaseSecond;
    // Adds no widgets and just counts the call, so a second build of the same page shows up as 2.
    void initLayout() override { ++builds; }
    int builds = 0;
};

using PageLinkTest = LinkedTest;

TEST_F(PageLinkTest, EnabledOnlyWhileRunningAndHoldingTheBit) {
    window()->show();
    // The window is the page's parent and deletes it, so the raw pointer needs no delete.
    auto* page = new CountingPage(2, 0, window());
    const std::uint64_t own = page->curIndex();
    // Picks a single bit that differs from the page's own: 8 gives 4, but 1 gives 2, because
    // shifting 1 down would leave 0 and merely repeat the "none" row.
    const std::uint64_t other = own == 1 ? 2 : own >> 1;
    struct Rights {
        const char* name;
        std::uint64_t value;
    };
    const Rights rights[] = {
        {"none", 0}, {"own bit", own}, {"all bits", ~std::uint64_t{0}}, {"another bit", other}};
    for (int state : {0, 1, 2}) {
        setLinkState(state);
        for (const Rights& r : rights) {
            setRights(r.value);
            // A fresh show makes the page judge the new state and rights; no change is announced
            // in this case.
            page->hide();
            page->show();
            // Of the twelve combinations two are usable: state 2 with the own bit, and state 2
            // with all bits.
            const bool expected = state == 2 && (r.value & own) != 0;
            EXPECT_EQ(page->isEnabled(), expected) << "state " << state << ", rights " << r.name;
        }
    }
}

TEST_F(PageLinkTest, ADisabledPageSaysWhyInItsLanguageAndTheLineGoesWhenItIsUsableAgain) {
    window()->resize(800, 500);
    window()->show();
    auto* page = new CountingPage(2, 2, window());
    page->setGeometry(0, 0, 800, 500);
    const std::uint64_t own = page->curIndex();
    struct Case {
        const char* name;
        int link;
        std::uint64_t rights;
        const char* reason;  // null: the page is usable and shows no line
        const char* chinese;
    };
    // The first row fails on both counts and expects the missing right as the reason, so rights
    // are judged before the link. The last row takes the right away after a usable row, so the
    // line has to come back.
    const Case cases[] = {
        {"no right, link down", 0, 0, "The current user has no right to use this page.",
         "\u5F53\u524D\u7528\u6237\u65E0\u6743\u4F7F\u7528\u6B64\u9875\u9762\u3002"},
        {"not connected", 0, own, "Not connected to the controller.",
         "\u672A\u8FDE\u63A5\u63A7\u5236\u5668\u3002"},
        {"controller stopped", 1, own, "The controller is not running.",
         "\u63A7\u5236\u5668\u672A\u8FD0\u884C\u3002"},
        {"usable", 2, own, nullptr, nullptr},
        {"right taken away while running", 2, 0, "The current user has no right to use this page.",
         "\u5F53\u524D\u7528\u6237\u65E0\u6743\u4F7F\u7528\u6B64\u9875\u9762\u3002"},
    };
    // The same page serves both languages, so its line must take its text anew on a show and
    // cannot keep the one from the first round.
    for (const bool chinese : {false, true}) {
        ASSERT_TRUE(loadChinese(chinese));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (chinese ? " (zh_CN)" : ""));
            setLinkState(c.link);
            setRights(c.rights);
            page->hide();
            page->show();
            QLabel* line = page->reasonLine();
            if (c.reason == nullptr) {
                EXPECT_TRUE(page->isEnabled());
                // A page that never needed the line may have none, so null counts as hidden.
                EXPECT_TRUE(line == nullptr || line->isHidden());
                continue;
            }
            EXPECT_FALSE(page->isEnabled());
            ASSERT_NE(line, nullptr);
            EXPECT_TRUE(line->isVisible());
            EXPECT_EQ(line->text(), QString::fromUtf8(chinese ? c.chinese : c.reason));
            EXPECT_TRUE(page->rect().contains(line->geometry())) << "the line stays on its page";
            // The line's geometry is in page coordinates: on a page 500 high both bottoms are 499,
            // the last row.
            EXPECT_EQ(line->geometry().bottom(), page->rect().bottom());
            // childAt() skips widgets that are transparent for mouse events, so null here means
            // the visible line is not what a touch would hit.
            EXPECT_EQ(page->childAt(line->geometry().center()), nullptr) << "touches pass through the line";
        }
        // A link that comes back while the page is shown takes the line away at once.
        setRights(own);
        setLinkState(0);
        // Announces the lost link first, so that the later step to 2 is a change from 0 and the
        // shown page hears of it.
        Controller::getInstance()->update_network();
        page->hide();
        page->show();
        ASSERT_TRUE(page->reasonLine() != nullptr && page->reasonLine()->isVisible());
        setLinkState(2);
        Controller::getInstance()->update_network();
        EXPECT_TRUE(page->isEnabled());
        EXPECT_TRUE(page->reasonLine()->isHidden());
    }
    // Other cases compare English captions such as "affirm change", so the language must not stay
    // Chinese.
    ASSERT_TRUE(loadChinese(false));
}

TEST_F(PageLinkTest, BuiltOnceAndLinkChangesFollowedOnlyWhileShown) {
    window()->show();
    auto* page = new CountingPage(2, 1, window());
    page->hide();
    EXPECT_EQ(page->builds, 0) << "nothing is built before the first show";
    // Grants the page's own bit for the whole case, so from here on the link state alone decides
    // whether it is enabled.
    setRights(page->curIndex());
    setLinkState(2);
    Controller* c = Controller::getInstance();
    c->update_network();

    page->show();
    page->hide();
    page->show();
    EXPECT_EQ(page->builds, 1);
    EXPECT_TRUE(page->isEnabled());

    // Shown: the announcement of a change applies at once.
    setLinkState(1);
    c->update_network();
    EXPECT_FALSE(page->isEnabled());
    setLinkState(2);
    c->update_network();
    EXPECT_TRUE(page->isEnabled());

    // Hidden: the change passes it by; the next show catches up.
    page->hide();
    setLinkState(1);
    c->update_network();
    // The controller has stopped, yet the hidden page still reports enabled: its state is stale
    // until the next show.
    EXPECT_TRUE(page->isEnabled());
    page->show();
    EXPECT_FALSE(page->isEnabled());
    EXPECT_EQ(page->builds, 1);
}

class PageBaseTest : public WidgetTest {};

TEST_F(PageBaseTest, RightsBitsFollowTheConstructionNumber) {
    // One page left over would shift the expected bits by one place, so the case stops here if the
    // count is not zero.
    ASSERT_EQ(BaseSecond::liveCount(), 0) << "an earlier test left pages alive";
    std::vector<std::unique_ptr<CountingPage>> pages;
    for (int n = 0; n < 27; ++n) {
        pages.push_back(std::make_unique<CountingPage>(0, n, nullptr));
        EXPECT_EQ(pages.back()->curIndex(), std::uint64_t{1} << n) << n;
    }
    // The count is not a free list: after a page in the middle goes, the next one repeats the
    // newest page's number.
    pages.erase(pages.begin() + 5);
    // With 27 pages alive, erasing one leaves 26, so this page gets number 26, the same as the
    // last page in the vector. The second ID of 99 plays no part in it.
    CountingPage again(0, 99, nullptr);
    EXPECT_EQ(again.curIndex(), std::uint64_t{1} << 26);
}

TEST_F(PageBaseTest, PagesBeyondSixtyFourHoldNoRight) {
    ASSERT_EQ(BaseSecond::liveCount(), 0);
    std::vector<std::unique_ptr<CountingPage>> pages;
    for (int n = 0; n < 64; ++n) {
        pages.push_back(std::make_unique<CountingPage>(1, n, nullptr));
    }
    EXPECT_EQ(pages.back()->curIndex(), std::uint64_t{1} << 63);
    // Numbers 0 to 63 use up the 64 bits. Number 64 has none, and the page gets 0 instead of a
    // shift past the width of the type.
    CountingPage extra(1, 64, nullptr);
    EXPECT_EQ(extra.curIndex(), 0u);
    EXPECT_EQ(
        countLines("[BaseSecond::BaseSecond] No rights bit left for the page; firstID = 1; secondID = 64; "
                   "number = 64"),
        1);
    // Even a user with all rights cannot operate the page, since all bits masked with 0 give 0.
    setRights(~std::uint64_t{0});
    EXPECT_FALSE(extra.isOperable());
    // The page without a bit still counts as alive: 64 and this one.
    EXPECT_EQ(BaseSecond::liveCount(), 65);
}

TEST_F(PageBaseTest, ButtonRowsHoldTheButtonsOfTheirActions) {
    int affirmed = 0;
    const PageAction affirm = [&affirmed] { ++affirmed; };
    // The actions stand in the order cancel, affirm, restore default. This function leaves out a
    // button whose action is empty, so a single one remains.
    QHBoxLayout* some = createDynamicButtons(window(), {}, affirm, {});
    ASSERT_NE(some, nullptr);
    ASSERT_EQ(some->count(), 1);
    auto* only = qobject_cast<QPushButton*>(some->itemAt(0)->widget());
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->objectName(), "dynamicAffirm");
    EXPECT_EQ(only->text(), "affirm change");

    // The bar laid out on a shown row, as a page lays it out, so that a finger finds each button.
    auto* row = new QWidget(window());
    // Unlike the row above, the bar makes all three buttons, and those with an empty action do
    // nothing when tapped.
    QHBoxLayout* bar = createDynamicButtonBar(row, {}, affirm, {});
    ASSERT_EQ(bar->count(), 3);
    row->setLayout(bar);
    row->adjustSize();
    row->show();
    window()->show();
    // Affirm and restore default share an object name, so they are told apart by position and
    // text.
    const char* names[] = {"dynamicCancel", "dynamicAffirm", "dynamicAffirm"};
    const char* texts[] = {"cancel change", "affirm change", "restore default"};
    for (int i = 0; i < 3; ++i) {
        auto* button = qobject_cast<QPushButton*>(bar->itemAt(i)->widget());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName(), names[i]);
        EXPECT_EQ(button->text(), texts[i]);
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(bar->itemAt(i)->alignment(), Qt::AlignCenter);
        testsupport::tap(button);
    }
    EXPECT_EQ(affirmed, 1) << "only the affirm button does something";
    // Deleting a layout frees its items but not the button widgets they refer to.
    delete some;
    delete bar;

    // Without a parent the builders return null, even when every action is given.
    EXPECT_EQ(createDynamicButtons(nullptr, affirm, affirm, affirm), nullptr);
    EXPECT_EQ(createDynamicButtonBar(nullptr, affirm, affirm, affirm), nullptr);
    EXPECT_EQ(createTitleLabel("t", nullptr), nullptr);
    EXPECT_EQ(createIconButton(nullptr, "", "t", "x"), nullptr);
    EXPECT_EQ(createCancelButton(nullptr, "", "t"), nullptr);

    QLabel* title = createTitleLabel("Joints", window());
    EXPECT_EQ(title->objectName(), "GridWidgetLabel");
    QPushButton* icon = createIconButton(window(), ":/image/svg/Warn.svg", "warn", "SinkButton");
    EXPECT_EQ(icon->objectName(), "SinkButton");
    EXPECT_FALSE(icon->autoDefault());
    EXPECT_EQ(createCancelButton(window(), ":/image/svg/reject.svg", "back")->objectName(), "dynamicCancel");
}

TEST_F(PageBaseTest, TitleBarClosesThroughItsButton) {
    int closed = 0;
    CloseLabel* bar = createTitleBar("Edit", "CloseLabel", window(), [&closed] { ++closed; });
    EXPECT_EQ(bar->objectName(), "CloseLabel");
    EXPECT_EQ(bar->parent(), window());
    // QMargins takes left, top, right, bottom: 20 px at the sides, none above or below.
    EXPECT_EQ(bar->layout()->contentsMargins(), QMargins(20, 0, 20, 0));
    auto* label = bar->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Edit");
    auto* close = bar->findChild<QToolButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->size(), QSize(44, 34));
    EXPECT_TRUE(close->styleSheet().contains("reject_686868.svg"));
    // The bar lies on the window, and tap refuses a widget that is not on screen.
    window()->show();
    testsupport::tap(close);
    EXPECT_EQ(closed, 1);

    // An empty callback leaves the close button out altogether.
    CloseLabel* noClose = createTitleBar("Plain", "CloseLabel", window(), {});
    EXPECT_EQ(noClose->findChild<QToolButton*>(), nullptr);
    // No parent will delete this bar, so the unique_ptr owns it.
    std::unique_ptr<CloseLabel> orphan(
        createTitleBar("Orphan", "CloseLabel", nullptr, [&closed] { ++closed; }));
    orphan->findChild<QToolButton*>()->click();  // the program's press: an orphan is on no screen
    EXPECT_EQ(closed, 1) << "without a parent the close button stays unconnected";
}

}  // namespace

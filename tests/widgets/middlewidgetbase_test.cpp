// The first-level page frame on the program's English menu: second-level pages built through
// the page factory with their buttons, the shared menu cache, a page that fails to build.
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <set>

#include "app/core/globalconfig.h"
#include "fixture.h"
#include "shell/interfacefactory.h"
#include "tests/support/taps.h"
#include "widgets/basesecond.h"
#include "widgets/buttongroup.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/tipwindow.h"

namespace {

// Builds first-level pages with a test factory registered for menu 2 and checks their button
// column, page stack and menu cache. createInterface(2, -1) asks the factory for the first-level
// page and then for its second-level pages, which are EmptyPage objects here; constructing a
// MiddleWidgetBase directly makes the frame without them. The factory registry, the menu cache and
// the tip window are shared by the whole process, so FirstLevelTest resets them around each test.
class EmptyPage : public BaseSecond {
public:
    using BaseSecond::BaseSecond;
    void initLayout() override {}
};

// Builds a first-level page for -1 and a second-level page for every other index, except
// those it is told to fail.
class TestFactory : public AbstractFactory {
public:
    // The call is counted before the failure check, so failed attempts count too. Pages belong to
    // the parent they are given.
    QWidget* create(int firstMenu, int secondMenu, QWidget* parent) override {
        ++calls;
        if (secondMenu == -1) {
            return new MiddleWidgetBase(firstMenu, parent);
        }
        if (failing.count(secondMenu) != 0) {
            return nullptr;
        }
        return new EmptyPage(firstMenu, secondMenu, parent);
    }
    // Second-level indexes that yield no page. It must be filled before buildSettings(), which
    // already builds the pages.
    std::set<int> failing;
    int calls = 0;
};

class FirstLevelTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // One test changes an entry of the cache in place; without this a later test would read
        // that entry instead of the menu file.
        MiddleWidgetBase::clearMenuCache();
        InterfaceFactory::getInstance()->registerFactory(2, &factory_);
    }
    void TearDown() override {
        // The registry holds the address of a member of this fixture, so the entry must go before
        // the fixture does.
        InterfaceFactory::getInstance()->registerFactory(2, nullptr);
        // An error box left open would be counted by a later test.
        TipWindow::getInstance()->clearDialogItems();
        WidgetTest::TearDown();
    }

    // At the size it has on the pendant's screen: left at its own, its column reached past it.
    MiddleWidgetBase* buildSettings() {
        // The cast gives null when nothing was built or the result is another kind of page, which
        // the tests assert against.
        auto* page = qobject_cast<MiddleWidgetBase*>(
            InterfaceFactory::getInstance()->createInterface(2, -1, window()));
        if (page != nullptr) {
            page->resize(realPageSize());
        }
        return page;
    }

    TestFactory factory_;
};

TEST_F(FirstLevelTest, SettingsEntryGetsTenButtonsAndShowsTheFirstPage) {
    MiddleWidgetBase* page = buildSettings();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->menuName(), "set");
    const QStringList names{"robot",   "inching Para", "advanced",    "I/OSetting", "operating",
                            "backups", "timeLanguage", "teachingSet", "PowerSet",   "HandPulse"};
    // Asking for the group fills the column even though the window is not shown yet.
    ButtonGroup_V* group = page->buttonGroup();
    ASSERT_EQ(group->managedCount(), 10);
    EXPECT_EQ(page->pageStack()->count(), 10);
    EXPECT_EQ(page->managedCount(), 10);
    for (int i = 0; i < 10; ++i) {
        BaseButton* button = group->managedAt(i);
        EXPECT_EQ(button->getText(), names.at(i));
        // The same minimum and maximum fix the size, so the layout cannot stretch the buttons.
        EXPECT_EQ(button->minimumSize(), QSize(168, 40)) << i;
        EXPECT_EQ(button->maximumSize(), QSize(168, 40)) << i;
        EXPECT_NE(qobject_cast<UnderlineButton*>(button), nullptr);
        EXPECT_EQ(button->styleName(), "MiddleWidget");
        EXPECT_FALSE(button->icon().isNull()) << "the settings pictures stand in for a missing pair";
    }
    EXPECT_EQ(group->currentIndex(), 0);
    EXPECT_EQ(page->pageStack()->currentIndex(), 0);
    EXPECT_EQ(page->currentSecondName(), "robot");
    EXPECT_EQ(page->currentWidget(), page->managedAt(0));
    EXPECT_EQ(GlobalConfig::getInstance()->menuList(), MiddleWidgetBase::menuCache());

    // The button of the page shown changes nothing.
    window()->show();
    // The button at index 0 is already selected, so its tap must emit nothing and leave the stack
    // alone; the tap on index 3 switches the page.
    QSignalSpy opened(group, &ButtonGroup::buttonGroup);
    testsupport::tap(group->managedAt(0));
    EXPECT_EQ(opened.count(), 0);
    testsupport::tap(group->managedAt(3));
    EXPECT_EQ(page->pageStack()->currentIndex(), 3);
    EXPECT_EQ(page->currentSecondName(), "I/OSetting");

    // Closing hides the whole stack and openwidget() brings it back, here with another page, so
    // index 1 gives the second name.
    emit page->closewidget();
    EXPECT_TRUE(page->pageStack()->isHidden());
    page->openwidget(1);
    EXPECT_FALSE(page->pageStack()->isHidden());
    EXPECT_EQ(page->currentSecondName(), "inching Para");
}

// Until the page first shows its pages wait outside the stack and the column has no buttons; a
// page opened meanwhile is the one shown, with the column's first button selected as before.
TEST_F(FirstLevelTest, APageOpenedBeforeTheFirstShowIsTheOneShown) {
    MiddleWidgetBase* page = buildSettings();
    ASSERT_NE(page, nullptr);
    // Looks for the buttons among the children because buttonGroup() would create them and spoil
    // the check.
    EXPECT_TRUE(page->findChildren<BaseButton*>().isEmpty()) << "no column buttons before the show";
    ASSERT_EQ(page->managedCount(), 10);
    EXPECT_EQ(page->currentSecondName(), "robot");
    page->openwidget(3);
    EXPECT_EQ(page->currentSecondName(), "I/OSetting");

    window()->show();
    ASSERT_TRUE(waitFor([page] { return page->isVisible(); }));
    ButtonGroup_V* group = page->buttonGroup();
    ASSERT_EQ(group->managedCount(), 10);
    // The column's selection and the page shown are separate here: openwidget(3) moved the page,
    // not the selected button.
    EXPECT_EQ(group->currentIndex(), 0);
    EXPECT_TRUE(group->managedAt(0)->isSelected());
    EXPECT_EQ(page->pageStack()->count(), 10);
    EXPECT_EQ(page->pageStack()->currentIndex(), 3);
    for (int i = 0; i < 10; ++i) {
        // Exactly one page may be visible, and having the stack as parent proves that the waiting
        // pages were moved into it.
        EXPECT_EQ(page->managedAt(i)->isVisible(), i == 3) << i;
        EXPECT_EQ(page->managedAt(i)->parentWidget(), page->pageStack()) << i;
    }
    // The column's buttons open their pages as before.
    testsupport::tap(group->managedAt(5));
    EXPECT_EQ(page->pageStack()->currentIndex(), 5);
    EXPECT_TRUE(page->managedAt(5)->isVisible());
}

TEST_F(FirstLevelTest, AFailingPageStopsTheLoadWithAnErrorBox) {
    // Pages 0 and 1 are built and the load ends at index 2, so two buttons and two pages remain.
    // The factory is called 1 + 2 + 1 = 4 times. The number in the error text is this index,
    // counted from 0.
    factory_.failing = {2};
    MiddleWidgetBase* page = buildSettings();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->buttonGroup()->managedCount(), 2);
    EXPECT_EQ(page->pageStack()->count(), 2);
    EXPECT_EQ(factory_.calls, 4) << "the first-level page, two pages and the failing one; none after";
    TipWindow* tips = TipWindow::getInstance();
    ASSERT_EQ(tips->dialogCount(), 1);
    EXPECT_EQ(tips->findChild<QLabel*>("MyCommonLabelF18Bold")->text(), "Loading secondary interface");
    EXPECT_EQ(tips->findChild<QTextEdit*>("MyCommonLabelF16")->toPlainText(),
              "The 2 of Level 1 interface set failed to load!");
    EXPECT_EQ(countLines("[MiddleWidget::] MiddleWidget nullptr;index = 2"), 1);
}

TEST_F(FirstLevelTest, NoCurrentPageGivesAnEmptyName) {
    // Failing at the very first page leaves the stack empty, the case in which there is no current
    // page to take a name from.
    factory_.failing = {0};
    MiddleWidgetBase* page = buildSettings();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->buttonGroup()->managedCount(), 0);
    EXPECT_EQ(page->currentSecondName(), "");
}

TEST_F(FirstLevelTest, TheMenuCacheIsFilledOnceAndAgainAfterClearing) {
    EXPECT_TRUE(MiddleWidgetBase::menuCache().empty());
    // The cache starts empty because SetUp cleared it; constructing the first page fills it for
    // all menus, not just for menu 2.
    MiddleWidgetBase first(2, window());
    ASSERT_EQ(MiddleWidgetBase::menuCache().size(), 8u);
    // A later page reads the cache, not the menu file.
    MiddleWidgetBase::menuCache()[5].second = QStringList{"only"};
    MiddleWidgetBase second(5, window());
    EXPECT_EQ(second.menuName(), "user");
    EXPECT_EQ(second.secondNames(), QStringList{"only"});

    MiddleWidgetBase::clearMenuCache();
    MiddleWidgetBase third(5, window());
    EXPECT_EQ(third.secondNames(), QStringList{"userAdmin"});

    // No entry exists for 8: the page is still constructed, with an empty name and no second-level
    // names, and one line is logged.
    MiddleWidgetBase unknown(8, window());
    EXPECT_TRUE(unknown.menuName().isEmpty());
    EXPECT_TRUE(unknown.secondNames().isEmpty());
    EXPECT_EQ(countLines("[MiddleWidget::MiddleWidget] Key not found interfaceID_ = 8"), 1);
}

TEST_F(FirstLevelTest, AddingAPageNeedsAGroupAndAPage) {
    MiddleWidgetBase page(2, window());
    // A null page is refused and leaves no entry, so the count below is 1 and not 2.
    EXPECT_FALSE(page.addSecondWidget("MiddleWidget", "", "", "none", nullptr));
    EXPECT_TRUE(page.addSecondWidget("MiddleWidget", "", "", "plain", new QWidget(&page)));
    ASSERT_EQ(page.managedCount(), 1);
    EXPECT_EQ(page.managedAt(0), nullptr) << "a page that is no second-level page leaves an empty entry";
    factory_.failing = {99};
    // Two ways to get null: the factory of menu 2 returns none for index 99, and menu 8 has no
    // factory at all. The log line below belongs to the second.
    EXPECT_EQ(InterfaceFactory::getInstance()->createInterface(2, 99, window()), nullptr);
    EXPECT_EQ(InterfaceFactory::getInstance()->createInterface(8, 0, window()), nullptr);
    EXPECT_EQ(countLines("[InterfaceFactory::getFactory] Case chemical plant error; firstMenu = 8"), 1);
}

}  // namespace

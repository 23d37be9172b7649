// What the start-up builds: once the main window shows its home menu, no second-level page and
// none of the fixed pages in the table below has built its contents, and no first-level page has
// its column of page names; opening a first-level page shows its first page built, and only that
// one, with its column.
#include <QCoreApplication>
#include <QListWidget>
#include <QStackedWidget>
#include <functional>
#include <vector>

#include "pages/operation/controlpanel.h"
#include "pages/operation/eventlogmian.h"
#include "robotlink/resultcode.h"
#include "shell/sysmenu.h"
#include "widgets/basesecond.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/messagewidget.h"
#include "widgets/middlewidgetbase.h"
#include "windowfixture.h"

namespace {

// A fixed page of the main window whose contents wait for its first opening.
struct LazyFixedPage {
    const char* name;
    std::function<bool(MainWindow*)> built;
};

const std::vector<LazyFixedPage>& lazyFixedPages() {
    static const std::vector<LazyFixedPage> pages = {
        {"control panel", [](MainWindow* w) { return w->controlPanel()->isBuilt(); }},
        {"event log", [](MainWindow* w) { return w->eventLogPage()->listPage() != nullptr; }},
        {"message panel", [](MainWindow* w) { return w->messagePage()->isBuilt(); }},
    };
    return pages;
}

class StartupPagesTest : public ShownWindowTest {
protected:
    // Every second-level page of every first-level page, with where it lies.
    struct Second {
        int first;
        int index;
        BaseSecond* page;
    };
    // The buttons of the page's column of page names (only they carry that style name).
    static int columnButtons(MiddleWidgetBase* page) {
        int count = 0;
        for (BaseButton* button : page->findChildren<BaseButton*>()) {
            count += button->styleName() == QLatin1String("MiddleWidget") ? 1 : 0;
        }
        return count;
    }
    std::vector<Second> secondPages() const {
        std::vector<Second> all;
        for (int first = 0; first < tabs()->managedCount(); ++first) {
            MiddleWidgetBase* page = tabs()->managedAt(first);
            for (int i = 0; page != nullptr && i < page->managedCount(); ++i) {
                if (BaseSecond* second = page->managedAt(i)) {
                    all.push_back({first, i, second});
                }
            }
        }
        return all;
    }
};

TEST_F(StartupPagesTest, TheShownHomeMenuBuiltNoPageItDoesNotShow) {
    QCoreApplication::processEvents();
    ASSERT_EQ(window_->currentPage(), window_->menuPage());
    const std::vector<Second> seconds = secondPages();
    ASSERT_GT(seconds.size(), 20u) << "every first-level page made its second-level pages";
    for (const Second& s : seconds) {
        EXPECT_FALSE(s.page->isBuilt()) << "page " << s.first << "/" << s.index << " ("
                                        << s.page->metaObject()->className() << ") built at start-up";
    }
    for (const LazyFixedPage& fixed : lazyFixedPages()) {
        EXPECT_FALSE(fixed.built(window_)) << fixed.name << " built at start-up";
    }
    for (int first = 0; first < tabs()->managedCount(); ++first) {
        if (MiddleWidgetBase* page = tabs()->managedAt(first)) {
            EXPECT_EQ(columnButtons(page), 0) << page->menuName().toStdString() << " has its column";
        }
    }
}

TEST_F(StartupPagesTest, AnOpenedPageShowsItsFirstPageBuiltAndOnlyThat) {
    for (int first = 0; first < tabs()->managedCount(); ++first) {
        MiddleWidgetBase* page = tabs()->managedAt(first);
        if (page == nullptr || page->managedCount() == 0) {
            continue;
        }
        SCOPED_TRACE(page->menuName().toStdString());
        ASSERT_EQ(tabs()->tabbarWidget(first, QString()), ResultCode::Success);
        ASSERT_TRUE(waitFor([page] { return page->isVisible(); }));
        BaseSecond* opened = page->managedAt(0);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(page->currentWidget(), opened);
        EXPECT_EQ(page->pageStack()->currentWidget(), opened);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_TRUE(opened->isBuilt());
        EXPECT_EQ(page->currentSecondName(), page->secondNames().value(0));
        if (ButtonGroup_V* column = page->buttonGroup()) {
            EXPECT_EQ(column->managedCount(), page->managedCount()) << "one button per page";
        }
        for (int i = 1; i < page->managedCount(); ++i) {
            BaseSecond* other = page->managedAt(i);
            EXPECT_TRUE(other == nullptr || !other->isBuilt()) << "page " << i << " built unopened";
        }
    }
    // The fixed pages build when they open.
    window_->setMiddleWidget(window_->controlPanel());
    EXPECT_TRUE(window_->controlPanel()->isBuilt());
    EXPECT_TRUE(window_->controlPanel()->isVisible());
    window_->setMiddleWidget(window_->messagePage());
    EXPECT_TRUE(window_->messagePage()->isBuilt());
    EXPECT_TRUE(window_->messagePage()->list()->isVisible());
}

}  // namespace

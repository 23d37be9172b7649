// The lazily loaded page (one announcement over show, hide, show; the hidden mark; the layout
// factory and the show hook) and the busy indicator (the dot positions as a pure function, the
// run's reset, the timer that runs only while shown and never blocks the GUI thread).
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

#include "fixture.h"
#include "widgets/murakbackloadwidget.h"
#include "widgets/progressbar.h"

namespace {

using LazyPageTest = WidgetTest;

TEST_F(LazyPageTest, AnnouncesTheFirstShowOnceAndKeepsTheHiddenMark) {
    int layouts = 0;
    int shows = 0;
    auto* page = new MurakBackLoadWidget(
        window(),
        [&layouts]() -> QLayout* {
            ++layouts;
            return new QVBoxLayout;
        },
        [&shows] { ++shows; });
    QSignalSpy loaded(page, &MurakBackLoadWidget::loadWidgetComplete);
    EXPECT_TRUE(page->isPageHidden());
    EXPECT_FALSE(page->isLoaded());
    page->hide();
    window()->show();
    EXPECT_EQ(loaded.count(), 0);

    bool hiddenInHandler = false;
    QObject::connect(page, &MurakBackLoadWidget::loadWidgetComplete, [&](QWidget* widget) {
        // The owner fills the page before it is first drawn.
        new QLabel("content", widget);
        hiddenInHandler = page->isPageHidden();
    });
    page->show();
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.at(0).at(0).value<QWidget*>(), page);
    EXPECT_TRUE(hiddenInHandler) << "the mark clears only at the end of the show";
    EXPECT_FALSE(page->isPageHidden());
    EXPECT_NE(page->layout(), nullptr);
    EXPECT_NE(page->findChild<QLabel*>(), nullptr);

    page->hide();
    EXPECT_TRUE(page->isPageHidden());
    page->show();
    EXPECT_FALSE(page->isPageHidden());
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(shows, 2) << "the hook runs after every show";
}

TEST_F(LazyPageTest, APageNeverShownNeverAnnouncesAndEmptyHooksAreFine) {
    auto* page = new MurakBackLoadWidget(window());
    QSignalSpy loaded(page, &MurakBackLoadWidget::loadWidgetComplete);
    auto* shown = new MurakBackLoadWidget(window());
    page->hide();
    window()->show();
    shown->show();
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_TRUE(page->isPageHidden());
    EXPECT_FALSE(page->isLoaded());
    EXPECT_TRUE(shown->isLoaded());
    EXPECT_EQ(shown->layout(), nullptr);
}

TEST(ProgressBarDots, PositionsFollowTheRunTable) {
    struct Case {
        int step;
        int width;
        int x[5];
    };
    const Case cases[] = {
        // Only the first dot shows at the start, at the left edge.
        {0, 500, {0, -20, -40, -60, -80}},
        // Dot 0 waits in the middle from 25 to 45 while the others come closer.
        {25, 500, {250, 188, 138, 96, 58}},
        {45, 500, {250, 230, 210, 190, 170}},
        {46, 500, {260, 230, 210, 190, 170}},
        {146, 500, {1260, 988, 788, 633, 508}},
        {162, 240, {681, 528, 412, 321, 245}},
    };
    for (const Case& c : cases) {
        for (int dot = 0; dot < 5; ++dot) {
            EXPECT_EQ(ProgressBar::dotX(dot, c.step, c.width), c.x[dot])
                << "step " << c.step << " width " << c.width << " dot " << dot;
        }
    }
    // Heights: rising to the middle, falling after it.
    EXPECT_EQ(ProgressBar::dotY(0, 500, 40), 18);
    EXPECT_EQ(ProgressBar::dotY(250, 500, 40), 16);
    EXPECT_EQ(ProgressBar::dotY(400, 500, 40), 19);
}

TEST(ProgressBarDots, TheRunStartsAgainOnceTheLastDotHasLeft) {
    for (const auto& [width, reset] : {std::pair{500, 146}, std::pair{240, 162}}) {
        int step = 0;
        while (ProgressBar::dotX(4, step, width) <= width) {
            step += 2;
        }
        EXPECT_EQ(step, reset) << "width " << width;
    }
}

TEST_F(LazyPageTest, IndicatorRunsOnlyWhileShownAndNeverBlocks) {
    auto* bar = new ProgressBar(240, 40, window());
    EXPECT_EQ(bar->size(), QSize(240, 40));
    EXPECT_FALSE(bar->isRunning());
    window()->show();
    bar->show();
    ASSERT_TRUE(bar->isRunning());
    auto* timer = bar->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 20) << "the step rate comes from the interval, not from a sleep";
    ASSERT_TRUE(waitFor([&] { return bar->step() >= 4; }));

    bar->hide();
    EXPECT_FALSE(bar->isRunning());
    const int frozen = bar->step();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->step(), frozen) << "hiding freezes the counter";
    bar->show();
    EXPECT_TRUE(bar->isRunning());
    ASSERT_TRUE(waitFor([&] { return bar->step() > frozen; }));

    // Drawing past the end of a run starts the next one from the left.
    int highest = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            highest = std::max(highest, bar->step());
            return bar->step() < highest;
        },
        20000));
    EXPECT_GE(highest, 160);
}

}  // namespace

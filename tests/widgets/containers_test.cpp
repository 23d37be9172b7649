// The small containers: the link banner's states and the stacked button group.
#include <QBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include "fixture.h"
#include "tests/support/taps.h"
#include "widgets/basestackedbuttongroup.h"
#include "widgets/buttongroup.h"
#include "widgets/hboxlayoutwidget.h"
#include "widgets/iconwidget.h"
#include "widgets/vboxlayout_widget.h"

namespace {

class ContainersTest : public WidgetTest {};

TEST_F(ContainersTest, BannerFollowsTheLinkState) {
    window()->show();
    auto* banner = new IconWidget(":/image/svg/Warn.svg", "", window());
    banner->show();
    EXPECT_EQ(banner->text(), "disconnected controller");
    EXPECT_EQ(banner->maximumHeight(), 26);
    struct Step {
        int state;
        bool visible;
        const char* text;
    };
    // States 1 and 5 share one text, 0 shows the banner with the default text, and 2 hides it.
    // Hiding also puts the default text back, as the return to 2 at the start shows. The unlisted
    // state -1 counts as hidden.
    const Step steps[] = {
        {2, false, "disconnected controller"},         {1, true, "the controller is not powered on"},
        {5, true, "the controller is not powered on"}, {0, true, "disconnected controller"},
        {2, false, "disconnected controller"},         {-1, false, "disconnected controller"},
    };
    for (const Step& s : steps) {
        banner->setLinkState(s.state);
        // isVisible() is true for a child only while its window is shown too, hence the
        // window()->show() at the top.
        EXPECT_EQ(banner->isVisible(), s.visible) << s.state;
        EXPECT_EQ(banner->text(), s.text) << s.state;
    }
    // A caption given to the constructor replaces the default one that the empty text above led
    // to.
    IconWidget named(":/image/svg/Warn.svg", "custom", window());
    EXPECT_EQ(named.text(), "custom");
}

TEST_F(ContainersTest, StackedGroupShowsThePageOfTheClickedButton) {
    window()->show();
    auto* stack = new QStackedWidget(window());
    auto* group = new ButtonGroup_H(window());
    group->setGeometry(0, 0, 300, 40);
    group->show();
    BaseStackedButtonGroup pages(stack, group);
    QWidget* made[3];
    for (int i = 0; i < 3; ++i) {
        made[i] = new QLabel(QString("page %1").arg(i));
        EXPECT_TRUE(pages.addPage(made[i], "MainTabBar", "", QString("tab %1").arg(i), "", ""));
    }
    // A null page is refused with false, so the three real pages keep their places beside their
    // buttons.
    EXPECT_FALSE(pages.addPage(nullptr, "MainTabBar", "", "none", "", ""));
    // Button 1 must bring up page 1: buttons and pages are paired by the order in which they were
    // added.
    testsupport::tap(group->managedAt(1));
    EXPECT_EQ(stack->currentWidget(), made[1]);
}

// Opens the protected layout_ to the test, which can then check that it is the very layout
// installed on the widget.
class FilledRow : public HBoxLayoutWidget {
public:
    using HBoxLayoutWidget::HBoxLayoutWidget;
    QLayout* rowLayout() const { return layout_; }
};
class FilledColumn : public Vboxlayout_Widget {
public:
    using Vboxlayout_Widget::Vboxlayout_Widget;
    QLayout* columnLayout() const { return layout_; }
};

TEST_F(ContainersTest, BoxWidgetsCarryTheirLayout) {
    FilledRow row(window());
    FilledColumn column(window());
    EXPECT_EQ(row.layout(), row.rowLayout());
    EXPECT_EQ(column.layout(), column.columnLayout());
    // Without this attribute a plain QWidget subclass does not paint the background a style sheet
    // gives it.
    EXPECT_TRUE(row.testAttribute(Qt::WA_StyledBackground));
    EXPECT_TRUE(column.testAttribute(Qt::WA_StyledBackground));
}

}  // namespace

// The menu, tile and tool-bar buttons, the tab and the list-item buttons, driven by real clicks:
// menu actions and their pictures, the ring, the top line and the alarm badge, tab pictures and
// the close button, and what a thread, module or variable item shows.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "fixture.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/alarmsinkbutton.h"
#include "widgets/buttons/languagebutton.h"
#include "widgets/buttons/mainmenubutton.h"
#include "widgets/buttons/menubutton.h"
#include "widgets/buttons/orderstructbutton.h"
#include "widgets/buttons/sinkbutton.h"
#include "widgets/buttons/switchbutton.h"
#include "widgets/buttons/tabbarbutton.h"
#include "widgets/buttons/taskmodulebutton.h"
#include "widgets/labels/backdroplabel.h"

namespace {

using ListButtonTest = WidgetTest;

// The button's on-or-off state is mirrored in the dynamic property topColor, which reads "white"
// when on and an empty string when off, so the test checks both together after each step.
TEST_F(ListButtonTest, SinkButtonMovesOnlyToTheRequestedState) {
    SinkButton button("", "Message", window());
    EXPECT_EQ(button.objectName(), "SinkButton");
    EXPECT_TRUE(button.icon().isNull());
    button.setTopState(true);
    button.setTopState(true);
    EXPECT_TRUE(button.state()) << "a second request for the same state toggles nothing";
    EXPECT_EQ(button.property("topColor").toString(), "white");
    button.setTopState(false);
    EXPECT_FALSE(button.state());
    EXPECT_EQ(button.property("topColor").toString(), "");

    // The tool bar toggles the clicked button itself, then shows the new state.
    EXPECT_TRUE(button.toggle());
    // This path changes the state with toggle and then refreshes topColor by a separate call,
    // unlike setTopState above, after which the property is read straight away.
    button.updateTopColor();
    EXPECT_EQ(button.property("topColor").toString(), "white");
}

// The test makes no connection of its own: it emits the signal of the RbParaModel singleton and
// expects the button to be listening already. The button is on the heap because window() owns it
// as a child.
TEST_F(ListButtonTest, AlarmBadgeFollowsTheRobotErrorCode) {
    auto* button = new AlarmSinkButton("", "Log", window());
    button->setGeometry(0, 0, 120, 60);
    // The window must be on screen, because isVisible() is true only when the parents are shown
    // too. Without this the badge would count as invisible even after an error.
    window()->show();
    struct Step {
        int code;
        bool shown;
        int count;
    };
    // The steps run on one button and build on each other, so their order matters. Code 5 gives a
    // count of 1, the same code again gives 2, so repeated reports add up, and code 0 clears the
    // count and hides the badge.
    const Step steps[] = {{5, true, 1}, {5, true, 2}, {0, false, 0}};
    for (const Step& step : steps) {
        emit RbParaModel::getInstance()->changeRobotErrorCode(step.code);
        EXPECT_EQ(button->errorCode(), step.code);
        EXPECT_EQ(button->errorCount(), step.count) << "after code " << step.code;
        EXPECT_EQ(button->badge()->isVisible(), step.shown) << "after code " << step.code;
        if (step.shown) {
            // The badge sits flush with the right edge, 6 pixels down. On this 120 pixel wide
            // button a badge 20 pixels wide would stand at x = 100, so its place must be worked
            // out from its current width.
            EXPECT_EQ(button->badge()->pos(), QPoint(button->width() - button->badge()->width(), 6));
            // The badge names the count and holds it whole.
            EXPECT_EQ(button->badge()->text(), QString::number(step.count));
            EXPECT_LE(button->badge()->fontMetrics().horizontalAdvance(button->badge()->text()),
                      button->badge()->contentsRect().width());
            EXPECT_LE(button->badge()->fontMetrics().height(), button->badge()->contentsRect().height());
            // QRect::right() is left plus width minus one, so a badge ending exactly at the edge
            // of the 120 pixel button gives 119.
            EXPECT_LE(button->badge()->geometry().right(), button->width() - 1);
        }
    }
}

TEST_F(ListButtonTest, MenuActionsTheirPicturesAndTheirVisibility) {
    MenuButton button(window());
    EXPECT_EQ(button.objectName(), "MenuActionButton");
    EXPECT_EQ(button.menu()->objectName(), "MenuActionMenu");
    EXPECT_EQ(button.focusPolicy(), Qt::ClickFocus);

    QAction* compile = button.addMenuAction("Compile", ":/image/svg/code/compile.svg");
    QAction* plain = button.addMenuAction("Plain", "");
    EXPECT_TRUE(plain->icon().isNull());
    ASSERT_FALSE(compile->icon().isNull());
    // QIcon may hand back a smaller pixmap than the size asked for, so the size is checked before
    // the corner pixel is read.
    const QImage picture = compile->icon().pixmap(QSize(24, 24)).toImage();
    EXPECT_EQ(picture.size(), QSize(24, 24)) << "drawn at the picture's own size";
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "on a transparent ground";

    // Hiding keeps the action in the menu: the same pointer is used to show it again. Both calls
    // return true because the action was added to this button.
    EXPECT_TRUE(button.hideAction(compile));
    EXPECT_FALSE(compile->isVisible());
    EXPECT_TRUE(button.showAction(compile));
    EXPECT_TRUE(compile->isVisible());

    // An action from another button's menu must be refused. Both calls then return false, and each
    // leaves one line of its own, so the counts below also catch a warning written twice.
    MenuButton other(window());
    QAction* foreign = other.addMenuAction("Foreign", "");
    EXPECT_FALSE(button.hideAction(foreign));
    EXPECT_FALSE(button.showAction(foreign));
    EXPECT_EQ(countLines("[MenuButton::hideAction] Action Not Exist"), 1);
    EXPECT_EQ(countLines("[MenuButton::showAction] Action Not Exist"), 1);
    EXPECT_TRUE(foreign->isVisible()) << "the other menu is left alone";

    // The pointers compile and plain are not used after this point, since emptying a QMenu can
    // delete the actions it owns.
    button.clearMenuActions();
    EXPECT_TRUE(button.menu()->actions().isEmpty());
}

// Pixels that stand out from the ground a widget is drawn on (a grey-level distance past a third).
int contrastingPixels(const QImage& shot, QRgb ground) {
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            // The distance is the sum of the three channel differences, from 0 for equal colours
            // to 765 for black on white. Alpha plays no part.
            const int d = std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                          std::abs(qBlue(p) - qBlue(ground));
            // The comparison is strict, so a distance of exactly 255 does not count. On white,
            // pure yellow (255, 255, 0) gives 255 and is left out, while (100, 160, 240) gives 155
            // + 95 + 15 = 265 and is counted.
            count += d > 255 ? 1 : 0;
        }
    }
    return count;
}

TEST_F(ListButtonTest, TheParameterMenuButtonShowsItsPictureOnTheFormGround) {
    ASSERT_TRUE(applyProgramStyleSheet());
    // Gives the window a known ground colour, so that the pixels of the grabbed picture can be
    // compared with plain white further down.
    window()->setStyleSheet(QStringLiteral("background: #ffffff;"));
    auto* button = new MenuButton(window());
    window()->show();
    ASSERT_TRUE(waitFor([button] { return button->isVisible(); }));
    EXPECT_EQ(button->size(), QSize(35, 35));
    ASSERT_FALSE(button->icon().isNull());
    EXPECT_TRUE(button->text().isEmpty());
    // The limit is taken from the size of the grabbed image, not from the widget, because grab()
    // yields more pixels on a high-density screen. At 35 by 35 the integer limit is 1225 / 10 =
    // 122, so at least 123 pixels must stand out.
    const QImage shot = button->grab().toImage();
    // A picture, not a blank square: a good share of its area is drawn in a colour of its own.
    EXPECT_GT(contrastingPixels(shot, qRgb(255, 255, 255)), shot.width() * shot.height() / 10);
    // The style sheet belongs to the whole application, so it is taken off again before other
    // tests run in the same process.
    qApp->setStyleSheet(QString());
}

// The click does not return until the menu has closed, so the choice cannot be written after it. A
// timer started beforehand makes the choice from inside the menu's loop, and the spy shows what
// came out.
TEST_F(ListButtonTest, AClickOpensTheMenuAndTheChosenActionComesOut) {
    auto* button = new MenuButton(window());
    button->addMenuAction("First", "");
    QAction* second = button->addMenuAction("Second", ":/image/svg/code/delete.svg");
    window()->show();
    // The spy stores each argument as a QVariant, which needs the pointer type known to the
    // meta-type system.
    qRegisterMetaType<QAction*>();
    QSignalSpy chosen(button, &MenuButton::chooseAction);

    // The menu runs its own loop; the choice is made once it is the active pop-up.
    QTimer chooser;
    chooser.setInterval(10);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Until the menu is up there is no active pop-up, so this tick does nothing and the next
        // one, 10 ms later, looks again.
        if (popup == nullptr) {
            return;
        }
        // Stopped before the key is sent, so that a further tick cannot choose a second time while
        // the menu is closing.
        chooser.stop();
        popup->setActiveAction(second);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    chooser.start();
    testsupport::tap(button);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<QAction*>(), second);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The button accepts focus on a click, yet it must not be holding it once the menu has been
    // used.
    EXPECT_FALSE(button->hasFocus());
}

TEST_F(ListButtonTest, MainMenuTileDrawsItsRingCentred) {
    auto* tile = new MainMenuButton(40, ":/image/svg/code/compile.svg", window());
    tile->setObjectName("SysMenuButton");
    tile->setFixedSize(100, 100);
    // The ring of radius 40 is centred in the 100 by 100 tile: each margin is (100 - 2 * 40) / 2 =
    // 10 and each side is 80.
    EXPECT_EQ(tile->ringRect(), QRectF(10, 10, 80, 80));
    window()->show();
    const QImage shot = tile->grab().toImage();
    // The point (50, 10) is the top middle of that rectangle, where the circle touches it. Blue
    // and red are tested against loose limits, not one exact colour, so smoothed edges still pass.
    const QColor top = shot.pixelColor(50, 10);
    EXPECT_GT(top.blue(), 150) << "the ring crosses the top middle";
    EXPECT_LT(top.red(), 100);
    const QColor corner = shot.pixelColor(3, 3);
    EXPECT_FALSE(corner.blue() > 150 && corner.red() < 100) << "nothing of the ring outside its box";
}

TEST_F(ListButtonTest, LanguageAndStructureButtonsFromTheirGroups) {
    auto* languages = new ButtonGroup_V(window());
    // The group returns a more general button type, and qobject_cast gives null if the object is
    // not a LanguageButton, which the check below catches before any use.
    auto* chinese = qobject_cast<LanguageButton*>(
        languages->addLanguageButton("language", ":/image/svg/code/compile.svg", "中文", "Chinese", 70));
    ASSERT_NE(chinese, nullptr);
    EXPECT_EQ(chinese->height(), 70);
    EXPECT_EQ(chinese->captionLabel()->objectName(), "Font22");
    EXPECT_EQ(chinese->secondLabel()->objectName(), "ColorA5");
    EXPECT_EQ(chinese->picture()->size(), QSize(64, 48));
    // The captions live in child labels, so the button's own text stays empty and is not painted
    // beneath them.
    EXPECT_TRUE(chinese->text().isEmpty());
    EXPECT_EQ(chinese->layout()->contentsMargins(), QMargins(20, 10, 10, 10));

    auto* branches = new ButtonGroupVInOrder(window());
    // The last argument is the position: -1 appends and any index given inserts there. With "If"
    // and "Else" appended first, inserting "Elseif" at 1 puts it between them, giving the order
    // first, middle, last.
    BaseButton* first = branches->addOrderStructButton("language", "If a > b", -1);
    BaseButton* last = branches->addOrderStructButton("language", "Else", -1);
    BaseButton* middle = branches->addOrderStructButton("language", "Elseif a = b", 1);
    EXPECT_EQ(first->getText(), "If a > b") << "the group passes text and name the other way round";
    EXPECT_EQ(first->styleName(), "language");
    EXPECT_EQ(middle->height(), 50);
    ASSERT_EQ(branches->order().size(), 3u);
    EXPECT_EQ(branches->order()[0], first);
    EXPECT_EQ(branches->order()[1], middle);
    EXPECT_EQ(branches->order()[2], last);
    // The visible text sits in a child label found by its object name, so renaming that label
    // breaks this lookup.
    auto* label = middle->findChild<QLabel*>("Font16");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Elseif a = b");
}

TEST_F(ListButtonTest, TabsShowTheirSelectionAndCloseWithoutSelecting) {
    auto* bar = new ButtonGroup_H(window());
    auto* home = qobject_cast<TabBarButton*>(bar->addTabBarButton("MainTabBar", "Home"));
    auto* editor = qobject_cast<TabBarButton*>(bar->addTabBarButton("MainTabBar", "Editor"));
    ASSERT_NE(home, nullptr);
    ASSERT_NE(editor, nullptr);
    bar->setGeometry(0, 0, 400, 50);
    window()->show();
    EXPECT_EQ(home->getText(), "Home");
    EXPECT_EQ(home->closeButton()->objectName(), "TabBarCloseButton");
    EXPECT_EQ(home->closeIconShown(), ":/image/svg/TabBarButtonColse_1.svg");

    // The tap is near the tab's top left corner, clear of the close button, because a tap on the
    // close button would not select the tab.
    testsupport::tapAt(home, QPoint(10, 10));
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_EQ(home->closeIconShown(), ":/image/svg/TabBarButtonColse_2.svg");
    // The style name given when the tab was added turns up as a boolean property on the tab, and
    // with "Label" added to it on the title. Both are true while the tab is selected.
    EXPECT_TRUE(home->titleLabel()->property("MainTabBarLabel").toBool());
    EXPECT_TRUE(home->property("MainTabBar").toBool());

    // One tap on the close button is followed through two levels. The tab reports sub-button 0,
    // and the bar passes it on with the tab's own index in front, here (1, 0). The third spy shows
    // that no selection goes with it.
    QSignalSpy onTab(editor, &BaseButton::buttonSubGroup);
    QSignalSpy onBar(bar, &ButtonGroup::buttonSubGroup);
    QSignalSpy selected(bar, &ButtonGroup::buttonGroup);
    testsupport::tap(editor->closeButton());
    ASSERT_EQ(onTab.count(), 1);
    EXPECT_EQ(onTab.at(0).at(0).toInt(), 0);
    ASSERT_EQ(onBar.count(), 1);
    EXPECT_EQ(onBar.at(0).at(0).toInt(), 1);
    EXPECT_EQ(onBar.at(0).at(1).toInt(), 0);
    EXPECT_EQ(selected.count(), 0) << "closing a tab does not select it";
    EXPECT_FALSE(editor->isSelected());

    // Selecting the second tab must also reset the first one, both its close picture and its label
    // property, so no more than one tab looks selected.
    testsupport::tapAt(editor, QPoint(10, 10));
    EXPECT_EQ(home->closeIconShown(), ":/image/svg/TabBarButtonColse_1.svg");
    EXPECT_FALSE(home->titleLabel()->property("MainTabBarLabel").toBool());
    EXPECT_EQ(editor->closeIconShown(), ":/image/svg/TabBarButtonColse_2.svg");
}

// In the text list, entry 2 is the tag and entry 3 the state. A non-empty tag brings the switch,
// and the state "1" turns it on; "0" or a missing entry leaves it off. A state without a tag has
// no effect.
TEST_F(ListButtonTest, ThreadItemSwitchFollowsItsTexts) {
    struct Case {
        const char* name;
        QStringList texts;
        bool hasSwitch;
        bool on;
    };
    const Case cases[] = {
        {"empty tag, no switch", {"T1", "thread", "", "1", "info"}, false, false},
        {"tag and 1, on", {"T1", "thread", "run", "1", "info"}, true, true},
        {"tag and 0, off", {"T1", "thread", "run", "0"}, true, false},
        {"tag without state, off", {"T1", "thread", "run"}, true, false},
    };
    for (const Case& c : cases) {
        TaskModuleButton item(c.texts, "language", window());
        ASSERT_EQ(item.switchButton() != nullptr, c.hasSwitch) << c.name;
        if (c.hasSwitch) {
            EXPECT_EQ(item.switchButton()->getSwitch(), c.on) << c.name;
        }
        // The count is 2 with or without a switch, so the switch is not one of the managed action
        // buttons and is reached through switchButton().
        EXPECT_EQ(item.managedCount(), 2) << c.name;
        EXPECT_TRUE(item.infoLabel()->isHidden()) << c.name;
    }

    auto* group = new ButtonGroup_V(window());
    TaskModuleButton* item = group->addTaskModuleButton({"T1", "thread", "run", "1"}, "language", -1);
    EXPECT_EQ(item->height(), 80);
    group->setGeometry(0, 0, 780, 80);
    window()->show();
    QSignalSpy inner(group, &ButtonGroup::buttonSubGroup);
    // Tapping the switch also writes the new state back into the item's text list, so entry 3 goes
    // from "1" to "0" and the list stays in step with what is shown.
    testsupport::tap(item->switchButton());
    ASSERT_EQ(inner.count(), 1);
    EXPECT_EQ(inner.at(0).at(1).toInt(), TaskModuleButton::kSwitchIndex);
    EXPECT_EQ(item->getTextList(), QStringList({"T1", "thread", "run", "0"}));
    EXPECT_FALSE(item->switchButton()->getSwitch());

    testsupport::tap(item->managedAt(1));
    ASSERT_EQ(inner.count(), 2);
    EXPECT_EQ(inner.at(1).at(0).toInt(), 0);
    EXPECT_EQ(inner.at(1).at(1).toInt(), 1) << "Remove is the second action";
    EXPECT_EQ(item->managedAt(0)->text(), QCoreApplication::translate("QObject", "Compile"));
    EXPECT_EQ(item->managedAt(0)->objectName(), "rebooting");

    item->setButtonsEnabled(false);
    EXPECT_FALSE(item->managedAt(0)->isEnabled());
    EXPECT_FALSE(item->switchButton()->getEnabled());
}

// A variable item whose model answers are given by the test.
class FakeVariableItem : public TaskModuleButton {
public:
    FakeVariableItem(const QStringList& texts, QString type, QStringList frame, QWidget* parent)
        : TaskModuleButton(texts, "language", true, parent),
          type_(std::move(type)),
          frame_(std::move(frame)) {
        // While the base constructor runs, virtual calls do not reach the overrides below, and
        // type_ and frame_ do not exist yet. Setting the texts again here lets the item be worked
        // out from the test's answers.
        setTextList(texts);
    }

protected:
    QString variableType(const QString&) override { return type_; }
    bool isPointsVariable(const QString&) override { return type_ == "Points"; }
    int frameValues(const QString&, const QString&, QStringList& values) override {
        values = frame_;
        // The same code comes back for an empty frame list, so that case is an answer without
        // values, not a failed lookup.
        return 50001;
    }

private:
    QString type_;
    QStringList frame_;
};

TEST_F(ListButtonTest, VariableItemOffersRecordOnlyForPointsThatAreNoArrays) {
    struct Case {
        const char* name;
        QString type;
        QString describe;
        bool record;
        bool recordAfterHideAndShow;
    };
    const Case cases[] = {
        {"a Points variable", "Points", "[100,0,0]", true, true},
        {"a Points array", "Points", "Array", false, false},
        {"another type", "Int", "5", false, false},
    };
    for (const Case& c : cases) {
        auto* item = new FakeVariableItem({"p1", c.describe}, c.type, {}, window());
        item->setGeometry(0, 0, 780, 60);
        // From the second round on the window is already visible, and a child added to a visible
        // parent stays hidden until it is shown itself, hence the separate show() of the item.
        window()->show();
        item->show();
        ASSERT_EQ(item->managedCount(), 4) << c.name;
        const QStringList expected = {"Copy", "Remove", "Record", "Motion"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(item->managedAt(i)->text(),
                      QCoreApplication::translate("QObject", expected[i].toUtf8()));
        }
        EXPECT_EQ(item->canRecord(), c.record) << c.name;
        EXPECT_TRUE(item->managedAt(1)->isVisible()) << c.name;
        EXPECT_EQ(item->managedAt(2)->isVisible(), c.record) << c.name;
        EXPECT_EQ(item->managedAt(3)->isVisible(), c.record) << c.name;

        item->setSubButtonsHidden(true);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(item->managedAt(i)->isVisible()) << c.name << " button " << i;
        }
        EXPECT_FALSE(item->canRecord()) << "nothing to record while the actions are hidden";
        // Showing the actions again must not simply reveal all four. Record and Motion return only
        // for a Points variable that is no array, so the item has to apply its rule anew.
        item->setSubButtonsHidden(false);
        EXPECT_TRUE(item->managedAt(0)->isVisible()) << c.name;
        EXPECT_TRUE(item->managedAt(1)->isVisible()) << c.name;
        EXPECT_EQ(item->managedAt(2)->isVisible(), c.recordAfterHideAndShow) << c.name;
        EXPECT_EQ(item->managedAt(3)->isVisible(), c.recordAfterHideAndShow) << c.name;
        // Removed at the end of each round, so that the items do not pile up in the shared window.
        delete item;
    }
}

TEST_F(ListButtonTest, VariableItemDescriptionsFramesAndElision) {
    // For the Tool and User types the given description is dropped and the frame values, joined by
    // commas in brackets, take its place.
    FakeVariableItem tool({"tool1", "ignored"}, "Tool", {"0", "0", "100", "0", "0", "0"}, window());
    EXPECT_EQ(tool.describeLabel()->text(), "[0,0,100,0,0,0]");
    FakeVariableItem none({"user1", "ignored"}, "User", {}, window());
    EXPECT_EQ(none.describeLabel()->text(), "[]") << "an empty frame list shows empty brackets";

    const QString longText = QString("a long description of a variable, ").repeated(4);
    FakeVariableItem variable({"n1", longText}, "Int", {}, window());
    // The expected text is measured with the label's own font, so the test does not depend on
    // where the line happens to be cut on a given machine.
    const QString expected =
        QFontMetrics(variable.describeLabel()->font()).elidedText(longText, Qt::ElideRight, 250);
    EXPECT_EQ(variable.describeLabel()->text(), expected);
    // Guards the comparison above: if the text fitted into 250 pixels, nothing would be cut and
    // the two strings would agree without testing anything.
    EXPECT_TRUE(variable.describeLabel()->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(variable.describeLabel()->width(), 250);

    TaskModuleButton module({"M1", longText}, "language", window());
    EXPECT_EQ(module.describeLabel()->text(), longText) << "thread and module items are never cut";

    // Through the real models: names the program-data model knows without a declaration.
    ProgramDataModel* model = ProgramDataModel::getInstance();
    // The names are registered in the shared model before the items are built, because the items
    // below use the real lookups instead of the overrides of FakeVariableItem.
    model->addSystemVarNames("Points", {"pItemTest"});
    model->addSystemVarNames("Tool", {"Tool0"});
    auto* points = new TaskModuleButton({"pItemTest", "[1,2,3]"}, "language", true, window());
    TaskModuleButton frame({"Tool0", "ignored"}, "language", true, window());
    EXPECT_EQ(frame.describeLabel()->text(), "[0,0,0,0,0,0]") << "frame 0 of the tools is all zeros";
    points->setGeometry(0, 0, 780, 60);
    window()->show();
    points->show();
    EXPECT_TRUE(points->canRecord());
    EXPECT_TRUE(points->managedAt(3)->isVisible());

    // Without the models knowing the name: the plain description, no recording.
    TaskModuleButton unknown({"nosuchvar", "text", "", "", "info"}, "language", true, window());
    EXPECT_EQ(unknown.describeLabel()->text(), "text");
    EXPECT_EQ(unknown.infoLabel()->text(), "info");
    EXPECT_FALSE(unknown.canRecord());
}

}  // namespace

// The base button's two looks, its style property, its index, and one operation-log entry per
// click; the underline button's rule; the two string helpers.
#include <QSignalSpy>
#include <QTest>

#include "app/main/codedataupdatethread.h"
#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "fixture.h"
#include "tests/support/taps.h"
#include "widgets/buttons/basebutton.h"

namespace {

// Builds buttons on the fixture's window through several constructors and reads the result back
// from getters, Qt properties, icons, painted pixels and the log queue. The selection cases drive
// a button with setSelected, then compare its caption and the property named by the first
// constructor argument. The click case goes through testsupport::tap, which refuses a hidden or
// covered widget, so window and buttons are shown first. The string helpers use a plain TEST yet
// make a QWidget, so the application object must already exist.
class BaseButtonTest : public WidgetTest {};

TEST_F(BaseButtonTest, LooksFollowSelectionAndTheStyleProperty) {
    struct Case {
        const char* name;
        QString selectedText;
        QString shownWhenSelected;
    };
    // Without a selected text the caption stays "run" in both looks; with one, selecting swaps it
    // to "running" and unselecting brings "run" back.
    const Case cases[] = {
        {"no selected text", QString(), "run"},
        {"a selected text", "running", "running"},
    };
    for (const Case& c : cases) {
        BaseButton button("DynamicButton", ":/image/svg/Settings_off.svg", ":/image/svg/Settings_on.svg",
                          "run", c.selectedText, window());
        EXPECT_FALSE(button.isSelected()) << c.name;
        EXPECT_EQ(button.property("DynamicButton"), QVariant(false)) << c.name;
        EXPECT_EQ(button.focusPolicy(), Qt::NoFocus) << c.name;
        EXPECT_FALSE(button.autoDefault()) << c.name;
        EXPECT_TRUE(button.objectName().isEmpty()) << c.name;
        button.setSelected(true);
        EXPECT_EQ(button.getText(), c.shownWhenSelected) << c.name;
        EXPECT_EQ(button.property("DynamicButton"), QVariant(true)) << c.name;
        button.setSelected(false);
        EXPECT_EQ(button.getText(), "run") << c.name;
        // The list holds the normal text alone: "running" is missing from it even in the second
        // row.
        EXPECT_EQ(button.getTextList(), QStringList{"run"}) << c.name;
    }
}

TEST_F(BaseButtonTest, NewTextStaysNormalOnlyWithoutASelectedText) {
    BaseButton plain("b", "", "", "one", window());
    plain.setButtonText("two");
    plain.setSelected(true);
    plain.setSelected(false);
    EXPECT_EQ(plain.getText(), "two");

    BaseButton twoLooks("b", "", "", "one", "chosen", window());
    EXPECT_EQ(twoLooks.setButtonText("two"), 0);
    EXPECT_EQ(twoLooks.getText(), "two");
    // The new text lasts until a look is next applied: this button was never selected, yet
    // setSelected(false) puts "one" back.
    twoLooks.setSelected(false);
    EXPECT_EQ(twoLooks.getText(), "one");

    // An empty list leaves the caption alone; a longer one shows its first entry.
    twoLooks.setTextList({});
    EXPECT_EQ(twoLooks.getText(), "one");
    twoLooks.setTextList({"three", "four"});
    EXPECT_EQ(twoLooks.getText(), "three");
}

TEST_F(BaseButtonTest, PicturesChangeOnlyWhereGiven) {
    BaseButton button("b", "", "", "x", window());
    button.setIcon(QIcon(":/image/svg/Warn.svg"));
    button.setSelected(true);
    EXPECT_FALSE(button.icon().isNull()) << "a button without pictures keeps the one it has";
    button.setIcons(":/image/svg/Settings_off.svg", ":/image/svg/Settings_on.svg");
    EXPECT_FALSE(button.icon().isNull());
    // Empty paths clear the picture here, whereas setSelected above left the icon in place.
    button.setIcons("", "");
    EXPECT_TRUE(button.icon().isNull());
}

TEST_F(BaseButtonTest, StatePropertyMarksOnlyAnUnselectedButton) {
    BaseButton button("DynamicButton", "choice", window());
    button.setStateProperty("temporary");
    EXPECT_EQ(button.property("DynamicButton").toString(), "temporary");
    button.setSelected(true);
    // Selection and state share one property, so a state written now would replace the true that
    // marks the selected look.
    button.setStateProperty("temporary");
    EXPECT_EQ(button.property("DynamicButton"), QVariant(true));
}

TEST_F(BaseButtonTest, IndexIsKept) {
    BaseButton button("b", "x", window());
    EXPECT_EQ(button.getIndex(), 0);
    button.setIndex(-3);
    EXPECT_EQ(button.getIndex(), -3);
}

TEST_F(BaseButtonTest, EachClickIsRecordedOnceWhileTheLogIsOn) {
    CodeDataUpdateThread* queue = Controller::getInstance()->updateThread();
    testApp()->setOperationLog(true);
    window()->show();
    BaseButton named("b", "start", window());
    BaseButton empty("b", "", window());
    // The first area ends at y 40 and the second begins at y 50, so neither button covers the
    // other's middle, where tap aims.
    named.setGeometry(0, 0, 100, 40);
    empty.setGeometry(0, 50, 100, 40);
    named.show();
    empty.show();

    const int before = queue->queuedCount();
    testsupport::tap(&named);
    EXPECT_EQ(queue->queuedCount(), before + 1);
    testsupport::tap(&empty);
    EXPECT_EQ(queue->queuedCount(), before + 1) << "an empty caption records nothing";
    testApp()->setOperationLog(false);
    testsupport::tap(&named);
    EXPECT_EQ(queue->queuedCount(), before + 1) << "nothing while the log is off";
}

TEST_F(BaseButtonTest, FactoriesNameTheButtonAfterItsStyle) {
    // The short form takes the object name from its third argument; the long form has a separate
    // one after its selected text.
    BaseButton* one = createBaseButton(":/image/svg/Warn.svg", "reboot", "rebooting", window());
    BaseButton* two = createBaseButton(":/image/svg/Settings_off.svg", ":/image/svg/Settings_on.svg", "set",
                                       "setting", "SinkButton", window());
    EXPECT_EQ(one->objectName(), "rebooting");
    EXPECT_EQ(one->parent(), window());
    EXPECT_FALSE(one->autoDefault());
    EXPECT_EQ(two->objectName(), "SinkButton");
    two->setSelected(true);
    EXPECT_EQ(two->getText(), "setting");
}

TEST_F(BaseButtonTest, UnderlineIsDrawnAlongTheBottom) {
    UnderlineButton button("MiddleWidget", "", "", "", window());
    button.setStyleSheet("QPushButton { border: none; background: white; }");
    button.resize(100, 40);
    // grab() paints the widget without showing it. At 100 by 40 the last row is y 39; widget and
    // image coordinates agree while the device pixel ratio is 1.
    const QImage shot = button.grab().toImage();
    // Antialiased on the last row: grey between the line's colour and white.
    const int line = shot.pixelColor(50, 39).red();
    EXPECT_GE(line, 220);
    EXPECT_LT(line, 250);
    EXPECT_EQ(shot.pixelColor(4, 39), QColor(Qt::white)) << "the line starts 8 px in";
    EXPECT_EQ(shot.pixelColor(96, 39), QColor(Qt::white)) << "and ends 8 px before the edge";
    EXPECT_EQ(shot.pixelColor(50, 30), QColor(Qt::white));
}

TEST(StringHelpers, RemoveAllStringsAndTranslatedToolTip) {
    QStringList list{"a", "b", "a", "c"};
    // Both "a" entries go, the absent "x" is ignored and the rest keep their order.
    removeAllStrings(list, {"a", "x"});
    EXPECT_EQ(list, (QStringList{"b", "c"}));
    QWidget widget;
    setTranslatedToolTip(&widget, "affirm");
    EXPECT_EQ(widget.toolTip(), "affirm");
}

}  // namespace

// The main window against controller-sim: page switching and the last page, the tool bars, the
// controller's open question, the factories, the tab bar, the home menu and the simulated keys.
#include <algorithm>
#include <cstdlib>

#include <QButtonGroup>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <QApplication>

#include "app/core/globaltimermodel.h"
#include "app/main/controller.h"
#include "app/main/globalmgr.h"
#include "app/main/keyboardmodel.h"
#include "app/main/myapplication.h"
#include "keyboard/keyboard.h"
#include "pages/operation/controlpanel.h"
#include "pages/operation/eventlogmian.h"
#include "pages/settings/importexportmain.h"
#include "shell/errorcodewidget.h"
#include "shell/interfacefactory.h"
#include "shell/mainwindow.h"
#include "shell/pageplaceholder.h"
#include "shell/simulationwidget.h"
#include "shell/sysmenu.h"
#include "shell/tabbarmodel.h"
#include "shell/toolsbar.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/mainmenubutton.h"
#include "widgets/buttons/sinkbutton.h"
#include "widgets/messagewidget.h"
#include "windowfixture.h"

namespace {

// Drives a shown main window as an operator and the controller would, with taps on its real
// buttons, numbers set in the simulated controller and some direct calls, and then checks which
// page is current. The base fixture's set-up comes first and supplies window_; the helpers reach
// first-level pages by menu index and bar buttons by id. A controller value has to travel from
// sim_ through cycle() before the window can act on it, so the order set, cycle, tick matters.
// Some tests also touch process-wide state, such as the application's style sheet, the keyboard
// model or the loadMainWidget flag.
class MainWindowTest : public ShownWindowTest {
protected:
    // A fatal failure here makes the test framework skip the test body, so no test runs against a
    // window other than the one the controller singleton holds.
    void SetUp() override {
        ShownWindowTest::SetUp();
        ASSERT_EQ(Controller::getInstance()->getMainWindow(), window_);
    }
    // Takes the same index as tabbarWidget, so firstPage(2) is the page that tabbarWidget(2)
    // shows.
    MiddleWidgetBase* firstPage(int index) const { return tabs()->managedAt(index); }
    void clickLeft(int id) { testsupport::tap(window_->leftToolsBar()->group()->button(id)); }
    void clickPanel() { testsupport::tap(window_->rightToolsBar()->moreButton()); }
    void home() { testsupport::tap(window_->homeButton()); }
};

TEST_F(MainWindowTest, TheFrameStartsOnTheHomeMenuWithEveryFirstLevelPage) {
    EXPECT_EQ(window_->size(), QSize(1053, 600));
    EXPECT_EQ(window_->windowTitle(), "MURAK ROBOT");
    EXPECT_EQ(window_->currentPage(), window_->menuPage());
    EXPECT_EQ(window_->managedCount(), 8);
    // The time itself changes from run to run, so the form is what gets checked: three pairs of
    // digits such as 09:05:30.
    EXPECT_TRUE(window_->clockButton()->text().contains(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$")));
    EXPECT_GE(window_->simulation()->width(), 251);
    EXPECT_TRUE(MyApplication::loadMainWidget) << "the show lets ticks and keys run again";
    // Exactly one page of the page area is visible.
    int visible = 0;
    // A direct child without a valid pageClass property adds 0 even when it is visible. The window
    // is shown at this point, so a hidden page is hidden in its own right and not through its
    // parent.
    for (QWidget* page : window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        visible += page->property("pageClass").isValid() && page->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(visible, 0) << "no first-level page shows over the home menu";
}

// A tile's ring is drawn once and copied for the tiles after it: each tile shows the ring that
// drawing it on the tile itself gives, at any place within the pixel grid.
class DirectRingTile : public MainMenuButton {
public:
    using MainMenuButton::MainMenuButton;

protected:
    // The qualified call to QPushButton goes past any painting MainMenuButton does itself, so the
    // ring on this tile comes from drawEllipse alone and can serve as the reference.
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ringColor(), 2.0, Qt::SolidLine));
        painter.drawEllipse(ringRect());
    }
};

// Two ordinary tiles of one size are made so that the second can show a copied ring; both are
// compared with the directly drawn tile.
TEST(MainMenuTile, TheCopiedRingIsTheDrawnOne) {
    const QString icon = ":/image/svg/code/compile.svg";
    // Even, odd and unequal sides are tried, because a ring that lands between pixels is smoothed
    // differently from one that falls on them.
    for (const QSize size : {QSize(120, 120), QSize(119, 121), QSize(90, 97)}) {
        QWidget holder;
        auto* tile = new MainMenuButton(40, icon, &holder);
        auto* again = new MainMenuButton(40, icon, &holder);
        auto* direct = new DirectRingTile(40, icon, &holder);
        int x = 0;
        for (QWidget* button : std::initializer_list<QWidget*>{tile, again, direct}) {
            // A gap of 7 keeps the tiles apart: at a width of 120 they stand at x = 0, 127 and
            // 254.
            button->setGeometry(x, 3, size.width(), size.height());
            x += size.width() + 7;
        }
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
        // Converting both pictures to RGB32 leaves alpha out and gives them the same layout, so
        // the channels can be compared number by number.
        const QImage want = direct->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (QWidget* button : {static_cast<QWidget*>(tile), static_cast<QWidget*>(again)}) {
            const QImage got = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // This must be fatal, since the loops below read want at the coordinates of got and
            // would run outside a smaller picture.
            ASSERT_EQ(got.size(), want.size());
            int worst = 0;
            for (int y = 0; y < got.height(); ++y) {
                for (int px = 0; px < got.width(); ++px) {
                    const QRgb a = got.pixel(px, y);
                    const QRgb b = want.pixel(px, y);
                    // Keeps the largest difference found in a single channel. Pixels (100, 50, 20)
                    // and (101, 50, 23) give 3, which is over the limit of 2, although two of the
                    // three channels would pass.
                    worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
                }
            }
            EXPECT_LE(worst, 2) << size.width() << "x" << size.height();
        }
    }
}

// The alarm page and the import/export page are not made for the first screen; made later, each
// fills the page area as the home menu did.
TEST_F(MainWindowTest, TheAlarmAndImportPagesAreMadeWhenFirstNeeded) {
    EXPECT_TRUE(window_->findChildren<ErrorCodeWidget*>().isEmpty());
    EXPECT_TRUE(window_->findChildren<ImportExportMain*>().isEmpty());
    // Measured before another page is shown, so the home menu's place is the reference for both
    // pages made later.
    const QRect area = window_->menuPage()->geometry();
    window_->showCompileError("x");
    ErrorCodeWidget* alarm = window_->errorCodePage();
    // A count of 1 shows that showCompileError and errorCodePage share one page, and that asking
    // for it did not make a second.
    EXPECT_EQ(window_->findChildren<ErrorCodeWidget*>().size(), 1);
    EXPECT_EQ(alarm->parentWidget(), window_);
    EXPECT_EQ(window_->currentPage(), alarm);
    // The geometry may settle only once events have been handled, so visibility and place are
    // waited for together.
    EXPECT_TRUE(waitFor([&] { return alarm->isVisible() && alarm->geometry() == area; }))
        << "the alarm page at " << alarm->geometry().x() << "," << alarm->geometry().y();
    window_->backToLastPage();
    EXPECT_EQ(window_->currentPage(), window_->menuPage());

    // Asking for the page makes it but leaves it hidden, and a second request gives the same
    // object; it appears only after setMiddleWidget.
    ImportExportMain* transfer = window_->importExportPage();
    EXPECT_EQ(window_->importExportPage(), transfer);
    EXPECT_FALSE(transfer->isVisible());
    window_->setMiddleWidget(transfer);
    EXPECT_TRUE(waitFor([&] { return transfer->isVisible() && transfer->geometry() == area; }));
    window_->openMenuWidget();
}

// Each scenario starts on the home menu; steps are applied in order, then the shown page and a
// following backToLastPage are checked.
TEST_F(MainWindowTest, TheLastPageFollowsTheMenuPagesOnly) {
    enum Step { OpenSet, Message, Log, Panel, Alarm, Confirm, Home };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* shown;  // "set", "home", "alarm", "log", "panel"
        const char* back;   // the page backToLastPage shows, "" when it only logs
    };
    // In the sixth row the set page opens, the message panel covers it, the log replaces the
    // panel, and the second tap on the log closes it. The way back leads to the set page and not
    // to the message panel, because panels are not remembered. In the third row nothing is
    // remembered, so going back has no page to show.
    const Case cases[] = {
        {"alarm from a first-level page, then confirm", {OpenSet, Alarm, Confirm}, "set", "set"},
        {"message panel over a first-level page, closed", {OpenSet, Message, Message}, "set", "set"},
        {"home on the control panel leaves no last page", {OpenSet, Panel, Home}, "home", ""},
        {"home on a first-level page remembers it", {OpenSet, Home}, "home", "set"},
        {"event log from the home menu and back", {Log, Log}, "home", "home"},
        {"message then log: closing the log goes back", {OpenSet, Message, Log, Log}, "set", "set"},
        {"panel then message replaces the panel", {OpenSet, Panel, Message}, "message", "set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one window and the bar buttons toggle, so a panel left open by an earlier
        // row would turn the next tap into a close. Each row therefore starts from the home menu
        // again.
        window_->openMenuWidget();
        window_->msglogHidden(true);
        for (Step step : c.steps) {
            switch (step) {
                case OpenSet:
                    tabs()->tabbarWidget(2);
                    break;
                case Message:
                    clickLeft(LeftToolsBar::kMessageId);
                    break;
                case Log:
                    clickLeft(LeftToolsBar::kLogId);
                    break;
                case Panel:
                    clickPanel();
                    break;
                case Alarm:
                    window_->showErrorInfo(AlarmText{7, "m", "c", "r"});
                    break;
                case Confirm:
                    testsupport::tap(window_->errorCodePage()->confirmButton());
                    break;
                case Home:
                    home();
                    break;
            }
        }
        // Names are looked up after the steps have run, when the pages can be asked from the
        // window. An unknown name gives nullptr, so a row that expects another page needs a branch
        // here as well.
        auto page = [this](const std::string& name) -> QWidget* {
            if (name == "set")
                return firstPage(2);
            if (name == "home")
                return window_->menuPage();
            if (name == "message")
                return window_->messagePage();
            return nullptr;
        };
        EXPECT_EQ(window_->currentPage(), page(c.shown));
        // The log keeps growing over the rows, so the count before the call is the base and the
        // call must add exactly one line.
        const int nullLogs = countLines("[MainInterface::setMiddleWidget] widget is nullptr;");
        window_->backToLastPage();
        if (std::string(c.back).empty()) {
            EXPECT_EQ(countLines("[MainInterface::setMiddleWidget] widget is nullptr;"), nullLogs + 1);
            EXPECT_EQ(window_->currentPage(), page(c.shown)) << "the page shown stays";
        } else {
            EXPECT_EQ(window_->currentPage(), page(c.back));
        }
    }
}

TEST_F(MainWindowTest, TheToolBarsToggleAndResetEachOther) {
    LeftToolsBar* left = window_->leftToolsBar();
    RightToolsBar* right = window_->rightToolsBar();
    auto* message = qobject_cast<SinkButton*>(left->group()->button(LeftToolsBar::kMessageId));
    auto* log = qobject_cast<SinkButton*>(left->group()->button(LeftToolsBar::kLogId));

    // The second tap must both open the log and release the message button, since the left bar
    // keeps one panel open at a time.
    clickLeft(LeftToolsBar::kMessageId);
    clickLeft(LeftToolsBar::kLogId);
    EXPECT_FALSE(message->state());
    EXPECT_TRUE(log->state());
    EXPECT_EQ(window_->currentPage(), window_->eventLogPage());

    clickPanel();
    EXPECT_TRUE(right->panelOpen());
    EXPECT_FALSE(log->state()) << "the panel resets the left bar";
    EXPECT_EQ(right->moreButton()->styleSheet(), RightToolsBar::openStyle());
    // This is the opposite direction of the reset above: a tap on the left bar closes the right
    // bar's panel and gives its button the closed style back.
    clickLeft(LeftToolsBar::kMessageId);
    EXPECT_FALSE(right->panelOpen());
    EXPECT_EQ(right->moreButton()->styleSheet(), RightToolsBar::closedStyle());
    EXPECT_EQ(window_->currentPage(), window_->messagePage());

    // A reset of bars already off changes nothing and calls nothing.
    int calls = 0;
    // Set after the panel has closed, so the closing above is not counted and a call seen from
    // here on can come only from the resets.
    right->setPanelCallback([&calls](bool) { ++calls; });
    right->onButtonGroupClicked(RightToolsBar::kReset);
    right->onButtonGroupClicked(RightToolsBar::kReset);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(right->panelOpen());

    // No button has the id 7. The text is matched letter by letter, odd spelling included, so it
    // has to change together with the logged line.
    left->onButtonGroupClicked(7);
    EXPECT_EQ(countLines("[LeftToolsBar::onButtonGroupClicked] Not fond button. id7"), 1);
}

TEST_F(MainWindowTest, AnOpenQuestionOpensTheMessagePanelAndItsEndClosesIt) {
    // Calling onTimer200 directly avoids waiting for the real timer. The assertions return from
    // this lambda alone, so after a failure the test itself goes on.
    auto tick = [this](int word) {
        ASSERT_TRUE(sim_->setNumber("openAskQuestion", word));
        ASSERT_EQ(cycle(), 50001);  // the link's cycle reads it
        window_->onTimer200();
    };
    // Opens a first-level page beforehand, so that closing the message panel has a page other than
    // the home menu to return to.
    tabs()->tabbarWidget(2);
    tick(0);
    EXPECT_FALSE(window_->messagePage()->isVisible());
    tick(1);
    EXPECT_TRUE(window_->messagePage()->isVisible());
    EXPECT_TRUE(window_->askAutoOpened());
    // A second tick with the same value must leave the panel open; toggling on every tick would
    // close it here.
    tick(1);
    EXPECT_TRUE(window_->messagePage()->isVisible());
    tick(0);
    EXPECT_FALSE(window_->messagePage()->isVisible());
    EXPECT_FALSE(window_->askAutoOpened());
    EXPECT_EQ(window_->currentPage(), firstPage(2)) << "closing goes back to the last page";

    // Closed by the operator in between: the 0 only clears the flag.
    tick(1);
    // The panel was opened by the tick, yet one tap closes it, so the bar button's state has
    // followed the automatic opening.
    clickLeft(LeftToolsBar::kMessageId);
    EXPECT_FALSE(window_->messagePage()->isVisible());
    tick(0);
    EXPECT_FALSE(window_->askAutoOpened());
    EXPECT_EQ(window_->currentPage(), firstPage(2));

    // While the question stays open a switch away is undone on the next tick.
    tick(1);
    home();
    tick(1);
    EXPECT_TRUE(window_->messagePage()->isVisible());
}

TEST_F(MainWindowTest, TheClockRunsOnTheTickOnlyWhileShown) {
    window_->clockButton()->setText("stale");
    // Shows first that the tick does overwrite the marker text while the window is shown; without
    // this the check after hide() would also pass with a clock that never runs.
    ASSERT_TRUE(waitFor([this] { return window_->clockButton()->text() != "stale"; }));
    window_->hide();
    window_->clockButton()->setText("stale");
    QSignalSpy ticks(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer200_signals);
    // Ticks are held back while this flag is false, so it is set by hand: the text must then stay
    // stale because the window is hidden and not because of the flag.
    MyApplication::loadMainWidget = true;
    // Two ticks are awaited, so at least one full interval passes after the window was hidden; the
    // call below then handles what is still queued.
    ASSERT_TRUE(waitFor([&ticks] { return ticks.count() >= 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(window_->clockButton()->text(), "stale");
}

TEST_F(MainWindowTest, CurrentPageTitleNamesTheShownPage) {
    EXPECT_EQ(window_->currentPageTitle().firstName, qobjectTr("Home"));
    clickLeft(LeftToolsBar::kLogId);
    EXPECT_EQ(window_->currentPageTitle().firstName, qobjectTr("EventLog"));
    clickPanel();
    EXPECT_EQ(window_->currentPageTitle().firstName, qobjectTr("QuickSystem"));
    tabs()->tabbarWidget(2);
    // Taken as a copy, so the names can be compared again after the alarm page has come up.
    // value(0) gives an empty string instead of failing if the page has no second-level names.
    const RobMeunInfo set = window_->currentPageTitle();
    EXPECT_EQ(set.firstName, firstPage(2)->menuName());
    EXPECT_EQ(set.secondName, firstPage(2)->secondNames().value(0));
    window_->showCompileError("x");
    EXPECT_EQ(window_->currentPageTitle().firstName, set.firstName) << "the alarm page keeps the names";
}

TEST_F(MainWindowTest, MovingTheWindowMovesAnOpenKeyboard) {
    KeyboardModel::getInstance()->showKeyboard(1, window_->homeButton());
    QWidget* keyboard = nullptr;
    // The keyboard is searched for among all widgets of the application and must be visible, so
    // one that exists but is hidden does not end the wait.
    ASSERT_TRUE(waitFor([&keyboard] {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (qobject_cast<Murak::Keyboard*>(widget) != nullptr && widget->isVisible()) {
                keyboard = widget;
            }
        }
        return keyboard != nullptr;
    }));
    const QPoint before = keyboard->pos();
    // The two offsets differ in size and sign, so swapped or mirrored axes would show. A keyboard
    // at (100, 200) has to end at (110, 195).
    window_->move(window_->pos() + QPoint(10, -5));
    ASSERT_TRUE(waitFor([&] { return keyboard->pos() != before; }));
    EXPECT_EQ(keyboard->pos(), before + QPoint(10, -5));
    KeyboardModel::getInstance()->hideKeyboard();
}

TEST_F(MainWindowTest, AReloadedStyleSheetReachesTheLeftBarAndTheKeyColumn) {
    // A rule keyed on a property: the style takes a changed property up only on a re-polish,
    // which the reload signal must bring to the shown controls.
    struct RestoreSheet {
        QString sheet = qApp->styleSheet();
        ~RestoreSheet() { qApp->setStyleSheet(sheet); }
    } restore;
    qApp->setStyleSheet(restore.sheet +
                        QStringLiteral("#widgetTopBG[restyled=\"on\"], #simulation[restyled=\"on\"]"
                                       " { background-color: #ff00ff; }"));
    const QColor magenta(0xff, 0x00, 0xff);
    LeftToolsBar* bar = window_->leftToolsBar();
    SimulationWidget* keys = window_->simulation();
    // The property is set after the sheet, so the controls have already been styled without it and
    // the new rule waits for the re-polish.
    for (QWidget* widget : {static_cast<QWidget*>(bar), static_cast<QWidget*>(keys)}) {
        widget->setProperty("restyled", "on");
    }
    auto drawn = [](QWidget* widget) { return widget->grab().toImage().pixelColor(1, 1); };
    // Both controls must still lack the colour here, otherwise the checks after the signal would
    // prove nothing.
    ASSERT_NE(bar->palette().color(QPalette::Window), magenta);
    ASSERT_NE(drawn(keys), magenta);

    // No events are processed before the checks, so the restyling has to be done by the time emit
    // returns.
    emit GlobalMgr::getInstance()->reload_qss();
    EXPECT_EQ(bar->palette().color(QPalette::Window), magenta);
    EXPECT_EQ(drawn(keys), magenta) << "the key column paints its own background";
}

TEST_F(MainWindowTest, ShowingTheWindowChecksTheControllerVersion) {
    struct Case {
        const char* what;
        int keyBytesSize;
        bool alarm;
    };
    const Case cases[] = {
        {"a controller of another block size", 3100, true},
        {"a controller of our block size", 3096, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row leaves the alarm page up, so the second needs the home menu back before
        // its own check.
        window_->openMenuWidget();
        // Hiding comes before the new size is set, so the link poll meets the changed controller
        // while the window is hidden and the alarm can come only from the show() below.
        window_->hide();
        ASSERT_TRUE(sim_->setNumber("keyBytesSize", c.keyBytesSize));
        ASSERT_EQ(cycle(), 50001);  // the link's cycle reads it
        setLinkState(2);
        // The link poll sees the running controller first; a hidden window takes no alarm from it.
        ASSERT_TRUE(waitFor([] { return Controller::getInstance()->tcpState() == 2; }));
        ASSERT_EQ(window_->currentPage(), window_->menuPage());

        window_->show();
        if (!c.alarm) {
            EXPECT_EQ(window_->currentPage(), window_->menuPage());
            continue;
        }
        ASSERT_EQ(window_->currentPage(), window_->errorCodePage());
        const ErrorCodeWidget* alarm = window_->errorCodePage();
        EXPECT_EQ(alarm->labelText(ErrorCodeWidget::Code), "100003");
        // The cause has to name the size the controller reported, 3100, and not merely say that
        // the versions differ.
        EXPECT_TRUE(alarm->labelText(ErrorCodeWidget::Cause).contains("3100"))
            << alarm->labelText(ErrorCodeWidget::Cause).toStdString();
    }
}

}  // namespace

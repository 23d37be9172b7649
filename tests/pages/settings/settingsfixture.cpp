/*
 * Brings the shared singletons into a known state before each settings test, builds pages through
 * the interface factory, and turns the commands a page sends into a map the test can compare.
 * Robot state goes in through RbParaModel and the simulator; commands come back through the
 * command queue, which moves here because drainCommands pumps it by hand. The message box, the
 * parameter model and the loadMainWidget flag outlive a single test, so TearDown puts them back.
 */
#include "settingsfixture.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTest>
#include <cstdlib>

#include "app/main/keyboardmodel.h"
#include "app/main/myapplication.h"
#include "pages/settings/basesetwidget.h"
#include "pages/settings/settingmain.h"
#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/msgqueue.h"
#include "robotlink/robot.h"
#include "shell/interfacefactory.h"
#include "tests/support/statusrows.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/tipwindow.h"

namespace {
constexpr int kSettingsMenu = 2;
using statusrows::kMotorRow;
}  // namespace

void SettingsTest::SetUp() {
    // The base goes first: holdValuesWithinLimits uses sim_ and robot_, which this class does not
    // create itself.
    LinkedTest::SetUp();
    RbParaModel::getInstance()->changeRobotType(6, true);
    holdValuesWithinLimits();
    setMotors(false);
    setRights(~0ULL);
    setLinkState(2);
    window()->resize(1000, 600);
    window()->show();
}

void SettingsTest::holdValuesWithinLimits() {
    // The stand-in starts every variable at 0; a real controller holds values its rows allow, and a
    // page's confirm writes every row of its table, so a row below its minimum would refuse them all.
    for (const RobotPara& row : paramTable()) {
        bool ok = false;
        const double minimum = row.minValue.trimmed().toDouble(&ok);
        // Rows without a key, with a minimum that is no number, or with one of 0 or below are left
        // alone: a variable that starts at 0 already meets those.
        if (row.key.isEmpty() || !ok || minimum <= 0) {
            continue;
        }
        const std::string key = row.key.toStdString();
        const std::optional<double> held = sim_->number(key, row.index);
        // Values are only ever raised: with a minimum of 5, a held 0 becomes 5 and a held 7 stays
        // 7.
        if (held.has_value() && *held < minimum) {
            sim_->setNumber(key, minimum, row.index);
        }
    }
    robot_->cmdMgr()->pump();
    // drainCommands reads the whole record, so it is emptied here to keep this preparation out of
    // a test's result.
    sim_->clearCommands();
}

void SettingsTest::TearDown() {
    // A message left open would otherwise count in the next test's pendingTips.
    TipWindow::getInstance()->clearDialogItems();
    setMotors(false);
    LinkedTest::TearDown();
    RbParaModel::getInstance()->changeRobotType(6, true);
    // The factory's index 0 and the main window's show own this flag; the tests run as if shown.
    MyApplication::loadMainWidget = true;
}

// Null when the factory gives nothing or a widget of another type, so callers check the result
// first.
SettingMain* SettingsTest::buildMenu() {
    auto* menu = qobject_cast<SettingMain*>(
        InterfaceFactory::getInstance()->createInterface(kSettingsMenu, -1, window()));
    if (menu != nullptr) {
        menu->resize(1000, 560);
        menu->show();
    }
    return menu;
}

// The page is sized but not shown, so that a test decides when the first show happens and can
// watch what it does.
QWidget* SettingsTest::buildPage(int secondIndex) {
    QWidget* page = InterfaceFactory::getInstance()->createInterface(kSettingsMenu, secondIndex, window());
    if (page != nullptr) {
        page->resize(900, 520);
    }
    return page;
}

std::map<std::string, std::string> SettingsTest::drainCommands() {
    // Done once three cycles in a row took nothing while nothing waited in the queue; a page's
    // answer to a taken command (its next command) arrives through the event loop.
    int idle = 0;
    testsupport::waitFor([&] {
        const std::size_t before = sim_->commands().size();
        robot_->cmdMgr()->pump();
        QCoreApplication::processEvents();
        // Quiet needs both an unchanged record and an empty queue. The cycles quiet, quiet,
        // command, quiet give idle 1, 2, 0, 1, so a late answer starts the count again.
        const bool quiet = sim_->commands().size() == before && robot_->cmdMgr()->queue()->size() == 0;
        idle = quiet ? idle + 1 : 0;
        return idle >= 3;
    });
    std::map<std::string, std::string> members;
    // Goes over everything since the last clearCommands, so a test clears the record before the
    // action it wants to look at. A refused command fails the test, yet its members still go into
    // the map.
    for (const sim::AppliedCommand& command : sim_->commands()) {
        EXPECT_TRUE(command.accepted) << command.reason << " " << command.text;
        for (const auto& member : command.members) {
            members[member.first] = member.second;
        }
    }
    return members;
}

bool SettingsTest::answerTip(bool affirm) {
    return testsupport::answerTip(affirm);
}

int SettingsTest::pendingTips() {
    return TipWindow::getInstance()->dialogCount();
}

void SettingsTest::setMotors(bool on) {
    RbParaModel::getInstance()->updateRobotStatus(kMotorRow, on ? QStringLiteral("1") : QStringLiteral("0"));
}

QPushButton* SettingsTest::buttonText(QWidget* parent, const char* source) {
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        if (button->text() == qobjectTr(source)) {
            return button;
        }
    }
    return nullptr;
}

bool SettingsTest::click(QWidget* widget) {
    return testsupport::tap(widget);
}

void SettingsTest::clickTab(BaseSetWidget* page, int index) {
    BaseButton* tab = page->tabRow()->managedAt(index);
    // Ends only this helper when it fails; the calling test goes on.
    ASSERT_NE(tab, nullptr) << index;
    click(tab);
    QCoreApplication::processEvents();
}

// For "[3,7.5,9]" and index 1 the brackets go first, the cut after the first comma leaves "7.5,9",
// and strtod stops at the next comma with 7.5. Text without an opening bracket is read whole and
// index is ignored.
double memberElement(const std::string& json, int index) {
    std::string text = json;
    if (!text.empty() && text.front() == '[') {
        text = text.substr(1, text.size() - 2);
        for (int i = 0; i < index; ++i) {
            const std::size_t comma = text.find(',');
            if (comma == std::string::npos) {
                // Too few elements give a number no real member would hold, so a comparison fails
                // instead of matching by chance.
                return -1e300;
            }
            text = text.substr(comma + 1);
        }
    }
    return std::strtod(text.c_str(), nullptr);
}

void addEveryTab(GallerySheet& sheet, MiddleWidgetBase* menu, const std::vector<int>& seconds,
                 const std::function<QString(int second, BaseSetWidget* page)>& pageName) {
    for (int second : seconds) {
        testsupport::tap(menu->buttonGroup()->managedAt(second));
        auto* page = qobject_cast<BaseSetWidget*>(menu->pageStack()->currentWidget());
        // The assertion leaves only this function, so a caller that must stop as well wraps the
        // call in ASSERT_NO_FATAL_FAILURE. The last entry of seconds stays the current page
        // afterwards.
        ASSERT_NE(page, nullptr) << second;
        for (int tab = 0; tab < page->tabCount(); ++tab) {
            page->selectTab(tab);
            QCoreApplication::processEvents();
            sheet.add(QStringLiteral("%1 / %2").arg(pageName(second, page), page->currentTitle()), menu);
        }
    }
}

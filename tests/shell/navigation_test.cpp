// Page factories, the tab bar, the home menu tiles and the simulated keys of a real main window.
#include <QFile>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTest>

#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "app/main/menumodel.h"
#include "app/main/myapplication.h"
#include "app/main/splashscreen.h"
#include "pages/settings/handpulsewidget.h"
#include "pages/settings/manualwidget.h"
#include "pages/settings/operatwidget.h"
#include "shell/interfacefactory.h"
#include "shell/mainwindow.h"
#include "shell/pageplaceholder.h"
#include "shell/simulationwidget.h"
#include "shell/sysmenu.h"
#include "shell/tabbarmodel.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "windowfixture.h"

namespace {

// Builds pages through the factory and works the tab bar, the home menu tiles and the simulated
// keys of a shown main window, then compares the results with tables and log lines. The
// first-level index ties the parts together: it selects the factory row, the tile and the page,
// and comes back as the menuIndex of the opened tab. Building pages can change the process-wide
// loadMainWidget flag, and a start-up picture changes what a build reports, so tests that touch
// these put them back. The last two tests also change the style sheet and the menu path, and undo
// this through destructors.
class NavigationTest : public ShownWindowTest {
protected:
    ButtonGroup_H* group() const { return window_->buttonGroup(); }
    // Lists the menu indexes in the order of the tabs, so a comparison checks the order as well as
    // the content.
    std::vector<int> openIndexes() const {
        std::vector<int> list;
        for (const auto& tab : tabs()->openTabs()) {
            list.push_back(tab.menuIndex);
        }
        return list;
    }
    // Sends the group's own signal in place of a tap on a tab. The position counts open tabs and
    // is not a menu index: with tabs 2, 0 and 5 open, closeTab(1) closes the page of index 0.
    void closeTab(int position) { emit group()->buttonSubGroup(position, 0); }
};

// The class a placeholder stands for, or the page's own class.
QString pageClass(QWidget* page) {
    if (page == nullptr) {
        return QString();
    }
    // A page without the property gives an invalid value, whose text is empty, and the class name
    // is used. A null page has already given an empty string, which matches the "" rows of the
    // table.
    const QString standIn = page->property("pageClass").toString();
    return standIn.isEmpty() ? QString::fromLatin1(page->metaObject()->className()) : standIn;
}

TEST_F(NavigationTest, FactoriesBuildTheClassOfEachRow) {
    struct Case {
        int first;
        int second;
        const char* pageClass;  // "" for no page
    };
    // A second index of -1 asks for the first-level page itself. The last rows go past the ends on
    // purpose: 8 and -1 have no factory, while 3,1 and 0,2 name a second-level page that their row
    // does not have.
    const Case cases[] = {
        {0, -1, "CodeMain"},
        {0, 1, "CodeeditorWidget"},
        {1, -1, "ProgramDataMain"},
        {1, 0, "ProgramDataSelectVarTypeWidget"},
        {1, 1, "ProgramDataSelectVarWidget"},
        {1, 2, "ProgramDataVarWidget"},
        {2, 0, "MechanicalWidget"},
        {2, 8, "PowerSetWidget"},
        {3, -1, "IOMian"},
        {3, 0, "IOAdminWidget"},
        {4, 3, "AutoCaliWidget"},
        {5, -1, "UserMain"},
        {5, 0, "UserOperation"},
        {6, 3, "WeldCommuWidget"},
        {7, 1, "SpeedTorqueWidget"},
        {3, 1, ""},
        {8, 0, ""},
        {8, -1, ""},
        {-1, 0, ""},
        {0, 2, ""},
    };
    for (const Case& c : cases) {
        QWidget* page = InterfaceFactory::getInstance()->createInterface(c.first, c.second, window());
        EXPECT_EQ(pageClass(page), QString::fromLatin1(c.pageClass)) << c.first << "," << c.second;
    }
    // Two rows of the table use 8 and one uses -1, hence the counts 2 and 1; adding a row with
    // either index changes them.
    EXPECT_EQ(countLines("[InterfaceFactory::getFactory] Case chemical plant error; firstMenu = 8"), 2);
    EXPECT_EQ(countLines("[InterfaceFactory::getFactory] Case chemical plant error; firstMenu = -1"), 1);
    EXPECT_FALSE(MyApplication::loadMainWidget) << "index 0 clears the flag for the whole build";

    auto* handPulse =
        qobject_cast<HandPulseWidget*>(InterfaceFactory::getInstance()->createInterface(2, 9, window()));
    ASSERT_NE(handPulse, nullptr);
    EXPECT_EQ(handPulse->title(), qobjectTr("HandPulse") + qobjectTr("Para"));
    auto* manual =
        qobject_cast<ManualWidget*>(InterfaceFactory::getInstance()->createInterface(2, 1, window()));
    ASSERT_NE(manual, nullptr);
    // Its tabs come with its first show.
    EXPECT_TRUE(manual->buildContents());
    EXPECT_EQ(manual->tabCount(), 3);
    auto* operating =
        qobject_cast<OperatWidget*>(InterfaceFactory::getInstance()->createInterface(2, 4, window()));
    ASSERT_NE(operating, nullptr);
    EXPECT_EQ(operating->title(), qobjectTr("operating parameter"));

    // A first-level page has built its second-level pages when the call returns. Built during the
    // start-up (its picture up), each build reports the row's progress there.
    SplashScreen::getInstance();
    auto* io =
        qobject_cast<MiddleWidgetBase*>(InterfaceFactory::getInstance()->createInterface(3, -1, window()));
    ASSERT_NE(io, nullptr);
    // Counted straight after the call with no events handled in between, so pages built later
    // would be missed here.
    EXPECT_EQ(io->managedCount(), io->secondNames().size());
    EXPECT_EQ(SplashScreen::getInstance()->progress(), 50) << "the row's own progress, again";
    EXPECT_EQ(SplashScreen::getInstance()->currentMessage(), qobjectTr("Loading IOFactory files..."));
    // Closed, deleted and then reset in this order, so the singleton is not left pointing at a
    // deleted picture and other tests can find that no instance exists.
    SplashScreen::getInstance()->closeSplash();
    delete SplashScreen::getInstance();
    SplashScreen::resetInstance();
}

// The start-up picture belongs to the start-up: a page of any row built once the main window
// stands brings no picture up over it.
TEST_F(NavigationTest, APageBuiltAfterTheStartShowsNoStartUpPicture) {
    ASSERT_FALSE(SplashScreen::hasInstance()) << "the main window's build closed the start-up picture";
    for (int first = 0; first < InterfaceFactory::kFirstMenuCount; ++first) {
        // Every first-level row has a page for both -1 and 0, so each combination must give one;
        // higher second indexes are missing in some rows.
        for (int second : {-1, 0}) {
            QWidget* page = InterfaceFactory::getInstance()->createInterface(first, second, window());
            EXPECT_NE(page, nullptr) << first << "," << second;
            // Lets queued events run first, so a picture shown through the event loop would be
            // caught as well.
            QCoreApplication::processEvents();
            EXPECT_FALSE(SplashScreen::hasInstance()) << first << "," << second;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                EXPECT_FALSE(top->isVisible() && qobject_cast<QSplashScreen*>(top) != nullptr)
                    << "a start-up picture stands after building " << first << "," << second;
            }
        }
    }
    // The loop has built index 0, which clears this flag, so it is set again at the end.
    MyApplication::loadMainWidget = true;
}

TEST_F(NavigationTest, RightsBitsFollowTheMenuOrder) {
    std::vector<std::uint64_t> masks;
    for (int first = 0; first < 8; ++first) {
        MiddleWidgetBase* page = tabs()->managedAt(first);
        ASSERT_NE(page, nullptr) << first;
        for (BaseSecond* second : page->managedWidgets()) {
            // Collected page by page in menu order, so the position in the list is the bit number
            // the second-level page must hold.
            masks.push_back(second->curIndex());
        }
    }
    ASSERT_EQ(masks.size(), 27u);
    for (std::size_t n = 0; n < masks.size(); ++n) {
        // Page n holds bit n alone: page 3 has the mask 8 and the last one, n = 26, has 67108864.
        // Inserting a page in the middle moves the bits of those after it. The 64-bit one keeps
        // the shift valid beyond the range of int.
        EXPECT_EQ(masks[n], std::uint64_t{1} << n) << n;
    }
    // Each placeholder would carry the menu name of its place; every page is built now.
    int placeholders = 0;
    for (int first = 0; first < 8; ++first) {
        MiddleWidgetBase* page = tabs()->managedAt(first);
        for (int second = 0; second < page->managedCount(); ++second) {
            if (auto* placeholder = qobject_cast<PlaceholderPage*>(page->managedAt(second))) {
                EXPECT_EQ(placeholder->entryName(), page->secondNames().value(second))
                    << first << "," << second;
                ++placeholders;
            }
        }
    }
    EXPECT_EQ(placeholders, 0);
}

TEST_F(NavigationTest, TabsOpenSelectAndClose) {
    // Opened out of menu order, so the check below can tell the order of opening from a sorted
    // list.
    for (int index : {2, 0, 5}) {
        EXPECT_EQ(tabs()->tabbarWidget(index), 50001);
    }
    EXPECT_EQ(openIndexes(), (std::vector<int>{2, 0, 5}));
    EXPECT_EQ(group()->managedCount(), 3);
    EXPECT_EQ(window_->currentPage(), tabs()->managedAt(5));
    EXPECT_EQ(group()->managedAt(0)->getText(), tabs()->managedAt(2)->menuName());

    tabs()->tabbarWidget(2);  // open already: selected, no second tab
    EXPECT_EQ(group()->managedCount(), 3);
    EXPECT_EQ(window_->currentPage(), tabs()->managedAt(2));

    // Position 1 holds the page of index 0, while the selected page of index 2 stands at position
    // 0; both the page shown and the selected position must stay.
    closeTab(1);  // not the selected one
    EXPECT_EQ(openIndexes(), (std::vector<int>{2, 5}));
    EXPECT_EQ(window_->currentPage(), tabs()->managedAt(2));
    EXPECT_EQ(group()->currentIndex(), 0);

    closeTab(0);  // the selected one: the last tab takes over
    EXPECT_EQ(openIndexes(), (std::vector<int>{5}));
    EXPECT_EQ(window_->currentPage(), tabs()->managedAt(5));

    closeTab(0);  // the only one: home menu
    EXPECT_TRUE(openIndexes().empty());
    EXPECT_EQ(window_->currentPage(), window_->menuPage());
    // Position 0 was closed twice, but this line belongs to the close that leaves no tab, so it is
    // expected once.
    EXPECT_EQ(countLines("[TabBarModel::tabCloseRequested] ID = 0 size = 0"), 1);

    // Index 9 has no page. The result must differ from the 50001 of the successful opens above, so
    // a caller can tell that nothing was opened.
    EXPECT_EQ(tabs()->tabbarWidget(9), 50002) << "no page, no tab, no success";
    EXPECT_EQ(
        countLines(
            "[TabBarModel::tabbarWidget] Abstract Factory new New interface is nullptr; interfaceID = 9"),
        1);
}

TEST_F(NavigationTest, TheFourthTileOpensTheIOTab) {
    SysMenu* menu = window_->menuPage()->sysMenu();
    ASSERT_EQ(menu->managedCount(), 8);
    QStringList icons;
    Controller::getInstance()->menuModel()->getMenuIcons(icons);
    // The spy is set up before the tap, since it records only what is sent after it was made.
    QSignalSpy clicks(menu, &SysMenu::menucMainMenuButtonlicked);
    testsupport::tap(menu->managedAt(3));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 3);
    EXPECT_EQ(clicks.at(0).at(1).toString(), icons.value(3));
    EXPECT_EQ(openIndexes(), std::vector<int>{3});
    EXPECT_EQ(pageClass(window_->currentPage()), "IOMian");
    // The space at the end belongs to the expected text.
    EXPECT_EQ(countLines("[SysMenu::addWidget] Target found at index = 3 "), 1);

    // Narrowed to one column the tiles keep their order row by row.
    menu->resize(130, 400);
    // Called directly after the resize, so the new arrangement is in place before the positions
    // are read.
    menu->layoutupdate();
    for (int i = 0; i < menu->managedCount(); ++i) {
        // The grid holds the parent widget of each tile and not the tile, so the parent is looked
        // up. A failed lookup leaves row and column at -1, which can never equal a wanted
        // position.
        int row = -1, column = -1, rs = 0, cs = 0;
        menu->grid()->getItemPosition(menu->grid()->indexOf(menu->managedAt(i)->parentWidget()), &row,
                                      &column, &rs, &cs);
        EXPECT_EQ(std::make_pair(row, column), std::make_pair(i, 0)) << i;
    }
}

TEST_F(NavigationTest, TheSimulatedKeysSendTheirCodesOnPressAndRelease) {
    SimulationWidget* keys = window_->simulation();
    EXPECT_EQ(keys->findChildren<QPushButton*>().size(), 19);
    auto* grid = qobject_cast<QGridLayout*>(keys->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 10);
    struct Case {
        std::uint16_t code;
        const char* objectName;
    };
    // Codes 20010 and 13 share one object name, so the name gives the look and the code identifies
    // the key.
    const Case cases[] = {{1, "btnSimulationStart"},      {2, "btnSimulationStop"},
                          {10007, "btnSimulationAdd"},    {20010, "btnSimulationReduce"},
                          {19, "btnSimulationLightning"}, {13, "btnSimulationReduce"},
                          {16, "btnSimulationFour"}};
    // The codes are what is checked here: the program's answer to a start or a stop key (a question,
    // a command to the controller and its outcome box) would come when the next test runs.
    QObject::disconnect(keys, &SimulationWidget::VirtulKeyPressed, nullptr, nullptr);
    std::vector<std::pair<int, bool>> sent;
    QObject::connect(keys, &SimulationWidget::VirtulKeyPressed, window(),
                     [&sent](std::uint16_t code, bool pressed) { sent.emplace_back(code, pressed); });
    for (const Case& c : cases) {
        QPushButton* button = keys->button(c.code);
        ASSERT_NE(button, nullptr) << c.code;
        EXPECT_EQ(button->objectName(), c.objectName);
        sent.clear();
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        // The whole list is compared, so a repeated code, a missing release or the wrong order
        // fails, and not just a wrong code.
        EXPECT_EQ(sent, (std::vector<std::pair<int, bool>>{{c.code, true}, {c.code, false}}));
    }
    EXPECT_EQ(keys->button(19)->size(), QSize(221, 40));
    EXPECT_EQ(keys->button(1)->size(), QSize(100, 40));
}

TEST_F(NavigationTest, EachJogKeyShowsItsOwnAxisNames) {
    // The pair of row n jogs J n and the n-th Cartesian axis: its pictures print both, so no two
    // jog keys look alike, and the user key that shares the minus key's look names no axis.
    ASSERT_TRUE(applyProgramStyleSheet());
    // Takes the sheet off the application again at the end of the test, also when one of the
    // assertions below returns early.
    struct Unstyle {
        ~Unstyle() { qApp->setStyleSheet(QString()); }
    } unstyle;
    SimulationWidget* keys = window_->simulation();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    std::vector<QImage> seen;
    for (int axis = 1; axis <= 6; ++axis) {
        // Axis 1 gives the codes 10005 and 20005, axis 6 gives 10010 and 20010, so twelve keys are
        // drawn.
        for (const std::uint16_t code : {std::uint16_t(10004 + axis), std::uint16_t(20004 + axis)}) {
            QPushButton* key = keys->button(code);
            ASSERT_NE(key, nullptr) << code;
            EXPECT_EQ(key->property("axis").toInt(), axis) << code;
            const QImage picture = key->grab().toImage();
            // Each picture is compared with those before it, so the twelfth meets eleven others
            // and every pair is checked once.
            for (const QImage& other : seen) {
                EXPECT_NE(picture, other) << "key " << code << " looks like another jog key";
            }
            seen.push_back(picture);
        }
    }
    // The property must be absent altogether: a value of 0 would still be valid and fail here.
    EXPECT_FALSE(keys->button(13)->property("axis").isValid());
}

TEST_F(NavigationTest, AMenuFileShortOfIconsGivesTilesWithoutAPicture) {
    QFile english(":/config/menuEnglish.json");
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    const QJsonObject menu = QJsonDocument::fromJson(english.readAll()).object();
    const QJsonArray allIcons = menu.value("icons").toArray();
    ASSERT_EQ(allIcons.size(), 8);
    QTemporaryDir dir;
    MenuModel* model = Controller::getInstance()->menuModel();
    // Remembers the menu path when made; the destructor sets it back and reloads the menu, as the
    // path alone would leave the model with the short file. It is declared after dir, so it runs
    // while the temporary directory still exists.
    struct RestoreMenu {
        QVariant path = GlobalConfig::getInstance()->getValue({"menu_path"}, QVariant());
        ~RestoreMenu() {
            GlobalConfig::getInstance()->setValue({"menu_path"}, path);
            Controller::getInstance()->menuModel()->updateMenu();
        }
    } restore;
    SysMenu* tiles = window_->menuPage()->sysMenu();

    // The full set comes first as the case without a warning, then a partial one and none at all.
    for (int iconCount : {8, 5, 0}) {
        SCOPED_TRACE(iconCount);
        QJsonObject shortMenu = menu;
        QJsonArray icons;
        for (int i = 0; i < iconCount; ++i) {
            icons.append(allIcons.at(i));
        }
        shortMenu.insert("icons", icons);
        const QString path = dir.filePath(QString("menu%1.json").arg(iconCount));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(shortMenu).toJson());
        // Closing writes out what is still buffered; the model reads the file by its path just
        // below and could otherwise find it incomplete.
        file.close();
        GlobalConfig::getInstance()->setValue({"menu_path"}, path);
        model->updateMenu();

        // The model has to hold the new file before this signal, because the tiles are rebuilt
        // from the model.
        emit window_->menuPage()->menuupdate("robot");
        ASSERT_EQ(tiles->managedCount(), 8) << "every entry keeps its tile";
        for (int i = 0; i < 8; ++i) {
            MainMenuButton* button = tiles->managedAt(i);
            // With 5 icons the tiles 0 to 4 keep their paths and 5 to 7 get an empty path and a
            // null icon, while the label below still shows the entry's name.
            EXPECT_EQ(button->iconPath(), i < iconCount ? allIcons.at(i).toString() : QString()) << i;
            EXPECT_EQ(button->icon().isNull(), i >= iconCount) << i;
            EXPECT_EQ(button->parentWidget()->findChild<QLabel*>()->text(),
                      menu.value("sort").toArray().at(i).toString());
        }
        // The icon count is part of the text, so the lines of earlier rounds do not add up: 5 and
        // 0 give one line each and 8 gives none.
        EXPECT_EQ(
            countLines(
                QString("[MenuWidget::menuupdate] 8 menu entries but %1 icons").arg(iconCount).toStdString()),
            iconCount < 8 ? 1 : 0);
    }
    // A tile without a picture still opens its page.
    QSignalSpy clicks(tiles, &SysMenu::menucMainMenuButtonlicked);
    // The last round ran with no icons, so this tile has no picture and the click carries an empty
    // path together with its index.
    testsupport::tap(tiles->managedAt(7));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 7);
    EXPECT_EQ(clicks.at(0).at(1).toString(), QString());
    EXPECT_EQ(openIndexes(), std::vector<int>{7});
}

}  // namespace

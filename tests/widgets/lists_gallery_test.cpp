// Renders the menu, tile and tool-bar buttons, a tab row, list items, a part-loaded paged list
// and the busy indicator with the program's style sheet, in English and in Chinese, into
// <build>/gallery/list-buttons*.png for a person to look at.
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "fixture.h"
#include "params/rbparamodel.h"
#include "tests/support/taps.h"
#include "widgets/basebuttoscrollareawidget.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/alarmsinkbutton.h"
#include "widgets/buttons/mainmenubutton.h"
#include "widgets/buttons/menubutton.h"
#include "widgets/buttons/sinkbutton.h"
#include "widgets/buttons/taskmodulebutton.h"
#include "widgets/logscrollareawidget.h"
#include "widgets/progressbar.h"

namespace {

// Runs once for each language. The suffix goes into both the sheet's title and the file name,
// which keeps one run from overwriting the other. The widgets get the host as parent, directly or
// through a holder, so nothing is deleted here.
void renderLists(QWidget* host, const QString& suffix) {
    GallerySheet sheet("Menu, tile, tool-bar, tab and list buttons" + suffix);

    auto* menus = whiteHolder(host, 300, 60);
    auto* menuRow = new QHBoxLayout(menus);
    auto* menu = new MenuButton(menus);
    menu->setIcon(QIcon(":/image/svg/code/compile.svg"));
    menu->addMenuAction(QCoreApplication::translate("QObject", "Compile"), ":/image/svg/code/compile.svg");
    auto* tile = new MainMenuButton(25, ":/image/svg/code/record_008cd6.svg", menus);
    tile->setObjectName("SysMenuButton");
    tile->setFixedSize(56, 56);
    menuRow->addWidget(menu);
    menuRow->addWidget(tile);
    menuRow->addStretch();
    sheet.add("MenuButton, MainMenuButton (ring)", menus);

    auto* sinks = whiteHolder(host, 420, 70);
    auto* sinkRow = new QHBoxLayout(sinks);
    auto* off = new SinkButton("", "Message", sinks);
    auto* on = new SinkButton("", "Jog", sinks);
    on->setTopState(true);
    auto* alarm = new AlarmSinkButton("", "Log", sinks);
    // The elements of a braced list must share one type for the loop to deduce it. SinkButton and
    // AlarmSinkButton pointers differ, hence the casts to their common base.
    for (QPushButton* button :
         {static_cast<QPushButton*>(off), static_cast<QPushButton*>(on), static_cast<QPushButton*>(alarm)}) {
        button->setFixedSize(110, 56);
        sinkRow->addWidget(button);
    }
    sinks->show();
    // The code is set before the sheet takes the row and cleared right after it. This order relies
    // on add() drawing the widget at the moment of the call; otherwise the badge would be gone
    // from the saved sheet.
    alarm->updateErrorCode(5);
    sheet.add("SinkButton off / on, AlarmSinkButton with badge", sinks);
    alarm->updateErrorCode(0);

    auto* languages = new ButtonGroup_V(host);
    languages->resize(400, 140);
    languages->addLanguageButton("language", ":/image/svg/TabBarButtonColse_2.svg", "中文", "Chinese", 70);
    languages->addLanguageButton("language", ":/image/svg/TabBarButtonColse_1.svg", "English", "English", 70);
    languages->show();
    // The selection is made by a real tap on a shown group, so the picture has the look that a
    // user's click produces.
    testsupport::tap(languages->managedAt(0));
    sheet.add("LanguageButton selected / not", languages);

    auto* branches = new ButtonGroupVInOrder(host);
    branches->resize(400, 150);
    branches->addOrderStructButton("language", "If a > b", -1);
    branches->addOrderStructButton("language", "Elseif a = b", -1);
    branches->addOrderStructButton("language", "Else", -1);
    branches->show();
    testsupport::tap(branches->managedAt(1));
    sheet.add("OrderStructButton, second selected", branches);

    auto* tabs = new ButtonGroup_H(host);
    tabs->resize(400, 50);
    tabs->addTabBarButton("MainTabBar", "Home");
    tabs->addTabBarButton("MainTabBar", "Editor");
    tabs->addTabBarButton("MainTabBar", "Var");
    // The stretch takes up what is left of the 400 pixels, so the tabs are not spread across the
    // row.
    tabs->addStretch();
    tabs->show();
    testsupport::tap(tabs->managedAt(1));
    sheet.add("tab row, second selected", tabs);

    auto* items = new ButtonGroup_V(host);
    items->resize(540, 200);
    // The pointer is kept because the same item is drawn twice: first within the group, then alone
    // after its buttons have been locked.
    TaskModuleButton* thread =
        items->addTaskModuleButton({"T_ROB1", "Motion thread", "run", "1"}, "language", -1);
    items->addTaskModuleButton({"main", "Module of T_ROB1"}, "language", -1);
    items->addVarTypeTaskButton({"reg1", "0", "", "", "global"}, "language", -1);
    items->show();
    testsupport::tap(items->managedAt(0));
    sheet.add("TaskModuleButton: thread with switch, module, variable", items);
    thread->setButtonsEnabled(false);
    sheet.add("TaskModuleButton: thread locked", thread);

    auto* list = new BaseButtoScrollAreaWidget("languageGray", 4, 2, host);
    list->resize(300, 200);
    DynamicScrollAreaWidget::Rows rows;
    for (int i = 1; i <= 30; ++i) {
        // Pads the number to two digits, so the rows run from weld01 to weld30.
        const QString text = QString("weld%1").arg(i, 2, 10, QChar('0'));
        rows.append({text, text, "", ""});
    }
    list->setItems(rows);
    list->loadNextPage();
    // The caption takes the number of loaded rows from the list itself, so it stays right if the
    // page size changes.
    sheet.add(QString("paged list: %1 of %2 rows loaded").arg(list->shownCount()).arg(rows.size()), list);

    auto* log = new LogScrollAreaWidget(3, 2, host);
    log->resize(540, 160);
    // The row with the earlier time is passed first although the caption promises the newest on
    // top, so the picture shows whether the list does its own ordering.
    log->setItems({{"3", "20011", "Servo alarm", "2026-12-15 09:30:00", "admin"},
                   {"1", "100002", "Program started", "2026-12-15 10:00:00", "admin"}});
    sheet.add("event-log list, newest first", log);

    auto* busy = whiteHolder(host, 500, 40);
    auto* bar = new ProgressBar(500, 40, busy);
    busy->show();
    // Waits until the running bar has reached step 60, so that it is drawn in motion and not at
    // its empty start.
    ASSERT_TRUE(waitFor([&] { return bar->step() >= 60; }));
    sheet.add("ProgressBar running", busy);

    const QString file = "list-buttons" + suffix;
    // A failed ASSERT leaves only this function, which is why it returns void and why the size
    // check below is not reached when saving fails.
    ASSERT_TRUE(sheet.save(file));
    // QFileInfo gives a size of 0 for a file that does not exist, so this one check covers both a
    // missing and an empty picture. The directory macro must be a string literal, as it is joined
    // to the pattern at compile time.
    EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size(), 0);
}

using ListsGalleryTest = WidgetTest;

TEST_F(ListsGalleryTest, ListButtonSheetsInBothLanguages) {
    renderInBothLanguages(renderLists);
}

}  // namespace

// Every tab of the advanced settings page and of the hand-wheel page in both languages, into
// <build>/gallery/advanced-pages.png and advanced-pages-zh_CN.png.
#include <QFileInfo>
#include <QStackedWidget>

#include "catalog/datatypecatalog.h"
#include "pages/settings/basesetwidget.h"
#include "pages/settings/settingmain.h"
#include "params/rbparamodel.h"
#include "processfixture.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "shell/interfacefactory.h"
#include "widgets/buttongroup.h"
#include "widgets/middlewidgetbase.h"

namespace {

// Renders the tabs of two settings pages into one picture sheet per language and checks that each
// sheet is complete and written to disk. The simulated robot gets its values first, then every
// language pass sets up the data types and robot type, opens the settings menu, collects the tabs
// and discards the menu.
class AdvancedGalleryTest : public ProcessPagesTest {};

TEST_F(AdvancedGalleryTest, AdvancedAndHandWheelPagesInBothLanguages) {
    ASSERT_TRUE(sim_->setNumber("robType", 6));
    ASSERT_TRUE(sim_->setVariable("rbcurrentPluse", "[262145,1024,0,-5,0,0]"));
    ASSERT_TRUE(sim_->setVariable("plusePerCircle", "[131072,131072,131072,131072,131072,131072]"));
    ASSERT_TRUE(sim_->setVariable("handWheelAxisIO", "[9,10,0,0,0,0]"));
    ASSERT_TRUE(sim_->setVariable("handWheelStep", "[0.1,0.5,1]"));
    ASSERT_TRUE(sim_->setNumber("handWheelFilter", 20));
    renderInBothLanguages([this](QWidget* host, const QString& suffix) {
        // Part of each pass and done before the menu is built, so the pages open with the data
        // types and robot type already in place.
        buildDataTypeTable();
        RbParaModel::getInstance()->changeRobotType(6, true);
        robot_->cmdMgr()->pump();
        GallerySheet sheet(QStringLiteral("Advanced pages") + (suffix.isEmpty() ? QString() : " (zh_CN)"));
        // Inside the settings menu at the pendant's page size, chosen from its column as the operator does.
        MiddleWidgetBase* menu = showMenuPage(2, host);
        ASSERT_NE(menu, nullptr);
        // A fatal failure inside addEveryTab only leaves that helper; this wrapper makes it end
        // the pass too.
        ASSERT_NO_FATAL_FAILURE(
            addEveryTab(sheet, menu, {2, 9}, [](int, BaseSetWidget* page) { return page->title(); }));
        // The menu goes before the cache is cleared, and both before the next pass, which then
        // builds its menu afresh in its own language.
        delete menu;
        MiddleWidgetBase::clearMenuCache();
        // One picture per tab, seven from one page and two from the other, so adding a tab changes
        // this sum.
        EXPECT_EQ(sheet.count(), 7 + 2);
        const QString file = QStringLiteral("advanced-pages") + suffix;
        ASSERT_TRUE(sheet.save(file));
        // QFileInfo gives size 0 for a missing file, so this catches an absent picture as well as
        // an empty one.
        EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size(), 0);
    });
    buildDataTypeTable();
    RbParaModel::getInstance()->changeRobotType(6, true);
}

}  // namespace

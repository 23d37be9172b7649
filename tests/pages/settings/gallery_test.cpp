// The settings pages in both languages: the menu with a search and its results, then every tab
// of the mechanical, jog and operating-parameter pages.
#include <QFileInfo>
#include <QListView>
#include <QStackedWidget>
#include <QTest>

#include "pages/settings/basesetwidget.h"
#include "pages/settings/settingmain.h"
#include "params/rbparamodel.h"
#include "settingsfixture.h"
#include "shell/interfacefactory.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/findlineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/middlewidgetbase.h"

namespace {

class SettingsGalleryTest : public SettingsTest {};

TEST_F(SettingsGalleryTest, SettingsPagesInBothLanguages) {
    // Runs once per language, with a suffix that is empty for one of them. An ASSERT inside leaves
    // only this lambda, not the test.
    renderInBothLanguages([this](QWidget* host, const QString& suffix) {
        // The rows carry the group names of the language shown.
        RbParaModel::getInstance()->changeRobotType(6, true);
        // Menu names cached in the previous language would otherwise be shown in this one.
        MiddleWidgetBase::clearMenuCache();
        GallerySheet sheet(QStringLiteral("Settings pages") + (suffix.isEmpty() ? QString() : " (zh_CN)"));
        auto* menu =
            qobject_cast<SettingMain*>(InterfaceFactory::getInstance()->createInterface(2, -1, host));
        ASSERT_NE(menu, nullptr);
        menu->resize(realPageSize());
        menu->show();
        const QString typed = qobjectTr("JointPara").left(2);
        // The same line may already be in the log, so the wait below looks for a count above this
        // one instead of for the line itself.
        const int before =
            countLines("[SettingMain::findChange] find module change;text = " + typed.toStdString());
        menu->searchBox()->lineEdit()->setText(typed);
        ASSERT_TRUE(waitFor([&] {
            return countLines("[SettingMain::findChange] find module change;text = " + typed.toStdString()) >
                   before;
        }));
        sheet.add(QStringLiteral("SettingMain, search \"%1\"").arg(typed), menu);
        menu->searchBox()->lineEdit()->clear();
        ASSERT_TRUE(waitFor([&] { return menu->resultList()->isHidden(); }));
        // ASSERT_NO_FATAL_FAILURE is needed because a fatal failure in the helper ends only the
        // helper. The lambda supplies each tab's caption from the menu's second-level names.
        ASSERT_NO_FATAL_FAILURE(addEveryTab(sheet, menu, {0, 1, 4}, [menu](int second, BaseSetWidget*) {
            return menu->secondNames().value(second);
        }));
        // One search picture plus 7, 3 and 4 tabs for menu entries 0, 1 and 4, so 15 in all.
        EXPECT_EQ(sheet.count(), 1 + 7 + 3 + 4);
        const QString file = QStringLiteral("settings-pages") + suffix;
        ASSERT_TRUE(sheet.save(file));
        // QFileInfo gives size 0 for a missing file, so this covers both a missing and an empty
        // picture.
        EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size(), 0);
        delete menu;
        MiddleWidgetBase::clearMenuCache();
    });
    // Repeated after the last pass, which left the group names in its own language.
    RbParaModel::getInstance()->changeRobotType(6, true);
}

}  // namespace

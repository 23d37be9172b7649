// The I/O functions page and every arc-welding page and tab in both languages, into
// <build>/gallery/process-pages.png and process-pages-zh_CN.png.
#include <QFileInfo>
#include <QStackedWidget>

#include "catalog/datatypecatalog.h"
#include "pages/settings/basesetwidget.h"
#include "pages/settings/settingmain.h"
#include "params/rbparamodel.h"
#include "processfixture.h"
#include "program/model/programdatamodel.h"
#include "shell/interfacefactory.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/middlewidgetbase.h"

namespace {

class ProcessGalleryTest : public ProcessPagesTest {};

TEST_F(ProcessGalleryTest, ProcessPagesInBothLanguages) {
    // The three variables are added once, outside the lambda, because both language passes draw
    // the same project.
    ASSERT_TRUE(addVariable("Welddata", "weld1", {"8.5", "120", "1.5", "2"}));
    ASSERT_TRUE(addVariable("Weavedata", "weave1", {"1", "1", "10", "4", "2", "1", "1", "1", "30"}));
    ASSERT_TRUE(
        addVariable("Seamdata", "seam1",
                    QStringList{"0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "0.5"}));
    renderInBothLanguages([this](QWidget* host, const QString& suffix) {
        // The field labels and the rows' group names follow the language shown.
        buildDataTypeTable();
        RbParaModel::getInstance()->changeRobotType(6, true);
        // Cleared before the pages are made and again after each deletion, so that a pass does not
        // pick up a menu from the other language or one already deleted.
        MiddleWidgetBase::clearMenuCache();
        GallerySheet sheet(QStringLiteral("Process pages") + (suffix.isEmpty() ? QString() : " (zh_CN)"));
        // Inside the settings menu at the pendant's page size, chosen from its column.
        MiddleWidgetBase* settings = showMenuPage(2, host);
        // A fatal assertion in here leaves only the lambda, not the test body.
        ASSERT_NE(settings, nullptr);
        testsupport::tap(settings->buttonGroup()->managedAt(3));
        QCoreApplication::processEvents();
        sheet.add(QStringLiteral("IOSettingWidget"), settings);
        delete settings;
        MiddleWidgetBase::clearMenuCache();

        auto* menu =
            qobject_cast<SettingMain*>(InterfaceFactory::getInstance()->createInterface(6, -1, host));
        ASSERT_NE(menu, nullptr);
        menu->resize(realPageSize());
        menu->show();
        // Checked before the tabs are walked, because the indices 0 to 3 below rely on there being
        // four pages.
        ASSERT_EQ(menu->secondNames().size(), 4);
        // A fatal failure inside the helper would only end the helper; the wrapper ends this pass
        // too, so no incomplete sheet is saved.
        ASSERT_NO_FATAL_FAILURE(addEveryTab(sheet, menu, {0, 1, 2, 3}, [menu](int second, BaseSetWidget*) {
            return menu->secondNames().value(second);
        }));
        // One picture of the I/O page and 3 + 1 + 1 + 1 from the four welding pages make 7 for
        // each language.
        EXPECT_EQ(sheet.count(), 1 + 3 + 1 + 1 + 1);
        const QString file = QStringLiteral("process-pages") + suffix;
        ASSERT_TRUE(sheet.save(file));
        // QFileInfo reports size 0 for a file that does not exist, so this catches both a missing
        // and an empty picture.
        EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size(), 0);
        delete menu;
        MiddleWidgetBase::clearMenuCache();
    });
    // The type table and the robot's rows were last built for the language of the final pass; both
    // are built again here for whatever runs next.
    buildDataTypeTable();
    RbParaModel::getInstance()->changeRobotType(6, true);
}

}  // namespace

// The I/O page (its three tabs, one filtered) and the two monitor pages in both languages.
#include <QFileInfo>
#include <QStackedWidget>

#include "iopagesfixture.h"
#include "pages/operation/positionwidget.h"
#include "pages/operation/speedtorquewidget.h"
#include "params/rbparamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/middlewidgetbase.h"

namespace {

using IOMonitorGalleryTest = IOPagesTest;

TEST_F(IOMonitorGalleryTest, IOAndMonitorPagesInBothLanguages) {
    // A module's word holds its inputs times 256 plus its outputs times 65536: 526336 is 8 inputs
    // and 8 outputs, 4096 is 16 inputs. Without modules the extended table would be empty.
    ASSERT_TRUE(sim_->setVariable("externIO", "[526336,4096,0]"));
    // The link is cycled by hand here, so the new module list is read before a page asks for it.
    robot_->cmdMgr()->pump();
    for (int axis = 0; axis < 6; ++axis) {
        ASSERT_TRUE(sim_->setNumber("robMinAngle", -170, axis));
        ASSERT_TRUE(sim_->setNumber("robMaxAngle", 170, axis));
        // Every axis gets its own value, 0 to 52.5 within the limits of 170 either way, so
        // exchanged rows would show in the picture.
        ASSERT_TRUE(sim_->setNumber("robCurrentAngel", 10.5 * axis, axis));
        // Speeds run from 0 to 1500, at most half of the maximum set below.
        ASSERT_TRUE(sim_->setNumber("motorRealSpeed", 300 * axis, axis));
        ASSERT_TRUE(sim_->setNumber("motorRealMaxSpeed", 3000, axis));
    }
    ASSERT_TRUE(model_->setIORemark("X2", "door"));
    renderInBothLanguages([this](QWidget* host, const QString& suffix) {
        // The parameter rows are named in the language they were built in.
        RbParaModel::getInstance()->changeRobotType(6, true);
        const QString language = suffix.isEmpty() ? QString() : QStringLiteral(" (zh_CN)");
        {
            GallerySheet sheet(QStringLiteral("I/O page") + language);
            // Inside its menu page at the pendant's page size, as the program shows it.
            MiddleWidgetBase* menu = showMenuPage(kIOMenu, host);
            ASSERT_NE(menu, nullptr);
            auto* page = qobject_cast<IOAdminWidget*>(menu->pageStack()->currentWidget());
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(waitFor([page] { return page->tableOfTab(IOAdminWidget::RealityTab) != nullptr; }));
            sheet.add(QStringLiteral("Reality"), menu);
            // Only the output rows stay visible for the second picture; the tab change below sets
            // the filter back to all rows.
            page->filter()->setCurrentIndex(IOAdminWidget::OutputFilter);
            sheet.add(QStringLiteral("Reality, DO"), menu);
            for (int tab : {IOAdminWidget::ExtendTab, IOAdminWidget::SystemTab}) {
                click(page->tabRow()->managedAt(tab));
                // A tab's table is built only once the tab is opened, so the picture waits for it.
                ASSERT_TRUE(waitFor([page, tab] { return page->tableOfTab(tab) != nullptr; }));
                sheet.add(page->tabRow()->managedAt(tab)->text(), menu);
            }
            ASSERT_TRUE(sheet.save(QStringLiteral("io-pages") + suffix));
            delete menu;
            // The cache is cleared along with the deleted menu, so that the next sheet starts from
            // a newly built page in its own language.
            MiddleWidgetBase::clearMenuCache();
        }
        {
            GallerySheet sheet(QStringLiteral("Monitor pages") + language);
            MiddleWidgetBase* menu = showMenuPage(kMonitorMenu, host);
            ASSERT_NE(menu, nullptr);
            for (int index : {0, 1}) {
                testsupport::tap(menu->buttonGroup()->managedAt(index));
                QCoreApplication::processEvents();
                sheet.add(index == 0 ? QStringLiteral("PositionWidget") : QStringLiteral("SpeedTorqueWidget"),
                          menu);
            }
            delete menu;
            MiddleWidgetBase::clearMenuCache();
            ASSERT_TRUE(sheet.save(QStringLiteral("monitor-pages") + suffix));
        }
        EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/io-pages%1.png").arg(suffix)).size(), 0);
    });
    // The list goes back to one without modules, and the rows are then rebuilt after the last
    // language pass.
    ASSERT_TRUE(sim_->setVariable("externIO", "[0]"));
    RbParaModel::getInstance()->changeRobotType(6, true);
}

}  // namespace

// The I/O page (its three tabs, one filtered) and the two monitor pages in both languages.
#include <QFileInfo>

#include "iopagesfixture.h"
#include "pages/operation/positionwidget.h"
#include "pages/operation/speedtorquewidget.h"
#include "params/rbparamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dynamiccombobox.h"

namespace {

using IOMonitorGalleryTest = IOPagesTest;

TEST_F(IOMonitorGalleryTest, IOAndMonitorPagesInBothLanguages) {
    ASSERT_TRUE(sim_->setVariable("externIO", "[526336,4096,0]"));
    robot_->cmdMgr()->pump();
    for (int axis = 0; axis < 6; ++axis) {
        ASSERT_TRUE(sim_->setNumber("robMinAngle", -170, axis));
        ASSERT_TRUE(sim_->setNumber("robMaxAngle", 170, axis));
        ASSERT_TRUE(sim_->setNumber("robCurrentAngel", 10.5 * axis, axis));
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
            auto* page = qobject_cast<IOAdminWidget*>(
                InterfaceFactory::getInstance()->createInterface(kIOMenu, 0, host));
            ASSERT_NE(page, nullptr);
            page->resize(1000, 560);
            page->show();
            ASSERT_TRUE(waitFor([page] { return page->tableOfTab(IOAdminWidget::RealityTab) != nullptr; }));
            sheet.add(QStringLiteral("Reality"), page);
            page->filter()->setCurrentIndex(IOAdminWidget::OutputFilter);
            sheet.add(QStringLiteral("Reality, DO"), page);
            for (int tab : {IOAdminWidget::ExtendTab, IOAdminWidget::SystemTab}) {
                click(page->tabRow()->managedAt(tab));
                ASSERT_TRUE(waitFor([page, tab] { return page->tableOfTab(tab) != nullptr; }));
                sheet.add(page->tabRow()->managedAt(tab)->text(), page);
            }
            ASSERT_TRUE(sheet.save(QStringLiteral("io-pages") + suffix));
            delete page;
        }
        {
            GallerySheet sheet(QStringLiteral("Monitor pages") + language);
            for (int index : {0, 1}) {
                QWidget* page = InterfaceFactory::getInstance()->createInterface(kMonitorMenu, index, host);
                ASSERT_NE(page, nullptr);
                page->resize(1000, 560);
                page->show();
                sheet.add(index == 0 ? QStringLiteral("PositionWidget") : QStringLiteral("SpeedTorqueWidget"),
                          page);
                delete page;
            }
            ASSERT_TRUE(sheet.save(QStringLiteral("monitor-pages") + suffix));
        }
        EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/io-pages%1.png").arg(suffix)).size(), 0);
    });
    ASSERT_TRUE(sim_->setVariable("externIO", "[0]"));
    RbParaModel::getInstance()->changeRobotType(6, true);
}

}  // namespace

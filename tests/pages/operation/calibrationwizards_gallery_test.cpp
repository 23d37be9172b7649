// The gallery of the workpiece, external-axis and automatic calibration wizards: every step of
// each, and the automatic wizard's refusal, in both languages.
#include <QFileInfo>

#include "calibrationfixture.h"
#include "pages/operation/autocaliwidget.h"
#include "pages/operation/extaxiscaliwidget.h"
#include "pages/operation/partcaliwidget.h"
#include "params/rbparamodel.h"
#include "shell/interfacefactory.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/tipwindow.h"

namespace {

// Uses the fixture's model, link and rights but not its buildMenu: each menu here is created on
// the host widget that the language run hands in, so menu_ stays null.
class CalibrationWizardsGallery : public CalibrationTest {};

TEST_F(CalibrationWizardsGallery, EveryStepOfTheThreeWizards) {
    // The body runs once per language, with the suffix naming the sheet and its file. An ASSERT
    // that fails inside leaves this lambda, not the whole test.
    renderInBothLanguages([this](QWidget* host, const QString& suffix) {
        MiddleWidgetBase::clearMenuCache();
        RbParaModel::getInstance()->changeRobotType(6, true);
        // The first pass ends with tool 3 and the cleanup below does not touch toolNum, so each
        // pass sets tool 0 itself; the automatic wizard's refusal is drawn for that tool.
        ASSERT_TRUE(sim_->setNumber("toolNum", 0));
        robot_->cmdMgr()->pump();
        GallerySheet sheet(QStringLiteral("Calibration wizards") +
                           (suffix.isEmpty() ? QString() : " (zh_CN)"));
        auto* menu =
            qobject_cast<DemarcateMain*>(InterfaceFactory::getInstance()->createInterface(4, -1, host));
        ASSERT_NE(menu, nullptr);
        menu->resize(realPageSize());
        menu->show();
        QCoreApplication::processEvents();

        menu->caliKindBox()->setCurrentIndex(2);
        auto* part = qobject_cast<PartCaliWidget*>(menu->pageStack()->widget(2));
        ASSERT_NE(part, nullptr);
        sheet.add(QStringLiteral("partCali: workPara"), menu);
        menu->demarcate();
        // One bit per recorded point: 0b011 has bits 0 and 1 set, which gives the two points named
        // in the sheet's caption.
        ASSERT_TRUE(sim_->setNumber("userPotStatus", 0b011));
        tickAll();
        sheet.add(QStringLiteral("partCali: CaliView, two points recorded"), menu);
        part->selectStepButton(2);
        const double frame[6] = {500, 200, 0, 90, 0, 0};
        for (int i = 0; i < 6; ++i) {
            // The third argument is the index within the variable, so the six numbers fill
            // elements 0 to 5 of one array.
            ASSERT_TRUE(sim_->setNumber("calcUserCaliPara", frame[i], i));
        }
        tickAll();
        sheet.add(QStringLiteral("partCali: caliResult"), menu);
        part->changeCurWidget(0, true);

        menu->caliKindBox()->setCurrentIndex(1);
        auto* ext = qobject_cast<ExtAxisCaliWidget*>(menu->pageStack()->widget(1));
        ASSERT_NE(ext, nullptr);
        sheet.add(QStringLiteral("extAxisCali: extAxisPara"), menu);
        menu->demarcate();
        ext->methodBox()->setCurrentIndex(3);
        sheet.add(QStringLiteral("extAxisCali: caliMethod"), menu);
        ext->selectStepButton(2);
        // Bits 0 to 2 are set here, so three points count as recorded.
        ASSERT_TRUE(sim_->setNumber("extPotStatus", 0b0111));
        tickAll();
        sheet.add(QStringLiteral("extAxisCali: CaliView, positioner 1+2"), menu);
        ext->selectStepButton(3);
        const double errors[3] = {0.01213, 0.04406, 0.02871};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(sim_->setNumber("postionerCaliErr", errors[i], i));
        }
        tickAll();
        sheet.add(QStringLiteral("extAxisCali: caliResult"), menu);
        ext->changeCurWidget(0, true);

        menu->caliKindBox()->setCurrentIndex(3);
        auto* automatic = qobject_cast<AutoCaliWidget*>(menu->pageStack()->widget(3));
        ASSERT_NE(automatic, nullptr);
        sheet.add(QStringLiteral("autoCali: refusal (tool 0)"), menu);
        ASSERT_TRUE(sim_->setNumber("toolNum", 3));
        ASSERT_TRUE(sim_->setNumber("tcpCaliPara1st", 120, 14));
        // The new tool number and its parameter are pumped through before the wizard is told of a
        // change, so it does not decide on the values of tool 0.
        robot_->cmdMgr()->pump();
        automatic->toolNumberChanged(-1);
        tickAll();
        sheet.add(QStringLiteral("autoCali: autoCaliPara"), menu);
        automatic->selectStepButton(1);
        // Seven set bits, one for each of the seven points in the caption.
        ASSERT_TRUE(sim_->setNumber("selfPotStatus", 0b1111111));
        tickAll();
        sheet.add(QStringLiteral("autoCali: autoCaliView, seven points recorded"), menu);
        automatic->selectStepButton(2);
        tickAll();
        sheet.add(QStringLiteral("autoCali: caliResult"), menu);

        const QString file = QStringLiteral("calibration-wizards") + suffix;
        ASSERT_TRUE(sheet.save(file));
        EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size(), 0);
        TipWindow::getInstance()->clearDialogItems();
        delete menu;
        for (const char* name : {"userPotStatus", "extPotStatus", "selfPotStatus", "tcpCaliPara1st"}) {
            // Each variable is zeroed at the index written above: 14 for tcpCaliPara1st, 0 for the
            // three status words. Otherwise the second language would start with points already
            // recorded.
            ASSERT_TRUE(sim_->setNumber(name, 0, std::string(name) == "tcpCaliPara1st" ? 14 : 0));
        }
        MiddleWidgetBase::clearMenuCache();
    });
    // Stands outside the lambda, so it runs even when a failed ASSERT ended a pass early.
    RbParaModel::getInstance()->changeRobotType(6, true);
}

}  // namespace

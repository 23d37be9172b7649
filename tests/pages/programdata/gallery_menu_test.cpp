// The program-data menu rendered in both languages into <build>/gallery/programdata-menu.png and
// programdata-menu-zh_CN.png: the type page, a Points list with its actions, the move dialog on
// "Jump" and the "Edit Var" page.
#include <QApplication>
#include <QComboBox>
#include <QStackedWidget>

#include "pages/programdata/programdatamain.h"
#include "pages/programdata/programdataselectvarwidget.h"
#include "pages/programdata/programdataselectwidget.h"
#include "params/rbparamodel.h"
#include "shell/interfacefactory.h"
#include "syncedproject.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dynamicwidgetlayouts.h"

namespace {

// Fills the model with a few Points variables and then draws the program-data menu page by page
// onto one picture sheet per language. The variables are inserted once, before the rendering, so
// both languages show the same data. Inside the callback a single menu is built by the factory and
// moved from page to page, and a snapshot is added after each step. The order of the steps is
// therefore also the order of the pictures on the sheet.
class MenuGalleryTest : public SyncedProjectTest {};

TEST_F(MenuGalleryTest, GalleryOfTheProgramDataMenu) {
    // Status 1 and 5 are put to "0" because other values there can grey the create and item
    // buttons.
    RbParaModel::getInstance()->updateRobotStatus(1, "0");
    RbParaModel::getInstance()->updateRobotStatus(5, "0");
    for (int i = 1; i <= 3; ++i) {
        QStringList texts;
        for (int n = 0; n < 18; ++n) {
            // Six position numbers are followed by twelve zeros: for i = 2 they run 201, 211, up
            // to 251.
            texts << (n < 6 ? QString::number(100.5 * i + n * 10) : QStringLiteral("0"));
        }
        ASSERT_TRUE(model_->insertVariable("Points", "p" + QString::number(i), i % 2, {"0", "0", "0"},
                                           QVariantList{QVariant(texts)}, true));
    }
    // The first size is 4, so four element values are handed over, here all empty lists.
    ASSERT_TRUE(model_->insertVariable("Points", "path", 1, {"4", "0", "0"},
                                       QVariantList{QVariant(QStringList()), QVariant(QStringList()),
                                                    QVariant(QStringList()), QVariant(QStringList())},
                                       true));
    setRights(~0ULL);
    setLinkState(2);

    renderInBothLanguages([](QWidget* host, const QString& suffix) {
        GallerySheet sheet(QStringLiteral("Program-data menu"));
        auto* menu =
            qobject_cast<ProgramDataMain*>(InterfaceFactory::getInstance()->createInterface(1, -1, host));
        ASSERT_NE(menu, nullptr);
        menu->resize(realPageSize());
        menu->show();
        sheet.add(QStringLiteral("Select VarType"), menu);
        menu->openSelectVarWidget("Points");
        auto* vars = qobject_cast<ProgramDataSelectVarWidget*>(menu->managedAt(1));
        ASSERT_NE(vars, nullptr);
        vars->selectWidget()->updateActualValue();
        sheet.add(QStringLiteral("Select Var"), menu);

        CreateDialogs* dialog = vars->createMoveDialog("p2");
        auto* way = qobject_cast<QComboBox*>(dialog->managedAt(1)->controlWidget());
        ASSERT_NE(way, nullptr);
        // Index 4 is the "Jump" entry, which also brings up the dialog's three extra rows.
        way->setCurrentIndex(4);
        sheet.add(QStringLiteral("the move dialog on Jump"), dialog);
        delete dialog;

        menu->openVarWidget("Points", "p1", false);
        sheet.add(QStringLiteral("Edit Var"), menu);
        EXPECT_EQ(sheet.count(), 4);
        EXPECT_TRUE(sheet.save(QStringLiteral("programdata-menu") + suffix));
        delete menu;
    });
}

}  // namespace

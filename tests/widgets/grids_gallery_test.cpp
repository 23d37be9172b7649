// Renders the parameter grids with the program's style sheet, in English and with the Chinese
// translation: a horizontal and a vertical grid, the jog grid enabled and disabled, the status
// strip and a group page with its bar.
#include <QFileInfo>
#include <QVBoxLayout>

#include "catalog/iconcatalog.h"
#include "fixture.h"
#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "tests/support/statusrows.h"
#include "widgets/gridwidget.h"
#include "widgets/gridwidget_axis.h"
#include "widgets/gridwidget_tool.h"
#include "widgets/moverobotbutton.h"
#include "widgets/secondwidget.h"

namespace {

// Values to show: the grids read nothing without a controller.
void fillValues() {
    // The counter n advances on DHCompenPara rows alone, so their values climb in quarters: 0.25
    // for the first, 0.5 for the second, 0.75 for the third. Different numbers make a misplaced or
    // repeated row visible in the picture.
    int n = 0;
    // The rows are taken by reference, so the sample values land in the shared table itself and
    // outlive this function.
    for (RobotPara& row : paramTable()) {
        // Row groups hold translated text, so the key goes through qobjectTr as well. The table
        // has to be loaded in the language that is active now, or no row matches.
        if (row.group == qobjectTr("DHCompenPara")) {
            row.value = QString::number(0.25 * ++n);
        } else if (row.group == qobjectTr("ControlPanel") || row.group == qobjectTr("Clicksetting") ||
                   row.group == qobjectTr("CoordinateAxis")) {
            row.value = row.id == 3 ? QStringLiteral("50") : QStringLiteral("1");
        }
    }
}

// The table is loaded and filled before the first grid exists, so the grids are built from rows
// that already carry values. Every widget is parented to the host or to a holder on it.
void renderGridsSheet(QWidget* host, const QString& title, const QString& file) {
    RbParaModel* model = RbParaModel::getInstance();
    model->changeRobotType(6, true);
    buildIconTables();
    fillValues();
    GallerySheet sheet(title);

    auto* hHolder = whiteHolder(host, 540, 300);
    auto* h = new GridWidget_H(qobjectTr("DHCompenPara"), hHolder);
    h->build();
    h->resize(540, 300);
    // The labels take their common width in the first paint; the shot shows the second.
    hHolder->show();
    // The first pass delivers the show and its paint, repaint() then paints at once with the
    // widths found there, and the second pass handles what that paint has posted.
    QCoreApplication::processEvents();
    h->repaint();
    QCoreApplication::processEvents();
    sheet.add("GridWidget_H", hHolder);

    auto* vHolder = whiteHolder(host, 540, 300);
    auto* v = new GridWidget_V(qobjectTr("DHCompenPara"), vHolder);
    // The column count is set ahead of build(), which places the rows in their cells.
    v->setColumns(3);
    v->build();
    v->resize(540, 300);
    sheet.add("GridWidget_V, three columns", vHolder);

    for (const bool motor : {true, false}) {
        // The motor row is changed before the jog grid is built, so each picture starts out in its
        // own state.
        model->updateRobotStatus(statusrows::kMotorRow, motor ? "1" : "0");
        auto* holder = whiteHolder(host, 400, 420);
        auto* jog = new GridWidget_Axis(qobjectTr("NodeMovement"), holder);
        jog->build();
        jog->resize(400, 420);
        sheet.add(motor ? "GridWidget_Axis, jogging allowed" : "GridWidget_Axis, motor off", holder);
    }

    auto* strip = new GridWidget_Tool(QString(), host);
    strip->build();
    for (const auto& [group, name] : {std::pair{"ControlPanel", "operation"},
                                      {"ControlPanel", "pattern"},
                                      {"ControlPanel", "speed"},
                                      {"ControlPanel", "motor"},
                                      {"Clicksetting", "Mechanical"},
                                      {"CoordinateAxis", "CoordinateAxis"}}) {
        strip->addDynamicWidget(qobjectTr(group), qobjectTr(name));
    }
    strip->resize(540, 48);
    sheet.add("GridWidget_Tool, the status strip", strip);

    auto* page = new SecondWidget({qobjectTr("DHCompenPara"), qobjectTr("CoordinatePara")}, 3, 1, host);
    page->resize(540, 420);
    sheet.add("SecondWidget with its bar", page);

    // A failed save leaves the function here, and the deletion and the reload below are then
    // skipped.
    ASSERT_TRUE(sheet.save(file));
    EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size(), 0);
    // The page goes first, so its grids take no part in the model change that follows. The type is
    // set again because fillValues() wrote into the shared table.
    delete page;
    model->changeRobotType(6, true);
}

class GridGalleryTest : public WidgetTest {};

TEST_F(GridGalleryTest, ParameterGridSheetsInBothLanguages) {
    // The suffix is empty for English. It goes into the file name too, which keeps the second
    // sheet from replacing the first.
    renderInBothLanguages([](QWidget* host, const QString& suffix) {
        renderGridsSheet(host,
                         QStringLiteral("Parameter grids") + (suffix.isEmpty() ? QString() : " (zh_CN)"),
                         QStringLiteral("parameter-grids") + suffix);
    });
}

}  // namespace

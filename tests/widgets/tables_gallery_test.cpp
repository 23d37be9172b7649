// The table views in both languages: a parameter table with a red and switch cells in both
// directions, the rights table and a two-column table with the true/false delegate.
#include <QFileInfo>

#include "fixture.h"
#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "widgets/basetableview.h"
#include "widgets/datatableview.h"
#include "widgets/powersettableview.h"

namespace {

// Renders the table views onto one picture sheet and saves it as a PNG, once for each language.
// The two parameter tables find their cells by group name in the shared parameter table, so the
// rows of the groups Offsets and Enabled must be pushed there before loadWidget runs.
// changeRobotType is called before the rows are added and again after the sheet is saved. The
// picture is not compared with anything: the test asks that it was saved and is not empty.
void addGalleryRows() {
    RbParaModel::getInstance()->changeRobotType(6, true);
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 4; ++i) {
            RobotPara row(k == 0 ? QStringLiteral("robDHMacPara") : QStringLiteral("rbselectAxisChx"),
                          k == 0 ? QStringLiteral("float") : QStringLiteral("uint16"),
                          k == 0 ? QString::number(1.25 * (i + 1)) : QString::number(i % 2), true,
                          static_cast<qint16>(i));
            row.id = static_cast<qint16>(32000 + k * 10 + i);
            row.group = k == 0 ? QStringLiteral("Offsets") : QStringLiteral("Enabled");
            row.name = QStringLiteral("J%1").arg(i + 1);
            row.unit = k == 0 ? QStringLiteral("mm") : QString();
            // Offsets gets plain cells; Enabled gets two switches (3000) and two check boxes
            // (5000).
            row.widgetType = k == 0 ? 0 : (i < 2 ? 3000 : 5000);
            paramTable().push_back(row);
        }
    }
}

void renderTablesSheet(QWidget* host, const QString& title, const QString& file) {
    addGalleryRows();
    GallerySheet sheet(title);
    for (int direction : {0, 1}) {
        auto* holder = whiteHolder(host, 520, direction == 0 ? 160 : 240);
        auto* table = new DataTableView(holder, 2);
        table->loadWidget({QStringLiteral("Offsets"), QStringLiteral("Enabled")}, direction, {}, QString());
        table->resize(holder->size());
        // Position 1 is the second cell of the first key in either direction: row 0, column 1 when
        // keys are rows, and row 1, column 0 when they are columns. Writing with EditRole counts
        // as an unconfirmed edit, which turns the cell red.
        table->standardModel()->setData(table->indexFromPosition(1), "9.5", Qt::EditRole);
        sheet.add(QStringLiteral("DataTableView, direction %1, an edited cell red").arg(direction), holder);
    }
    auto* rightsHolder = whiteHolder(host, 320, 240);
    auto* rights = new PowerSetTableView(rightsHolder, 2);
    // Bit 2 is left out, so the four rows stand for bits 0, 1, 3 and 4. Both masks then tick the
    // first three rows: 0b1011 has bits 0, 1 and 3, and bit 2 of 0b1111 has no row to show it.
    rights->loadWidget({qobjectTr("module"), qobjectTr("program editor"), qobjectTr("Select VarType"),
                        qobjectTr("Select Var")},
                       {qobjectTr("operator"), qobjectTr("engineer")}, {0b1011, 0b1111});
    rights->resize(rightsHolder->size());
    sheet.add("PowerSetTableView", rightsHolder);

    auto* plainHolder = whiteHolder(host, 320, 180);
    auto* plain = new BaseTableView(plainHolder);
    plain->setItemDelegate(new CustomDelegate(plain));
    plain->standardModel()->setColumnCount(2);
    plain->insertRowTexts(-1, {"DI1", "true"});
    plain->insertRowTexts(-1, {"DI2", "false"});
    plain->insertRowTexts(-1, {"DI3", "true"});
    plain->resize(plainHolder->size());
    plain->selectCell(2, 1);
    sheet.add("BaseTableView with CustomDelegate", plainHolder);
    ASSERT_TRUE(sheet.save(file));
    EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size(), 0);
    RbParaModel::getInstance()->changeRobotType(6, true);
}

class TableGalleryTest : public WidgetTest {};

TEST_F(TableGalleryTest, TableViewSheetsInBothLanguages) {
    renderInBothLanguages([](QWidget* host, const QString& suffix) {
        // The suffix keeps the second language's file from overwriting the first.
        renderTablesSheet(host, QStringLiteral("Table views") + (suffix.isEmpty() ? QString() : " (zh_CN)"),
                          QStringLiteral("table-views") + suffix);
    });
}

}  // namespace

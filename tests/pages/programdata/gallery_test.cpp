// The editor parts of a variable rendered in both languages into
// <build>/gallery/programdata-parts.png and programdata-parts-zh_CN.png.
#include <memory>

#include "pages/programdata/programdatavaractualwidget.h"
#include "pages/programdata/programdatavarinitialwidget.h"
#include "pages/programdata/programdatavarstatementwidget.h"
#include "pages/programdata/programdatavarvaluewidget.h"
#include "partsfixture.h"

namespace {

// Renders four editor parts of a variable side by side on one sheet per language: the declaration,
// the value grid, the initial value and the online value. Each part sits in a white holder of a
// fixed size, and the snapshot is taken of that holder, not of the part itself. The parts are
// filled directly through their setters, without the page around them. The helper here supplies
// the eighteen texts of one point, so seed 2 gives 20 to 25 and then twelve zeros.
QVariantList seededPointTexts(int seed) {
    QVariantList texts;
    for (int i = 0; i < 18; ++i) {
        texts << QString::number(i < 6 ? seed * 10 + i : 0);
    }
    return texts;
}

TEST_F(PartsTest, GalleryOfTheVariableParts) {
    // The project is opened before the parts are made, and both language passes run on the same
    // one.
    ProjectFolder project;
    project.addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
    ASSERT_TRUE(project.open());
    renderInBothLanguages([](QWidget* host, const QString& suffix) {
        GallerySheet sheet(QStringLiteral("Variable editor parts"));

        auto* declaration = new ProgramDataVarStatementWidget(whiteHolder(host, 760, 360));
        declaration->resize(760, 360);
        declaration->setVarInfo("Int", "num1", 1, 2, {"2", "3", "0"}, false);
        declaration->setEditable(true);
        sheet.add(QStringLiteral("declaration of a 2 x 3 array"), declaration->parentWidget());

        auto* grid = new ProgramDataVarValueWidget(whiteHolder(host, 560, 860), false);
        grid->resize(560, 860);
        QStringList texts;
        // The texts run 0, 3, 6 up to 72, so a misplaced element is easy to spot in the picture.
        for (int i = 0; i < 25; ++i) {
            texts << QString::number(i * 3);
        }
        grid->setVarInfo("Int", "num25", {"25", "0", "0"}, textValues(texts));
        sheet.add(QStringLiteral("25 elements"), grid->parentWidget());

        auto* initial = new ProgramDataVarInitialWidget(whiteHolder(host, 760, 360));
        initial->resize(760, 360);
        // Size 3 goes with three point values; seeds 1, 2 and 3 start them at 10, 20 and 30.
        initial->setVarInfo(
            "Points", "P1", 1, 1, {"3", "0", "0"},
            {QVariant(seededPointTexts(1)), QVariant(seededPointTexts(2)), QVariant(seededPointTexts(3))},
            false);
        sheet.add(QStringLiteral("initial value of a Points array"), initial->parentWidget());

        auto* online = new ProgramDataVarActualWidget(whiteHolder(host, 760, 300));
        online->resize(760, 300);
        online->setVarInfo("DO", "Y1", 1, 0, {"0", "0", "0"}, textValues({"0"}));
        sheet.add(QStringLiteral("online value of a DO"), online->parentWidget());
        online->hide();

        EXPECT_EQ(sheet.count(), 4);
        EXPECT_TRUE(sheet.save(QStringLiteral("programdata-parts") + suffix));
    });
}

}  // namespace

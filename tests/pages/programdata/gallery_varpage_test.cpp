// The variable create and edit page rendered in both languages into
// <build>/gallery/programdata-varpage.png and programdata-varpage-zh_CN.png.
#include <QPushButton>
#include <QTest>

#include "pages/programdata/programdatavarinitialwidget.h"
#include "pages/programdata/programdatavarsubwidget.h"
#include "pages/programdata/programdatavarvaluewidget.h"
#include "partsfixture.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/tipwindow.h"

namespace {

QVariantList pointTexts() {
    QVariantList texts;
    for (int i = 0; i < 18; ++i) {
        texts << (i < 6 ? QString::number(100.5 + i * 10) : QStringLiteral("0"));
    }
    return texts;
}

TEST_F(PartsTest, GalleryOfTheVariablePage) {
    ProjectFolder project;
    project.addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
    ASSERT_TRUE(project.open());
    ProgramDataModel* model = ProgramDataModel::getInstance();
    QVariantList ints;
    for (int i = 1; i <= 6; ++i) {
        ints << QVariant(QStringList{QString::number(i * 11)});
    }
    ASSERT_TRUE(model->insertVariable("Int", "n23", 1, {"2", "3", "0"}, ints, true));
    ASSERT_TRUE(model->insertVariable("Points", "p1", 1, {"0", "0", "0"}, QVariantList{pointTexts()}, true));
    QVariantList signal;
    for (const char* number : {"10003", "10004", "0", "0", "0", "0", "0", "0"}) {
        signal << QString::fromLatin1(number);
    }
    ASSERT_TRUE(model->insertVariable("SignalGo", "sg1", 1, {"0", "0", "0"}, QVariantList{signal}, true));

    renderInBothLanguages([](QWidget* host, const QString& suffix) {
        GallerySheet sheet(QStringLiteral("Variable create and edit page"));
        const auto page = [host](const QString& type, const QString& name, bool create) {
            auto* holder = whiteHolder(host, 1000, 640);
            auto* p = new ProgramDataVarSubWidget(holder);
            p->resize(1000, 640);
            p->reloadWidget(type, name, create);
            return p;
        };
        // Every show drops an open element (the enable check), so the element opens on a shown page.
        const auto openFirst = [](ProgramDataVarSubWidget* p) {
            p->parentWidget()->show();
            DimensionLineedit* field = p->initialPart()->valueWidget()->usedFields().value(0);
            if (field != nullptr) {
                emit field->editButton()->clicked(false);
            }
        };
        sheet.add(QStringLiteral("a new Points"), page("Points", "", true)->parentWidget());
        sheet.add(QStringLiteral("a 2 x 3 Int"), page("Int", "n23", false)->parentWidget());
        ProgramDataVarSubWidget* actual = page("Int", "n23", false);
        actual->tabGroup()->clickButton(2);
        sheet.add(QStringLiteral("Actual Value"), actual->parentWidget());
        ProgramDataVarSubWidget* point = page("Points", "p1", false);
        openFirst(point);
        sheet.add(QStringLiteral("a Points element"), point->parentWidget());
        ProgramDataVarSubWidget* signalPage = page("SignalGo", "sg1", false);
        openFirst(signalPage);
        sheet.add(QStringLiteral("a SignalGo element"), signalPage->parentWidget());
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        EXPECT_EQ(sheet.count(), 5);
        EXPECT_TRUE(sheet.save(QStringLiteral("programdata-varpage") + suffix));
    });
}

}  // namespace

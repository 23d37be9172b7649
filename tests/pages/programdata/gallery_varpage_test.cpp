// The variable create and edit page rendered in both languages into
// <build>/gallery/programdata-varpage.png and programdata-varpage-zh_CN.png.
#include <QPushButton>
#include <QTest>

#include "pages/programdata/programdatamain.h"
#include "pages/programdata/programdatavarinitialwidget.h"
#include "pages/programdata/programdatavarsubwidget.h"
#include "pages/programdata/programdatavarvaluewidget.h"
#include "partsfixture.h"
#include "shell/interfacefactory.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/tipwindow.h"

namespace {

// Opens the variable create and edit page through the real menu and takes five pictures of it per
// language. Three variables are inserted first: an Int array, a point and a signal group. In the
// callback one helper opens a variable, answers the box that may come up and returns the visible
// page, while another opens the first element's editor on the initial value tab. The tip window is
// a shared singleton, so boxes have to be gone before a snapshot and again at tear-down.
QVariantList samplePointTexts() {
    QVariantList texts;
    for (int i = 0; i < 18; ++i) {
        texts << (i < 6 ? QString::number(100.5 + i * 10) : QStringLiteral("0"));
    }
    return texts;
}

// The parts' types on the live link, so that the pages are operable as the operator sees them.
class VarPageGalleryTest : public LinkedTest {
protected:
    // The base set-up comes first; types, rights and link state are then set on top of it.
    void SetUp() override {
        LinkedTest::SetUp();
        prepareTypes();
        setRights(~0ULL);
        setLinkState(2);
    }
    // The tip window outlives the test, so its items are dropped and it is hidden before the base
    // tears down.
    void TearDown() override {
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        LinkedTest::TearDown();
    }
};

TEST_F(VarPageGalleryTest, GalleryOfTheVariablePage) {
    ProjectFolder project;
    project.addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
    ASSERT_TRUE(project.open());
    ProgramDataModel* model = ProgramDataModel::getInstance();
    QVariantList ints;
    // Six one-text elements, 11 to 66, fill the 2 x 3 array declared below.
    for (int i = 1; i <= 6; ++i) {
        ints << QVariant(QStringList{QString::number(i * 11)});
    }
    ASSERT_TRUE(model->insertVariable("Int", "n23", 1, {"2", "3", "0"}, ints, true));
    ASSERT_TRUE(
        model->insertVariable("Points", "p1", 1, {"0", "0", "0"}, QVariantList{samplePointTexts()}, true));
    QVariantList signal;
    // A signal group's value is a list of eight numbers; two are given here and the other six
    // places hold "0".
    for (const char* number : {"10003", "10004", "0", "0", "0", "0", "0", "0"}) {
        signal << QString::fromLatin1(number);
    }
    ASSERT_TRUE(model->insertVariable("SignalGo", "sg1", 1, {"0", "0", "0"}, QVariantList{signal}, true));

    renderInBothLanguages([](QWidget* host, const QString& suffix) {
        GallerySheet sheet(QStringLiteral("Variable create and edit page"));
        // The page as the program opens it: in the program-data menu at the pendant's page size.
        auto* menu = qobject_cast<ProgramDataMain*>(showMenuPage(1, host));
        ASSERT_NE(menu, nullptr);
        TipWindow* tips = TipWindow::getInstance();
        // Returns the page left visible after opening, or null if none is, which is why callers
        // assert on the result.
        const auto open = [menu, tips](const QString& type, const QString& name, bool create) {
            menu->openVarWidget(type, name, create);
            QCoreApplication::processEvents();
            // An edit first says what a new dimension does to the value: answered as the operator
            // answers it, before the page is looked at.
            if (tips->dialogCount() > 0) {
                // The count can rise before the window is on screen, so the answer waits until
                // there is something to tap.
                EXPECT_TRUE(waitFor([tips] { return tips->isVisible(); }));
                // The count is kept so that the wait after the answer can tell that this box has
                // really left the queue.
                const int before = tips->dialogCount();
                EXPECT_TRUE(testsupport::answerTip(true));
                EXPECT_TRUE(waitFor([tips, before] { return tips->dialogCount() < before; }));
            }
            ProgramDataVarSubWidget* shown = nullptr;
            // The menu may hold several such pages, so the one on screen is picked by its
            // visibility.
            for (ProgramDataVarSubWidget* page : menu->findChildren<ProgramDataVarSubWidget*>()) {
                if (page->isVisible()) {
                    shown = page;
                }
            }
            return shown;
        };
        const auto openFirst = [](ProgramDataVarSubWidget* p) {
            // value(0) gives null for a grid without used fields, and then nothing is clicked.
            DimensionLineedit* field = p->initialPart()->valueWidget()->usedFields().value(0);
            if (field != nullptr) {
                // The signal is emitted directly, so the button need not be scrolled into reach of
                // a tap.
                emit field->editButton()->clicked(false);
            }
        };
        // A new variable has no name yet, hence the empty string together with the create flag.
        ASSERT_NE(open("Points", "", true), nullptr);
        sheet.add(QStringLiteral("a new Points"), menu);
        ProgramDataVarSubWidget* ints = open("Int", "n23", false);
        ASSERT_NE(ints, nullptr);
        sheet.add(QStringLiteral("a 2 x 3 Int"), menu);
        // Tab 2 is the actual value; the two element pictures further down use tab 1, where the
        // initial value grid is.
        testsupport::tap(ints->tabGroup()->managedAt(2));
        sheet.add(QStringLiteral("Actual Value"), menu);
        ProgramDataVarSubWidget* point = open("Points", "p1", false);
        ASSERT_NE(point, nullptr);
        testsupport::tap(point->tabGroup()->managedAt(1));
        openFirst(point);
        sheet.add(QStringLiteral("a Points element"), menu);
        ProgramDataVarSubWidget* signalPage = open("SignalGo", "sg1", false);
        ASSERT_NE(signalPage, nullptr);
        testsupport::tap(signalPage->tabGroup()->managedAt(1));
        openFirst(signalPage);
        sheet.add(QStringLiteral("a SignalGo element"), menu);
        EXPECT_EQ(tips->dialogCount(), 0) << "nothing is looked at under an open box";
        tips->clearDialogItems();
        tips->hide();
        EXPECT_EQ(sheet.count(), 5);
        EXPECT_TRUE(sheet.save(QStringLiteral("programdata-varpage") + suffix));
        // The menu goes within the pass and the cache is cleared after it, so the next language
        // builds its page afresh.
        delete menu;
        MiddleWidgetBase::clearMenuCache();
    });
}

}  // namespace

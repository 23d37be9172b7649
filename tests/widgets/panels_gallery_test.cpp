// Renders the message panel with messages and a question, the order-parameter chooser with its
// menu, the user-name chooser and the program-data value field in each of its forms, in English
// and in Chinese, into <build>/gallery/panels-choosers*.png for a person to look at.
#include <QFileInfo>
#include <QMenu>
#include <QVBoxLayout>
#include <string>

#include "catalog/datatypecatalog.h"
#include "fixture.h"
#include "program/image/program.h"
#include "widgets/buttons/menubutton.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/inputs/logincombobox.h"
#include "widgets/messagewidget.h"

namespace {

using namespace std::string_literals;

// Built on the linked fixture because the messages come from sim_: each is posted there and then
// fetched by the panel.
class PanelsGalleryTest : public LinkedTest {
protected:
    // The suffix goes into the sheet's title and the file name, so the sheet of one language does
    // not overwrite the other. A failed ASSERT leaves this function only, not the test that called
    // it.
    void renderPanels(QWidget* host, const QString& suffix) {
        GallerySheet sheet("Message panel and choosers" + suffix);

        auto* panel = new MessageWidget(host);
        panel->resize(760, 460);
        panel->show();
        ASSERT_TRUE(sim_->postMessage(1, 1, "Hello"));
        // Each message is read before the next is posted, so the panel takes them in one at a time
        // and in this order.
        panel->readMessage();
        ASSERT_TRUE(
            sim_->postMessage(2, 1, "Welding finished at station 2; the part is ready for the next step."));
        panel->readMessage();
        // The s suffix makes a std::string that keeps the embedded zero characters; a plain
        // literal would end after "Go on?". The zeros part the question from its three answers.
        ASSERT_TRUE(sim_->postMessage(1, 2, "Go on?\0Yes\0No\0Repeat the last point\0"s));
        panel->readMessage();
        sheet.add("MessageWidget: two messages and a question", panel);

        auto* chooser = new CodeComboBox("Int", QCoreApplication::translate("QObject", "Till"), {"n1", "n2"},
                                         63, 1, host);
        chooser->resize(360, 90);
        sheet.add("CodeComboBox, optional parameter", chooser);
        // The menu is drawn without being popped up, so adjustSize() has to give it the size of
        // its entries first.
        QMenu* menu = chooser->menuButton()->menu();
        menu->adjustSize();
        sheet.add("its menu", menu);
        auto* keyboardOnly = new CodeComboBox("String", "waitCondition1", {"text"}, 64, 0, host);
        keyboardOnly->resize(360, 90);
        sheet.add("CodeComboBox, keyboard entry (flag 64)", keyboardOnly);

        auto* users = new LoginComboBox(QCoreApplication::translate("QObject", "operator"), host);
        sheet.add("LoginComboBox", users);

        auto* fields = whiteHolder(host, 520, 160);
        auto* column = new QVBoxLayout(fields);
        // The constructor arguments choose the form of the field: a type name gives the typed one,
        // true the button mode, and a list of texts the drop-down.
        auto* typed = new DimensionLineedit(false, "Points", 6, fields);
        typed->setLabelText("Cf1");
        typed->setShowValue("3", false);
        auto* button = new DimensionLineedit(true, fields);
        button->setShowValue("[[100,200,300],[0,0,1,0],[0,0,0,0,0,0]]", false);
        auto* combo = new DimensionLineedit(QStringList{"Go0", "Go1", "Go2"}, fields);
        combo->setShowValue("Go1", false);
        column->addWidget(typed);
        column->addWidget(button);
        column->addWidget(combo);
        sheet.add("DimensionLineedit: typed, button mode, drop-down", fields);

        const QString file = "panels-choosers" + suffix;
        ASSERT_TRUE(sheet.save(file));
        // QFileInfo gives a size of 0 for a missing file, so this checks both that the picture
        // exists and that it has content.
        EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size(), 0);
    }
};

TEST_F(PanelsGalleryTest, PanelSheetsInBothLanguages) {
    buildDataTypeTable();
    // The program is shared through getInstance(). It is emptied first so that nothing left over
    // mixes with T1 and T2, and again at the end so that the two do not stay behind for later
    // tests.
    MurakRobot::Program::getInstance()->clearCode();
    ASSERT_EQ(MurakRobot::Program::getInstance()->setCodeEntry("T1", 1, 1, 10, 1, {}, "x\n"), 50001);
    ASSERT_EQ(MurakRobot::Program::getInstance()->setCodeEntry("T2", 2, 1, 10, 1, {}, "y\n"), 50001);
    renderInBothLanguages([this](QWidget* host, const QString& suffix) { renderPanels(host, suffix); });
    MurakRobot::Program::getInstance()->clearCode();
}

}  // namespace

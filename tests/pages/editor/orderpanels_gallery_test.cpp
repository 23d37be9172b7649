// The gallery sheet of the editor's side panel: the tool list, an order panel with its title and
// search bars, the three kinds of list buttons and the note editor.
#include <QTranslator>
#include <QVBoxLayout>

#include "catalog/datatypecatalog.h"
#include "fixture.h"
#include "pages/editor/baseorderediteritem.h"
#include "pages/editor/codevariablebutton.h"
#include "pages/editor/noteorderwidget.h"
#include "pages/editor/ordercfgwidget.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbutton.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/editor/orderediteritem.h"
#include "pages/editor/ordernamebutton.h"
#include "program/model/programdatamodel.h"
#include "widgets/inputs/codecombobox.h"

namespace {

// Builds each widget with fixed contents on the host it is given, collects them as captioned
// entries in one GallerySheet and saves that sheet as an image. The work sits in a lambda that
// renderInBothLanguages calls with a host and a file name suffix. The shared variable tables are
// filled before it, and the translator must be in place before the first widget is built. The two
// small subclasses override a hook with an empty body, so that a panel shows just what the test
// puts into it.
class SheetPanel : public OrderEditerItem {
public:
    explicit SheetPanel(QWidget* parent) : OrderEditerItem(parent, 2) {}
    void reloadOrder() override {}
};

// The inherited constructors let the test create it with a parent alone; the override is left
// empty because no page is switched here.
class ListPanel : public BaseOrderEditerItem {
public:
    using BaseOrderEditerItem::BaseOrderEditerItem;
    void showMainPage() override {}
};

using OrderPanelsGalleryTest = WidgetTest;

TEST_F(OrderPanelsGalleryTest, GallerySheetOfTheSidePanel) {
    buildDataTypeTable();
    ProgramDataModel::getInstance()->initVarTypeTable();
    ProgramDataModel::getInstance()->initDefaultInitValues();
    renderInBothLanguages([&](QWidget* host, const QString& suffix) {
        // The English screen reads the tool names from the English file, as the program does.
        QTranslator english;
        // The empty suffix marks the English pass. The suffix also ends the image's name, so the
        // two passes do not overwrite each other's file.
        const bool inEnglish = suffix.isEmpty();
        if (inEnglish) {
            // A failed ASSERT returns from the lambda only, so a missing file ends this pass
            // before the translator is installed.
            ASSERT_TRUE(english.load(QStringLiteral(TOLVANE_PROGRAM_DIR "/Tolvane_en_tr.qm")));
            QCoreApplication::installTranslator(&english);
        }
        GallerySheet sheet("OrderEditer");
        auto* editer = new OrderEditer(host);
        editer->setFixedHeight(380);
        for (const char* key :
             {"appStatement", "funcAdmin", "addOrder", "changeOrder", "compileFunc", "debugDunc"}) {
            ASSERT_TRUE(editer->addItem(qobjectTr(key), new ListPanel(editer)));
        }
        sheet.add("OrderEditer", editer);

        auto* panel = new SheetPanel(host);
        panel->setFixedSize(320, 380);
        panel->buildPanel(":/image/svg/code/neworder.svg", qobjectTr("addOrder"));
        panel->orderCfg()->setOrderName("MoveJ");
        // The order of these two calls decides the indexes used below: box 0 takes the point "p1",
        // box 1 the speed "v100".
        panel->orderCfg()->addComboBox(qobjectTr("Points"), 0, false);
        panel->orderCfg()->addComboBox(qobjectTr("Speed"), 1, false);
        panel->orderCfg()->visibleCombos()[0]->setCurrentText("p1", false);
        panel->orderCfg()->visibleCombos()[1]->setCurrentText("v100", false);
        panel->addFindItem("MoveJ");
        panel->addFindItem("MoveL");
        sheet.add("OrderEditerItem: title bar, search bar with results, form", panel);

        QWidget* buttons = whiteHolder(host, 320, 300);
        auto* layout = new QVBoxLayout(buttons);
        auto* entries = new OrderEditerButtonGroup(buttons);
        // The call returns the new button, so the sub-buttons go to "main" alone; "weld" shows the
        // same button without them.
        entries->addOrderEditerButton("general", ":/image/svg/code/order_demo.svg", "main", 50)
            ->addSubButtons();
        entries->addOrderEditerButton("general", ":/image/svg/code/order_demo.svg", "weld", 50);
        entries->addOrderNameButton("general", QString(), "MoveJ", true);
        entries->addOrderNameButton("general", QString(), "MoveL", false);
        layout->addWidget(entries);
        // The stretch takes the height left over in the holder and keeps the entries together at
        // the top.
        layout->addStretch();
        sheet.add("OrderEditerButton (with its sub-buttons), OrderNameButton", buttons);
        auto* variable = new CodeVariableButton("general", "Float", "speed1", "", host);
        variable->setFixedSize(320, 100);
        sheet.add("CodeVariableButton", variable);

        auto* note = new NoteOrderWidget(host);
        note->setFixedSize(320, 120);
        sheet.add("NoteOrderWidget: empty", note);
        auto* filled = new NoteOrderWidget(host);
        filled->setFixedSize(320, 120);
        filled->setNoteText(inEnglish ? "check the seam" : QStringLiteral("检查焊缝"));
        sheet.add("NoteOrderWidget: with a comment", filled);
        // EXPECT, not ASSERT: after a failed save the lambda still goes on to remove the
        // translator.
        EXPECT_TRUE(sheet.save("order-panels" + suffix));
        if (inEnglish) {
            // The translator is a local of this pass and must not translate what runs after it.
            QCoreApplication::removeTranslator(&english);
        }
    });
}

}  // namespace

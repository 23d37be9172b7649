// The module and project drop-downs, and the gallery sheet of the project table, both drop-downs
// and an expression with a chosen element.
#include <QHBoxLayout>
#include <QSignalSpy>

#include "fixture.h"
#include "pages/editor/expreditor.h"
#include "pages/editor/modulescombobox.h"
#include "pages/editor/projectrowtexts.h"
#include "pages/editor/projectscombobox.h"
#include "pages/editor/robotrasklisttableview.h"
#include "printers.h"
#include "program/project/robotraskmodel.h"

namespace {

// Reads the rows top to bottom by index, so a comparison with the result catches a wrong order or
// a doubled entry as well as a missing one. A box without rows gives an empty list.
QStringList entries(const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) {
        texts << box.itemText(i);
    }
    return texts;
}

using DropDownTest = WidgetTest;

TEST_F(DropDownTest, TheProjectListEndsWithTheMoreEntryAndFillsQuietly) {
    const struct {
        QStringList items;
        const char* current;
        QStringList shown;
        const char* selected;
    } cases[] = {
        {{"project1", "project2"}, "project2", {"project1", "project2", "<<......>>"}, "project2"},
        // A current project the list does not hold is named by no entry.
        {{}, "project1", {"<<......>>"}, ""},
        {{"project1", "project2"}, "gone", {"project1", "project2", "<<......>>"}, ""},
        {{"project1", "project2"}, "", {"project1", "project2", "<<......>>"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        // The box is a stack object with the window as its parent: it dies at the end of the
        // iteration and leaves the window's children by itself, so the next case starts with a new
        // box.
        ProJectsComboBox box(c.items, c.current, window());
        EXPECT_EQ(entries(box), c.shown);
        // A plain QComboBox selects the first item put into it. The cases without a match expect
        // an empty text, so the box has to be set back to no entry: an empty list with "project1"
        // shows one row and selects none.
        EXPECT_EQ(box.currentText(), c.selected);
        EXPECT_EQ(box.width(), 160);
        EXPECT_EQ(box.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        EXPECT_EQ(box.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

        // Refilling emits no change either.
        QSignalSpy changes(&box, &QComboBox::currentTextChanged);
        // The index is watched besides the text, because the selection could move between rows
        // without the text signal telling. QOverload picks the int form of the signal.
        QSignalSpy indexes(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
        box.setProjectItems(c.items, c.current);
        EXPECT_EQ(entries(box), c.shown);
        EXPECT_EQ(box.currentText(), c.selected);
        // This refill really moves the selection, from "project2" or from none to "b", so the zero
        // counts below cover a changed choice and not just the repeated fill before it.
        box.setProjectItems({"a", "b"}, "b");
        EXPECT_EQ(entries(box), (QStringList{"a", "b", "<<......>>"}));
        EXPECT_EQ(box.currentText(), "b");
        EXPECT_EQ(changes.size(), 0);
        EXPECT_EQ(indexes.size(), 0);
    }
}

TEST_F(DropDownTest, TheModuleListShowsTheModulesWithTheCurrentOne) {
    const struct {
        QStringList items;
        const char* current;
        const char* selected;
    } cases[] = {
        {{"M1", "M2", "M3"}, "M3", "M3"},
        // While no module of the list is open, the chooser names none.
        {{"M1", "M2"}, "M9", ""},
        {{"M1", "M2"}, "", ""},
        {{}, "M1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        ModulesComboBox box(c.items, c.current, window());
        // The rows equal the given items exactly: unlike the project list, this one gets no
        // closing entry, and an empty list stays empty.
        EXPECT_EQ(entries(box), c.items);
        EXPECT_EQ(box.currentText(), c.selected);
        EXPECT_EQ(box.maximumSize(), QSize(160, 40));
        EXPECT_EQ(box.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        EXPECT_EQ(box.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QSignalSpy changes(&box, &QComboBox::currentTextChanged);
        box.setItems({"A", "B"}, "B");
        EXPECT_EQ(box.currentText(), "B");
        EXPECT_EQ(changes.size(), 0);
    }
}

TEST_F(DropDownTest, GallerySheetOfTheProjectTable) {
    ProjectFolder folder;
    RobotRaskModel* store = RobotRaskModel::getInstance();
    // In plain character order "project10" comes before "project2", so these names let the picture
    // show how the table sorts numbers.
    for (const char* name : {"project2", "project10", "welding"}) {
        ASSERT_EQ(store->createProject(name), 50001);
    }
    renderInBothLanguages([&](QWidget* host, const QString& suffix) {
        GallerySheet sheet(qobjectTr("Project") + qobjectTr("Manage"));

        QWidget* tablePanel = whiteHolder(host, 540, 240);
        auto* table = new RobotRaskListTableView(tablePanel);
        table->setGeometry(10, 10, 520, 220);
        table->setHeaderLabels(RobotRaskListTableView::columnLabels(), 0);
        for (const QString& name : store->listSubDirs(store->getRootPath())) {
            table->setRowTexts(table->rowCount(), projectRowTexts(name));
        }
        table->sortRobotRaskListTableView();
        // The cell is chosen after the sort, so that row 1 means the second row of the sorted
        // table.
        table->selectCell(1, 1);
        sheet.add("RobotRaskListTableView", tablePanel);

        QWidget* boxes = whiteHolder(host, 400, 60);
        auto* row = new QHBoxLayout(boxes);
        row->addWidget(new ProJectsComboBox(store->listSubDirs(store->getRootPath()), "project2", boxes));
        row->addWidget(new ModulesComboBox({"Module1", "Module2"}, "Module2", boxes));
        sheet.add("ProJectsComboBox, ModulesComboBox", boxes);

        QWidget* exprPanel = whiteHolder(host, 540, 60);
        auto* editor = new ExprEditor(exprPanel);
        editor->setGeometry(10, 10, 520, 40);
        editor->setExprText("OffsetC(P1,10,<EXP>,0) + P2[1]", "Points");
        QTextCursor cursor = editor->textCursor();
        // Position 15 lies just behind the "<" of the placeholder, which starts at column 14. The
        // sheet's label below is read after this move and so names the chosen element.
        cursor.setPosition(15);
        editor->setTextCursor(cursor);
        sheet.add("ExprEditor: " + editor->getSelectedText(), exprPanel);

        // A failed save is reported without ending the test, so the other language is still drawn.
        EXPECT_TRUE(sheet.save("project-table" + suffix));
    });
}

}  // namespace

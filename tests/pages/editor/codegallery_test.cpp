// The gallery sheet of the code editor: a highlighted module with its line numbers and both
// pointers, and a text that may not be edited.
#include <QHBoxLayout>

#include "editorhelpers.h"
#include "fixture.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeediterhighlight.h"
#include "pages/editor/codepointer.h"
#include "pages/editor/coderow.h"
#include "printers.h"

namespace {

using editortests::numbers;

// Renders the code editor with its line numbers and pointer column, then a second editor locked
// against editing, and saves both as a picture sheet. One module text feeds both editors. The
// helper runs the drawing lambda with a host widget and a suffix, which goes into the file name so
// the pictures stay apart. In the first panel the text is loaded before the numbers and pointers,
// because both depend on its rows.
const QString kWeldSeamModule = QStringLiteral(
    "Func main()\n"
    "    # weld the seam\n"
    "    MoveJ p0, v100, z50, tool0;\n"
    "    MoveL p1, v200, fine, tool0 Till;\n"
    "    If di1 == 1 Then\n"
    "        ArcLStart p2, v50, z10, tool0;\n"
    "        Print \"seam If done\";\n"
    "    Elseif x > -1.5 Then\n"
    "        SocketCreate 192.168.0.10, 502;\n"
    "    Endif\n"
    "Endfunc");

using CodeGalleryTest = WidgetTest;

TEST_F(CodeGalleryTest, GallerySheetOfTheCodeEditor) {
    renderInBothLanguages([&](QWidget* host, const QString& suffix) {
        GallerySheet sheet("CodeEditer");
        QWidget* panel = whiteHolder(host, 560, 330);
        auto* layout = new QHBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* pointer = new CodePointer(panel);
        auto* rows = new CodeRow(panel);
        auto* editor = new CodeEditer(panel, 1);
        editor->setLineWrapMode(QPlainTextEdit::NoWrap);
        rows->setLineWrapMode(QPlainTextEdit::NoWrap);
        rows->setRowWidth(36);
        rows->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(pointer);
        layout->addWidget(rows);
        layout->addWidget(editor);
        editor->loadCodeText(kWeldSeamModule);
        // Loading leaves the rows uncoloured until the highlighter's tick, so the whole text is
        // coloured here before the picture is taken.
        editor->highlighter()->rehighlight();
        editor->setEditable(true, true);
        // The count comes from the loaded text, so this has to follow loadCodeText; the eleven
        // lines of the module give eleven numbers.
        rows->setPlainText(numbers(editor->blockCount()));
        rows->setFont(editor->font());
        panel->show();
        pointer->setRowHeight(editor->getRowHeight());
        editor->setCursorRow(3);
        rows->setSelectRow(3);
        editor->setSelectRow(3, true, false);
        editor->updateSelectHighlight();
        // Rows count from 0: row 3 is the MoveL line and row 5 the ArcLStart line.
        pointer->setMotionRow(3, editor, rows);
        pointer->setRunRow(5, editor, rows);
        sheet.add("CodePointer, CodeRow, CodeEditer", panel);

        QWidget* grey = whiteHolder(host, 560, 120);
        auto* locked = new CodeEditer(grey, 1);
        locked->setGeometry(0, 0, 560, 120);
        locked->loadCodeText(kWeldSeamModule);
        locked->highlighter()->rehighlight();
        locked->setEditable(false, true);
        sheet.add("CodeEditer: textEnable = false", grey);
        EXPECT_TRUE(sheet.save("code-editor" + suffix));
    });
}

}  // namespace

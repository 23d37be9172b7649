// The gallery sheet of the program editor page: the full editor with its pointers, line numbers,
// tool column, side panel and group operations, and the user page's read-only view.
#include <QVBoxLayout>

#include "editorpagefixture.h"
#include "pages/editor/codepointer.h"
#include "widgets/buttongroup.h"

namespace {

using EditorPageGalleryTest = EditorPageTest;

TEST_F(EditorPageGalleryTest, GallerySheetOfTheEditorPage) {
    renderInBothLanguages([&](QWidget* host, const QString& suffix) {
        GallerySheet sheet("CodeEditerGroup");
        QWidget* full = whiteHolder(host, 800, 420);
        auto* layout = new QVBoxLayout(full);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* page = new CodeEditerGroup(full, 0);
        pages_.emplace_back(page);
        layout->addWidget(page->groupOperationButtons());
        layout->addWidget(page, 1);
        full->show();
        page->setFilePath("project1", "T1", "M1");
        page->moveCursorToRow(1);
        page->pointerColumn()->setRunRow(2, page->editor(), page->lineNumbers());
        page->pointerColumn()->setMotionRow(1, page->editor(), page->lineNumbers());
        sheet.add("CodeEditerGroup: kind 0", full);

        QWidget* user = whiteHolder(host, 520, 300);
        auto* viewer = new CodeEditerGroup(user, 2);
        pages_.emplace_back(viewer);
        viewer->setGeometry(0, 0, 520, 300);
        user->show();
        viewer->setFilePath("project1", "T1", "M1");
        viewer->pointerColumn()->setRunRow(3, viewer->editor(), viewer->lineNumbers());
        sheet.add("CodeEditerGroup: kind 2", user);
        EXPECT_TRUE(sheet.save("editor-page" + suffix));
    });
}

}  // namespace

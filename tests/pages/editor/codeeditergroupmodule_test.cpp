// The program editor page and the module it holds: a re-format or a reload that replaces the text
// leaves nothing to revoke, Revoke and Recovery are usable exactly while there is something to undo
// or redo, and a module the compile leaves as it is (not UTF-8, larger than a thread holds) is
// shown read-only and never saved over.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTextCodec>
#include <functional>

#include "editorpagefixture.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"
#include "pages/editor/editprogramwidget.h"
#include "pages/editor/funcmanagementwidget.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "program/image/programlayout.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "tests/pages/editor/showndialog.h"
#include "tests/pages/pagetaps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dynamicwidgetlayouts.h"

namespace {

using editorpage::kModule;
using editortests::shownDialog;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

class EditorModuleTest : public EditorPageTest {
protected:
    // The page of kind 0 with M1 open and its side panel shown on the edit page.
    CodeEditerGroup* openEditor() {
        CodeEditerGroup* page = openPage(0);
        page->groupOperationButtons();
        page->sidePanel()->selectItem(4);
        QCoreApplication::processEvents();
        return page;
    }
    static BaseButton* editButton(CodeEditerGroup* page, int index) {
        return page->editPage()->buttonGroup()->managedAt(index);
    }
    static BaseButton* groupButton(CodeEditerGroup* page, int index) {
        return page->groupOperationButtons()->managedAt(index);
    }
    // Revoke and Recovery of the edit page, and the group row's two as they mirror them.
    static std::pair<bool, bool> undoButtons(CodeEditerGroup* page) {
        const bool revoke = editButton(page, EditProgramWidget::Revoke)->isEnabled();
        const bool recovery = editButton(page, EditProgramWidget::Recovery)->isEnabled();
        EXPECT_EQ(groupButton(page, 0)->isEnabled(), revoke);
        EXPECT_EQ(groupButton(page, 1)->isEnabled(), recovery);
        return {revoke, recovery};
    }
    QString moduleFile(const QString& module = QStringLiteral("M1")) const {
        return QString::fromUtf8(fileBytes(project_->projectPath() + "/T1/" + module));
    }
    // A new routine through the routine page's New and its dialog.
    static void newRoutine(CodeEditerGroup* page, const QString& name) {
        FuncManagementWidget* routines = page->routinePage();
        page->sidePanel()->selectItem(-1);
        ASSERT_TRUE(page->sidePanel()->selectItem(1));
        ASSERT_TRUE(pagetaps::tap(routines->newButton()));
        CreateDialogs* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->managedAt(0)->valueChange(name);
        dialog->save();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        page->sidePanel()->selectItem(-1);
        page->sidePanel()->selectItem(4);
    }
};

TEST_F(EditorModuleTest, AReformatOrReloadLeavesNothingToRevoke) {
    // The module with the edit below, formatted.
    const QString formatted = QString(kModule).replace("    n = 2;\n", "    n = 2;\n        x = 5;\n");
    const struct {
        const char* name;
        std::function<void(CodeEditerGroup*)> format;
        QString after;  // the module afterwards, on file and shown
    } cases[] = {
        {"the routine page's new routine", [](CodeEditerGroup* page) { newRoutine(page, "weld"); },
         formatted + "Func weld()\n    <SMT>\nEndfunc\n"},
        {"the compile's reload of a module it formatted",
         [](CodeEditerGroup*) { ProgramDataModel::getInstance()->compileCode(0); }, formatted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(project_->writeModule("T1", "M1", kModule));
        CodeEditerGroup* page = openEditor();
        ASSERT_EQ(undoButtons(page), std::make_pair(false, false));
        // An edit to revoke, saved as it stands: its row is not indented, which the format mends.
        page->editor()->addTextToRow(3, "x = 5;", 2, {}, true);
        ASSERT_EQ(moduleFile(), QString(kModule).replace("    n = 2;\n", "    n = 2;\nx = 5;\n"));
        page->editor()->revokeModify();
        page->editor()->cancelRevokeModify();
        ASSERT_EQ(undoButtons(page), std::make_pair(true, false));

        c.format(page);
        EXPECT_EQ(page->editor()->toPlainText(), c.after);
        EXPECT_EQ(moduleFile(), c.after);
        EXPECT_TRUE(page->editor()->revokeRecords().empty());
        EXPECT_TRUE(page->editor()->recoveryRecords().empty());
        EXPECT_EQ(undoButtons(page), std::make_pair(false, false));
        // The operator's Revoke finds nothing: the module stays whole.
        editButton(page, EditProgramWidget::Revoke)->click();
        groupButton(page, 0)->click();
        EXPECT_EQ(page->editor()->toPlainText(), c.after);
        EXPECT_EQ(moduleFile(), c.after);
        delete page;
    }
}

TEST_F(EditorModuleTest, RevokeAndRecoveryAreUsableExactlyWhileThereIsSomethingToUndoOrRedo) {
    // Another project with a module of its own.
    const QString other = project_->projectPath() + "/../project2/T1";
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(writeBytes(other + "/M9", "Func main()\n    x = 1;\nEndfunc\n"));
    CodeEditerGroup* page = openEditor();
    // The group row's buttons, as the operator finds them above the editor (a disabled one takes no click).
    const auto tapEdit = [page](int index) {
        groupButton(page, index == EditProgramWidget::Revoke ? 0 : 1)->click();
    };

    page->editor()->setSelectRows({1}, false);
    ASSERT_TRUE(page->editor()->addInstruction("n = 3;", 2));
    EXPECT_EQ(undoButtons(page), std::make_pair(true, false));
    tapEdit(EditProgramWidget::Revoke);
    EXPECT_EQ(page->editor()->toPlainText(), kModule);
    EXPECT_EQ(undoButtons(page), std::make_pair(false, true));
    tapEdit(EditProgramWidget::Recovery);
    EXPECT_EQ(undoButtons(page), std::make_pair(true, false));
    EXPECT_EQ(page->editor()->toPlainText(),
              QString(kModule).replace("Zone0, Tool0;\n    If", "Zone0, Tool0;\n    n = 3;\n    If"));

    // Another module, of another project: nothing of the first module's edits is left to undo.
    tapEdit(EditProgramWidget::Revoke);
    EXPECT_EQ(undoButtons(page), std::make_pair(false, true));
    page->setFilePath("project2", "T1", "M9");
    ASSERT_EQ(page->editor()->toPlainText(), "Func main()\n    x = 1;\nEndfunc\n");
    EXPECT_EQ(undoButtons(page), std::make_pair(false, false));
    tapEdit(EditProgramWidget::Recovery);
    EXPECT_EQ(page->editor()->toPlainText(), "Func main()\n    x = 1;\nEndfunc\n");
    EXPECT_EQ(fileBytes(other + "/M9"), "Func main()\n    x = 1;\nEndfunc\n");
    EXPECT_EQ(moduleFile(), kModule);
}

TEST_F(EditorModuleTest, AModuleTheCompileLeavesAsItIsIsShownReadOnlyAndNeverSavedOver) {
    QByteArray binary(64 * 1024, '\0');
    QRandomGenerator random(81);
    for (char& byte : binary) {
        byte = static_cast<char>(random.bounded(256));
    }
    QByteArray large = "Func big()\n";
    while (large.size() <= MurakRobot::ProgramArea::kMaxCodeTextBytes) {
        large += "    x = 1;\n";
    }
    large += "Endfunc\n";
    const QByteArray gbk = QTextCodec::codecForName("GBK")->fromUnicode(
        QStringLiteral("Func sub()\n    Print \"焊接\";\nEndfunc\n"));
    const struct {
        const char* name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"a GBK module", gbk,
         ProgramDataModel::tr("Module=%1 is no UTF-8 text; it is left as it was.").arg("MX")},
        {"a binary file", binary,
         ProgramDataModel::tr("Module=%1 is no UTF-8 text; it is left as it was.").arg("MX")},
        {"a module larger than a thread holds", large,
         ProgramDataModel::tr(
             "Module=%1: its text of %2 bytes exceeds the %3 bytes a thread holds; it is not checked.")
             .arg("MX")
             .arg(large.size())
             .arg(MurakRobot::ProgramArea::kMaxCodeTextBytes)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = project_->projectPath() + "/T1/MX";
        ASSERT_TRUE(writeBytes(path, c.bytes));
        CodeEditerGroup* page = openEditor();
        clearTips();
        page->setFilePath("project1", "T1", "MX");
        ASSERT_EQ(page->modulePath(), path);
        CodeEditer* editor = page->editor();
        EXPECT_TRUE(editor->isReadOnlyModule());
        EXPECT_TRUE(editor->isReadOnly());
        ASSERT_EQ(tips()->dialogCount(), 1);
        EXPECT_EQ(shownTitle(), qobjectTr("Open module file"));
        EXPECT_EQ(shownText(),
                  c.message + "\n" + qobjectTr("The module is shown read-only and is not saved."));
        clearTips();
        // Nothing that edits is offered.
        EXPECT_FALSE(page->groupOperationButtons()->isEnabled());
        EXPECT_FALSE(page->sidePanel()->buttonGroupWidget()->managedAt(2)->isEnabled());
        EXPECT_FALSE(page->routinePage()->newButton()->isEnabled());
        const QString shown = editor->toPlainText();

        // Every way an edit could still arrive changes nothing, on screen or on file.
        editor->setSelectRows({0}, false);
        EXPECT_FALSE(editor->addInstruction("x = 2;", 2));
        editor->deleteRowsRecorded({0});
        editor->noteSelectRows(true);
        editor->changeOrder();
        EXPECT_NE(editor->formatCurModuleFile(), 50001);
        const int panel = page->sidePanel()->stackedWidget()->currentIndex();
        emit editor->mouseDoubleClickSignals();
        EXPECT_EQ(page->sidePanel()->stackedWidget()->currentIndex(), panel);
        pagetaps::tap(page->routinePage()->newButton());
        EXPECT_EQ(shownDialog(), nullptr);
        // A change of its rows made past the editor's operations is not saved either.
        QTextCursor(editor->document()).insertText("x");
        EXPECT_TRUE(editor->revokeRecords().empty());
        ProgramDataModel::getInstance()->compileCode(0);
        EXPECT_EQ(fileBytes(path), c.bytes);
        EXPECT_EQ(editor->toPlainText(), "x" + shown);

        // The next module is editable again.
        page->setFilePath("project1", "T1", "M1");
        EXPECT_FALSE(editor->isReadOnlyModule());
        EXPECT_TRUE(page->groupOperationButtons()->isEnabled());
        ASSERT_TRUE(QFile::remove(path));
        delete page;
    }
}

}  // namespace

// The program editor page and the module it holds: a re-format or a reload that replaces the text
// leaves nothing to revoke, Revoke and Recovery are usable exactly while there is something to undo
// or redo, a module that is no UTF-8 text is shown read-only and never saved over, and one larger
// than a thread holds stays editable and says so.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextCodec>
#include <functional>

#include "catalog/orders/alarmlookup.h"
#include "editorpagefixture.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"
#include "pages/editor/editprogramwidget.h"
#include "pages/editor/funcmanagementwidget.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbutton.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "program/image/programlayout.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "tests/pages/editor/showndialog.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dynamicwidgetlayouts.h"

namespace {

using editorpage::kMovesAndIfModule;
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
    // A tap on a button of the page as the operator finds it: shown and enabled, its list
    // swiped until it is in view, nothing over it.
    static void press(BaseButton* button) {
        ASSERT_NE(button, nullptr);
        // Widgets put into a shown layout show from the event loop.
        QCoreApplication::processEvents();
        ASSERT_TRUE(button->isVisible());
        ASSERT_TRUE(button->isEnabled());
        for (QWidget* up = button->parentWidget(); up != nullptr; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                area->ensureWidgetVisible(button, 0, 0);
            }
        }
        QCoreApplication::processEvents();
        QWidget* window = button->window();
        QWidget* hit = window->childAt(button->mapTo(window, button->rect().center()));
        ASSERT_TRUE(hit == button || button->isAncestorOf(hit)) << "under another widget or out of view";
        testsupport::tap(button);
    }
    // The routine page, shown as its entry of the side panel shows it.
    static FuncManagementWidget* routinePage(CodeEditerGroup* page) {
        page->sidePanel()->selectItem(-1);
        press(page->sidePanel()->buttonGroupWidget()->managedAt(1));
        return page->routinePage();
    }
    static OrderEditerButton* routineButton(CodeEditerGroup* page, const QString& name) {
        FuncManagementWidget* routines = routinePage(page);
        return qobject_cast<OrderEditerButton*>(
            routines->buttonGroup()->managedAt(routines->routineNames().indexOf(name)));
    }
    // The routine's Remove, affirmed.
    static void removeRoutine(CodeEditerGroup* page, const QString& name) {
        OrderEditerButton* routine = routineButton(page, name);
        ASSERT_NE(routine, nullptr);
        press(routine->removeButton());
        ASSERT_TRUE(testsupport::answerTip(true));
    }
    // The routine's Compile (change) with the dialog's name and error part ("" keeps a value).
    static void changeRoutine(CodeEditerGroup* page, const QString& name, const QStringList& values) {
        OrderEditerButton* routine = routineButton(page, name);
        ASSERT_NE(routine, nullptr);
        press(routine->compileButton());
        editortests::confirmShownDialog(values);
    }
    // Revoke (or Recovery) of the edit page, opened from the side panel's list.
    static void undo(CodeEditerGroup* page, bool recovery) {
        page->sidePanel()->selectItem(-1);
        press(page->sidePanel()->buttonGroupWidget()->managedAt(4));
        press(editButton(page, recovery ? EditProgramWidget::Recovery : EditProgramWidget::Revoke));
    }
    // A new routine through the routine page's New and its dialog.
    static void newRoutine(CodeEditerGroup* page, const QString& name) {
        FuncManagementWidget* routines = page->routinePage();
        page->sidePanel()->selectItem(-1);
        ASSERT_TRUE(page->sidePanel()->selectItem(1));
        ASSERT_TRUE(testsupport::tap(routines->newButton()));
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
    const QString formatted =
        QString(kMovesAndIfModule).replace("    n = 2;\n", "    n = 2;\n        x = 5;\n");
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
        ASSERT_TRUE(project_->writeModule("T1", "M1", kMovesAndIfModule));
        CodeEditerGroup* page = openEditor();
        ASSERT_EQ(undoButtons(page), std::make_pair(false, false));
        // An edit to revoke, saved as it stands: its row is not indented, which the format mends.
        page->editor()->addTextToRow(3, "x = 5;", 2, {}, true);
        ASSERT_EQ(moduleFile(), QString(kMovesAndIfModule).replace("    n = 2;\n", "    n = 2;\nx = 5;\n"));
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
    EXPECT_EQ(page->editor()->toPlainText(), kMovesAndIfModule);
    EXPECT_EQ(undoButtons(page), std::make_pair(false, true));
    tapEdit(EditProgramWidget::Recovery);
    EXPECT_EQ(undoButtons(page), std::make_pair(true, false));
    EXPECT_EQ(
        page->editor()->toPlainText(),
        QString(kMovesAndIfModule).replace("Zone0, Tool0;\n    If", "Zone0, Tool0;\n    n = 3;\n    If"));

    // Another module, of another project: nothing of the first module's edits is left to undo.
    tapEdit(EditProgramWidget::Revoke);
    EXPECT_EQ(undoButtons(page), std::make_pair(false, true));
    page->setFilePath("project2", "T1", "M9");
    ASSERT_EQ(page->editor()->toPlainText(), "Func main()\n    x = 1;\nEndfunc\n");
    EXPECT_EQ(undoButtons(page), std::make_pair(false, false));
    tapEdit(EditProgramWidget::Recovery);
    EXPECT_EQ(page->editor()->toPlainText(), "Func main()\n    x = 1;\nEndfunc\n");
    EXPECT_EQ(fileBytes(other + "/M9"), "Func main()\n    x = 1;\nEndfunc\n");
    EXPECT_EQ(moduleFile(), kMovesAndIfModule);
}

TEST_F(EditorModuleTest, AModuleThatIsNoUtf8TextIsShownReadOnlyAndNeverSavedOver) {
    QByteArray binary(64 * 1024, '\0');
    QRandomGenerator random(81);
    for (char& byte : binary) {
        byte = static_cast<char>(random.bounded(256));
    }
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
        // Its New, on a panel not shown and disabled: no finger reaches it, a press from the
        // program opens nothing either.
        page->routinePage()->newButton()->click();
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

// Just under what a thread holds, a row added takes the module past it: the save says so, the
// module opens again editable with the same word, and a row deleted brings the file back under.
TEST_F(EditorModuleTest, AModuleLargerThanAThreadHoldsStaysEditableAndSaysSo) {
    const int limit = MurakRobot::ProgramArea::kMaxCodeTextBytes;
    // "Func main()" (12 bytes), linear moves of 34 bytes, "Endfunc" (8): one move short of the limit.
    const QString move = QStringLiteral("    MoveL P1, V200, Zone0, Tool0;\n");
    QString full = QStringLiteral("Func main()\n");
    for (int row = 0; row < (limit - 20) / 34; ++row) {
        full += move;
    }
    full += QStringLiteral("Endfunc\n");
    ASSERT_LE(full.toUtf8().size(), limit);
    ASSERT_GT(full.toUtf8().size() + 30, limit);
    const auto pastText = [](qint64 bytes) {
        return ProgramDataModel::tr(
                   "Module=%1: its text of %2 bytes exceeds the %3 bytes a thread holds; the thread cannot "
                   "be downloaded until rows are deleted.")
            .arg("M1")
            .arg(bytes)
            .arg(MurakRobot::ProgramArea::kMaxCodeTextBytes);
    };
    const struct {
        const char* name;
        std::function<void(CodeEditerGroup*)> addRow;
        qint64 bytes;  // the module's size on file afterwards
    } cases[] = {
        {"a row pasted below (the editor's save)",
         [](CodeEditerGroup* page) {
             touch(page, 1, 5);
             press(editButton(page, EditProgramWidget::Copy));
             press(editButton(page, EditProgramWidget::PasteBelow));
         },
         20 + 34 * ((limit - 20) / 34 + 1)},
        {"a routine made by the routine page (the format's save)",
         [](CodeEditerGroup* page) { newRoutine(page, "weld"); }, 20 + 34 * ((limit - 20) / 34) + 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(project_->writeModule("T1", "M1", full));
        clearTips();
        CodeEditerGroup* page = openEditor();
        // Under the limit the module fits: nothing to say.
        EXPECT_EQ(tips()->dialogCount(), 0);
        EXPECT_FALSE(page->editor()->isReadOnlyModule());

        c.addRow(page);
        EXPECT_EQ(QFileInfo(project_->projectPath() + "/T1/M1").size(), c.bytes);
        ASSERT_EQ(tips()->dialogCount(), 1);
        EXPECT_EQ(shownTitle(), qobjectTr("Save module file"));
        EXPECT_EQ(shownText(), pastText(c.bytes));
        EXPECT_TRUE(testsupport::answerTip(true));
        // A further row says nothing more: the module was past the limit already.
        touch(page, 2, 5);
        press(editButton(page, EditProgramWidget::Copy));
        press(editButton(page, EditProgramWidget::PasteBelow));
        EXPECT_EQ(QFileInfo(project_->projectPath() + "/T1/M1").size(), c.bytes + 34);
        EXPECT_EQ(tips()->dialogCount(), 0);

        // Opened again it is editable, and the notice says why it cannot be downloaded.
        page->setFilePath("project1", "T1", "M1");
        ASSERT_EQ(tips()->dialogCount(), 1);
        EXPECT_EQ(shownTitle(), qobjectTr("Open module file"));
        EXPECT_EQ(shownText(), pastText(c.bytes + 34));
        EXPECT_TRUE(testsupport::answerTip(true));
        EXPECT_FALSE(page->editor()->isReadOnlyModule());
        EXPECT_FALSE(page->editor()->isReadOnly());
        EXPECT_TRUE(page->groupOperationButtons()->isEnabled());
        // The side panel is back at its list: the edit page is opened again from there.
        press(page->sidePanel()->buttonGroupWidget()->managedAt(4));

        // Rows deleted on the pendant make the file shrink.
        for (int row : {2, 1}) {
            touch(page, row, 5);
            press(editButton(page, EditProgramWidget::Delete));
        }
        EXPECT_EQ(QFileInfo(project_->projectPath() + "/T1/M1").size(), c.bytes - 34);
        EXPECT_EQ(moduleFile(), page->editor()->toPlainText());
        EXPECT_EQ(tips()->dialogCount(), 0);
        delete page;
    }
}

// Each routine operation of the routine page, revoked and recovered on the edit page: the
// program model reads the routines again from the text, so the routine list, New's proposal and
// the compile agree with the module on file at every step.
TEST_F(EditorModuleTest, RevokeAndRecoveryOfARoutineOperationKeepModelAndTextInStep) {
    const QString base = QString(kMovesAndIfModule) + "Func Function1()\n    n = 3;\nEndfunc\n";
    ProgramDataModel* model = ProgramDataModel::getInstance();
    struct State {
        QString text;
        QStringList routines;  // the model's, and the routine page's
        QString proposal;      // what New proposes
    };
    const auto state = [this, model](CodeEditerGroup* page) {
        EXPECT_EQ(moduleFile(), page->editor()->toPlainText());
        const QStringList routines = model->getModuleFuncNames("M1");
        EXPECT_EQ(routinePage(page)->routineNames(), routines);
        return State{page->editor()->toPlainText(), routines, model->getAutoName("Function")};
    };
    const auto expectState = [&state](CodeEditerGroup* page, const State& expected) {
        const State now = state(page);
        EXPECT_EQ(now.text, expected.text);
        EXPECT_EQ(now.routines, expected.routines);
        EXPECT_EQ(now.proposal, expected.proposal);
    };
    const struct {
        const char* name;
        std::function<void(CodeEditerGroup*)> act;
        QStringList routines;  // after the operation
        bool revocable;        // false: the format replaced the rows it made (nothing to revoke)
    } cases[] = {
        {"new",
         [](CodeEditerGroup* page) { newRoutine(page, "Function2"); },
         {"main", "Function1", "Function2"},
         true},
        {"delete", [](CodeEditerGroup* page) { removeRoutine(page, "Function1"); }, {"main"}, true},
        {"rename",
         [](CodeEditerGroup* page) {
             changeRoutine(page, "Function1", {"Sub2", ""});
         },
         {"main", "Sub2"},
         true},
        {"error part on",
         [](CodeEditerGroup* page) {
             changeRoutine(page, "Function1", {"", "1"});
         },
         {"main", "Function1"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(project_->writeModule("T1", "M1", base));
        ASSERT_TRUE(model->compileCode(0));
        CodeEditerGroup* page = openEditor();
        const State before = state(page);
        ASSERT_EQ(before.routines, QStringList({"main", "Function1"}));
        ASSERT_EQ(before.proposal, "Function2");

        c.act(page);
        const State after = state(page);
        EXPECT_EQ(after.routines, c.routines);
        if (!c.revocable) {
            page->sidePanel()->selectItem(-1);
            press(page->sidePanel()->buttonGroupWidget()->managedAt(4));
            EXPECT_FALSE(editButton(page, EditProgramWidget::Revoke)->isEnabled());
            EXPECT_FALSE(editButton(page, EditProgramWidget::Recovery)->isEnabled());
            expectState(page, after);
            delete page;
            continue;
        }
        for (int round = 0; round < 2; ++round) {
            undo(page, false);
            expectState(page, before);
            undo(page, true);
            expectState(page, after);
        }
        // Revoked once more, the module compiles; New adds a routine of a free name, which the
        // check finds once: the module still compiles (its placeholder is an empty routine's).
        undo(page, false);
        expectState(page, before);
        EXPECT_TRUE(model->compileCode(0));
        newRoutine(page, before.proposal);
        EXPECT_EQ(moduleFile(), base + "Func Function2()\n    <SMT>\nEndfunc\n");
        EXPECT_EQ(model->getModuleFuncNames("M1"), QStringList({"main", "Function1", "Function2"}));
        QString errors;
        ProgramDataModel::setCompileErrorSink([&errors](const QString& text) { errors = text; });
        EXPECT_TRUE(model->compileCode(ProgramDataModel::CompileShowErrors));
        ProgramDataModel::setCompileErrorSink({});
        EXPECT_FALSE(errors.contains(alarmMessage(52028, "Function2"))) << errors.toStdString();
        EXPECT_FALSE(errors.contains(alarmMessage(52028, QString()))) << errors.toStdString();
        EXPECT_EQ(errors, QString()) << errors.toStdString();
        delete page;
    }
}

}  // namespace

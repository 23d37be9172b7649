// The project table on a program folder of the test's own, with the real project store and
// program-data model: the default name, sort, new, copy and paste, delete, rename by editing,
// load, and a download into controller-sim in the same process.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "app/core/globalconfig.h"
#include "app/core/globaltimermodel.h"
#include "app/main/controller.h"
#include "editorhelpers.h"
#include "fixture.h"
#include "pages/editor/projectrowtexts.h"
#include "pages/editor/robotrasklisttablemodel.h"
#include "pages/editor/robotrasklisttableview.h"
#include "printers.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "tests/support/taps.h"
#include "widgets/dialogs/inputdialog.h"
#include "widgets/fullscreendialog.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/tipwindow.h"

namespace {

TipWindow* tips() {
    return TipWindow::getInstance();
}

using editortests::resetDialogs;

// Presses a button of the message box's newest message: "AffirmButton" or "AffirmButtonOFF".
void answerTip(const char* button) {
    // The button is looked up by object name, not by its label. A failed ASSERT leaves only this
    // helper, so the calling test runs on and its next checks will usually fail too.
    auto* b = tips()->findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr);
    testsupport::tap(b);
}

// Answers the name dialog once it is on screen: the text typed (none: the default kept) and the
// button pressed.
class NameAnswer : public QObject {
public:
    // Construct it before the call that opens the dialog: that call returns only after the answer,
    // and the 5 ms timer does its work from the event loop that runs meanwhile. `before` runs
    // while the dialog is still open, after the text is typed and before the button is pressed.
    NameAnswer(const QString& button, const QString* typed = nullptr, std::function<void()> before = {})
        : button_(button), before_(std::move(before)) {
        // A null pointer keeps the dialog's default, while an empty string is typed and replaces
        // it. The text is copied, so the pointer need not outlive the constructor.
        if (typed != nullptr) {
            typed_ = *typed;
            type_ = true;
        }
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { tryAnswer(); });
        timer_.start();
    }
    // Holds the text the field showed before anything was typed, so a test can check the proposed
    // name even when it types another.
    QString shownDefault;
    // Stays false if no matching dialog ever appeared, which tells a real cancel from a call that
    // asked nothing.
    bool answered = false;

private:
    // One poll over the top-level windows. Until a visible dialog with both the wanted button and
    // a name field is found, the timer keeps running and the next tick looks again.
    void tryAnswer() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<InputDialog*>(widget);
            // Other windows and dialogs that are not on screen are passed over, so a hidden dialog
            // cannot take the answer.
            if (dialog == nullptr || !dialog->isVisible()) {
                continue;
            }
            QPushButton* pressed = nullptr;
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                if (b->text() == button_) {
                    pressed = b;
                }
            }
            auto* field = dialog->findChild<GeneralLineEdit*>();
            // A dialog without the button or the field is not answered. Polling goes on, so a
            // wrong button text leaves the dialog waiting.
            if (pressed == nullptr || field == nullptr) {
                continue;
            }
            // Stopped before the callback and the press, because either may run the event loop and
            // a further tick would answer the same dialog twice.
            timer_.stop();
            // Read before setText, which would overwrite the default.
            shownDefault = field->lineEdit()->text();
            if (type_) {
                field->lineEdit()->setText(typed_);
            }
            answered = true;
            if (before_) {
                before_();
            }
            testsupport::tap(pressed);
            // The press may close and destroy windows, so the remaining pointers in the list are
            // not touched any more.
            return;
        }
    }

    QString button_;
    std::function<void()> before_;
    QString typed_;
    bool type_ = false;
    // A member, so polling ends with the object. The tests scope each answer to one dialog, and a
    // leftover timer cannot answer the next one.
    QTimer timer_;
};

// Fixture for the table. Each test starts with a folder holding project1, an empty table and an
// empty record of messages. makeProjects fills folder and table, select and renameCell act as the
// operator would, and shown_ collects what the message box reports. Tests then compare three
// things that must agree: the rows, the folders on disk and the messages.
class ProjectTableTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The name dialog closes on a change of the link state: the controller takes the state an
        // earlier test left now, not at a later tick while a dialog asks.
        Controller::getInstance()->update_network();
        // Dialogs an earlier test left are cleared before the recording below is connected, so
        // shown_ starts with this test's own messages.
        resetDialogs();
        folder_ = std::make_unique<ProjectFolder>();
        // A fatal failure in SetUp skips the test body but still runs TearDown. view_ is null at
        // this point, and deleting null does nothing.
        ASSERT_TRUE(writeFile(folder_->projectPath() + "/Data.json", "{}"));
        // The message box is shared by the whole process. With the test window as context, the
        // connection ends when that window is destroyed and does not write into a fixture that is
        // gone.
        QObject::connect(tips(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { shown_.push_back(item); });
        view_ = new RobotRaskListTableView(window());
        view_->resize(600, 400);
        window()->show();
    }
    // Open dialogs go first, then the table, then the folder its rows describe. The base class
    // comes last, since the table is a child of its window.
    void TearDown() override {
        resetDialogs();
        // One test deletes the table itself and sets the pointer to null, which makes this a no-op
        // there.
        delete view_;
        folder_.reset();
        WidgetTest::TearDown();
    }

    // True only if the file opened and the byte count written matches. Truncate drops earlier
    // contents, so a second write replaces the first.
    static bool writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
    QString root() const { return RobotRaskModel::getInstance()->getRootPath(); }
    // A plain file of that name does not count as a project.
    bool projectExists(const QString& name) const { return QFileInfo(root() + "/" + name).isDir(); }
    // Project folders besides project1, then the table filled the way the page fills it.
    void makeProjects(const QStringList& names) {
        // 50001 is the success code of createProject. A failure stops here, before the table is
        // filled.
        for (const QString& name : names) {
            ASSERT_EQ(RobotRaskModel::getInstance()->createProject(name), 50001) << name.toStdString();
        }
        // The rows come from the folder and not from `names`, so project1 is listed too. Rows
        // already in the table stay, which means a second call lists the earlier projects again.
        for (const QString& name : RobotRaskModel::getInstance()->listSubDirs(root())) {
            // Writing at index rowCount() appends a row.
            view_->setRowTexts(view_->rowCount(), projectRowTexts(name));
        }
    }
    // Column 1 holds the name. The result is the first matching row, or -1 if the name is not
    // listed.
    int rowOf(const QString& name) const { return view_->columnTexts(1).indexOf(name); }
    void select(const QString& name) {
        const int row = rowOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        view_->selectCell(row, 1);
    }
    // Writes the cell through the model with EditRole, the role an editor uses for a typed name.
    // The row is selected first, because the table tracks the selected project's name. The result
    // says nothing about success: refused renames return true as well, so callers check the folder
    // and the cell.
    bool renameCell(const QString& from, const QString& to) {
        select(from);
        return view_->projectModel()->setData(view_->projectModel()->index(rowOf(from), 1), to, Qt::EditRole);
    }
    // Extra text for failure output; empty when nothing was shown, so it never reads back() of an
    // empty vector.
    QString lastTipText() const { return shown_.empty() ? QString() : shown_.back().text; }

    std::unique_ptr<ProjectFolder> folder_;
    RobotRaskListTableView* view_ = nullptr;
    // Every message since SetUp or the last clear(), oldest first. Tests clear it before a step
    // whose messages they count.
    std::vector<TipDialogItem> shown_;
};

TEST_F(ProjectTableTest, TheDefaultNameIsTheFirstFreeFromTheRowCount) {
    const struct {
        QStringList rows;
        const char* name;
    } cases[] = {
        {{}, "project0"},
        {{"project0", "project1", "project2"}, "project3"},
        {{"project2", "x"}, "project3"},
        {{"project3", "x"}, "project2"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty table; only the rows go, the model stays the same.
        view_->standardModel()->setRowCount(0);
        for (const QString& row : c.rows) {
            view_->insertRowTexts(-1, {"t", row, "s"});
        }
        // The search starts at the row count and moves on while the name is taken. With rows
        // project2 and x the count is 2, project2 is taken, and project3 results. With project3
        // and x the count is also 2, but project2 is free.
        EXPECT_EQ(view_->newProjectName(), c.name) << c.rows.join(',').toStdString();
    }
    // Only the name column can be edited.
    EXPECT_FALSE(view_->standardModel()->item(0, 0)->isEditable());
    // The rows of the last case, project3 and x, are still in the model, so row 0 has items to
    // ask.
    EXPECT_TRUE(view_->standardModel()->item(0, 1)->isEditable());
    EXPECT_FALSE(view_->standardModel()->item(0, 2)->isEditable());
    EXPECT_EQ(view_->selectionBehavior(), QAbstractItemView::SelectRows);
}

TEST_F(ProjectTableTest, ARowHoldsTimeNameAndSize) {
    // A size that is no multiple of 1024, so that the remainder can be seen in the size text.
    ASSERT_TRUE(writeFile(folder_->projectPath() + "/Data.json", QByteArray(1030, 'x')));
    const QStringList texts = projectRowTexts("project1");
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.at(0), QFileInfo(folder_->projectPath()).lastModified().toString("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(texts.at(1), "project1");
    const std::uint64_t size = RobotRaskModel::getInstance()->getPathSize(folder_->projectPath());
    // The digits after the dot are the remainder in bytes, not a decimal fraction: 1030 bytes give
    // 1030 / 1024 = 1 and 1030 % 1024 = 6, shown as 1.6Kb.
    EXPECT_EQ(texts.at(2), QString("%1.%2Kb").arg(size / 1024).arg(size % 1024));
    // The name is still returned, but time and size stay empty.
    EXPECT_EQ(projectRowTexts("../x"), (QStringList{"", "../x", ""})) << "no folder outside the root is read";
}

TEST_F(ProjectTableTest, SortPutsProject2BeforeProject10AndRenamesNothing) {
    makeProjects({"project10", "project2", "Alpha"});
    // makeProjects lists the folder in the store's own order. The table is refilled in a known
    // unsorted order, so the sort has something to do.
    view_->standardModel()->setRowCount(0);
    for (const char* name : {"project10", "Alpha", "project2", "project1"}) {
        view_->setRowTexts(view_->rowCount(), projectRowTexts(name));
    }
    // project10 sits in row 0 here, a row that holds another project once the table is sorted.
    select("project10");
    view_->sortRobotRaskListTableView();
    // Digits compare as a number, 2 before 10; a plain text comparison would put project10 before
    // project2.
    EXPECT_EQ(view_->columnTexts(1), (QStringList{"Alpha", "project1", "project2", "project10"}));
    for (const char* name : {"Alpha", "project1", "project2", "project10"}) {
        EXPECT_TRUE(projectExists(name)) << name;
    }
    // The selected row shows another project now; editing it renames that one.
    const QString shown = view_->itemText(view_->currentRow(), 1);
    // The tracked name has to follow the row's new text. If it still said project10, the edit
    // below would rename the wrong folder.
    EXPECT_EQ(view_->curProName().value(), shown);
    // project1 is the current project and cannot be renamed, so the next step would prove nothing
    // on that row.
    ASSERT_NE(shown, "project1");
    EXPECT_TRUE(
        view_->projectModel()->setData(view_->projectModel()->index(view_->currentRow(), 1), "Renamed"));
    EXPECT_TRUE(projectExists("Renamed"));
    EXPECT_FALSE(projectExists(shown));
    // project10 was selected before the sort, so this catches a rename that goes by the old
    // selection.
    EXPECT_TRUE(projectExists("project10"));
}

TEST_F(ProjectTableTest, NewAsksForANameAndCreatesOnlyAValidFreeOne) {
    makeProjects({});
    // The single row is project1, which the proposed names below depend on.
    ASSERT_EQ(view_->rowCount(), 1);
    {
        NameAnswer answer("cancel");
        // Cancel, refusal and success all return 50001, so the outcome is read from the rows, the
        // folders and the messages. The text passed in does not appear as the proposed name.
        EXPECT_EQ(view_->newRobotRaskListTableView("ignored", -1), 50001);
        EXPECT_TRUE(answer.answered);
        // The count of one row proposes project1 first; that is taken, so project2 follows.
        EXPECT_EQ(answer.shownDefault, "project2") << "one row, and project1 is taken";
    }
    EXPECT_EQ(view_->rowCount(), 1) << "cancelled";
    EXPECT_TRUE(shown_.empty());

    // The store's answer for a taken name. The empty name gets it too, with nothing between the
    // brackets.
    const QString exists =
        "Project (%1) failed, project already exists, or project name is not standardized!";
    const QString rule =
        "Project (%1) failed: a project name starts with a letter or _ and holds only letters, digits and "
        "_, at most 19 characters!";
    const struct {
        const char* typed;
        const char* message;
        const char* outside;  // a path that must not appear
        // A reference to one of the two strings above, which must outlive the table.
        const QString& text;
    } refused[] = {
        {"project1", "project1", nullptr, exists}, {"../x", "../x", "x", rule}, {"a/b", "a/b", "a", rule},
        {"1bad", "1bad", nullptr, rule},           {"", "", nullptr, exists},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        // Cleared per case, so exactly one message has to come from this attempt.
        shown_.clear();
        const QString typed = c.typed;
        NameAnswer answer("affirm", &typed);
        EXPECT_EQ(view_->newRobotRaskListTableView(QString(), -1), 50001);
        EXPECT_EQ(view_->rowCount(), 1);
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_.back().type, TipWindow::Error);
        EXPECT_EQ(shown_.back().title, "NewProject");
        EXPECT_EQ(shown_.back().text, c.text.arg(c.message));
        // An empty cancel text marks a plain notice with one button, unlike the delete question,
        // which offers cancel.
        EXPECT_EQ(shown_.back().cancelText, "");
        EXPECT_EQ(shown_.back().affirmText, "affirm");
        // Looks both beside the root and inside it: "../x" would land beside it, and "a/b" would
        // leave a folder "a" within it.
        if (c.outside != nullptr) {
            EXPECT_FALSE(QFileInfo::exists(QFileInfo(root()).absolutePath() + "/" + c.outside));
            EXPECT_FALSE(QFileInfo::exists(root() + "/" + c.outside));
        }
        resetDialogs();
    }

    shown_.clear();
    {
        NameAnswer answer("affirm");
        // The default project2 is accepted, and row 0 puts it above project1. The other calls pass
        // -1, which appends.
        EXPECT_EQ(view_->newRobotRaskListTableView(QString(), 0), 50001);
    }
    EXPECT_TRUE(shown_.empty()) << lastTipText().toStdString();
    // A new project gets its Data.json at once, not just an empty folder.
    EXPECT_TRUE(QFileInfo::exists(root() + "/project2/Data.json"));
    EXPECT_EQ(view_->columnTexts(1), (QStringList{"project2", "project1"})) << "inserted at the row asked";
    EXPECT_EQ(view_->rowTexts(0), projectRowTexts("project2"));
}

TEST_F(ProjectTableTest, ASecondNewWhileTheDialogAsksShowsThatDialog) {
    makeProjects({});
    int second = 0;
    int dialogs = 0;
    // The callback runs while the first dialog is open. The answering timer has already stopped,
    // so a second call that opened and waited on its own dialog would hang the test.
    NameAnswer answer("affirm", nullptr, [&] {
        second = view_->newRobotRaskListTableView(QString(), -1);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Counts the visible name dialogs after the second call; the first one must still be
            // the only one.
            dialogs += qobject_cast<InputDialog*>(widget) != nullptr && widget->isVisible() ? 1 : 0;
        }
    });
    EXPECT_EQ(view_->newRobotRaskListTableView(QString(), -1), 50001);
    EXPECT_EQ(second, 50001);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(view_->columnTexts(1), (QStringList{"project1", "project2"})) << "one project made";
    // The table lets go of the dialog once it is answered, so a later New can ask again.
    EXPECT_EQ(view_->inputDialog(), nullptr);
}

TEST_F(ProjectTableTest, NewBeyondTheLimitSaysTheQuantityIsFull) {
    // Nine new projects and project1 make ten. None of the new ones is called project10, so that
    // name is free and only the count can refuse it.
    makeProjects({"p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"});
    ASSERT_EQ(view_->rowCount(), 10);
    {
        // The dialog still asks at the limit. The refusal comes after the name is confirmed, and
        // the message carries the default name project10.
        NameAnswer answer("affirm");
        view_->newRobotRaskListTableView(QString(), -1);
    }
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().text, "Project (project10) failed, The project quantity is full!");
    EXPECT_FALSE(projectExists("project10"));
    EXPECT_EQ(view_->rowCount(), 10);
}

TEST_F(ProjectTableTest, TheCurrentProjectIsNeverDeletedAnotherOnlyOnAffirm) {
    makeProjects({"project2", "project3"});
    // Nothing selected: nothing is asked, nothing deleted.
    view_->clearSelection();
    // Row -1 stands for the selected row. With none selected the call returns 50002 and stays
    // silent.
    EXPECT_EQ(view_->delRobotRaskListTableView(-1), 50002);
    EXPECT_TRUE(shown_.empty());

    select("project1");
    // project1 is the current project: the refusal comes at once as an error, with no question to
    // affirm.
    EXPECT_EQ(view_->delRobotRaskListTableView(-1), 50002);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().type, TipWindow::Error);
    EXPECT_EQ(shown_.back().title, "DelProject");
    EXPECT_EQ(shown_.back().text, "Project (project1) is currently in use and cannot be deleted!");
    EXPECT_EQ(shown_.back().cancelText, "");
    resetDialogs();
    EXPECT_TRUE(projectExists("project1"));

    shown_.clear();
    select("project2");
    // 50001 here means that the question was put, not that anything was deleted. The folder goes
    // only when the message box is affirmed.
    EXPECT_EQ(view_->delRobotRaskListTableView(-1), 50001);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().type, TipWindow::Warning);
    EXPECT_EQ(shown_.back().text, "Are you sure to delete project (project2)?");
    EXPECT_EQ(shown_.back().cancelText, "cancel");
    answerTip("AffirmButtonOFF");
    EXPECT_TRUE(projectExists("project2")) << "cancelled";
    // project1, project2 and project3 are all still listed.
    EXPECT_EQ(view_->rowCount(), 3);

    // Names the row directly instead of relying on the selection.
    EXPECT_EQ(view_->delRobotRaskListTableView(rowOf("project2")), 50001);
    answerTip("AffirmButton");
    EXPECT_FALSE(projectExists("project2"));
    EXPECT_EQ(view_->columnTexts(1), (QStringList{"project1", "project3"}));

    // Deleting the copied project empties the paste source: a paste does nothing afterwards.
    select("project3");
    view_->copyRobotRaskListTableView();
    // Copy only remembers a name; no folder is made until the paste.
    EXPECT_EQ(view_->copyProName().value(), "project3");
    view_->delRobotRaskListTableView(-1);
    answerTip("AffirmButton");
    EXPECT_FALSE(projectExists("project3"));
    EXPECT_EQ(view_->copyProName().value(), "");
    // With the source emptied, neither a row nor a folder may appear, which the next two checks
    // confirm.
    view_->pasteRobotRaskListTableView();
    EXPECT_EQ(view_->rowCount(), 1);
    EXPECT_EQ(RobotRaskModel::getInstance()->listSubDirs(root()), QStringList{"project1"});

    // A question answered after the table went deletes nothing.
    makeProjects({"project4"});
    // The second makeProjects appended the whole folder to the one row left, so project1 is listed
    // twice now, while project4 has a single row.
    select("project4");
    EXPECT_EQ(view_->delRobotRaskListTableView(-1), 50001);
    // The message box is not part of the table and keeps the question open after the table is
    // gone.
    delete view_;
    // Keeps TearDown from deleting the table a second time.
    view_ = nullptr;
    answerTip("AffirmButton");
    EXPECT_TRUE(projectExists("project4"));
}

TEST_F(ProjectTableTest, PasteTakesTheNextFreeNameWithTheContents) {
    // A thread folder with a module inside, so the paste has to copy nested contents and not just
    // the top level.
    folder_->addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
    makeProjects({"project2"});
    // Without a copied project, paste has no source and must leave the table alone.
    view_->pasteRobotRaskListTableView();
    EXPECT_EQ(view_->rowCount(), 2) << "nothing copied yet";
    select("project1");
    view_->copyRobotRaskListTableView();
    view_->pasteRobotRaskListTableView();
    EXPECT_TRUE(shown_.empty()) << lastTipText().toStdString();
    ASSERT_EQ(view_->rowCount(), 3);
    // Two rows propose project2, which is taken, so the copy becomes project3 in the last row.
    EXPECT_EQ(view_->itemText(2, 1), "project3");
    QFile module(root() + "/project3/T1/M1");
    ASSERT_TRUE(module.open(QIODevice::ReadOnly));
    EXPECT_EQ(module.readAll(), "Func main()\nEndfunc\n");
    EXPECT_EQ(view_->rowTexts(2), projectRowTexts("project3"));
}

// The project copied is its folder: renamed before the paste, it is pasted under its new name.
TEST_F(ProjectTableTest, PasteAfterTheCopiedProjectWasRenamedPastesTheRenamedProject) {
    makeProjects({"project2"});
    // The file's text identifies the project whatever its folder is called later.
    ASSERT_TRUE(writeFile(root() + "/project2/marker", "project2's"));
    select("project2");
    view_->copyRobotRaskListTableView();
    EXPECT_TRUE(renameCell("project2", "seam"));
    ASSERT_TRUE(projectExists("seam"));
    // The remembered source follows the rename. Had it kept project2, the paste would look for a
    // folder that no longer exists.
    EXPECT_EQ(view_->copyProName().value(), "seam");
    view_->pasteRobotRaskListTableView();
    EXPECT_TRUE(shown_.empty()) << lastTipText().toStdString();
    // The rename freed project2, and two rows propose exactly that name, so the copy takes the
    // source's old name.
    EXPECT_EQ(view_->columnTexts(1), (QStringList{"project1", "seam", "project2"}));
    QFile copied(root() + "/project2/marker");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "project2's");
    // The source keeps its file as well: paste copies and does not move.
    QFile original(root() + "/seam/marker");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), "project2's");
}

TEST_F(ProjectTableTest, EditingANameRenamesItsFolderButNeverTheCurrentProject) {
    makeProjects({"project2"});
    // True although the rename is refused; the cell and the folder below show the refusal.
    EXPECT_TRUE(renameCell("project1", "other"));
    EXPECT_EQ(view_->itemText(rowOf("project1"), 1), "project1");
    EXPECT_TRUE(projectExists("project1"));
    EXPECT_FALSE(projectExists("other"));
    EXPECT_EQ(countLines("[RobotRaskListTableModel::setData] cur project name Cannot be modified;"), 1);
    // The cell snaps back, and the operator is told why.
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().type, TipWindow::Error);
    EXPECT_EQ(shown_.back().title, "RenameProject");
    EXPECT_EQ(shown_.back().text, "Project (project1) is currently in use and cannot be renamed!");
    resetDialogs();

    // project1 is already taken by the current project, so the store refuses the name.
    EXPECT_TRUE(renameCell("project2", "project1")) << "nor takes its name";
    EXPECT_TRUE(projectExists("project2"));
    // shown_ was not cleared after the first refusal, so this is the second entry.
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(shown_.back().text,
              "Project (project1) failed, project already exists, or project name is not standardized!");
    resetDialogs();

    // A name that is not an identifier snaps back, and the message names the rule it broke.
    for (const char* typed : {"../up", "1bad"}) {
        shown_.clear();
        // "../up" would leave the root and "1bad" starts with a digit. Both break the name rule
        // before any folder is touched.
        EXPECT_TRUE(renameCell("project2", typed)) << typed;
        EXPECT_TRUE(projectExists("project2")) << typed;
        EXPECT_EQ(view_->itemText(rowOf("project2"), RobotRaskListTableView::NameColumn), "project2")
            << typed;
        ASSERT_EQ(shown_.size(), 1u) << typed;
        EXPECT_EQ(shown_.back().type, TipWindow::Error);
        EXPECT_EQ(shown_.back().title, "RenameProject");
        EXPECT_EQ(shown_.back().text,
                  QString("Project (%1) failed: a project name starts with a letter or _ and "
                          "holds only letters, digits and _, at most 19 characters!")
                      .arg(typed));
        resetDialogs();
    }
    EXPECT_TRUE(projectExists("project2")) << "no identifier, no rename";
    EXPECT_EQ(view_->itemText(rowOf("project2"), 1), "project2");

    EXPECT_TRUE(renameCell("project2", "cell"));
    EXPECT_TRUE(projectExists("cell"));
    EXPECT_FALSE(projectExists("project2"));
    // After an accepted rename the tracked name is the new one, so a following load or delete acts
    // on the renamed folder.
    EXPECT_EQ(view_->curProName().value(), "cell");
}

TEST_F(ProjectTableTest, LoadMakesTheSelectedProjectCurrentAndAsks) {
    makeProjects({"project2"});
    select("project2");
    // The switch takes effect when load is called; the question that follows is never answered in
    // this test.
    view_->loadRobotRaskListTableView();
    EXPECT_EQ(RobotRaskModel::getInstance()->getCurProjectName(), "project2");
    // The store and the saved configuration must name the same current project.
    EXPECT_EQ(GlobalConfig::getInstance()->getValue({"global", "project"}).toString(), "project2");
    ASSERT_FALSE(shown_.empty());
    EXPECT_EQ(shown_.back().text, "Do you want to LoadProject?");
    // The row is compared with fresh texts, because loading may change the folder's time or size.
    EXPECT_EQ(view_->rowTexts(rowOf("project2")), projectRowTexts("project2"));
    EXPECT_EQ(countLines("[RobotRaskListTableView::loadRobotRaskListTableView] curProName = project2"), 1);
}

class ProjectDownloadTest : public LinkedTest {
protected:
    void TearDown() override {
        // Dialogs are cleared while the linked controller still exists.
        resetDialogs();
        LinkedTest::TearDown();
    }
};

TEST_F(ProjectDownloadTest, DownloadSendsTheSelectedProjectToTheController) {
    ProjectFolder folder;
    ASSERT_TRUE(QFile::copy(":/config/dataDefault.json", folder.projectPath() + "/Data.json"));
    // A file copied out of the Qt resources is read-only, so write access is added for anything
    // that saves the project later.
    QFile::setPermissions(folder.projectPath() + "/Data.json", QFile::ReadOwner | QFile::WriteOwner);
    folder.addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
    ProgramDataModel* model = ProgramDataModel::getInstance();
    model->init();
    // Declared after the folder and therefore destroyed first. As a stack object it also leaves
    // its parent window before that could delete it.
    RobotRaskListTableView view(window());
    view.setRowTexts(0, projectRowTexts("project1"));
    view.selectCell(0, 1);
    // The digest before the download; the check below looks for a change against it.
    const std::string emptyDigest = sim_->codeDigest();

    // The link thread's part: mailbox cycles while the handshake waits.
    QTimer pump;
    // The download's exchange with the controller advances only when the mailbox is pumped. No
    // link thread does that here, so a 1 ms timer does it from the test's event loop.
    QObject::connect(&pump, &QTimer::timeout, [this] { robot_->cmdMgr()->pump(); });
    pump.start(1);
    view.downRobotRaskListTableView();
    // The call alone does not finish the download; the flag turns true later.
    EXPECT_FALSE(model->getProjectSynch());
    // Sent by hand, so the step that hangs on the 100 ms tick runs now and the test need not wait
    // for the real timer.
    emit GlobalTimerModel::getInstance()->timer100_signals();
    EXPECT_TRUE(waitFor([&] { return model->getProjectSynch(); }));
    EXPECT_NE(sim_->codeDigest(), emptyDigest) << "the stand-in holds the code";
    // Trimmed first, so surrounding whitespace does not count towards the 32 characters.
    EXPECT_EQ(QString::fromStdString(sim_->codeDigest()).trimmed().size(), 32);
    // After a download the program no longer counts as changed.
    EXPECT_FALSE(model->getCodeChange());
    EXPECT_EQ(countLines("[RobotRaskListTableView::downRobotRaskListTableView] curProName = project1"), 1);
    pump.stop();
}

// A rename the store refuses leaves the cell as it was and says why; a delete afterwards removes
// the project it asked about and no other.
TEST_F(ProjectTableTest, ARefusedRenameRestoresTheCellAndADeleteRemovesTheProjectAskedAbout) {
    makeProjects({"project2", "project3"});
    // A file only project3 has, so its contents can be recognised after the delete.
    QFile marker(root() + "/project3/marker");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("project3");
    marker.close();

    // Both folders exist, so the store refuses the name. The edit still returns true.
    EXPECT_TRUE(renameCell("project2", "project3"));
    EXPECT_EQ(view_->columnTexts(1), (QStringList{"project1", "project2", "project3"}));
    EXPECT_TRUE(projectExists("project2"));
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().type, TipWindow::Error);
    EXPECT_EQ(shown_.back().title, "RenameProject");
    EXPECT_EQ(shown_.back().text,
              "Project (project3) failed, project already exists, or project name is not standardized!");
    resetDialogs();

    // The question names project2; the selection moves to project3 before the answer.
    shown_.clear();
    select("project2");
    EXPECT_EQ(view_->delRobotRaskListTableView(-1), 50001);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().text, "Are you sure to delete project (project2)?");
    // If the delete went by the selection at the time of the answer, project3 would be removed.
    select("project3");
    // And the rows change order while it asks.
    view_->standardModel()->setRowCount(0);
    // The refill replaces the items that were there when the question was put, so the answer has
    // to find project2 by its name.
    for (const char* name : {"project3", "project2", "project1"}) {
        view_->setRowTexts(view_->rowCount(), projectRowTexts(name));
    }
    answerTip("AffirmButton");
    EXPECT_FALSE(projectExists("project2"));
    EXPECT_TRUE(projectExists("project3"));
    // Checks the contents as well as the folder, so a project3 that was emptied or replaced would
    // not pass.
    QFile kept(root() + "/project3/marker");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "project3");
    EXPECT_EQ(view_->columnTexts(1), (QStringList{"project3", "project1"}));

    // Rows the table rewrites itself rename nothing.
    select("project3");
    // Puts project1's texts over project3's row. Taken for a typed name, this would be an attempt
    // to rename project3.
    view_->setRowTexts(view_->currentRow(), projectRowTexts("project1"));
    EXPECT_TRUE(projectExists("project3"));
    EXPECT_TRUE(projectExists("project1"));
}

// A project that became current while its delete was asked is kept, and the table says so.
TEST_F(ProjectTableTest, ADeleteOfAProjectThatBecameCurrentMeanwhileIsRefused) {
    makeProjects({"project2"});
    select("project2");
    EXPECT_EQ(view_->delRobotRaskListTableView(-1), 50001);
    // Makes project2 current between question and answer, without going through the table's load.
    GlobalConfig::getInstance()->setValue({"global", "project"}, QStringLiteral("project2"));
    // Drops the question itself, so the check for a message below needs a new one.
    shown_.clear();
    answerTip("AffirmButton");
    // Put back before the checks, so an assertion that ends the test early cannot leave project2
    // as the current project.
    GlobalConfig::getInstance()->setValue({"global", "project"}, QStringLiteral("project1"));
    EXPECT_TRUE(projectExists("project2"));
    EXPECT_EQ(view_->columnTexts(1), (QStringList{"project1", "project2"}));
    ASSERT_FALSE(shown_.empty());
    EXPECT_EQ(shown_.back().title, "DelProject");
    // The text differs from the "currently in use" refusal, which is given before any question is
    // asked.
    EXPECT_EQ(shown_.back().text, "Project (project2) could not be deleted!");
}

}  // namespace

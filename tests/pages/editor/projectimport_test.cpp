// The project manager's import and export over the real store on a program folder of the test's
// own, the folder picker answered by the test: which folders are projects, the names they come in
// under, the operator's messages, and the project table's size texts.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "../../program/filesizelimit.h"
#include "app/core/globalconfig.h"
#include "fixture.h"
#include "pages/editor/robotrasklistwidget.h"
#include "printers.h"
#include "program/project/robotraskmodel.h"
#include "widgets/fullscreendialog.h"
#include "widgets/tipwindow.h"

namespace {

// Missing parent folders are made first, so a caller can name a path like "T1/a-b" in one call. An
// existing file is replaced rather than appended to. False means that the file could not be opened
// or took fewer bytes than given; some of the `damage` functions ignore the result.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every entry below the folder, in one sorted list.
QStringList tree(const QString& path) {
    // Works by recursion: a folder contributes its own name and then the names below it, prefixed
    // with that name, so a project with one thread gives "T1" and "T1/Module1". Hidden entries are
    // included, so a leftover under a dot name shows up when two listings are compared. A path
    // that does not exist gives an empty list.
    QStringList entries;
    for (const QFileInfo& info :
         QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        entries << info.fileName();
        if (info.isDir()) {
            for (const QString& inner : tree(info.filePath())) {
                entries << info.fileName() + '/' + inner;
            }
        }
    }
    // The listings are compared with `==`, so the order has to be the same whatever order the
    // entries were gathered in, including inner entries that were added straight after their
    // folder.
    entries.sort();
    return entries;
}

// Drives the page's static import and export functions without a real picker or message box.
// `folder_` is the pendant's program folder and `usb_` a separate folder playing the flash drive.
// A test sets `chosen_` and `overwrite_` as the operator's answers, then reads `questions_` and
// `shown_` to see what the operator was asked and told.
class ProjectImportTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_TRUE(usb_.isValid());
        folder_ = std::make_unique<ProjectFolder>();
        ASSERT_TRUE(writeFile(folder_->projectPath() + "/Data.json", "{}"));
        folder_->addThread("T1", false, {{"Module1", "Func main1()\n    <SMT>\nEndfunc\n"}});
        // The tip window is a singleton, so items of an earlier test are dropped before this test
        // starts to record. The connection uses `window()` as its context object, so it ends with
        // that window and the lambda's `this` is not called afterwards.
        TipWindow::getInstance()->clearDialogItems();
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { shown_.push_back(item); });
        // The lambda reads `chosen_` when the picker is asked for, not now, so a test can change
        // the folder between two imports without installing a new chooser.
        RobotRaskListWidget::setFolderChooser([this] { return chosen_; });
        RobotRaskModel::setQuestionSink(
            [this](int, const QString&, const QString& text, const QString&, const QString&) {
                questions_ << text;
                return overwrite_;
            });
    }
    // Both static hooks hold lambdas that capture this fixture, so they are emptied before it is
    // destroyed; a later call would otherwise reach a dead object. The program folder goes before
    // the base class tears down its own part.
    void TearDown() override {
        RobotRaskModel::setQuestionSink({});
        RobotRaskListWidget::setFolderChooser({});
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        FullscreenDialog::getInstance()->release();
        folder_.reset();
        WidgetTest::TearDown();
    }

    static RobotRaskModel* store() { return RobotRaskModel::getInstance(); }
    QString root() const { return store()->getRootPath(); }
    // A project folder on the disk with one thread and its module.
    QString makeImport(const QString& name) const {
        // Only adds or overwrites its own three files: something else already in the folder stays.
        // Tests that reuse a name therefore remove the folder first. The checks are EXPECT because
        // an ASSERT returns without a value and cannot be used in a function that returns a
        // string.
        const QString path = usb_.path() + "/" + name;
        EXPECT_TRUE(writeFile(path + "/Data.json", "{}"));
        EXPECT_TRUE(writeFile(path + "/proConfig.json",
                              R"({"ThreadInfo": {"T1": {"type": 0, "runTime": 1, "enable": 1}}})"));
        EXPECT_TRUE(writeFile(path + "/T1/Module1", "Func main1()\n    <SMT>\nEndfunc\n"));
        return path;
    }
    QString current() const { return store()->getCurProjectName(); }
    // Warnings and errors shown (the store's own notices, as "Project is compiling", do not count).
    int refusals() const {
        // Relies on the order of the tip types: an item counts when its type is `Warning` or a
        // higher value, which leaves out the notices numbered below it.
        return int(std::count_if(shown_.begin(), shown_.end(),
                                 [](const TipDialogItem& item) { return item.type >= TipWindow::Warning; }));
    }

    QTemporaryDir usb_;
    std::unique_ptr<ProjectFolder> folder_;
    QString chosen_;
    // False stands for a declined question, so a test that does not set it cannot overwrite a
    // project by accident.
    bool overwrite_ = false;
    QStringList questions_;
    std::vector<TipDialogItem> shown_;
};

const char* const kNotAProject = "The selected directory is not a project!";

// Each case starts from a project that would be accepted and damages it in one way, so the refusal
// can be put down to that damage. All six must give the same single warning and leave the store's
// folder and current project as they were.
TEST_F(ProjectImportTest, OnlySmallWholeProjectsWithIdentifierNamesComeIn) {
    const struct {
        const char* what;
        std::function<void(const QString& path)> damage;
    } refused[] = {
        {"six thread folders",
         [](const QString& path) {
             // T1 is already there from `makeImport`, so T2 to T6 bring the count to six thread
             // folders.
             for (int i = 2; i <= 6; ++i) {
                 QDir().mkpath(path + QString("/T%1").arg(i));
             }
         }},
        {"10 MiB and one byte",
         [this](const QString& path) {
             // The padding is worked out from what the project already takes. If its files come to
             // 300 bytes, the padding file gets 10485760 + 1 - 300 = 10485461 bytes, and the whole
             // is one byte over 10 MiB (10 * 1024 * 1024).
             writeFile(path + "/big", QByteArray(int(10485760 + 1 - store()->getPathSize(path)), 'x'));
         }},
        {"no thread table", [](const QString& path) { QFile::remove(path + "/proConfig.json"); }},
        {"a thread named ../x",
         [](const QString& path) {
             writeFile(path + "/proConfig.json",
                       R"({"ThreadInfo": {"../x": {"type": 0, "runTime": 1, "enable": 1}}})");
             // The folder that the name points at is made beside the project, at `usb_` + "/x".
             // The refusal then cannot come merely from the thread's folder being absent.
             QDir().mkpath(path + "/../x");
         }},
        {"a thread folder that is no identifier",
         [](const QString& path) { QDir().mkpath(path + "/my thread"); }},
        {"a module file that is no identifier",
         [](const QString& path) { writeFile(path + "/T1/a-b", "Func b()\nEndfunc\n"); }},
    };
    const QStringList rootBefore = tree(root());
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        // `makeImport` does not clean up, so the damage of the previous case would otherwise still
        // be there and could cause this case's refusal.
        QDir(usb_.path() + "/imp").removeRecursively();
        c.damage(makeImport("imp"));
        chosen_ = usb_.path() + "/imp";
        shown_.clear();
        EXPECT_FALSE(RobotRaskListWidget::importFunc());
        // An ASSERT, because `back()` on an empty vector in the lines below is undefined
        // behaviour.
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_.back().type, TipWindow::Warning);
        EXPECT_EQ(shown_.back().title, "import");
        EXPECT_EQ(shown_.back().text, kNotAProject);
        EXPECT_EQ(shown_.back().affirmText, "affirm");
        EXPECT_EQ(shown_.back().cancelText, "");
        EXPECT_EQ(tree(root()), rootBefore);
        EXPECT_EQ(current(), "project1");
        TipWindow::getInstance()->clearDialogItems();
    }
    // A refused folder must not get as far as the overwrite question; the check on the folder
    // comes before it.
    EXPECT_TRUE(questions_.isEmpty());
    // One log line for each of the six cases, all with the same path. The count is taken before
    // the cancelled import below.
    EXPECT_EQ(countLines("[RobotRaskListWidget::importFunc] path = " + (usb_.path() + "/imp").toStdString()),
              6);

    // Cancelled: nothing at all.
    chosen_.clear();
    // `chosen_` is now empty, which is how the picker reports a cancel. Without this clearing, the
    // warning of the last refused case would still be in `shown_` and the check for silence would
    // fail.
    shown_.clear();
    EXPECT_FALSE(RobotRaskListWidget::importFunc());
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(tree(root()), rootBefore);
}

// A thread table the pendant would never make (its own thread dialog keeps these rules) is refused
// with the rule it breaks, before anything reaches the store.
TEST_F(ProjectImportTest, AThreadTableBreakingAThreadRuleIsRefusedWithTheRuleNamed) {
    // The bad values are chosen to show how the table is read: 0.5 must not be rounded to a valid
    // 0 or 1, 1e300 is far beyond an int, and the text "1" must not pass for the number 1. The
    // messages repeat the value as found, with the quotation marks for a text.
    const struct {
        const char* what;
        const char* threads;  // the "ThreadInfo" member of the table
        const char* rule;
    } refused[] = {
        {"two motion threads",
         R"({"T1": {"type": 1, "runTime": 1, "enable": 1}, "T2": {"type": 1, "runTime": 2, "enable": 1}})",
         "Threads T1 and T2 are both motion threads; a project has one motion thread at most."},
        {"a motion thread run at boot", R"({"T1": {"type": 1, "runTime": 0, "enable": 1}})",
         "Motion thread T1 is set to run boot; a motion thread never runs at boot."},
        {"a type of 1e300", R"({"T1": {"type": 1e300, "runTime": 1, "enable": 1}})",
         "Thread T1: type 1e+300 is neither 0 (no motion thread) nor 1 (motion thread)."},
        {"a type of 2", R"({"T1": {"type": 2, "runTime": 1, "enable": 1}})",
         "Thread T1: type 2 is neither 0 (no motion thread) nor 1 (motion thread)."},
        {"a type of 0.5", R"({"T1": {"type": 0.5, "runTime": 1, "enable": 1}})",
         "Thread T1: type 0.5 is neither 0 (no motion thread) nor 1 (motion thread)."},
        {"a run time of -1", R"({"T1": {"type": 0, "runTime": -1, "enable": 1}})",
         "Thread T1: run time -1 is not 0 (run boot), 1 (run after start) or 2 (operating condition)."},
        {"enable as a text", R"({"T1": {"type": 0, "runTime": 1, "enable": "1"}})",
         "Thread T1: enable \"1\" is neither 0 nor 1."},
        {"a thread that is no object", R"({"T1": 1})", "Thread T1 has no settings of its own."},
        {"threads as a list", R"(["T1"])", "The thread table holds no list of threads."},
    };
    const QStringList rootBefore = tree(root());
    // The parent of the root is listed as well, so a temporary copy made next to the root, and not
    // inside it, would also be noticed.
    const QStringList besideBefore = tree(QFileInfo(root()).absolutePath());
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        QDir(usb_.path() + "/imp").removeRecursively();
        const QString path = makeImport("imp");
        // Gives T2 a folder in every case, so the case with two motion threads has a folder for
        // both and is refused for the rule, not for a missing folder.
        QDir().mkpath(path + "/T2");
        // Wrapping the first literal in a QByteArray makes `+` join bytes; two plain `const char*`
        // operands cannot be added.
        writeFile(path + "/proConfig.json", QByteArray(R"({"ThreadInfo": )") + c.threads + "}");
        chosen_ = path;
        shown_.clear();
        EXPECT_FALSE(RobotRaskListWidget::importFunc());
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_.back().type, TipWindow::Warning);
        EXPECT_EQ(shown_.back().title, "import");
        EXPECT_EQ(shown_.back().text, QString("The selected project is not imported: ") + c.rule);
        EXPECT_EQ(tree(root()), rootBefore);
        EXPECT_EQ(tree(QFileInfo(root()).absolutePath()), besideBefore) << "no staged copy left";
        EXPECT_EQ(current(), "project1");
        TipWindow::getInstance()->clearDialogItems();
    }
    // Within the rules (a missing member reads as 0) it comes in.
    QDir(usb_.path() + "/imp").removeRecursively();
    // The accepted table sits close to the refused ones: T1 is a motion thread with run time 2,
    // and T2 gives only its type. T2's run time is then 0, run at boot, which is allowed because
    // T2 is not a motion thread.
    const QString path = makeImport("imp");
    QDir().mkpath(path + "/T2");
    writeFile(path + "/proConfig.json",
              R"({"ThreadInfo": {"T1": {"type": 1, "runTime": 2, "enable": 0}, "T2": {"type": 0}}})");
    chosen_ = path;
    shown_.clear();
    EXPECT_TRUE(RobotRaskListWidget::importFunc());
    EXPECT_EQ(current(), "imp");
}

// The cases build on each other. "my proj" cannot be a project name, so with project1 current it
// becomes project2; that project stays in the store, so "my-proj" gets project3. If the current
// project were not set back after each case, the second name would be formed from "Weld".
TEST_F(ProjectImportTest, AProjectComesInUnderItsOwnNameOrAFreeAutomaticOne) {
    const struct {
        const char* folder;
        const char* name;
    } cases[] = {
        {"Weld", "Weld"},
        {"my proj", "project2"},  // no identifier: named from the current project's name
        {"my-proj", "project3"},  // the automatic name is free as a folder too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString source = makeImport(c.folder);
        // The trailing slash checks that the name is still taken from the last folder, although
        // the text after the last slash is empty.
        chosen_ = source + "/";
        shown_.clear();
        ASSERT_TRUE(RobotRaskListWidget::importFunc());
        EXPECT_EQ(refusals(), 0) << "only the compile's own notice";
        EXPECT_EQ(current(), c.name);
        // The copy must hold the same entries as the source, and the next check then pins the
        // source to its four entries, so an import that changed both sides alike would still be
        // caught.
        EXPECT_EQ(tree(root() + "/" + c.name), tree(source));
        EXPECT_EQ(tree(source), QStringList({"Data.json", "T1", "T1/Module1", "proConfig.json"}))
            << "only read";
        // Back to the first project for the next case: the automatic names come from its name.
        store()->setCurProject("project1");
    }
    EXPECT_TRUE(questions_.isEmpty()) << "a made-up name never overwrites a project";
}

TEST_F(ProjectImportTest, TheCurrentProjectChangesOnlyWhenTheCopyIsMade) {
    // Declining the overwrite of a project of the same name: silent, nothing changes.
    ASSERT_EQ(store()->createProject("Weld"), 50001);
    // The store's project gets a content that differs from the "{}" in the imported one. Reading
    // it back after the declined question shows that the file was not replaced, which a listing of
    // names could not show.
    ASSERT_TRUE(writeFile(root() + "/Weld/Data.json", "{\"kept\": 1}"));
    chosen_ = makeImport("Weld");
    overwrite_ = false;
    EXPECT_FALSE(RobotRaskListWidget::importFunc());
    EXPECT_EQ(questions_.size(), 1);
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(current(), "project1");
    QFile kept(root() + "/Weld/Data.json");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("{\"kept\": 1}"));

    // A full store.
    for (int i = 3; i <= 10; ++i) {
        // The store already holds project1 and Weld, so project3 to project10 add eight and bring
        // it to ten, which the next line confirms.
        ASSERT_EQ(store()->createProject(QString("project%1").arg(i)), 50001);
    }
    ASSERT_EQ(store()->listSubDirs(root()).size(), 10);
    chosen_ = makeImport("Fresh");
    EXPECT_FALSE(RobotRaskListWidget::importFunc());
    // Still exactly one message in total: the declined import above left `shown_` empty, so this
    // one belongs to the full store.
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().type, TipWindow::Error);
    EXPECT_EQ(shown_.back().title, "NewProject");
    EXPECT_EQ(shown_.back().text, "Project (Fresh) failed, The project quantity is full!");
    EXPECT_EQ(current(), "project1");
    EXPECT_FALSE(QFileInfo::exists(root() + "/Fresh"));
}

TEST_F(ProjectImportTest, TheOverwriteQuestionNamesThePendantsProject) {
    // An import asks about the pendant's project it replaces, never about a flash drive file.
    ASSERT_EQ(store()->createProject("Weld"), 50001);
    const struct {
        const char* folder;
        const char* question;
    } cases[] = {
        {"Weld", "The pendant already has a project Weld: it will be replaced!"},
        {"project1", "The pendant's project project1 is the one open now: it will be replaced!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // Starts from an empty source folder for the name. The last case leaves `usb_`/project1
        // behind, and the affirmed import further down uses it.
        QDir(usb_.path() + "/" + c.folder).removeRecursively();
        chosen_ = makeImport(c.folder);
        questions_.clear();
        overwrite_ = false;
        EXPECT_FALSE(RobotRaskListWidget::importFunc());
        ASSERT_EQ(questions_.size(), 1);
        EXPECT_EQ(questions_.front(), c.question);
        EXPECT_FALSE(questions_.front().contains("flash drive"));
        EXPECT_EQ(current(), "project1");
    }
    // Affirmed, the open project is replaced by the imported one and stays open.
    overwrite_ = true;
    // `chosen_` still points at the project1 folder of the last case, so only the content of its
    // Data.json has to change. The new text lets the final check tell the imported file from the
    // one the store had before.
    ASSERT_TRUE(writeFile(usb_.path() + "/project1/Data.json", "{\"imported\": 1}"));
    questions_.clear();
    EXPECT_TRUE(RobotRaskListWidget::importFunc());
    EXPECT_EQ(questions_.size(), 1);
    EXPECT_EQ(current(), "project1");
    EXPECT_EQ(tree(root() + "/project1"), tree(usb_.path() + "/project1"));
    QFile data(root() + "/project1/Data.json");
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    EXPECT_EQ(data.readAll(), QByteArray("{\"imported\": 1}"));
}

// `exportFunc` gives 0 when it copies, when the overwrite is declined and when the copy fails, so
// its result tells nothing here. The outcome is read from the folder, the question and the message
// instead.
TEST_F(ProjectImportTest, ExportCopiesTheCurrentProjectAndKeepsItCurrent) {
    chosen_ = usb_.path();
    EXPECT_EQ(RobotRaskListWidget::exportFunc(), 0);
    EXPECT_EQ(tree(usb_.path() + "/project1"), tree(folder_->projectPath()));
    EXPECT_EQ(current(), "project1");
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(countLines("[RobotRaskListWidget::exportFunc] path = " + usb_.path().toStdString()), 1);

    // Again: the store asks before it overwrites; declined, the copy stays as it was.
    ASSERT_TRUE(writeFile(usb_.path() + "/project1/old", "x"));
    EXPECT_EQ(RobotRaskListWidget::exportFunc(), 0);
    EXPECT_EQ(questions_.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(usb_.path() + "/project1/old"));
    EXPECT_TRUE(shown_.empty());

    // A folder that cannot take the copy is reported.
    chosen_ = usb_.path() + "/missing";
    // The folder "missing" was not created. One error must be shown, and the current project must
    // stay as it was.
    EXPECT_EQ(RobotRaskListWidget::exportFunc(), 0);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().type, TipWindow::Error);
    EXPECT_EQ(shown_.back().text, "Project (project1) export failed!");
    EXPECT_EQ(current(), "project1");
}

// Module2 is 8192 bytes and the limit 4096, so the copy begins and then fails on that file. The
// limit sits in its own block so that it ends before the test goes on; further down the test
// writes an 8192-byte file itself and asserts that this works.
TEST_F(ProjectImportTest, AFullDiskLeavesNoHalfCopyAndSaysSo) {
    const QString source = makeImport("Big");
    ASSERT_TRUE(writeFile(source + "/T1/Module2", QByteArray(8192, 'x')));
    const QStringList rootBefore = tree(root());
    chosen_ = source;
    {
        FileSizeLimit full(4096);
        EXPECT_FALSE(RobotRaskListWidget::importFunc());
    }
    EXPECT_EQ(tree(root()), rootBefore);
    EXPECT_EQ(current(), "project1");
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().text,
              "Project (Big) failed, its copy could not be written whole (the disk may be full); nothing was "
              "changed!");

    // An export that runs out of room is reported, and leaves no copy behind.
    ASSERT_TRUE(writeFile(folder_->projectPath() + "/T1/Large", QByteArray(8192, 'y')));
    chosen_ = usb_.path() + "/stick";
    // The target is a fresh empty folder, so an empty listing afterwards proves that neither a
    // partial project nor a temporary copy was left in it.
    ASSERT_TRUE(QDir().mkpath(chosen_));
    shown_.clear();
    {
        FileSizeLimit full(4096);
        EXPECT_EQ(RobotRaskListWidget::exportFunc(), 0);
    }
    EXPECT_TRUE(tree(chosen_).isEmpty());
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().text,
              "Project (project1) export failed, its copy could not be written whole (the disk may be full); "
              "the disk keeps what it held!");
}

// The figure after the point is the count of bytes left over, not a decimal fraction. 1536 bytes
// are 1 * 1024 + 512 and read "1.512Kb"; 1023 bytes are no whole kibibyte and read "0.1023Kb". 3
// << 30 is 3221225472, more than a signed 32-bit int holds, and gives 3145728 whole kibibytes.
TEST_F(ProjectImportTest, SizesReadAsWholeKibibytesAndTheBytesLeft) {
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {1023, "0.1023Kb"}, {1024, "1.0Kb"}, {1536, "1.512Kb"}, {3LL << 30, "3145728.0Kb"},  // past 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString project = root() + "/Sized";
        // Removes the file of the previous case, so that the size read is that of one file alone.
        QDir(project).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(project));
        QFile file(project + "/Data.json");
        // A sparse file: its size without the disk space.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(c.bytes));
        // Closed before the row is read, so the file has its final length on disk.
        file.close();
        const QStringList row = RobotRaskListWidget::getProjectInfo("Sized");
        ASSERT_EQ(row.size(), 3);
        EXPECT_EQ(row.at(1), "Sized");
        EXPECT_EQ(row.at(2), c.text);
        // The time shown is that of the project folder itself, not of the file in it.
        EXPECT_EQ(row.at(0), QFileInfo(project).lastModified().toString("yyyy-MM-dd hh:mm:ss"));
    }
}

}  // namespace

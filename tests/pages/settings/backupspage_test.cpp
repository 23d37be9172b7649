// The backups page inside the settings menu over a program folder of the test's own, the folder
// picker and the overwrite question answered by the test: its single tab with its row, the idle
// lock, renaming the current project, and import and export through its two buttons, against
// damaged, oversize and linked folders and a full disk.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "../../program/filesizelimit.h"
#include "app/core/projectwatcher.h"
#include "pages/editor/robotrasklistwidget.h"
#include "pages/settings/backupssetwidget.h"
#include "pages/settings/settingmain.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "settingsfixture.h"
#include "tests/support/statusrows.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/murakbackloadwidget.h"
#include "widgets/scrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {

// Place of the backups button in the settings menu, which showPage taps. The tests go to page 6
// whenever the backups page has to be hidden.
constexpr int kBackupsPage = 5;
using statusrows::kModeRow;
using statusrows::kMoveThreadRow;

// Missing folders are made first, and an existing file is replaced as a whole, so "[]" written
// over a longer table leaves nothing of the old text behind. False means that the file did not
// open or took fewer bytes than it was given.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An empty result can mean an empty file or one that did not open, so a comparison of two results
// says something only if one of the files is known to have content.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry below the folder with its size (folders -1), links included, in one sorted list.
QStringList entries(const QString& path) {
    QStringList list;
    // Hidden brings in names that start with a dot, and System brings in links whose target is
    // gone; without these flags such remains would be missing from the comparison.
    for (const QFileInfo& info :
         QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // A link to a folder is listed but not entered, so the recursion cannot leave the folder
        // or run in a circle.
        const bool folder = info.isDir() && !info.isSymLink();
        // For example, a folder T1 holding a module M1 of 20 bytes gives "T1 -1" and "T1/M1 20".
        list << QStringLiteral("%1 %2").arg(info.fileName()).arg(folder ? -1 : info.size());
        if (folder) {
            for (const QString& inner : entries(info.filePath())) {
                list << info.fileName() + '/' + inner;
            }
        }
    }
    // The disk may return entries in any order; sorting makes the lists of two equal folders
    // equal.
    list.sort();
    return list;
}

// The same as one text; the data table, which opening a project fills in, by its name only.
std::string tree(const QString& path) {
    // Only the Data.json at the top loses its size, as an entry further down begins with its
    // folder's name. The text holds names and sizes but no contents, so a change that keeps the
    // length does not show; where the bytes matter, a test reads the file.
    QStringList list = entries(path);
    for (QString& entry : list) {
        if (entry.startsWith(QLatin1String("Data.json "))) {
            entry = QStringLiteral("Data.json");
        }
    }
    return list.join(QLatin1Char('\n')).toStdString();
}

// How long a person reads a box before answering it.
constexpr qint64 kReadingMs = 1000;

// Works the backups page as an operator would, with a project of one thread and one module on one
// side and the folder usb_ on the other. The test plays the operator through three members:
// chosen_ is what the folder picker returns, overwrite_ is the answer to the overwrite question,
// counted in questions_, and shown_ collects the message boxes. chosen_ and overwrite_ are read
// during the click, so they must be set before it. The outcome is then read from the disk on both
// sides, from the current project and from shown_.
class BackupsPageTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ASSERT_TRUE(usb_.isValid());
        project_ = std::make_unique<ProjectFolder>();
        project_->addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
        ASSERT_TRUE(project_->open());
        // The folder above the project root, kept because an import may leave a working folder
        // there, which leftovers looks for.
        programFolder_ = QFileInfo(store()->getRootPath()).absolutePath();
        // The lambda uses this fixture; with the window as context object, Qt ends the connection
        // when the window is destroyed.
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { shown_.push_back(item); });
        // The chooser and the question sink are set on the classes, not on this page, so they
        // would outlive the test. Both capture this, which is why TearDown replaces them with
        // empty ones. They read the members when called, so a test can change its answer between
        // two clicks.
        RobotRaskListWidget::setFolderChooser([this] { return chosen_; });
        RobotRaskModel::setQuestionSink(
            [this](int, const QString&, const QString&, const QString&, const QString&) {
                ++questions_;
                return overwrite_;
            });
        menu_ = buildMenu();
        ASSERT_NE(menu_, nullptr);
        showPage(kBackupsPage);
        page_ = qobject_cast<BackupsSetWidget*>(menu_->pageStack()->currentWidget());
        ASSERT_NE(page_, nullptr);
        // The tab's content is loaded some time after the page is shown, and the tests use its
        // widgets straight away.
        ASSERT_TRUE(
            waitFor([this] { return page_->projectPage() != nullptr && page_->projectPage()->isLoaded(); }));
        // Messages from opening the project and the page are dropped, so that warnings() starts at
        // 0 in each test.
        shown_.clear();
    }
    void TearDown() override {
        // The robot status lives in the shared RbParaModel. Left busy, as the lock test leaves it,
        // it would lock the page of the next test.
        setStatus(kMoveThreadRow, 0);
        setStatus(kModeRow, 0);
        RobotRaskModel::setQuestionSink({});
        RobotRaskListWidget::setFolderChooser({});
        TipWindow::getInstance()->clearDialogItems();
        // The page follows the current project even while hidden, so the menu is deleted before
        // the project folder is taken away.
        delete menu_;
        project_.reset();
        SettingsTest::TearDown();
    }

    // The operator affirms each notice the last action left on the screen, read at a person's
    // speed once its work is over (its affirm button shown), before the next tap; what each said
    // stays in shown_.
    static bool click(QWidget* widget) {
        TipWindow* tips = TipWindow::getInstance();
        QElapsedTimer reading;
        // True if no box stands, or if the last one has offered its affirm button for kReadingMs
        // without a break. While the window is hidden or the button has no text, the clock starts
        // again, so the time a box spends on running work is not counted as reading.
        const auto answerable = [tips, &reading] {
            if (tips->dialogCount() == 0) {
                return true;
            }
            if (!tips->isVisible() || tips->pendingItems().back().affirmText.isEmpty()) {
                reading.restart();
                return false;
            }
            return reading.elapsed() >= kReadingMs;
        };
        // One box is answered per round, as several may be waiting. A box that does not become
        // answerable in time is reported as a failure and ends the loop, so the test cannot hang
        // on it.
        while (tips->dialogCount() > 0) {
            reading.start();
            if (!waitFor(answerable)) {
                ADD_FAILURE() << "a box without an answer stands over the page";
                break;
            }
            // The count is read again because a box may have closed by itself during the wait;
            // then there is nothing left to answer.
            if (tips->dialogCount() > 0 && !SettingsTest::answerTip(true)) {
                break;
            }
        }
        // This click hides the one of the base class. Without the class name in front, the call
        // would come back here without end.
        return SettingsTest::click(widget);
    }
    static RobotRaskModel* store() { return RobotRaskModel::getInstance(); }
    QString root() const { return store()->getRootPath(); }
    static QString current() { return store()->getCurProjectName(); }
    void showPage(int second) {
        testsupport::tap(menu_->buttonGroup()->managedAt(second));
        QCoreApplication::processEvents();
    }
    // Puts the value straight into the model as text, so the lock can be tested without a
    // controller. The page reacts within the call, and the lock test relies on that.
    static void setStatus(int row, int value) {
        RbParaModel::getInstance()->updateRobotStatus(row, QString::number(value));
    }
    // A whole project folder on the disk: its tables and one thread with one module.
    QString makeImport(const QString& name) const {
        // A complete project that an import takes in; the damaged cases start from it and spoil
        // one part. The thread T1 named in proConfig.json is the folder T1 beside it. The writes
        // are checked with EXPECT, since ASSERT cannot be used in a function that returns a value.
        const QString path = usb_.path() + "/" + name;
        EXPECT_TRUE(writeFile(path + "/Data.json", "{}"));
        EXPECT_TRUE(writeFile(path + "/proConfig.json",
                              R"({"ThreadInfo": {"T1": {"type": 0, "runTime": 1, "enable": 1}}})"));
        EXPECT_TRUE(writeFile(path + "/T1/Module1", "Func main1()\n    <SMT>\nEndfunc\n"));
        return path;
    }
    // The controls the idle rule locks: the edit, import, export, cancel and affirm.
    std::vector<QWidget*> lockedControls() const {
        // The last two are found by their text and may be null if that text is not on the page, so
        // the first test asserts on each pointer before it is used.
        return {page_->nameEdit(), page_->importButton(), page_->exportButton(),
                buttonText(page_, "cancel change"), buttonText(page_, "affirm change")};
    }
    // Says nothing about the outcome: a refused name is just as much a valid call, and the caller
    // looks at current(), warnings() and the edit.
    void rename(const QString& name) {
        page_->nameEdit()->setText(name);
        click(buttonText(page_, "affirm change"));
    }
    int warnings() const {
        int count = 0;
        for (const TipDialogItem& item : shown_) {
            // Counts Warning and the types above it, so the Information box of a successful import
            // or export does not count. The sum runs over all clicks since shown_ was last
            // cleared, which is why some tests clear it in between.
            count += item.type >= TipWindow::Warning ? 1 : 0;
        }
        return count;
    }
    // Our own working folders beside the projects or beside an export, left behind.
    static std::string leftovers(const QString& folder) {
        // The working folders have names that begin with a dot, which are listed only with the
        // Hidden flag. An empty text means that everything was tidied up.
        return QDir(folder)
            .entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            .join(' ')
            .toStdString();
    }

    QTemporaryDir usb_;
    std::unique_ptr<ProjectFolder> project_;
    QString programFolder_;
    SettingMain* menu_ = nullptr;
    BackupsSetWidget* page_ = nullptr;
    QString chosen_;
    bool overwrite_ = false;
    int questions_ = 0;
    std::vector<TipDialogItem> shown_;
};

TEST_F(BackupsPageTest, ItsOneProjectTabShowsWithItsRowAndTheCurrentName) {
    EXPECT_EQ(page_->title(), qobjectTr("backups"));
    EXPECT_EQ(page_->tabCount(), 1);
    EXPECT_EQ(page_->currentTitle(), qobjectTr("project"));
    ASSERT_NE(page_->tabArea(), nullptr);
    EXPECT_TRUE(waitFor([this] { return page_->tabArea()->isVisible(); })) << "the row shows its single tab";
    ASSERT_NE(page_->tabRow()->managedAt(0), nullptr);
    EXPECT_TRUE(page_->tabRow()->managedAt(0)->isVisible());
    EXPECT_EQ(page_->nameEdit()->getText(), "project1");
    EXPECT_EQ(page_->importButton()->text(), qobjectTr("projectLead"));
    EXPECT_EQ(page_->exportButton()->text(), qobjectTr("projectDerive"));
    for (QPushButton* button : {page_->importButton(), page_->exportButton()}) {
        EXPECT_EQ(button->objectName(), "rebooting");
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_TRUE(button->isVisible());
    }
    QStringList labels;
    for (const QLabel* label : page_->projectPage()->findChildren<QLabel*>()) {
        labels << label->text();
    }
    EXPECT_TRUE(labels.contains(qobjectTr("item setting")));
    EXPECT_TRUE(labels.contains(qobjectTr("projectName")));
    EXPECT_EQ(buttonText(page_, "restore default"), nullptr);
    // The lock test depends on this starting point: controls that were disabled from the outset
    // would pass its first check without any lock.
    for (QWidget* control : lockedControls()) {
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isEnabled());
    }
}

TEST_F(BackupsPageTest, ImportAndExportPicturesStandOutFromThePageGround) {
    ASSERT_TRUE(waitFor([this] { return page_->importButton()->isVisible(); }));
    const QImage page = page_->projectPage()->grab().toImage();
    for (QPushButton* button : {page_->importButton(), page_->exportButton()}) {
        // The picture as the button draws it, laid on the ground the page shows beside the button.
        const QPoint corner = button->mapTo(page_->projectPage(), QPoint(0, 0));
        const QRgb ground = page.pixel(corner);
        // The format has no transparency, so clear parts of the icon take the colour of the ground
        // and count as no difference.
        QImage shot(button->iconSize(), QImage::Format_RGB32);
        shot.fill(ground);
        QPainter painter(&shot);
        painter.drawPixmap(0, 0, button->icon().pixmap(button->iconSize()));
        painter.end();
        int standing = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                // The differences in red, green and blue are added, giving 0 to 765, and a pixel
                // stands out above 255. Grey 200 on grey 100 differs by 300 and counts; grey 180
                // on grey 100 differs by 240 and does not.
                standing += std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                                        std::abs(qBlue(p) - qBlue(ground)) >
                                    255
                                ? 1
                                : 0;
            }
        }
        // More than a twentieth of the picture must stand out. An icon of 40 by 40, for example,
        // has 1600 pixels and needs at least 81.
        EXPECT_GT(standing, shot.width() * shot.height() / 20) << button->text().toStdString();
    }
}

TEST_F(BackupsPageTest, ARunningProgramOrAutomaticModeLocksItAtOnce) {
    const struct {
        const char* what;
        int row;
        int busy;
        int idle;
    } cases[] = {
        {"a program runs", kMoveThreadRow, 1, 0},
        {"automatic mode", kModeRow, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No events are processed between the status and the check, so the lock has to take hold
        // within the call itself. Each case goes back to idle before the next, so that one cause
        // is tested at a time.
        setStatus(c.row, c.busy);
        for (QWidget* control : lockedControls()) {
            EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
        }
        setStatus(c.row, c.idle);
        for (QWidget* control : lockedControls()) {
            EXPECT_TRUE(control->isEnabled()) << control->metaObject()->className();
        }
    }
    setStatus(kModeRow, 1);  // manual mode is idle
    EXPECT_TRUE(page_->importButton()->isEnabled());
    // Hidden, the page follows nothing; shown again, it reads the state afresh.
    showPage(6);
    setStatus(kMoveThreadRow, 1);
    showPage(kBackupsPage);
    EXPECT_FALSE(page_->exportButton()->isEnabled());
}

TEST_F(BackupsPageTest, RenamingTheCurrentProject) {
    // A second project beside project1, so that one of the names below is already taken.
    ASSERT_EQ(store()->createProject("Other"), 50001);
    // after is the name the current project must have once the entry was affirmed. The accepted
    // name Cell_2 has to come last, because the cases before it expect the project still to be
    // called project1.
    const struct {
        const char* name;
        const char* after;
        bool refused;
    } cases[] = {
        {"project1", "project1", false},             // unchanged: nothing happens, nothing is said
        {"Other", "project1", true},                 // another project's name
        {"a2345678901234567890", "project1", true},  // 20 characters
        {"../Other", "project1", true},
        {"Cell_2", "Cell_2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown_.clear();
        rename(c.name);
        EXPECT_EQ(current(), c.after);
        EXPECT_EQ(warnings(), c.refused ? 1 : 0);
        EXPECT_EQ(page_->nameEdit()->getText(), c.name) << "a refused entry stays to be corrected";
        // Looked up under the resulting name: a refused entry must leave the folder where it was,
        // an accepted one must bring the module along. Other must survive too, above all the
        // attempt to take its name.
        EXPECT_TRUE(QFileInfo(root() + "/" + c.after + "/T1/M1").isFile());
        EXPECT_TRUE(QFileInfo(root() + "/Other").isDir());
        // Files are watched by path, so after the accepted rename the watch has to stand on the
        // path under the new name.
        EXPECT_TRUE(ProgramDataModel::getInstance()->projectWatcher()->watchedFiles().contains(
            store()->getCurProjectPath() + "/T1/M1"))
            << "watched again in every case";
        // Otherwise the next click would first have to wait out the reading time of this box and
        // affirm it.
        TipWindow::getInstance()->clearDialogItems();
    }
    // The folder was moved and not copied: nothing remains under the old name.
    EXPECT_FALSE(QFileInfo::exists(root() + "/project1"));

    // Cancel, and leaving the page, drop an unconfirmed entry.
    page_->nameEdit()->setText("Unsaved");
    click(buttonText(page_, "cancel change"));
    EXPECT_EQ(page_->nameEdit()->getText(), "Cell_2");
    page_->nameEdit()->setText("Unsaved");
    showPage(6);
    showPage(kBackupsPage);
    EXPECT_EQ(page_->nameEdit()->getText(), "Cell_2");
    // A change of project elsewhere reaches the hidden page.
    showPage(6);
    ASSERT_TRUE(store()->setCurProject("Other"));
    EXPECT_EQ(page_->nameEdit()->getText(), "Other");
}

TEST_F(BackupsPageTest, AnExportComesBackInWhole) {
    chosen_ = usb_.path();
    click(page_->exportButton());
    const std::string exported = tree(usb_.path() + "/project1");
    EXPECT_EQ(exported, tree(project_->projectPath()));
    // Two empty trees would be equal as well, so the module is also looked for by name and size.
    const QString module =
        QStringLiteral("T1/M1 %1").arg(QFileInfo(project_->projectPath() + "/T1/M1").size());
    EXPECT_NE(exported.find(module.toStdString()), std::string::npos);
    EXPECT_EQ(warnings(), 0);

    // The project is renamed here; its backup comes back in under its own name and is current.
    rename("Cell");
    ASSERT_EQ(current(), "Cell");
    // An import is given the project folder itself, whereas an export is given the folder that is
    // to hold it.
    chosen_ = usb_.path() + "/project1";
    click(page_->importButton());
    EXPECT_EQ(current(), "project1");
    EXPECT_EQ(page_->nameEdit()->getText(), "project1");
    EXPECT_EQ(tree(root() + "/project1"), exported);
    // The trees compare sizes, so here the bytes of the module are set against those of the
    // renamed project, which still lies beside the import as Cell.
    EXPECT_EQ(readFile(root() + "/project1/T1/M1"), readFile(root() + "/Cell/T1/M1"));
    EXPECT_EQ(tree(usb_.path() + "/project1"), exported) << "only read";
    EXPECT_EQ(warnings(), 0);
    // The rename had freed the name project1, so the import had nothing to overwrite and no reason
    // to ask.
    EXPECT_EQ(questions_, 0);

    // A second export over the backup asks first; declined, the backup stays as it was.
    ASSERT_TRUE(project_->writeModule("T1", "M1", "Func main()\n    <SMT>\n    <SMT>\nEndfunc\n"));
    chosen_ = usb_.path();
    overwrite_ = false;
    click(page_->exportButton());
    EXPECT_EQ(questions_, 1);
    EXPECT_EQ(tree(usb_.path() + "/project1"), exported);
    overwrite_ = true;
    click(page_->exportButton());
    EXPECT_EQ(tree(usb_.path() + "/project1"), tree(root() + "/project1"));
    // The module written above has two more lines than the exported one. Its size differs, and so
    // a backup that was really replaced can be told from the old one.
    EXPECT_NE(tree(usb_.path() + "/project1"), exported);
    EXPECT_EQ(leftovers(usb_.path()), "");
    EXPECT_EQ(leftovers(programFolder_), "");
    EXPECT_EQ(warnings(), 0);

    // A link on the disk under the project's name is not followed.
    ASSERT_TRUE(QDir(usb_.path() + "/project1").removeRecursively());
    // The link gets the name of the project and leads to a folder with one file of four bytes.
    // overwrite_ is still true, so an answer of no cannot be what holds the export back.
    ASSERT_TRUE(writeFile(usb_.path() + "/elsewhere/kept", "kept"));
    ASSERT_TRUE(QFile::link(usb_.path() + "/elsewhere", usb_.path() + "/project1"));
    click(page_->exportButton());
    EXPECT_TRUE(QFileInfo(usb_.path() + "/project1").isSymLink());
    EXPECT_EQ(tree(usb_.path() + "/elsewhere"), "kept 4");
    // shown_ has not been cleared in this test, so a count of 1 also means that none of the
    // earlier imports and exports gave a warning.
    ASSERT_EQ(warnings(), 1);
    EXPECT_EQ(shown_.back().text, qobjectTr("Project (%1) export failed!").arg("project1"));
}

TEST_F(BackupsPageTest, DamagedOversizeAndLinkedFoldersStayOut) {
    // Lies outside the project folders and is the target of the links below, so its content must
    // not turn up in the program folder.
    ASSERT_TRUE(writeFile(usb_.path() + "/secret", "not for the pendant"));
    // make builds the folder when its turn comes and returns the path for the picker. With refused
    // the import must change nothing; without it the project must come in, but without any link.
    const struct {
        const char* what;
        std::function<QString()> make;
        bool refused;
    } cases[] = {
        {"a data table cut short",
         [this] {
             const QString path = makeImport("Cut");
             writeFile(path + "/Data.json", "{\"a\": [1, 2");
             return path;
         },
         true},
        {"a thread table that is no object",
         [this] {
             // Readable JSON, but an array where the thread table has to be an object, so a check
             // of the syntax alone would let it through.
             const QString path = makeImport("Bad");
             writeFile(path + "/proConfig.json", "[]");
             return path;
         },
         true},
        {"more than 10 MiB",
         [this] {
             const QString path = makeImport("Huge");
             QFile big(path + "/T1/Big");
             big.open(QIODevice::WriteOnly);
             // 11 << 20 is 11534336 bytes, above the 10485760 bytes of 10 MiB. This one file takes
             // the project over the limit.
             big.resize(11 << 20);  // sparse: the size without the disk space
             return path;
         },
         true},
        {"the folder is a link to a project",
         [this] {
             const QString path = makeImport("Real");
             // The folder behind the link is a whole project, so the link is the only reason to
             // turn it down.
             QFile::link(path, usb_.path() + "/Linked");
             return usb_.path() + "/Linked";
         },
         true},
        {"its data table is a link",
         [this] {
             const QString path = makeImport("LinkData");
             // The real table has to go first, because a link cannot be created under a name that
             // exists.
             QFile::remove(path + "/Data.json");
             QFile::link(usb_.path() + "/secret", path + "/Data.json");
             return path;
         },
         true},
        {"a module is a link out of the project",
         [this] {
             const QString path = makeImport("LinkModule");
             QFile::link(usb_.path() + "/secret", path + "/T1/Module2");
             return path;
         },
         false},
        {"a name that climbs out of the folder",
         [this] {
             makeImport("Up");
             // The path goes from Up to the parent of the USB folder, back down into Up/T1 and up
             // again, so it ends at the folder Up. Its last part is "..", which must not be taken
             // as the project's name.
             return usb_.path() + "/Up/../../" + QFileInfo(usb_.path()).fileName() + "/Up/T1/..";
         },
         false},
    };
    // The names in a tree are relative to its folder, so one untouched project gives the expected
    // tree for accepted ones of another name.
    const std::string whole = tree(makeImport("Reference"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = tree(root());
        chosen_ = c.make();
        shown_.clear();
        click(page_->importButton());
        EXPECT_EQ(leftovers(programFolder_), "");
        EXPECT_EQ(leftovers(root()), "");
        if (c.refused) {
            EXPECT_EQ(tree(root()), before);
            EXPECT_EQ(current(), "project1");
            ASSERT_EQ(warnings(), 1);
            EXPECT_EQ(shown_.back().text, qobjectTr("The selected directory is not a project!"));
        } else {
            EXPECT_EQ(warnings(), 0);
            // The import makes its project the current one, so the name is asked of the store. A
            // name other than project1 shows that the import took place.
            const QString name = current();
            EXPECT_NE(name, "project1");
            EXPECT_EQ(tree(root() + "/" + name), whole) << "no link comes in, nothing outside is read";
            // A current project1 and a root without the import are what the next round starts
            // from, so the change of project and the deletion belong to the test.
            ASSERT_TRUE(store()->setCurProject("project1"));
            EXPECT_TRUE(store()->delProject(QString(), name));
        }
        TipWindow::getInstance()->clearDialogItems();
    }
    EXPECT_EQ(questions_, 0);
}

TEST_F(BackupsPageTest, AFullDiskLeavesBothSidesAsTheyWereAndSaysSo) {
    // An import that runs out of room.
    const QString source = makeImport("Big");
    // The module is twice the limit set below, while the project's other files are small. The
    // import therefore breaks off after part of the work is done, which is the case that needs
    // tidying up.
    ASSERT_TRUE(writeFile(source + "/T1/Module2", QByteArray(16384, 'x')));
    const std::string rootBefore = tree(root());
    chosen_ = source;
    {
        // The limit takes the place of the full disk and holds for this block alone. It must be
        // gone before the test writes its own 16384 bytes further down.
        FileSizeLimit full(8192);
        click(page_->importButton());
    }
    EXPECT_EQ(tree(root()), rootBefore);
    EXPECT_EQ(current(), "project1");
    EXPECT_EQ(page_->nameEdit()->getText(), "project1");
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(leftovers(programFolder_), "");

    // An export over the only backup that runs out of room keeps that backup.
    chosen_ = usb_.path();
    click(page_->exportButton());
    const std::string backup = tree(usb_.path() + "/project1");
    // Had the first export failed, the backup would be an empty text before and after, and the
    // comparison below would pass without proving anything.
    ASSERT_FALSE(backup.empty());
    ASSERT_TRUE(project_->writeModule("T1", "M1", QString(16384, 'y')));
    overwrite_ = true;
    // Drops the warning of the import and the message of the first export, so that the count below
    // belongs to the failed export.
    shown_.clear();
    {
        FileSizeLimit full(8192);
        click(page_->exportButton());
    }
    // The first export found nothing to overwrite, so the one question comes from the second.
    EXPECT_EQ(questions_, 1);
    EXPECT_EQ(tree(usb_.path() + "/project1"), backup);
    EXPECT_EQ(leftovers(usb_.path()), "");
    ASSERT_EQ(warnings(), 1);
    EXPECT_EQ(shown_.back().text, qobjectTr("Project (%1) export failed, its copy could not be written whole "
                                            "(the disk may be full); the disk keeps what it held!")
                                      .arg("project1"));
}

TEST_F(BackupsPageTest, ABackupThatWorkedSaysSoAndTheImportNamesTheCurrentProject) {
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        ASSERT_TRUE(loadChinese(chinese));
        shown_.clear();
        chosen_ = usb_.path();
        // In the second round the backup of project1 from the first round still lies in usb_, so
        // the export asks and needs a yes.
        overwrite_ = true;
        click(page_->exportButton());
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_.back().type, TipWindow::Information);
        EXPECT_EQ(shown_.back().title, qobjectTr("projectDerive"));
        EXPECT_EQ(shown_.back().text, qobjectTr("Project (%1) has been exported to %2.")
                                          .arg(current(), QDir::toNativeSeparators(usb_.path())));
        // A missing translation would give the English text on both sides of the check above, and
        // they would agree. Looking for the Chinese words shows that the message is really
        // translated, and that they are absent in English.
        EXPECT_EQ(shown_.back().text.contains(QStringLiteral("已导出")), chinese);
        TipWindow::getInstance()->clearDialogItems();

        const QString exported = current();
        // Renamed through the store: the page's buttons carry the texts of the language it was built in.
        ASSERT_TRUE(RobotRaskModel::getInstance()->changeCurProject(chinese ? "Cell2" : "Cell1", true));
        shown_.clear();
        chosen_ = usb_.path() + "/" + exported;
        click(page_->importButton());
        ASSERT_FALSE(shown_.empty());
        EXPECT_EQ(shown_.back().type, TipWindow::Information);
        EXPECT_EQ(shown_.back().text,
                  qobjectTr("Project (%1) has been imported and is now the current project.").arg(exported));
        EXPECT_EQ(current(), exported);
        EXPECT_EQ(page_->nameEdit()->getText(), current());
        TipWindow::getInstance()->clearDialogItems();
    }
    // The language holds beyond this page, so English is loaded again for the tests that follow.
    ASSERT_TRUE(loadChinese(false));
}

}  // namespace

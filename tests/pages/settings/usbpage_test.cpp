// The USB import and export page over a mount point, a mount table and a command runner of the
// test's own (no test unmounts anything or looks at /mnt): the disk's arrival and removal by the
// 500 ms check, the robot's state, the chosen entry's place, the hooks left empty, and the eject
// question with its failure reported.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include "app/core/globaltimermodel.h"
#include "app/main/syssettingmodel.h"
#include "pages/settings/importexportmain.h"
#include "params/rbparamodel.h"
#include "settingsfixture.h"
#include "tests/support/statusrows.h"
#include "tests/support/taps.h"
#include "widgets/basebuttoscrollareawidget.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/progressbar.h"
#include "widgets/tipwindow.h"

namespace {

using statusrows::kModeRow;
using statusrows::kMoveThreadRow;

class UsbPageTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ASSERT_TRUE(root_.isValid());
        disk_ = root_.filePath("udisk");
        table_ = root_.filePath("mounts");
        SyssettingModel* settings = SyssettingModel::getInstance();
        settings->setUdiskPath(disk_);
        settings->setMountTablePath(table_);
        // Stands in for running programs: it notes the command line and reports a normal end with
        // the exit code the test chose in umountExit_. The timeout argument is not used.
        settings->setCommandRunner([this](const QString& program, const QStringList& arguments, int) {
            commands_ << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
            SyssettingModel::CommandOutcome outcome;
            outcome.started = true;
            outcome.finished = true;
            outcome.exitCode = umountExit_;
            return outcome;
        });
        // Paths and table are in place before the page is built, so the page never looks at the
        // real ones.
        setMounted(false);
        page_ = new ImportExportMain(window());
        page_->resize(900, 520);
    }
    void TearDown() override {
        SyssettingModel* settings = SyssettingModel::getInstance();
        settings->setUdiskPath(QString());
        settings->setMountTablePath(QString());
        // The runner captures this fixture while the settings singleton lives on, so it must be
        // taken out before the fixture goes.
        settings->setCommandRunner(nullptr);
        // Mode and program state are kept in the shared model; left as they were, they could lock
        // the controls in the next test.
        RbParaModel::getInstance()->updateRobotStatus(kModeRow, "0");
        RbParaModel::getInstance()->updateRobotStatus(kMoveThreadRow, "0");
        SettingsTest::TearDown();
    }

    void setMounted(bool mounted) {
        QFile file(table_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // An unrelated entry is written in both cases, so "not mounted" means a readable table
        // without the disk, not an empty file. The file is closed, and so flushed, when the
        // function ends.
        file.write("proc /proc proc rw 0 0\n");
        if (mounted) {
            file.write("/dev/sdb1 " + disk_.toLocal8Bit() + " vfat rw 0 0\n");
        }
    }
    // Makes the folder with empty files entry0, entry1 and so on, then lists it in the mount
    // table, so the disk is complete once it counts as mounted.
    void plugIn(int entries) {
        ASSERT_TRUE(QDir().mkpath(disk_));
        for (int i = 0; i < entries; ++i) {
            QFile file(QDir(disk_).filePath(QStringLiteral("entry%1").arg(i)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        setMounted(true);
    }
    void pullOut() {
        QDir(disk_).removeRecursively();
        setMounted(false);
    }
    // Runs the 500 ms check at once. No events are processed here, so the tests rely on the check
    // being done when emit returns.
    static void tick() { emit GlobalTimerModel::getInstance()->timer500_signals(); }
    // Not simply the opposite of controlsDisabled: with one control on and another off both are
    // false, so a half-locked page fails either check.
    bool controlsEnabled() const {
        return page_->affirmButton()->isEnabled() && page_->entryList()->isEnabled() &&
               page_->nameField()->editEnabled();
    }
    bool controlsDisabled() const {
        return !page_->affirmButton()->isEnabled() && !page_->entryList()->isEnabled() &&
               !page_->nameField()->editEnabled();
    }

    QTemporaryDir root_;
    QString disk_;
    QString table_;
    QStringList commands_;
    int umountExit_ = 0;
    ImportExportMain* page_ = nullptr;
};

TEST_F(UsbPageTest, TheCheckFollowsTheDiskInAndOutAndTheMountTable) {
    page_->show();
    EXPECT_EQ(page_->label(6)->text(), qobjectTr("USB flash drive does not exist!"));
    EXPECT_EQ(page_->label(5)->text(), qobjectTr("Import (export) successful!"));
    EXPECT_EQ(page_->label(5)->objectName(), "OverstrikingBlue20F");
    EXPECT_EQ(page_->label(6)->objectName(), "OverstrikingRad20F");
    EXPECT_TRUE(controlsDisabled());

    plugIn(3);
    tick();
    EXPECT_EQ(page_->loadUsbNumber(), 3);
    EXPECT_EQ(page_->label(6)->text(), qobjectTr("USB disk loading success!"));
    EXPECT_TRUE(controlsEnabled());

    pullOut();
    tick();
    EXPECT_EQ(page_->loadUsbNumber(), 0);
    EXPECT_EQ(page_->label(6)->text(), qobjectTr("USB flash drive does not exist!"));
    EXPECT_TRUE(controlsDisabled());

    // Shown before anything was counted, a folder that the mount table does not list is no disk.
    page_->hide();
    plugIn(2);
    // plugIn also lists the disk, so the table is written again without it; the folder and its two
    // files stay.
    setMounted(false);
    page_->show();
    EXPECT_EQ(page_->label(6)->text(), qobjectTr("USB flash drive does not exist!"));
    EXPECT_TRUE(controlsDisabled());
    tick();
    // The count comes from the folder alone, so it reaches 2 although the table does not list the
    // disk.
    EXPECT_EQ(page_->loadUsbNumber(), 2);

    page_->hide();
    pullOut();
    tick();
    // The folder is gone by now; the old count of 2 shows that the tick did not reach the check.
    EXPECT_EQ(page_->loadUsbNumber(), 2) << "no check while hidden";
}

TEST_F(UsbPageTest, ARunningProgramOrAutomaticModeLocksTheControlsWhileTheDiskIsReported) {
    plugIn(1);
    page_->show();
    ASSERT_TRUE(controlsEnabled());
    struct Case {
        int row;
        const char* on;
    };
    for (const Case& c : {Case{kMoveThreadRow, "1"}, Case{kModeRow, "2"}}) {
        // No tick follows, so the change of status itself has to lock the controls, and the return
        // to "0" has to free them.
        RbParaModel::getInstance()->updateRobotStatus(c.row, c.on);
        EXPECT_TRUE(controlsDisabled()) << c.row;
        EXPECT_EQ(page_->label(6)->text(), qobjectTr("USB disk loading success!"));
        RbParaModel::getInstance()->updateRobotStatus(c.row, "0");
        EXPECT_TRUE(controlsEnabled()) << c.row;
    }
}

TEST_F(UsbPageTest, TheChosenEntryShowsItsPlaceAndTheActionGetsItsTextAndTheName) {
    plugIn(5);
    std::vector<QStringList> listed;
    for (int i = 0; i < 5; ++i) {
        // Named differently from the entry0 to entry4 files on the disk, so the results show that
        // the rows come from the load function.
        const QString name = QStringLiteral("project%1").arg(i);
        listed.push_back({name, name, QString(), QString()});
    }
    int loads = 0;
    page_->setLoadFunc([&](const QString& folder) {
        ++loads;
        EXPECT_EQ(folder, disk_);
        return listed;
    });
    QStringList calls;
    page_->setActionFunc([&](const QString& entry, const QString& name) {
        calls << entry + QLatin1Char('|') + name;
        return name != "bad";
    });
    page_->show();
    // The rows are known at once while their widgets are made later, hence the separate wait
    // before one is tapped.
    EXPECT_EQ(page_->entryList()->rows().size(), 5);
    // The item widgets come as the list learns its height.
    ASSERT_TRUE(
        waitFor([this] { return page_->entryList()->containerWidget()->managedCount() == 5; }, 20000));
    EXPECT_TRUE(page_->label(2)->text().isEmpty());
    testsupport::tap(page_->entryList()->containerWidget()->managedAt(1));
    // The place is counted from 1: index 1 of five rows reads "2/5".
    EXPECT_EQ(page_->label(2)->text(), "2/5");

    // Taken after the show, which loads the list too, so that only the reloads caused by the two
    // actions are counted.
    const int before = loads;
    page_->nameField()->setText("copy1");
    click(page_->affirmButton());
    page_->nameField()->setText("bad");
    click(page_->affirmButton());
    // The second call still gets "project1", so listing again after the first action did not lose
    // the chosen entry.
    EXPECT_EQ(calls, (QStringList{"project1|copy1", "project1|bad"}));
    EXPECT_EQ(page_->label(5)->text(), qobjectTr("Import (export) failed!"));
    EXPECT_EQ(loads, before + 2) << "listed again after each action";
    EXPECT_TRUE(page_->progressBar()->isHidden());
}

TEST_F(UsbPageTest, EmptyHooksListNothingAndAnActionWithoutALoadFunctionDoesNotReload) {
    plugIn(2);
    page_->show();
    // The disk holds two files, yet nothing is listed: without a load function the page does not
    // fall back to the folder's content.
    EXPECT_EQ(page_->entryList()->containerWidget()->managedCount(), 0);
    page_->runAction();
    // An action without a function counts as a success.
    EXPECT_EQ(page_->label(5)->text(), qobjectTr("Import (export) successful!"));
    EXPECT_TRUE(page_->progressBar()->isHidden());

    bool ran = false;
    page_->setActionFunc([&](const QString& entry, const QString&) {
        // Becomes true only if the function was called and got an empty entry, so one flag checks
        // both.
        ran = entry.isEmpty();
        return false;
    });
    page_->runAction();
    EXPECT_TRUE(ran) << "no entry chosen: an empty text";
    EXPECT_EQ(page_->label(5)->text(), qobjectTr("Import (export) failed!"));
}

TEST_F(UsbPageTest, ClosingAsksToEjectOnlyAMountedDiskAndAFailedEjectIsReported) {
    page_->show();
    page_->closePage();
    EXPECT_EQ(pendingTips(), 0) << "no disk: no question";
    EXPECT_TRUE(commands_.isEmpty());

    plugIn(1);
    // No tick since the disk came, so closing has to look for the mounted disk by itself instead
    // of relying on the last check.
    click(page_->closeButton());
    ASSERT_EQ(pendingTips(), 1);
    ASSERT_TRUE(answerTip(false));
    EXPECT_TRUE(commands_.isEmpty()) << "cancel unmounts nothing";

    click(page_->closeButton());
    ASSERT_TRUE(answerTip(true));
    // Compares the whole list, so a second command or one for another folder would fail too.
    EXPECT_EQ(commands_, QStringList{"umount " + disk_});
    EXPECT_EQ(pendingTips(), 0) << "a clean eject says nothing more";

    umountExit_ = 32;
    // The runner only notes the command and the mount table still lists the disk, so the page asks
    // again; this time the nonzero exit code makes the eject fail.
    click(page_->closeButton());
    ASSERT_TRUE(answerTip(true));
    // The answered question is gone, so the one message left is the failure report.
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(TipWindow::getInstance()->findChild<QTextEdit*>()->toPlainText(),
              qobjectTr("The USB drive could not be ejected. Do not remove it yet."));
}

}  // namespace

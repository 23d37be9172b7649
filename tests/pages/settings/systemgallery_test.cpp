// The system pages in both languages: the backups page, the teach-pendant page's connection and
// power tabs, the permissions page, the time and language page with its date and time dialog and
// its question, and the USB import and export page with a disk and without one.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "app/main/syssettingmodel.h"
#include "pages/settings/basesetwidget.h"
#include "pages/settings/importexportmain.h"
#include "pages/settings/settingmain.h"
#include "pages/settings/timeandlanguage.h"
#include "params/rbparamodel.h"
#include "settingsfixture.h"
#include "shell/interfacefactory.h"
#include "tests/support/taps.h"
#include "widgets/basebuttoscrollareawidget.h"
#include "widgets/buttongroup.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/tipwindow.h"

namespace {

class SystemGalleryTest : public SettingsTest {};

TEST_F(SystemGalleryTest, SystemPagesInBothLanguages) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Only paths so far: neither the folder nor the table exists until the second half of the
    // first round creates them.
    const QString disk = root.filePath("udisk");
    const QString table = root.filePath("mounts");
    SyssettingModel* settings = SyssettingModel::getInstance();
    settings->setUdiskPath(disk);
    settings->setMountTablePath(table);
    renderInBothLanguages([&](QWidget* host, const QString& suffix) {
        RbParaModel::getInstance()->changeRobotType(6, true);
        // Emptied at both ends of a round, the second time after the menu is deleted, so neither
        // language starts with menus cached by the other.
        MiddleWidgetBase::clearMenuCache();
        GallerySheet sheet(QStringLiteral("System pages") + (suffix.isEmpty() ? QString() : " (zh_CN)"));
        auto* menu =
            qobject_cast<SettingMain*>(InterfaceFactory::getInstance()->createInterface(2, -1, host));
        ASSERT_NE(menu, nullptr);
        menu->resize(realPageSize());
        menu->show();
        // Index 6 comes last on purpose: addEveryTab leaves its last page current, and the cast
        // below needs that page to be the time and language page. With another order it would give
        // null.
        ASSERT_NO_FATAL_FAILURE(addEveryTab(sheet, menu, {5, 7, 8, 6}, [menu](int second, BaseSetWidget*) {
            return menu->secondNames().value(second);
        }));
        auto* time = qobject_cast<TimeAndLanguage*>(menu->pageStack()->currentWidget());
        ASSERT_NE(time, nullptr);
        // The round without a suffix taps the first language, the other round the second.
        testsupport::tap(time->languageGroup()->managedAt(suffix.isEmpty() ? 0 : 1));
        testsupport::tap(time->useButton());
        TipWindow* tips = TipWindow::getInstance();
        QCoreApplication::processEvents();
        sheet.add(QStringLiteral("TimeAndLanguage, the language question"), tips);
        // The question is dropped without an answer, so the round goes on in its own language.
        tips->clearDialogItems();
        // addEveryTab ended on the page's last tab, so the first is chosen again before the date
        // and time dialog is opened over it.
        time->selectTab(0);
        time->creationChangeTimeWidget();
        ASSERT_NE(time->timeDialog(), nullptr);
        QCoreApplication::processEvents();
        sheet.add(QStringLiteral("TimeAndLanguage, the date and time dialog"), time->timeDialog());
        time->timeDialog()->closeDialog();

        // The second round would otherwise find the folder the first one made, and the picture
        // without a disk would not be one.
        QDir(disk).removeRecursively();
        ImportExportMain usb(host);
        usb.resize(realPageSize());
        usb.show();
        sheet.add(QStringLiteral("ImportExportMain, no disk"), &usb);
        usb.hide();
        ASSERT_TRUE(QDir().mkpath(disk));
        QFile mounts(table);
        ASSERT_TRUE(mounts.open(QIODevice::WriteOnly | QIODevice::Truncate));
        mounts.write("/dev/sdb1 " + disk.toLocal8Bit() + " vfat rw 0 0\n");
        // Closed before the page is shown again, as written bytes may still sit in the file's
        // buffer until then.
        mounts.close();
        // The rows come from here and not from the folder, which stays empty; the picture
        // therefore shows the same three names on every run.
        usb.setLoadFunc([](const QString&) {
            std::vector<QStringList> rows;
            for (const char* name : {"project1", "weld_cell", "palletising"}) {
                rows.push_back({name, name, QString(), QString()});
            }
            return rows;
        });
        usb.show();
        // Indexes start at 0, so this chooses "weld_cell", the second of the three rows.
        testsupport::tap(usb.entryList()->containerWidget()->managedAt(1));
        QCoreApplication::processEvents();
        sheet.add(QStringLiteral("ImportExportMain, a disk of three entries"), &usb);
        usb.closePage();
        QCoreApplication::processEvents();
        sheet.add(QStringLiteral("ImportExportMain, the eject question"), tips);
        // Dropped unanswered as well: an affirmed question would go on to unmount, and this test
        // sets no command runner of its own.
        tips->clearDialogItems();

        const QString file = QStringLiteral("system-pages") + suffix;
        ASSERT_TRUE(sheet.save(file));
        // Checks only that a picture with some content was written; what it shows is left to the
        // eye.
        EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size(), 0);
        delete menu;
        MiddleWidgetBase::clearMenuCache();
    });
    // The settings singleton outlives the temporary folder, so its paths are taken back before
    // root deletes that folder.
    settings->setUdiskPath(QString());
    settings->setMountTablePath(QString());
    RbParaModel::getInstance()->changeRobotType(6, true);
}

}  // namespace

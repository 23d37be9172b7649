// The main window rendered in both languages: home menu, a first-level page, the message panel
// and the alarm page, into <build>/gallery; and the running pendant after the "set" tile is
// pressed, into <build>/pendant-page.png.
#include <QDir>
#include <QTest>

#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "catalog/alarmcatalog.h"
#include "fixture.h"
#include "params/rbparamodel.h"
#include "shell/mainwindow.h"
#include "shell/sysmenu.h"
#include "shell/toolsbar.h"
#include "tests/support/taps.h"

namespace {

// Walks one real main window per language through a fixed chain of states and adds a picture to
// that language's sheet after each, so the order of steps decides what a picture shows. The
// fixture's teardown closes the window again because a failed ASSERT leaves the body before its
// own closing lines.
class ShellGallery : public LinkedTest {
protected:
    void TearDown() override {
        Controller::getInstance()->closeMainWindow();
        // Deletions posted with deleteLater wait for an event loop; sending them here finishes
        // them before the base fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyApplication::loadMainWidget = true;
        LinkedTest::TearDown();
    }
};

TEST_F(ShellGallery, MainWindowSheetsAndThePendantScreenshot) {
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(TOLVANE_GALLERY_DIR)));
    // An ASSERT inside this lambda returns from the lambda only, not from the test.
    renderInBothLanguages([this](QWidget*, const QString& suffix) {
        RbParaModel::getInstance()->changeRobotType(6, true);
        auto* window = new MainWindow(testApp());
        window->show();
        ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));
        GallerySheet sheet(QStringLiteral("Main window"));
        sheet.add(QStringLiteral("home menu"), window);

        SysMenu* menu = window->menuPage()->sysMenu();
        // Index 2 is tapped next, so at least three tiles must exist.
        ASSERT_GE(menu->managedCount(), 3);
        testsupport::tap(menu->managedAt(2));
        QCoreApplication::processEvents();
        // The suffix replaces %1, so each language's shot gets its own name, one directory above
        // the sheets.
        const QString shot = QStringLiteral(TOLVANE_GALLERY_DIR "/../pendant-page%1.png").arg(suffix);
        EXPECT_TRUE(window->grab().save(shot)) << shot.toStdString();
        sheet.add(QStringLiteral("the \"set\" tile pressed"), window);

        window->leftToolsBar()->onButtonGroupClicked(LeftToolsBar::kMessageId);
        sheet.add(QStringLiteral("message panel"), window);
        window->showCompileError(QStringLiteral("project-thread-module\nline number:3; location:1; ...\n"));
        sheet.add(QStringLiteral("compile message"), window);
        // An alarm of the catalogue, as the program shows it.
        ASSERT_TRUE(alarmTable().contains(1008));
        const AlarmText alarm = alarmTable().value(1008);
        // A contained key is not enough: the entry must also carry text other than the fallback
        // message.
        EXPECT_NE(alarm.info, qobjectTr("Unknown message.")) << "the catalogue is built";
        window->showErrorInfo(alarm);
        sheet.add(QStringLiteral("alarm"), window);
        EXPECT_TRUE(sheet.save(QStringLiteral("main-window") + suffix));
        // The window goes before the lambda returns, so the next language starts with a new one.
        Controller::getInstance()->closeMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}

}  // namespace

// Renders the three pages of the login frame, an alarm, a compile message and the user operation
// page, in English and in Chinese, into <build>/gallery.
#include <QFileInfo>
#include <QStackedWidget>

#include "app/main/controller.h"
#include "catalog/alarmcatalog.h"
#include "catalog/orders/alarmlookup.h"
#include "fixture.h"
#include "shell/errorcodewidget.h"
#include "shell/loginwidget.h"
#include "shell/userpages.h"
#include "widgets/fullscreendialog.h"
#include "widgets/inputs/loginlineedit.h"
#include "widgets/tipwindow.h"

namespace {
// The frame is added three times, once per page, so each state is set just before its sheet.add.
// The two error widgets and the user page are separate widgets, deleted once their pictures are
// taken.
void renderSheet(QWidget*, const QString& suffix) {
    GallerySheet sheet("Login frame");
    auto* frame = new LoginWidget(nullptr);
    frame->setFixedSize(800, 600);
    frame->passwordField()->setText("123456");
    sheet.add("LoginWidget, login form (the operator logged in)", frame);
    frame->pages()->setCurrentIndex(LoginWidget::WaitingPage);
    sheet.add("LoginWidget, waiting page", frame);
    frame->pages()->setCurrentIndex(LoginWidget::ModifyPage);
    frame->modifyField(0)->setText("123456");
    sheet.add("LoginWidget, change-password form", frame);

    buildAlarmTable();
    auto* alarm = new ErrorCodeWidget(nullptr);
    alarm->setFixedSize(800, 480);
    // QString::arg fills the lowest numbered place first, so 3 goes to %1 and the translated
    // "Negative" to %2; in English the text reads "Axis 3 Negative overspeed".
    alarm->showErrorInfo(alarmText(
        1008, QString(), qobjectTr("Axis %1 %2 overspeed").arg(3).arg(qobjectTr("Negative")), QString()));
    sheet.add("ErrorCodeWidget, alarm 1008 on axis 3", alarm);
    auto* compile = new ErrorCodeWidget(nullptr);
    compile->setFixedSize(800, 480);
    compile->showCompileError("project1-T1:\n\tError1: MainModule's number != 1.\n");
    sheet.add("ErrorCodeWidget, compile message", compile);

    {
        // The folder lives only to the end of this block, so the page that shows its module is
        // deleted inside the block, while the project is still there.
        ProjectFolder project;
        project.addThread("T1", true, {{"M1", "Func main()\nEndfunc\nFunc sub1()\nEndfunc\n"}});
        ASSERT_TRUE(project.open());
        auto* user = new UserOperation(5, 0, nullptr);
        user->setFixedSize(800, 480);
        user->show();
        user->setEnabled(true);  // no controller link here
        sheet.add("UserOperation, the run thread's main module", user);
        delete user;
        delete alarm;
        delete compile;
    }
    // The message window and the veil are shared instances that outlast this function; they are
    // put back before the next rendering uses them.
    TipWindow::getInstance()->clearDialogItems();
    TipWindow::getInstance()->hide();
    FullscreenDialog::getInstance()->release();

    const QString file = "login-alarm-user" + suffix;
    ASSERT_TRUE(sheet.save(file));
    // QFileInfo gives size 0 for a file that does not exist, so this one check covers both a
    // missing and an empty picture.
    EXPECT_TRUE(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size() > 0);
    Controller::getInstance()->closeLoginWidget();
}
}  // namespace

class LoginGalleryTest : public WidgetTest {};

TEST_F(LoginGalleryTest, LoginPagesInBothLanguages) {
    renderInBothLanguages(renderSheet);
}

// Renders the three pages of the login frame, in English and in Chinese, into <build>/gallery.
#include <QFileInfo>
#include <QStackedWidget>

#include "app/main/controller.h"
#include "fixture.h"
#include "shell/loginwidget.h"
#include "widgets/inputs/loginlineedit.h"

namespace {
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

    const QString file = "login-alarm-user" + suffix;
    ASSERT_TRUE(sheet.save(file));
    EXPECT_TRUE(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size() > 0);
    Controller::getInstance()->closeLoginWidget();
}
}  // namespace

class LoginGalleryTest : public WidgetTest {};

TEST_F(LoginGalleryTest, LoginPagesInBothLanguages) {
    renderInBothLanguages(renderSheet);
}

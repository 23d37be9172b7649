// The window the operator looks at is decided once: the form dialogs size by it and the veil sits
// in it, whichever of the main window and the login frame are there and shown.
#include <QPointer>
#include <QSize>
#include <string>

#include <gtest/gtest.h>

#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "main_fixture.h"
#include "shell/loginwidget.h"
#include "shell/mainwindow.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/fullscreendialog.h"

namespace {

// The size a form dialog takes over the window: seven tenths of it, a fixed size without one.
QSize formSizeOver(const QWidget* window) {
    if (window == nullptr) {
        return QSize(705, 500);
    }
    return QSize(static_cast<int>(0.7 * window->width()), static_cast<int>(0.7 * window->height()));
}

// What a form dialog and the veil make of the operator's window now.
void expectOperatorWindow(const QWidget* expected, const std::string& state) {
    Controller* c = Controller::getInstance();
    EXPECT_EQ(c->operatorWindow(), expected) << state;
    auto* dialog = new CreateDialogs(QStringLiteral("Rows"), nullptr, [] {});
    EXPECT_EQ(dialog->size(), formSizeOver(expected)) << state;
    delete dialog;
    if (expected != nullptr) {
        FullscreenDialog* veil = FullscreenDialog::getInstance();
        veil->setFixedSize();
        EXPECT_EQ(veil->parentWidget(), expected) << state;
        veil->release();
    }
}

TEST(ControllerViews, TheOperatorWindowIsTheMainWindowUnlessTheLoginFrameShowsOverIt) {
    Controller* c = Controller::getInstance();
    c->closeMainWindow();
    FullscreenDialog::getInstance()->release();
    expectOperatorWindow(nullptr, "neither window");

    QPointer<MainWindow> main = new MainWindow(testApp());
    ASSERT_TRUE(main->isHidden());
    expectOperatorWindow(main, "a main window not shown yet");
    main->show();
    expectOperatorWindow(main, "the main window shown");

    QPointer<LoginWidget> login = new LoginWidget(nullptr);
    ASSERT_FALSE(main->isHidden()) << "the frame takes the main window's screen, the window stays";
    expectOperatorWindow(main, "a login frame not shown yet in the main window");
    login->show();
    EXPECT_EQ(login->geometry(), main->screenArea());
    expectOperatorWindow(main, "the login frame shown in the main window's screen");
    main->hide();
    login->hide();
    expectOperatorWindow(main, "the main window hidden with its login frame");
    main->show();

    c->closeMainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(main.isNull());
    QPointer<LoginWidget> alone = new LoginWidget(nullptr);
    alone->setFixedSize(800, 600);
    expectOperatorWindow(alone, "a login frame before any main window");
    alone->show();
    expectOperatorWindow(alone, "the login frame shown before any main window");

    c->closeLoginWidget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(c->operatorWindow(), nullptr);
    MyApplication::loadMainWidget = false;
}

}  // namespace
